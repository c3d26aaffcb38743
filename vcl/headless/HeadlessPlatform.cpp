// A widget system with no display: forms and controls keep their state and nothing is shown.
// Tests and tools link it in place of a real backend.
#include "vcl/Forms.h"
#include "vcl/Platform.h"

#include <cstdio>

namespace vcl {
namespace {

class HeadlessWidgetSystem final : public TWidgetSystem {
public:
    void Initialize(const TApplicationInfo&) override {}
    std::unique_ptr<TFormPeer> CreateFormPeer(TForm&) override { return nullptr; }
    std::unique_ptr<TControlPeer> CreateControlPeer(TControl&, TFormPeer&) override {
        return nullptr;
    }
    void Run(TForm&) override {}
    void ShowMessage(TForm*, const String&, const String&, TMessageKind) override {}
    void ShowException(const std::exception& error) override {
        std::fprintf(stderr, "%s\n", error.what());
    }
    bool Print(TForm*, const TPrintJob&) override { return false; }
};

} // namespace

TWidgetSystem& WidgetSystem() {
    static HeadlessWidgetSystem system;
    return system;
}

} // namespace vcl
