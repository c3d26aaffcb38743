/*
 * Builds a form at run time from tables instead of a designer file. Form-wide properties come
 * first, then one control per ControlDesign row, then the caption rows that pair labels with
 * fields. CreateControl picks the control class by kind and applies the settings only that kind
 * has. BuildFromDesign then sets what every row shares: name, bounds, anchors, font and tab order.
 * The caption pass comes after every row has been created, since it binds to controls made by the
 * first pass.
 */
#include "window/FormDesign.h"

namespace TarvokHosei {
namespace {

vcl::TFont ToFont(const FontDesign& design) {
    vcl::TFont font;
    font.Name = design.Name;
    font.Height = design.Height;
    font.Bold = design.Bold;
    return font;
}

vcl::TControl* CreateControl(vcl::TForm& form, const ControlDesign& design) {
    switch (design.Kind) {
    case ControlKind::Label: {
        auto* label = form.Create<vcl::TLabel>();
        label->Caption = design.Text;
        // Labels size themselves unless the row sets FixedSizeLabel.
        label->AutoSize = !(design.Options & FixedSizeLabel);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = form.Create<vcl::TEdit>();
        edit->Text = design.Text;
        return edit;
    }
    case ControlKind::Memo: {
        auto* memo = form.Create<vcl::TMemo>();
        memo->Lines.Add(design.Text);
        // WrappedText takes effect only together with ReadOnlyList. A wrapped memo needs no
        // horizontal scroll bar, so it gets only a vertical one.
        if (design.Options & ReadOnlyList) {
            memo->ReadOnly = true;
            const bool wraps = design.Options & WrappedText;
            memo->ScrollBars =
                wraps ? vcl::TScrollStyle::VerticalWhenNeeded : vcl::TScrollStyle::BothWhenNeeded;
            memo->WordWrap = wraps;
        }
        return memo;
    }
    case ControlKind::Button: {
        auto* button = form.Create<vcl::TButton>();
        button->Caption = design.Text;
        return button;
    }
    case ControlKind::Image:
        return form.Create<vcl::TImage>();
    case ControlKind::ComboBox:
        return form.Create<vcl::TComboBox>();
    }
    return nullptr;
}

} // namespace

void BuildFromDesign(vcl::TForm& form, const FormDesign& design,
                     std::span<const ControlDesign> controls,
                     std::span<const CaptionDesign> captions) {
    form.Caption = design.Caption;
    form.ClientWidth = design.ClientWidth;
    form.ClientHeight = design.ClientHeight;
    form.Color = design.Color;
    form.Font = ToFont(design.Font);
    for (const ControlDesign& row : controls) {
        vcl::TControl* control = CreateControl(form, row);
        control->Name = row.Name;
        control->SetBounds(row.Left, row.Top, row.Width, row.Height);
        control->Anchors = row.Anchors;
        // Rows without their own Font keep the control's font as created.
        if (row.Font)
            control->Font = ToFont(*row.Font);
        // With NoTabStop, the control keeps the tab order it was given at creation.
        if (row.TabOrder != NoTabStop)
            control->TabOrder = row.TabOrder;
    }
    for (const CaptionDesign& caption : captions) {
        auto* label = Bind<vcl::TLabel>(form, caption.Label);
        auto* field = Bind<vcl::TControl>(form, caption.Field);
        // The label's access key moves focus to the field, and the field is known to screen
        // readers by the label's caption.
        label->FocusControl = field;
        field->AccessibleName = label->Caption;
    }
}

} // namespace TarvokHosei
