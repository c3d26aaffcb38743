// Message boxes, shown by the linked window system (a headless one records them instead).
// Only the kinds of message the program needs; no custom buttons.
#pragma once

#include "vcl/SysUtils.h"

namespace vcl {

class TForm;

enum class TMessageKind { Information, Warning, Error };

// Shows `text` in a modal box over `owner` (or the main form when null) and returns when the
// user has dismissed it.
void ShowMessageBox(TForm* owner, const String& caption, const String& text, TMessageKind kind);

} // namespace vcl
