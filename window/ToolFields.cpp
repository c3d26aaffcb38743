// Reading a tool window's number fields, with the design fields' messages.
#include "window/ToolFields.h"

#include "vcl/Dialogs.h"

namespace TarvokHosei {

// Reads the fields in the given order and stops at the first refusal, so no field after it is read
// or written; an empty span returns true.
bool ReadToolFields(vcl::TForm& form, std::span<const ToolField> fields) {
    for (const ToolField& field : fields) {
        auto result =
            ReadValue(field.Edit->Text, field.Caption->Caption, field.Range, vcl::FormatSettings);
        if (const auto* message = std::get_if<vcl::String>(&result)) {
            vcl::ShowMessageBox(&form, "入力の確認", *message, vcl::TMessageKind::Warning);
            // The focus and selection put the refused text under the cursor, ready to be retyped.
            field.Edit->SetFocus();
            field.Edit->SelectAll();
            return false;
        }
        *field.Value = std::get<double>(result);
    }
    return true;
}

} // namespace TarvokHosei
