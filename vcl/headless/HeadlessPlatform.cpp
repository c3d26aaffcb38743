// A widget system with no display: forms and controls keep their state and nothing is shown.
// Tests and tools link it in place of a real backend.
#include "vcl/headless/Headless.h"

#include "vcl/Forms.h"
#include "vcl/Platform.h"

#include <cstdio>

namespace vcl {
namespace headless {
namespace {

std::vector<ShownMessage> messages;
std::vector<TPrintJob> printedJobs;
std::function<bool(const TPrintJob&)> printOutcome;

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
void Reset() {
    messages.clear();
    printedJobs.clear();
    printOutcome = nullptr;
}

namespace {

class HeadlessWidgetSystem final : public TWidgetSystem {
public:
    void Initialize(const TApplicationInfo&) override {}
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm&) override { return nullptr; }
    std::unique_ptr<TControlPeer> CreateControlPeer(TControl&, TFormPeer&) override {
        return nullptr;
    }
    void Run(TForm&) override {}
    void ShowMessage(TForm*, const String& caption, const String& text,
                     TMessageKind kind) override {
        messages.push_back({caption, text, kind});
    }
    void ShowException(const std::exception& error) override {
        std::fprintf(stderr, "%s\n", error.what());
    }
    bool Print(TForm*, const TPrintJob& job) override {
        const bool printed = printOutcome ? printOutcome(job) : false;
        if (printed)
            printedJobs.push_back(job);
        return printed;
    }
};

} // namespace
} // namespace headless

TWidgetSystem& WidgetSystem() {
    static headless::HeadlessWidgetSystem system;
    return system;
}

} // namespace vcl
