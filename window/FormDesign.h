// What a window's design table is made of: controls with their kind, place, text, font and tab
// stop, captions that name fields, and the form's own properties. It only describes;
// BuildFromDesign turns a table into controls.
#pragma once

#include "vcl/Forms.h"
#include "vcl/Graphics.h"

#include <span>
#include <stdexcept>
#include <string>

namespace TarvokHosei {

enum class ControlKind { Label, Edit, Memo, Button, Image, ComboBox };

struct FontDesign {
    const char* Name;
    int Height; // negative: a character (em) size in pixels
    bool Bold;
};

inline constexpr FontDesign WindowFont{"Tahoma", -11, false};
inline constexpr FontDesign HeadingFont{"ＭＳ 明朝", -19, true};
inline constexpr FontDesign ListFont{"Tahoma", -16, false};

inline constexpr int NoTabStop = -1;

// What a control does beyond its kind's defaults.
enum ControlOption : unsigned {
    NoOptions = 0,
    // A list for reading: selectable and copyable, not editable, each line one line; a scroll
    // bar appears while the lines do not fit, down or across, and only then.
    ReadOnlyList = 1u << 0,
    // A label that keeps the design's bounds instead of taking its text's size: its text changes
    // while the window is up, and the design leaves it the room.
    FixedSizeLabel = 1u << 1,
    // With ReadOnlyList: a text of sentences, whose long lines wrap at the box's width instead of
    // scrolling across; only the vertical scroll bar.
    WrappedText = 1u << 2,
};

struct ControlDesign {
    const char* Name;
    ControlKind Kind;
    int Left, Top, Width, Height; // pixels at 96 dots per inch
    const char* Text;             // caption, or the text a field holds before start-up fills it
    const FontDesign* Font;       // nullptr: the control has no text of its own
    int TabOrder;
    unsigned Options = NoOptions;
    // The edges of the client area it follows when the window is made larger (vcl::TAnchors).
    vcl::TAnchors Anchors = vcl::DefaultAnchors;
};

// Anchors of the design tables: stretched both ways, moved along with the right edge, stretched
// across and moved down with the bottom edge, moved down.
inline constexpr vcl::TAnchors Stretched = vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom;
inline constexpr vcl::TAnchors FollowsRight = vcl::akTop | vcl::akRight;
inline constexpr vcl::TAnchors AcrossBottom = vcl::akLeft | vcl::akRight | vcl::akBottom;
inline constexpr vcl::TAnchors FollowsBottom = vcl::akLeft | vcl::akBottom;

struct FormDesign {
    const char* Caption;
    int ClientWidth, ClientHeight;
    vcl::TColor Color;
    FontDesign Font;
};

// Which label captions which field: screen readers announce the field by that caption.
struct CaptionDesign {
    const char* Label;
    const char* Field;
};

// Gives the form its caption, client size, colour and font, and creates its controls in table
// order; each caption label is tied to its field for screen readers and its accelerator.
void BuildFromDesign(vcl::TForm& form, const FormDesign& design,
                     std::span<const ControlDesign> controls,
                     std::span<const CaptionDesign> captions);

// The design's control of that name, or a logic_error naming it.
template <class T>
T* Bind(const vcl::TForm& form, const char* name) {
    T* control = form.Find<T>(name);
    if (!control)
        throw std::logic_error(std::string("the design has no control ") + name);
    return control;
}

} // namespace TarvokHosei
