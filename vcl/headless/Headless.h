// What the headless widget system was asked to show or print, for tests to read back.
// Nothing is displayed; a print request is recorded and answered as the test says.
#pragma once

#include "vcl/Dialogs.h"
#include "vcl/Printers.h"

#include <functional>
#include <vector>

namespace vcl::headless {

struct ShownMessage {
    String Caption;
    String Text;
    TMessageKind Kind;
};

// Every message box shown since the last Reset, oldest first.
const std::vector<ShownMessage>& Messages();
// Every page sent to the printer since the last Reset.
const std::vector<TPrintJob>& PrintedJobs();
// How a print request ends: true = printed, false = cancelled, or throw EPrintError.
void SetPrintOutcome(std::function<bool(const TPrintJob&)> outcome);
void Reset();

} // namespace vcl::headless
