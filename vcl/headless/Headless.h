// What the headless widget system was asked to show, ask or print, for tests to read back.
// Nothing is displayed; print requests, questions and file dialogs are recorded and answered as
// the test says.
#pragma once

#include "vcl/Dialogs.h"
#include "vcl/Printers.h"

#include <functional>
#include <optional>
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
// The texts of the unsaved-changes questions asked since the last Reset, oldest first.
const std::vector<String>& Questions();
// How each question is answered; キャンセル when no answer is set.
void SetSaveChangesAnswer(std::function<TSaveChangesAnswer(const String& text)> answer);
// Every file dialog asked for since the last Reset, oldest first.
const std::vector<TFileDialogOptions>& FileDialogs();
// The file name each dialog returns (UTF-8), or std::nullopt for キャンセル (when none is set).
void SetFileNameAnswer(std::function<std::optional<String>(const TFileDialogOptions&)> answer);
void Reset();

} // namespace vcl::headless
