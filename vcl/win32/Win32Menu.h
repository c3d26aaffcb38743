// The menu bar of a form as a Win32 menu: items with access keys ("&" as Windows reads it),
// shortcut texts, check marks and radio marks, and the accelerators for the shortcuts.
// It does not dispatch: the form's window procedure hands WM_COMMAND to ItemFor.
#pragma once

#include "vcl/win32/Win32Backend.h"

#include <map>
#include <vector>

namespace vcl::win32 {

class Win32MenuBar {
public:
    // Builds the bar for `menu` and attaches a peer to every item.
    explicit Win32MenuBar(TMainMenu& menu);
    ~Win32MenuBar();
    Win32MenuBar(const Win32MenuBar&) = delete;
    Win32MenuBar& operator=(const Win32MenuBar&) = delete;

    HMENU Handle() const { return bar_; }
    // The item behind a command identifier, or nullptr.
    TMenuItem* ItemFor(WORD command) const;
    // One accelerator entry per item with a shortcut, commanding that item.
    std::vector<ACCEL> Accelerators() const;
    // Shows the items of `parent` in `menu` anew: the old entries and their commands go.
    void ShowItems(HMENU menu, TMenuItem& parent);

private:
    void AddItems(HMENU menu, TMenuItem& parent);
    WORD FreeCommand() const;
    void ForgetCommands(HMENU menu);
    HMENU bar_;
    std::map<WORD, TMenuItem*> items_; // by command identifier
};

} // namespace vcl::win32
