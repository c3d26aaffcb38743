// The menu bar of a form as a Win32 menu.
#include "vcl/win32/Win32Menu.h"

#include <cctype>
#include <string>

namespace vcl::win32 {
namespace {

// Menu command identifiers: the item's index above this base, below the shortcuts' range.
constexpr WORD FirstCommand = 0x4000;

// A menu item shows its shortcut after a tab, right-aligned (MENUITEMINFO, "\t").
std::wstring ItemText(const TMenuItem& item) {
    String text = item.Caption;
    if (!item.ShortCut.empty())
        text += "\t" + item.ShortCut;
    return Widen(text);
}

class MenuItemPeer final : public TMenuItemPeer {
public:
    MenuItemPeer(HMENU menu, WORD command, TMenuItem& item)
        : menu_(menu), command_(command), item_(item) {}
    void CaptionChanged(const String&) override {
        const std::wstring text = ItemText(item_);
        ModifyMenuW(menu_, command_, MF_BYCOMMAND | MF_STRING, UINT_PTR{command_}, text.c_str());
        SetRadioMark();
        CheckedChanged(item_.Checked);
    }
    void CheckedChanged(bool checked) override {
        CheckMenuItem(menu_, command_,
                      static_cast<UINT>(MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED)));
    }
    void EnabledChanged(bool enabled) override {
        EnableMenuItem(menu_, command_,
                       static_cast<UINT>(MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)));
    }
    // Radio items show a bullet instead of a tick (MFT_RADIOCHECK).
    void SetRadioMark() {
        if (!item_.RadioItem)
            return;
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu_, command_, FALSE, &info);
        info.fType |= MFT_RADIOCHECK;
        SetMenuItemInfoW(menu_, command_, FALSE, &info);
    }

private:
    HMENU menu_;
    WORD command_;
    TMenuItem& item_;
};

// The entry of a sub-menu in its parent menu: a pop-up has no command identifier, so it is found
// by its place.
class SubMenuPeer final : public TMenuItemPeer {
public:
    SubMenuPeer(Win32MenuBar& bar, HMENU parent, HMENU popup, TMenuItem& item)
        : bar_(bar), parent_(parent), popup_(popup), item_(item) {}
    void CaptionChanged(const String& caption) override {
        if (const int place = Place(); place >= 0)
            ModifyMenuW(parent_, static_cast<UINT>(place), MF_BYPOSITION | MF_POPUP | MF_STRING,
                        reinterpret_cast<UINT_PTR>(popup_), Widen(caption).c_str());
    }
    void EnabledChanged(bool enabled) override {
        if (const int place = Place(); place >= 0)
            EnableMenuItem(parent_, static_cast<UINT>(place),
                           static_cast<UINT>(MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED)));
    }
    void ItemsChanged() override { bar_.ShowItems(popup_, item_); }

private:
    int Place() const {
        for (int i = 0, count = GetMenuItemCount(parent_); i < count; ++i)
            if (GetSubMenu(parent_, i) == popup_)
                return i;
        return -1;
    }
    Win32MenuBar& bar_;
    HMENU parent_;
    HMENU popup_;
    TMenuItem& item_;
};

// "Ctrl+P" and the like as an accelerator entry; false for keys it does not know.
bool ParseShortCut(const String& keys, WORD command, ACCEL& accel) {
    accel = {FVIRTKEY, 0, command};
    String rest = keys;
    const std::pair<const char*, BYTE> modifiers[] = {
        {"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Alt+", FALT}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, flag] : modifiers)
            if (rest.starts_with(prefix)) {
                accel.fVirt = static_cast<BYTE>(accel.fVirt | flag);
                rest.erase(0, std::char_traits<char>::length(prefix));
                found = true;
            }
    }
    if (rest.size() != 1 || !std::isalnum(static_cast<unsigned char>(rest[0])))
        return false;
    accel.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
    return true;
}

} // namespace

Win32MenuBar::Win32MenuBar(TMainMenu& menu) : bar_(CreateMenu()) {
    for (TMenuItem* top : menu.Items()) {
        const HMENU popup = CreatePopupMenu();
        AddItems(popup, *top);
        AppendMenuW(bar_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                    Widen(top->Caption).c_str());
    }
}

Win32MenuBar::~Win32MenuBar() {
    // A menu that a window still shows is destroyed with the window.
    if (IsMenu(bar_))
        DestroyMenu(bar_);
}

void Win32MenuBar::AddItems(HMENU menu, TMenuItem& parent) {
    for (TMenuItem* item : parent.Items()) {
        if (item->IsSeparator()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        if (item->IsSubMenu()) {
            const HMENU popup = CreatePopupMenu();
            AddItems(popup, *item);
            AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                        Widen(item->Caption).c_str());
            auto peer = std::make_unique<SubMenuPeer>(*this, menu, popup, *item);
            peer->EnabledChanged(item->Enabled);
            item->AttachPeer(std::move(peer));
            continue;
        }
        const WORD command = FreeCommand();
        items_[command] = item;
        AppendMenuW(menu, MF_STRING, command, ItemText(*item).c_str());
        auto peer = std::make_unique<MenuItemPeer>(menu, command, *item);
        peer->SetRadioMark();
        peer->CheckedChanged(item->Checked);
        peer->EnabledChanged(item->Enabled);
        item->AttachPeer(std::move(peer));
    }
}

// The lowest identifier no item holds: items that come and go give theirs back.
WORD Win32MenuBar::FreeCommand() const {
    WORD command = FirstCommand;
    for (const auto& [used, item] : items_) {
        if (used != command)
            break;
        ++command;
    }
    return command;
}

void Win32MenuBar::ForgetCommands(HMENU menu) {
    for (int place = 0, count = GetMenuItemCount(menu); place < count; ++place) {
        if (const HMENU popup = GetSubMenu(menu, place))
            ForgetCommands(popup);
        else if (const UINT command = GetMenuItemID(menu, place); command != static_cast<UINT>(-1))
            items_.erase(static_cast<WORD>(command));
    }
}

void Win32MenuBar::ShowItems(HMENU menu, TMenuItem& parent) {
    // Runs after the parent's old items were freed: their entries and commands go, unread.
    ForgetCommands(menu);
    while (GetMenuItemCount(menu) > 0)
        DeleteMenu(menu, 0, MF_BYPOSITION); // frees a pop-up too
    AddItems(menu, parent);
}

TMenuItem* Win32MenuBar::ItemFor(WORD command) const {
    const auto found = items_.find(command);
    return found == items_.end() ? nullptr : found->second;
}

std::vector<ACCEL> Win32MenuBar::Accelerators() const {
    std::vector<ACCEL> table;
    for (const auto& [command, item] : items_) {
        ACCEL accel{};
        if (ParseShortCut(item->ShortCut, command, accel))
            table.push_back(accel);
    }
    return table;
}

} // namespace vcl::win32
