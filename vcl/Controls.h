// The controls a form is built from: label, edit field, memo, button, picture and drop-down list.
// They hold their state with no display; a backend peer (Platform.h) mirrors them in real widgets.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Graphics.h"
#include "vcl/Property.h"

#include <memory>
#include <optional>

namespace vcl {

class TControlPeer;
class TForm;

// A font as the original designs give it: a negative height is a character (em) size in pixels.
struct TFont {
    String Name = "Tahoma";
    int Height = -11;
    bool Bold = false;
    TColor Color = clWindowText;
    friend bool operator==(const TFont&, const TFont&) = default;
};

struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

// The edges of its form's client area a control keeps its distance to when that area changes
// size. Left and top (the default) keep its place and size; left and right together stretch it
// with the width; right alone moves it along; top and bottom likewise for the height.
enum TAnchorKind : unsigned {
    akLeft = 1u << 0,
    akTop = 1u << 1,
    akRight = 1u << 2,
    akBottom = 1u << 3,
};
using TAnchors = unsigned;
inline constexpr TAnchors DefaultAnchors = akLeft | akTop;

// The bounds of a control anchored by `anchors` once the client area has grown by `dx`, `dy`
// (negative: shrunk).
TBounds AnchoredBounds(const TBounds& bounds, TAnchors anchors, int dx, int dy);

using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // Position and size in the design's units: pixels at 96 dots per inch.
    void SetBounds(int left, int top, int width, int height);
    const TBounds& Bounds() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }

    TFont Font;
    // Tab order among the form's focusable controls; std::nullopt for controls that take no focus.
    std::optional<int> TabOrder;
    // The name a screen reader announces. Empty means "use the control's own text".
    String AccessibleName;
    // The tooltip.
    TNotified<String> Hint;
    // The edges it follows when the form's client area changes size (TForm::ClientResized).
    TAnchors Anchors = DefaultAnchors;

    // The peer lives as long as the control; a control without one just keeps its state.
    void AttachPeer(std::unique_ptr<TControlPeer> peer);
    TControlPeer* Peer() const { return peer_.get(); }

    void SetFocus();
    bool Focused() const;
    // Pushes the whole state to the peer (after attaching it, or after changing Font).
    virtual void Refresh();

protected:
    void PushText(const String& text);
    // Called by SetBounds after the size changed.
    virtual void Resized() {}

private:
    TBounds bounds_;
    std::unique_ptr<TControlPeer> peer_;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    TNotified<String> Caption;
    // The field this label captions: screen readers and the label's accelerator lead there.
    TControl* FocusControl = nullptr;
    // Sized to its text, keeping its top-left corner; otherwise it keeps its bounds, for a text
    // that changes while the window is up. Read when the window is made.
    bool AutoSize = true;
    void Refresh() override;
};

class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);
    TNotified<String> Text;
    // A read-only field shows its text, selectable and copyable, and refuses typing.
    TNotified<bool> ReadOnly{false};
    TKeyPressEvent OnKeyPress;
    // The user changed the text (not run when code assigns Text).
    TNotifyEvent OnChange;
    void SelectAll();
    void Refresh() override;

    // Called by the peer: the user changed the text, or pressed a key the field does not consume.
    void UserEdited(const String& text);
    void UserPressed(char key);
};

// Which scroll bars a multi-line box shows.
enum class TScrollStyle {
    None,               // none: lines below or beside the box are out of reach
    VerticalWhenNeeded, // a vertical bar appears while the lines do not fit, and only then
    BothWhenNeeded,     // and a horizontal bar while a line is wider than the box, only then
};

class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);
    TStrings Lines;
    // A read-only box can be selected and copied from, but typing, pasting, deleting and
    // dropping change nothing. Both are read when the peer is made.
    bool ReadOnly = false;
    TScrollStyle ScrollBars = TScrollStyle::None;
    // Long lines break at the box's width; otherwise each line stays one line. Read when the
    // peer is made.
    bool WordWrap = true;
    void Refresh() override;
    // Called by the peer of an editable box: the user changed the text.
    void UserEdited(const String& text);
};

class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);
    TNotified<String> Caption;
    TNotifyEvent OnClick;
    void Click();
    void Refresh() override;
};

// A picture that owns one bitmap, made on first use of its canvas.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    // The first call makes a white bitmap of the control's size in device pixels, pen at (0, 0),
    // black pen, white brush; every later call returns the canvas of that same bitmap.
    TCanvas& Canvas();
    const TBitmap* Picture() const { return bitmap_.get(); }
    void Refresh() override;

protected:
    // A picture of another size starts again: the next Canvas() call makes a white bitmap of the
    // new size, for the owner to draw again.
    void Resized() override;

private:
    std::unique_ptr<TBitmap> bitmap_;
};

// A drop-down list: the user chooses one of its items and cannot type another.
class TComboBox : public TControl {
public:
    explicit TComboBox(TComponent* owner);
    TStrings Items;
    // The chosen item, -1 for none. Assigning it does not raise OnChange.
    TNotified<int> ItemIndex{-1};
    // The user chose another item.
    TNotifyEvent OnChange;
    void Refresh() override;

    // Called by the peer: the user chose the item at index.
    void UserSelected(int index);
};

} // namespace vcl
