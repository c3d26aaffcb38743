// A widget system with no display: forms and controls keep their state and nothing is shown.
// Tests and tools link it in place of a real backend.
#include "vcl/headless/Headless.h"

#include "vcl/Forms.h"
#include "vcl/Platform.h"

#include <cstdio>

namespace vcl {
namespace headless {
namespace {

// Shared state of the accessors below and HeadlessWidgetSystem: records grow with each request and
// are cleared only by Reset, while the answer functions stay set until replaced or Reset.
std::vector<ShownMessage> messages;
std::vector<TPrintJob> printedJobs;
std::function<bool(const TPrintJob&)> printOutcome;
std::vector<String> questions;
std::function<TSaveChangesAnswer(const String&)> saveChangesAnswer;
std::vector<TFileDialogOptions> fileDialogs;
std::function<std::optional<String>(const TFileDialogOptions&)> fileNameAnswer;

} // namespace

const std::vector<ShownMessage>& Messages() {
    return messages;
}
const std::vector<TPrintJob>& PrintedJobs() {
    return printedJobs;
}
void SetPrintOutcome(std::function<bool(const TPrintJob&)> outcome) {
    printOutcome = std::move(outcome);
}
const std::vector<String>& Questions() {
    return questions;
}
void SetSaveChangesAnswer(std::function<TSaveChangesAnswer(const String& text)> answer) {
    saveChangesAnswer = std::move(answer);
}
const std::vector<TFileDialogOptions>& FileDialogs() {
    return fileDialogs;
}
void SetFileNameAnswer(std::function<std::optional<String>(const TFileDialogOptions&)> answer) {
    fileNameAnswer = std::move(answer);
}
// Empties the answers too, so afterwards Print returns false, AskSaveChanges returns Cancel and
// AskFileName returns nullopt until a test sets new ones.
void Reset() {
    messages.clear();
    printedJobs.clear();
    printOutcome = nullptr;
    questions.clear();
    saveChangesAnswer = nullptr;
    fileDialogs.clear();
    fileNameAnswer = nullptr;
}

namespace {

class HeadlessWidgetSystem final : public TWidgetSystem {
public:
    void Initialize(const TApplicationInfo&) override {}
    // No form or control gets a peer, so forms and controls only keep their own state.
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm&) override { return nullptr; }
    std::unique_ptr<TControlPeer> CreateControlPeer(TControl&, TFormPeer&) override {
        return nullptr;
    }
    // Returns at once: there is no event loop to run.
    void Run(TForm&) override {}
    void ShowMessage(TForm*, const String& caption, const String& text,
                     TMessageKind kind) override {
        messages.push_back({caption, text, kind});
    }
    void ShowException(const std::exception& error) override {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // With no outcome set, a print counts as cancelled; a job is recorded only when printed, and
    // nothing is recorded if the outcome throws.
    bool Print(TForm*, const TPrintJob& job) override {
        const bool printed = printOutcome ? printOutcome(job) : false;
        if (printed)
            printedJobs.push_back(job);
        return printed;
    }
    // The question is recorded before it is answered, so it appears in Questions even if the
    // answer function throws; the caption is not kept.
    TSaveChangesAnswer AskSaveChanges(TForm*, const String&, const String& text) override {
        questions.push_back(text);
        return saveChangesAnswer ? saveChangesAnswer(text) : TSaveChangesAnswer::Cancel;
    }
    std::optional<String> AskFileName(TForm*, const TFileDialogOptions& options) override {
        // Recorded before answering, as with the questions above.
        fileDialogs.push_back(options);
        return fileNameAnswer ? fileNameAnswer(options) : std::nullopt;
    }
};

} // namespace
} // namespace headless

TWidgetSystem& WidgetSystem() {
    // Built on the first call; every later call returns the same instance.
    static headless::HeadlessWidgetSystem system;
    return system;
}

} // namespace vcl
