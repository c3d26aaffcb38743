#include "vcl/Dialogs.h"

#include "vcl/Forms.h"
#include "vcl/Platform.h"

namespace vcl {

void ShowMessageBox(TForm* owner, const String& caption, const String& text, TMessageKind kind) {
    WidgetSystem().ShowMessage(owner ? owner : Application.MainForm(), caption, text, kind);
}

} // namespace vcl

namespace vcl {

TSaveChangesAnswer AskSaveChanges(TForm* owner, const String& caption, const String& text) {
    return WidgetSystem().AskSaveChanges(owner ? owner : Application.MainForm(), caption, text);
}

std::optional<String> AskFileName(TForm* owner, const TFileDialogOptions& options) {
    std::optional<String> chosen =
        WidgetSystem().AskFileName(owner ? owner : Application.MainForm(), options);
    // Every backend's dialog adds the extension itself; this holds for a window system whose
    // dialog does not (a name typed into a native dialog that ignores the default suffix).
    if (chosen && options.Kind == TFileDialogKind::Save && !options.Filters.empty())
        chosen = WithDefaultExtension(*chosen, options.Filters.front().Extension);
    return chosen;
}

String WithDefaultExtension(const String& path, const String& extension) {
    const std::size_t nameStart = path.find_last_of("/\\");
    const std::size_t name = nameStart == String::npos ? 0 : nameStart + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot that starts the name (".tarvok") or ends it ("plan.") gives no extension.
    const bool hasExtension = dot != String::npos && dot > name && dot + 1 < path.size();
    if (hasExtension || extension.empty() || name >= path.size())
        return path;
    return path.back() == '.' ? path + extension : path + "." + extension;
}

} // namespace vcl
