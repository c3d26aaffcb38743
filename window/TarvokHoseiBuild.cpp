// Builds TForm1's controls from its design table and wires its events.
#include "window/TarvokHosei.h"
#include "window/TarvokHoseiDesign.h"

namespace TarvokHosei {

// Builds the form's controls from its design table and the menu, then points the named members at
// those controls, and only then wires the events that use them; binding or wiring before
// BuildFromDesign would find no controls. SettingsFile is set here so that FormCreate, run through
// OnCreate, loads the recent files from it; a caller can change it before then. The picture and
// the list take their accessible names from their heading labels. Each of the five design fields
// sends Enter to DesignFieldKeyPress and updates the title on every change, so typed but
// unaccepted text shows as modified.
TForm1::TForm1(vcl::TComponent* owner) : vcl::TForm(owner) {
    Name = "Form1";
    SettingsFile = document::SettingsPath();
    BuildFromDesign(*this, Form1Design, Form1Controls, Form1Captions);
    BuildMenu();
    BindFields();
    WireEvents();
    WireMenu();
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
    for (vcl::TEdit* field : {EditKokei, EditKMH, EditHKei, EditHP, EditN}) {
        field->OnKeyPress = [this](vcl::TObject* sender, char& key) {
            DesignFieldKeyPress(sender, key);
        };
        // Typed text not yet accepted is a change: the title's "*" shows it at once.
        field->OnChange = [this](vcl::TObject*) { UpdateTitle(); };
    }
    OnCloseQuery = [this](vcl::TObject* sender, bool& canClose) {
        FormCloseQuery(sender, canClose);
    };
    OnDropFiles = [this](vcl::TObject* sender, const std::vector<vcl::String>& files) {
        FormDropFiles(sender, files);
    };
}

} // namespace TarvokHosei
