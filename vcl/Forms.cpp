#include "vcl/Forms.h"

#include "vcl/Platform.h"

namespace vcl {

TApplication Application;

TForm::TForm(TComponent* owner) : TComponent(owner) {
    Caption.OnAssign([this](const String& text) {
        if (peer_)
            peer_->CaptionChanged(text);
    });
}

TForm::~TForm() = default;

std::vector<TControl*> TForm::Controls() const {
    std::vector<TControl*> controls;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(Components(i)))
            controls.push_back(control);
    return controls;
}

void TForm::Show() {
    closed_ = false;
    shown_ = true;
    if (peer_)
        peer_->Show();
}

void TForm::Close() {
    if (peer_)
        peer_->Close();
    else if (CloseQuery())
        closed_ = true;
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::DropFiles(const std::vector<String>& files) {
    if (OnDropFiles && !files.empty())
        OnDropFiles(this, files);
}

void TForm::CreateWindow() {
    peer_ = WidgetSystem().CreateFormPeer(*this);
    if (peer_) {
        for (TControl* control : peer_->CreationOrder(Controls()))
            control->AttachPeer(WidgetSystem().CreateControlPeer(*control, *peer_));
        peer_->ControlsReady();
    }
    if (OnCreate)
        OnCreate(this);
}

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() = default;

void TApplication::Initialize() {
    WidgetSystem().Initialize({Title, Version, DesktopId});
}

void TApplication::SetCommandLine(int argc, const char* const* argv) {
    Arguments = WidgetSystem().Arguments(argc, argv);
}

void TApplication::AdoptForm(TForm& form) {
    if (!mainForm_)
        mainForm_ = &form;
    form.CreateWindow();
}

void TApplication::Run() {
    if (mainForm_)
        WidgetSystem().Run(*mainForm_);
    // Forms go while the window system still exists, not at static destruction.
    mainForm_ = nullptr;
    DestroyComponents();
}

void TApplication::ShowException(const std::exception& error) {
    WidgetSystem().ShowException(error);
}

} // namespace vcl
