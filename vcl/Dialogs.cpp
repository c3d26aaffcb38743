#include "vcl/Dialogs.h"

#include "vcl/Forms.h"
#include "vcl/Platform.h"

namespace vcl {

void ShowMessageBox(TForm* owner, const String& caption, const String& text, TMessageKind kind) {
    WidgetSystem().ShowMessage(owner ? owner : Application.MainForm(), caption, text, kind);
}

} // namespace vcl
