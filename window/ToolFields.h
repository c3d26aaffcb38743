// Reads a tool window's number fields as the design fields are read: in order, the first refused
// field named in a message over the window and given the focus. It computes and shows nothing else.
#pragma once

#include "window/DesignInput.h"

#include "vcl/Forms.h"

#include <span>

namespace TarvokHosei {

struct ToolField {
    vcl::TEdit* Edit;
    vcl::TLabel* Caption; // the field's name in the message
    ValueRange Range;
    double* Value; // where the accepted value goes
};

// True when every field was accepted. Otherwise false, with the message shown and the refused
// field selected; values read before it have been written, so callers read into a copy.
bool ReadToolFields(vcl::TForm& form, std::span<const ToolField> fields);

} // namespace TarvokHosei
