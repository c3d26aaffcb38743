// Message boxes, the unsaved-changes question and the file dialogs, shown by the linked window
// system (a headless one records them and answers as a test says). Only what the program needs.
#pragma once

#include "vcl/SysUtils.h"

#include <optional>
#include <vector>

namespace vcl {

class TForm;

enum class TMessageKind { Information, Warning, Error };

// Shows `text` in a modal box over `owner` (or the main form when null) and returns when the
// user has dismissed it.
void ShowMessageBox(TForm* owner, const String& caption, const String& text, TMessageKind kind);

// The three answers to the unsaved-changes question.
enum class TSaveChangesAnswer { Save, DontSave, Cancel };

// Asks `text` in a modal box over `owner` with the buttons 保存, 保存しない and キャンセル (保存
// the default, Escape or the close box キャンセル).
TSaveChangesAnswer AskSaveChanges(TForm* owner, const String& caption, const String& text);

// One file type a dialog offers: "Tarvok 設計" with extension "tarvok" shows as
// "Tarvok 設計 (*.tarvok)".
struct TFileFilter {
    String Name;
    String Extension; // without the dot
};

enum class TFileDialogKind { Open, Save };

struct TFileDialogOptions {
    TFileDialogKind Kind = TFileDialogKind::Open;
    String Title;
    // The first filter is chosen at the start; a save adds its extension to a name without one.
    std::vector<TFileFilter> Filters;
    String Folder;   // UTF-8; where the dialog starts, empty for the window system's choice
    String FileName; // UTF-8; the name proposed in a save dialog
};

// Asks for a file to open (which must exist) or a name to save under (an existing file is
// confirmed before it is replaced). The UTF-8 path chosen, or std::nullopt when cancelled.
std::optional<String> AskFileName(TForm* owner, const TFileDialogOptions& options);

// `path` with ".extension" added when its file name has no extension of its own.
String WithDefaultExtension(const String& path, const String& extension);

} // namespace vcl
