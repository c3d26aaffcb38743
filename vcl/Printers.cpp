/*
 * Hands the print job to the linked backend's widget system, which asks where to print and prints.
 */
#include "vcl/Printers.h"

#include "vcl/Platform.h"

namespace vcl {

bool PrintWithDialog(TForm* owner, const TPrintJob& job) {
    // The backend's answer passes through unchanged: false on cancel, EPrintError on failure.
    return WidgetSystem().Print(owner, job);
}

} // namespace vcl
