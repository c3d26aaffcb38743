// The unsaved-changes question (a task dialog), the common file dialogs, dropped files and the
// wide command line. Every path crosses the API as UTF-16, never through the ANSI calls. The
// libraries behind them load when first needed, not at start-up.
#include "vcl/win32/Win32Backend.h"

#include <objbase.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <cwchar>

namespace vcl::win32 {
namespace {

// The file dialogs and task dialogs want a single-threaded apartment (GetOpenFileName: "COM
// must be initialized"), as the print dialog does.
void EnterApartment() {
    using CoInitializeExFunction = HRESULT(WINAPI*)(void*, DWORD);
    static const auto coInitializeEx =
        LoadFunction<CoInitializeExFunction>(L"ole32.dll", "CoInitializeEx");
    static const bool entered =
        coInitializeEx && SUCCEEDED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    (void)entered;
}

// The modal box disables its owner; the control that had the focus gets it back.
class FocusKeeper {
public:
    FocusKeeper() : focus_(GetFocus()) {}
    ~FocusKeeper() {
        if (focus_ && IsWindow(focus_))
            SetFocus(focus_);
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    HWND focus_;
};

TSaveChangesAnswer AnswerOf(int button) {
    switch (button) {
    case IDYES:
        return TSaveChangesAnswer::Save;
    case IDNO:
        return TSaveChangesAnswer::DontSave;
    default:
        return TSaveChangesAnswer::Cancel;
    }
}

// "Tarvok 設計 (*.tarvok)\0*.tarvok\0…\0\0": pairs of a shown name and its pattern
// (OPENFILENAME, lpstrFilter).
std::wstring FilterText(const std::vector<TFileFilter>& filters) {
    std::wstring text;
    for (const TFileFilter& filter : filters) {
        text += Widen(filter.Name + " (*." + filter.Extension + ")");
        text += L'\0';
        text += Widen("*." + filter.Extension);
        text += L'\0';
    }
    text += L'\0';
    return text;
}

} // namespace

TSaveChangesAnswer AskSaveChangesWin32(HWND owner, const String& caption, const String& text) {
    using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
    // Version 6 of the common controls (the program's manifest asks for it) has task dialogs.
    static const auto taskDialogIndirect =
        LoadFunction<TaskDialogIndirectFunction>(L"comctl32.dll", "TaskDialogIndirect");
    const std::wstring wideCaption = Widen(caption);
    const std::wstring wideText = Widen(text);
    const FocusKeeper focus;
    if (taskDialogIndirect) {
        // All three are the program's own buttons: the system's キャンセル would speak the
        // language of the system, not the window's.
        const std::wstring save = Widen("保存");
        const std::wstring dontSave = Widen("保存しない");
        const std::wstring cancel = Widen("キャンセル");
        const TASKDIALOG_BUTTON buttons[] = {
            {IDYES, save.c_str()}, {IDNO, dontSave.c_str()}, {IDCANCEL, cancel.c_str()}};
        TASKDIALOGCONFIG config{};
        config.cbSize = sizeof config;
        config.hwndParent = owner;
        // Escape and the close box cancel, as the キャンセル button does.
        config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
        config.pszWindowTitle = wideCaption.c_str();
        config.pszMainIcon = TD_WARNING_ICON;
        config.pszMainInstruction = wideText.c_str();
        config.cButtons = 3;
        config.pButtons = buttons;
        config.nDefaultButton = IDYES;
        int pressed = IDCANCEL;
        if (SUCCEEDED(taskDialogIndirect(&config, &pressed, nullptr, nullptr)))
            return AnswerOf(pressed);
    }
    // Without task dialogs the standard box says はい / いいえ / キャンセル for the same three.
    return AnswerOf(
        MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), MB_YESNOCANCEL | MB_ICONWARNING));
}

std::optional<String> AskFileNameWin32(HWND owner, const TFileDialogOptions& options) {
    using FileNameFunction = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const auto getOpenFileName =
        LoadFunction<FileNameFunction>(L"comdlg32.dll", "GetOpenFileNameW");
    static const auto getSaveFileName =
        LoadFunction<FileNameFunction>(L"comdlg32.dll", "GetSaveFileNameW");
    const bool save = options.Kind == TFileDialogKind::Save;
    const FileNameFunction ask = save ? getSaveFileName : getOpenFileName;
    if (!ask)
        return std::nullopt;
    EnterApartment();
    const std::wstring filter = FilterText(options.Filters);
    const std::wstring folder = Widen(options.Folder);
    const std::wstring title = Widen(options.Title);
    const std::wstring extension =
        options.Filters.empty() ? std::wstring() : Widen(options.Filters.front().Extension);
    // Room for the longest path the wide calls take (32 767 characters).
    std::wstring file(32768, L'\0');
    if (save)
        Widen(options.FileName).copy(file.data(), file.size() - 1);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    // A name typed without an extension gets the first filter's (lpstrDefExt).
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const FocusKeeper focus;
    if (!ask(&dialog))
        return std::nullopt;
    return Narrow(file.c_str(), static_cast<int>(wcsnlen(file.c_str(), file.size())));
}

std::vector<String> WideArguments() {
    using CommandLineToArgvFunction = LPWSTR*(WINAPI*)(LPCWSTR, int*);
    const auto commandLineToArgv =
        LoadFunction<CommandLineToArgvFunction>(L"shell32.dll", "CommandLineToArgvW");
    std::vector<String> arguments;
    int count = 0;
    LPWSTR* words = commandLineToArgv ? commandLineToArgv(GetCommandLineW(), &count) : nullptr;
    if (!words)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Narrow(words[i], static_cast<int>(wcslen(words[i]))));
    LocalFree(words);
    return arguments;
}

std::vector<String> DroppedFiles(WPARAM message) {
    using DragQueryFileFunction = UINT(WINAPI*)(HDROP, UINT, LPWSTR, UINT);
    using DragFinishFunction = void(WINAPI*)(HDROP);
    static const auto dragQueryFile =
        LoadFunction<DragQueryFileFunction>(L"shell32.dll", "DragQueryFileW");
    static const auto dragFinish = LoadFunction<DragFinishFunction>(L"shell32.dll", "DragFinish");
    const auto drop = reinterpret_cast<HDROP>(message);
    std::vector<String> files;
    if (!dragQueryFile || !dragFinish)
        return files;
    // Index 0xFFFFFFFF asks for the count; a length query leaves out the terminating null.
    const UINT count = dragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = dragQueryFile(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        dragQueryFile(drop, i, path.data(), length + 1);
        path.resize(length);
        files.push_back(Narrow(path));
    }
    dragFinish(drop);
    return files;
}

} // namespace vcl::win32
