// Builds TForm1's controls from its design table and wires its events.
#include "window/TarvokHosei.h"
#include "window/TarvokHoseiDesign.h"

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
        if (design.Options & ReadOnlyList) {
            memo->ReadOnly = true;
            memo->ScrollBars = vcl::TScrollStyle::VerticalWhenNeeded;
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
    }
    return nullptr;
}

template <class T>
T* Bind(const vcl::TForm& form, const char* name) {
    T* control = form.Find<T>(name);
    if (!control)
        throw std::logic_error(std::string("the design has no control ") + name);
    return control;
}

} // namespace

TForm1::TForm1(vcl::TComponent* owner) : vcl::TForm(owner) {
    Name = "Form1";
    Caption = Form1Design.Caption;
    ClientWidth = Form1Design.ClientWidth;
    ClientHeight = Form1Design.ClientHeight;
    Color = Form1Design.Color;
    Font = ToFont(Form1Design.Font);
    BuildControls();
    BuildMenu();
    BindFields();
    WireEvents();
    WireMenu();
}

void TForm1::BuildControls() {
    for (const ControlDesign& design : Form1Controls) {
        vcl::TControl* control = CreateControl(*this, design);
        control->Name = design.Name;
        control->SetBounds(design.Left, design.Top, design.Width, design.Height);
        if (design.Font)
            control->Font = ToFont(*design.Font);
        if (design.TabOrder != NoTabStop)
            control->TabOrder = design.TabOrder;
    }
    for (const CaptionDesign& caption : Form1Captions) {
        auto* label = Bind<vcl::TLabel>(*this, caption.Label);
        auto* field = Bind<vcl::TControl>(*this, caption.Field);
        label->FocusControl = field;
        field->AccessibleName = label->Caption;
    }
}

void TForm1::BindFields() {
    Label1 = Bind<vcl::TLabel>(*this, "Label1");
    Label2 = Bind<vcl::TLabel>(*this, "Label2");
    Label3 = Bind<vcl::TLabel>(*this, "Label3");
    Label4 = Bind<vcl::TLabel>(*this, "Label4");
    EditKokei = Bind<vcl::TEdit>(*this, "EditKokei");
    EditKMH = Bind<vcl::TEdit>(*this, "EditKMH");
    EditHKei = Bind<vcl::TEdit>(*this, "EditHKei");
    MemoHosei = Bind<vcl::TMemo>(*this, "MemoHosei");
    Button1 = Bind<vcl::TButton>(*this, "Button1");
    Button2 = Bind<vcl::TButton>(*this, "Button2");
    Button3 = Bind<vcl::TButton>(*this, "Button3");
    Label5 = Bind<vcl::TLabel>(*this, "Label5");
    LabelN = Bind<vcl::TLabel>(*this, "LabelN");
    EditHP = Bind<vcl::TEdit>(*this, "EditHP");
    EditN = Bind<vcl::TEdit>(*this, "EditN");
    Label8 = Bind<vcl::TLabel>(*this, "Label8");
    ImageHosei = Bind<vcl::TImage>(*this, "ImageHosei");
    Label6 = Bind<vcl::TLabel>(*this, "Label6");
    Label9 = Bind<vcl::TLabel>(*this, "Label9");
    // The picture is described by its heading label.
    ImageHosei->AccessibleName = Label6->Caption;
    MemoHosei->AccessibleName = Label9->Caption;
}

void TForm1::WireEvents() {
    OnCreate = [this](vcl::TObject* sender) { FormCreate(sender); };
    Button1->OnClick = [this](vcl::TObject* sender) { Button1Click(sender); };
    Button2->OnClick = [this](vcl::TObject* sender) { Button2Click(sender); };
    Button3->OnClick = [this](vcl::TObject* sender) { Button3Click(sender); };
    for (vcl::TEdit* field : {EditKokei, EditKMH, EditHKei, EditHP, EditN})
        field->OnKeyPress = [this](vcl::TObject* sender, char& key) {
            DesignFieldKeyPress(sender, key);
        };
}

} // namespace TarvokHosei
