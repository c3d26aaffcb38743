/*
 * Implements forms and the application object on top of the backend returned by WidgetSystem().
 * CreateForm sends each form through AdoptForm, which makes the first one the main form and calls
 * CreateWindow. CreateWindow builds the form's peer and one peer per control, then runs OnCreate.
 * Caption, Show, Close and placement go to the peer when there is one. Without a peer, the form
 * only keeps its shown and closed flags, so a test can drive ClientResized, CloseQuery and
 * DropFiles directly. Run hands the main form to the backend's loop, then destroys all components.
 */
#include "vcl/Forms.h"

#include "vcl/Platform.h"
#include "vcl/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace vcl {

TApplication Application;

TForm::TForm(TComponent* owner) : TComponent(owner) {
    // Before CreateWindow makes a peer, the handler does nothing; from then on each assignment
    // updates the window.
    Caption.OnAssign([this](const String& text) {
        if (peer_)
            peer_->CaptionChanged(text);
    });
}

TForm::~TForm() = default;

// Keeps only the owned components that are controls, in their ownership order; menus and other
// components are skipped.
std::vector<TControl*> TForm::Controls() const {
    std::vector<TControl*> controls;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(Components(i)))
            controls.push_back(control);
    return controls;
}

bool TForm::IsToolWindow() const {
    // Only the owner's type decides: a form owned by the application, or by anything that is not a
    // form, is not a tool window.
    return dynamic_cast<const TForm*>(Owner()) != nullptr;
}

void TForm::Show() {
    // Read before the flags change, because Visible() is true afterwards. It tells an opening show
    // from a repeated one, and only an opening show places a tool window.
    const bool opening = !Visible();
    closed_ = false;
    shown_ = true;
    if (!peer_)
        return;
    if (opening && IsToolWindow())
        PlaceBesideOwner();
    peer_->Show();
}

namespace {

// The smallest rectangle holding both.
TBounds Union(const TBounds& a, const TBounds& b) {
    const int left = std::min(a.Left, b.Left), top = std::min(a.Top, b.Top);
    return {left, top, std::max(a.Right(), b.Right()) - left,
            std::max(a.Bottom(), b.Bottom()) - top};
}

// Where a form's buttons stand on the screen, all of them in one rectangle; nullopt for a form
// without buttons.
std::optional<TBounds> ButtonsOnScreen(const TForm& form, const TWindowSite& site) {
    // Design to screen: scale, round, then offset by the client origin. For example, Left 10 at
    // Scale 1.5 with ClientLeft 200 gives 200 + 15 = 215.
    const auto x = [&](int design) {
        return site.ClientLeft + static_cast<int>(std::lround(design * site.Scale));
    };
    const auto y = [&](int design) {
        return site.ClientTop + static_cast<int>(std::lround(design * site.Scale));
    };
    std::optional<TBounds> buttons;
    for (const TControl* control : form.Controls()) {
        if (!dynamic_cast<const TButton*>(control))
            continue;
        const TBounds& b = control->Bounds();
        // The size comes from converting both edges and subtracting, so each edge lands where it
        // would if converted alone, rather than rounding the width on its own.
        const TBounds shown{x(b.Left), y(b.Top), x(b.Right()) - x(b.Left),
                            y(b.Bottom()) - y(b.Top)};
        buttons = buttons ? Union(*buttons, shown) : shown;
    }
    return buttons;
}

} // namespace

// A tool window opens beside its owner, keeping the owner's buttons in sight.
void TForm::PlaceBesideOwner() {
    const auto* owner = dynamic_cast<const TForm*>(Owner());
    // Both frames are needed. If either form has no peer, or its peer reports no site, the window
    // stays where the backend put it.
    const auto ownerSite = owner && owner->Peer() ? owner->Peer()->Site() : std::nullopt;
    const auto site = peer_->Site();
    if (!ownerSite || !site)
        return;
    // A form without buttons falls back to its whole frame as the region to keep in sight.
    const TToolWindowSite around{ownerSite->Frame,
                                 ButtonsOnScreen(*owner, *ownerSite).value_or(ownerSite->Frame),
                                 ownerSite->WorkArea};
    const TBounds place = PlaceToolWindow(around, site->Frame.Width, site->Frame.Height);
    peer_->MoveTo(place.Left, place.Top);
}

void TForm::ClientResized(int width, int height) {
    // Deltas are measured from the previous area size, which is the design size before the first
    // call. For example, a design width of 400 resized to 460 gives dx 60.
    const int dx = width - ClientAreaWidth();
    const int dy = height - ClientAreaHeight();
    // Stored before the early return, so the next call measures from this size even when nothing
    // moved.
    clientAreaWidth_ = width;
    clientAreaHeight_ = height;
    if (dx == 0 && dy == 0)
        return;
    for (TControl* control : Controls()) {
        // Controls with the default anchors keep their bounds.
        if (control->Anchors == DefaultAnchors)
            continue;
        const TBounds b = AnchoredBounds(control->Bounds(), control->Anchors, dx, dy);
        control->SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
    if (OnResize)
        OnResize(this);
}

void TForm::Close() {
    // With a peer, the backend carries out the close. Without one, OnCloseQuery is asked here, and
    // a refusal leaves closed_ as it was.
    if (peer_)
        peer_->Close();
    else if (CloseQuery())
        closed_ = true;
}

bool TForm::CloseQuery() {
    // Starts as true, so a form with no handler may always close.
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
    // CreateFormPeer may give null. Then no control peers are made, but OnCreate still runs.
    peer_ = WidgetSystem().CreateFormPeer(*this);
    if (peer_) {
        // The form peer chooses the order in which control peers are created; ControlsReady
        // follows once every control has its peer.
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
    // Without a main form there is no event loop, and the components are destroyed at once.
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
