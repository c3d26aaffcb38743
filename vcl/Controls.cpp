#include "vcl/Controls.h"

#include "vcl/Platform.h"

#include <cmath>

namespace vcl {

TControl::TControl(TComponent* owner) : TComponent(owner) {
    Hint.OnAssign([this](const String& hint) {
        if (peer_)
            peer_->HintChanged(hint);
    });
}
TControl::~TControl() = default;

TBounds AnchoredBounds(const TBounds& bounds, TAnchors anchors, int dx, int dy) {
    // One axis: anchored at both ends it stretches, at the far end alone it moves, otherwise it
    // stays.
    auto follow = [](int& start, int& length, bool nearEnd, bool farEnd, int delta) {
        if (nearEnd && farEnd)
            length += delta;
        else if (farEnd)
            start += delta;
    };
    TBounds result = bounds;
    follow(result.Left, result.Width, anchors & akLeft, anchors & akRight, dx);
    follow(result.Top, result.Height, anchors & akTop, anchors & akBottom, dy);
    return result;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const bool resized = width != bounds_.Width || height != bounds_.Height;
    bounds_ = {left, top, width, height};
    if (resized)
        Resized();
    if (peer_)
        peer_->BoundsChanged(bounds_);
}

void TControl::AttachPeer(std::unique_ptr<TControlPeer> peer) {
    peer_ = std::move(peer);
    Refresh();
}

void TControl::SetFocus() {
    if (peer_)
        peer_->SetFocus();
}

bool TControl::Focused() const {
    return peer_ && peer_->Focused();
}

void TControl::Refresh() {
    if (!peer_)
        return;
    peer_->FontChanged(Font);
    peer_->BoundsChanged(bounds_);
    peer_->HintChanged(Hint);
    peer_->AccessibleNameChanged(AccessibleName);
}

void TControl::PushText(const String& text) {
    if (peer_)
        peer_->TextChanged(text);
}

TLabel::TLabel(TComponent* owner) : TControl(owner) {
    Caption.OnAssign([this](const String& text) { PushText(text); });
}

void TLabel::Refresh() {
    TControl::Refresh(); // font first: text is laid out once, in its own font
    PushText(Caption);
}

TEdit::TEdit(TComponent* owner) : TControl(owner) {
    Text.OnAssign([this](const String& text) { PushText(text); });
    // Every read takes the widget's text as it stands: a tool that sets it without a keystroke
    // reports no edit, and 計算 must not write the old value back over it.
    Text.OnRead([this]() -> std::optional<String> {
        return Peer() ? Peer()->CurrentText() : std::nullopt;
    });
    ReadOnly.OnAssign([this](bool readOnly) {
        if (Peer())
            Peer()->ReadOnlyChanged(readOnly);
    });
}

void TEdit::SelectAll() {
    if (Peer())
        Peer()->SelectAll();
}

void TEdit::Refresh() {
    TControl::Refresh(); // font first: text is laid out once, in its own font
    PushText(Text);
    if (Peer())
        Peer()->ReadOnlyChanged(ReadOnly);
}

void TEdit::UserEdited(const String& text) {
    Text.AssignQuietly(text);
    if (OnChange)
        OnChange(this);
}

void TEdit::UserPressed(char key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
}

TMemo::TMemo(TComponent* owner) : TControl(owner) {
    // Joining the lines costs as much as the whole list, on every change: with no widget to show
    // them (headless) that would make filling a list quadratic in its length, for nothing.
    Lines.OnChange = [this] {
        if (Peer())
            PushText(Lines.Text());
    };
}

void TMemo::Refresh() {
    TControl::Refresh(); // font first: text is laid out once, in its own font
    PushText(Lines.Text());
}

void TMemo::UserEdited(const String& text) {
    if (ReadOnly)
        return;
    auto hook = std::move(Lines.OnChange);
    Lines.SetText(text);
    Lines.OnChange = std::move(hook);
}

TButton::TButton(TComponent* owner) : TControl(owner) {
    Caption.OnAssign([this](const String& text) { PushText(text); });
}

void TButton::Click() {
    if (OnClick)
        OnClick(this);
}

void TButton::Refresh() {
    TControl::Refresh(); // font first: text is laid out once, in its own font
    PushText(Caption);
}

TImage::TImage(TComponent* owner) : TControl(owner) {}

TCanvas& TImage::Canvas() {
    if (!bitmap_) {
        // The bitmap has the control's size in device pixels at the moment it is first asked for;
        // drawing coordinates stay in bitmap pixels whatever the monitor's resolution.
        const double ratio = Peer() ? Peer()->DevicePixelRatio() : 1.0;
        const int width = static_cast<int>(std::lround(Width() * ratio));
        const int height = static_cast<int>(std::lround(Height() * ratio));
        bitmap_ = std::make_unique<TBitmap>(width, height, clWhite);
        bitmap_->Canvas().OnChange = [this] {
            if (Peer())
                Peer()->PictureChanged();
        };
    }
    return bitmap_->Canvas();
}

void TImage::Resized() {
    bitmap_.reset();
}

void TImage::Refresh() {
    TControl::Refresh();
    if (Peer())
        Peer()->PictureChanged();
}

TComboBox::TComboBox(TComponent* owner) : TControl(owner) {
    Items.OnChange = [this] {
        if (Peer())
            Peer()->ItemsChanged(Items, ItemIndex);
    };
    ItemIndex.OnAssign([this](int index) {
        if (Peer())
            Peer()->ItemIndexChanged(index);
    });
}

void TComboBox::Refresh() {
    TControl::Refresh();
    if (Peer())
        Peer()->ItemsChanged(Items, ItemIndex);
}

void TComboBox::UserSelected(int index) {
    if (index == ItemIndex.Value())
        return;
    ItemIndex.AssignQuietly(index);
    if (OnChange)
        OnChange(this);
}

} // namespace vcl
