/*
 * Implements menu items and the menu bar as component trees. Each item is owned by its parent item
 * or by the main menu, and Items() lists the owned TMenuItem components in ownership order.
 * Caption, Checked and Enabled notify the item's peer when one is attached. Adding through
 * TMenuItem::Add or clearing tells that peer its items changed. Find searches the whole tree
 * depth-first.
 */
#include "vcl/Menus.h"

#include "vcl/Platform.h"

namespace vcl {
namespace {

template <class Owner>
std::vector<TMenuItem*> ItemsOf(const Owner& owner) {
    std::vector<TMenuItem*> items;
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (auto* item = dynamic_cast<TMenuItem*>(owner.Components(i)))
            items.push_back(item);
    return items;
}

template <class Owner>
TMenuItem* AddItemTo(Owner& owner, const String& name, const String& caption) {
    // The template keyword is needed because Create is a member template of a dependent type.
    auto* item = owner.template Create<TMenuItem>();
    item->Name = name;
    item->Caption = caption;
    return item;
}

// Depth-first and pre-order: an item is tested before its sub-items. If names repeat, the first
// one in that order wins.
TMenuItem* FindIn(const std::vector<TMenuItem*>& items, const String& name) {
    for (TMenuItem* item : items) {
        if (item->Name == name)
            return item;
        if (TMenuItem* found = FindIn(item->Items(), name))
            return found;
    }
    return nullptr;
}

} // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {
    Caption.OnAssign([this](const String& caption) {
        if (peer_)
            peer_->CaptionChanged(caption);
    });
    Checked.OnAssign([this](const bool& checked) {
        if (peer_)
            peer_->CheckedChanged(checked);
    });
    Enabled.OnAssign([this](const bool& enabled) {
        if (peer_)
            peer_->EnabledChanged(enabled);
    });
}

TMenuItem::~TMenuItem() = default;

TMenuItem* TMenuItem::Add(const String& name, const String& caption) {
    TMenuItem* item = AddItemTo(*this, name, caption);
    // Only an item already shown by a backend has a peer; items built before that simply join the
    // tree.
    if (peer_)
        peer_->ItemsChanged();
    return item;
}

void TMenuItem::Clear() {
    // Sub-items are owned components, so destroying the components removes them from Items().
    DestroyComponents();
    if (peer_)
        peer_->ItemsChanged();
}

std::vector<TMenuItem*> TMenuItem::Items() const {
    return ItemsOf(*this);
}

void TMenuItem::Check() {
    // Only radio siblings with the same GroupIndex under the same parent are unchecked; a
    // non-radio item is simply checked.
    if (RadioItem)
        if (TMenuItem* parent = Parent())
            for (TMenuItem* sibling : parent->Items())
                if (sibling != this && sibling->RadioItem && sibling->GroupIndex == GroupIndex)
                    sibling->Checked = false;
    Checked = true;
}

void TMenuItem::Click() {
    // A disabled item neither changes its check mark nor runs OnClick.
    if (!Enabled)
        return;
    if (RadioItem)
        Check();
    // The handler may free this item (a sub-menu rebuilt from a list it changed): it runs from a
    // copy, and nothing here touches the item after it.
    if (TNotifyEvent handler = OnClick)
        handler(this);
}

void TMenuItem::AttachPeer(std::unique_ptr<TMenuItemPeer> peer) {
    peer_ = std::move(peer);
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner) {}

TMenuItem* TMainMenu::Add(const String& name, const String& caption) {
    // Unlike TMenuItem::Add, this notifies no peer; TMainMenu has none.
    return AddItemTo(*this, name, caption);
}

std::vector<TMenuItem*> TMainMenu::Items() const {
    return ItemsOf(*this);
}

TMenuItem* TMainMenu::Find(const String& name) const {
    return FindIn(Items(), name);
}

} // namespace vcl
