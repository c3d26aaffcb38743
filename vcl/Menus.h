// A form's menu bar: menus and their items, with access keys, shortcuts and check marks.
// The items hold their state with no display; a backend peer shows them (Platform.h).
#pragma once

#include "vcl/Classes.h"
#include "vcl/Property.h"

#include <memory>
#include <vector>

namespace vcl {

class TMenuItemPeer;

// One menu or menu item. "&" in the caption marks the access key ("&&" is a plain "&"), a
// caption of "-" is a separator line. Items own their sub-items, so a menu is an item with
// children.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    TNotified<String> Caption;
    String ShortCut; // e.g. "Ctrl+P"; empty for none
    TNotified<bool> Checked{false};
    TNotified<bool> Enabled{true};
    // Shown as a sub-menu even while it has no items (one whose items come and go).
    bool SubMenu = false;
    // Radio items of one group under one menu: checking one unchecks the others.
    bool RadioItem = false;
    int GroupIndex = 0;
    TNotifyEvent OnClick;

    // Adds a sub-item; while the menu bar is up it appears at once.
    TMenuItem* Add(const String& name, const String& caption);
    // Frees every sub-item; while the menu bar is up they disappear at once.
    void Clear();
    std::vector<TMenuItem*> Items() const;
    bool IsSubMenu() const { return SubMenu || !Items().empty(); }
    TMenuItem* Parent() const { return dynamic_cast<TMenuItem*>(Owner()); }
    bool IsSeparator() const { return Caption.Value() == "-"; }

    // Checks the item; a radio item becomes the checked one of its group. OnClick does not run.
    void Check();
    // What choosing the item does: a radio item becomes the checked one of its group, then
    // OnClick runs. Backends call it when the user chooses the item. OnClick may free the item
    // (by clearing its parent), so a backend does not touch the item after Click returns. A
    // disabled item does nothing.
    void Click();

    void AttachPeer(std::unique_ptr<TMenuItemPeer> peer);
    TMenuItemPeer* Peer() const { return peer_.get(); }

private:
    std::unique_ptr<TMenuItemPeer> peer_;
};

// The menu bar of a form: its top-level items are the menus.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    TMenuItem* Add(const String& name, const String& caption);
    std::vector<TMenuItem*> Items() const;
    // The item of that name anywhere in the menu bar, or nullptr.
    TMenuItem* Find(const String& name) const;
};

} // namespace vcl
