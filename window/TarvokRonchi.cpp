// The Ronchi-test window: built from its design table, its fields read like the main window's,
// the pictures and figures of the design followed.
#include "window/TarvokRonchi.h"
#include "window/ToolFields.h"

#include "window/TarvokRonchiDesign.h"

#include "optics/TraceError.h"
#include "vcl/Dialogs.h"

#include <variant>

namespace TarvokHosei {
namespace {

// Gratings from a coarse 0.1 line/mm to a fine 200 lines/mm; within 100 mm of the focus, where
// the bands are still few enough to see; the phase over one period.
constexpr ValueRange LinesRange{0.1, true, 200, true,
                                "0.1 以上 200 以下の数（本/mm）を入力してください。"};
// Negative distances are accepted: the hint set in BindFields gives + as the mirror's side and -
// as beyond the focus.
constexpr ValueRange DistanceRange{-100, true, 100, true,
                                   "-100 以上 100 以下の数（mm）を入力してください。"};
constexpr ValueRange PhaseRange{0, true, 1, true, "0 以上 1 以下の数を入力してください。"};

} // namespace

// One traced plate: the method it was made for, with its autocollimation camera and Ronchi table.
// Both stay empty when the trace failed, so painting and figures can tell an untraceable plate
// apart.
struct TFormRonchi::Plate {
    ProfileMethod Method;
    std::optional<workshop::Autocollimation> Camera;
    std::optional<workshop::RonchiTable> Table;
};

TFormRonchi::TFormRonchi(vcl::TComponent* owner) : vcl::TForm(owner) {
    Name = "FormRonchi";
    BuildFromDesign(*this, FormRonchiDesign, FormRonchiControls, FormRonchiCaptions);
    BindFields();
    WireEvents();
}

// Defaulted here, where Plate is complete, because exact_ and classical_ are unique_ptrs to it.
TFormRonchi::~TFormRonchi() = default;

void TFormRonchi::BindFields() {
    LabelLines = Bind<vcl::TLabel>(*this, "LabelLines");
    EditLines = Bind<vcl::TEdit>(*this, "EditLines");
    LabelDistance = Bind<vcl::TLabel>(*this, "LabelDistance");
    EditDistance = Bind<vcl::TEdit>(*this, "EditDistance");
    LabelPhase = Bind<vcl::TLabel>(*this, "LabelPhase");
    EditPhase = Bind<vcl::TEdit>(*this, "EditPhase");
    ButtonRonchi = Bind<vcl::TButton>(*this, "ButtonRonchi");
    LabelInUse = Bind<vcl::TLabel>(*this, "LabelInUse");
    ImageInUse = Bind<vcl::TImage>(*this, "ImageInUse");
    LabelOther = Bind<vcl::TLabel>(*this, "LabelOther");
    ImageOther = Bind<vcl::TImage>(*this, "ImageOther");
    MemoRonchi = Bind<vcl::TMemo>(*this, "MemoRonchi");
    MemoRonchi->AccessibleName = "縞の数値";
    EditDistance->Hint = "格子の焦点からの距離。+ は鏡の側、- は焦点の外側。";
    // The fields start from grating_, so the first opening shows the values in use.
    ShowGrating();
}

void TFormRonchi::WireEvents() {
    ButtonRonchi->OnClick = [this](vcl::TObject* sender) { ButtonRonchiClick(sender); };
    for (vcl::TEdit* field : {EditLines, EditDistance, EditPhase})
        field->OnKeyPress = [this](vcl::TObject* sender, char& key) { FieldKeyPress(sender, key); };
}

void TFormRonchi::ShowGrating() {
    EditLines->Text = vcl::FloatToStr(grating_.LinesPerMm);
    EditDistance->Text = vcl::FloatToStr(grating_.DistanceMm);
    EditPhase->Text = vcl::FloatToStr(grating_.Phase);
}

// Only stores the design and method while the window is hidden. Tracing waits for ShowFigures,
// FigureLines or InUsePicture.
void TFormRonchi::Follow(const Design& design, ProfileMethod method) {
    design_ = design;
    method_ = method;
    if (Visible())
        ShowRonchi();
}

void TFormRonchi::ShowFigures() {
    ShowGrating();
    ShowRonchi();
    Show();
}

void TFormRonchi::ButtonRonchiClick(vcl::TObject* /*Sender*/) {
    // The fields are read into a copy, so when ReadToolFields refuses one, grating_ is left as it
    // was. On success the fields are rewritten from grating_ and, since the grating is part of
    // Shown, ShowRonchi redraws.
    workshop::Grating read = grating_;
    const ToolField fields[]{
        ToolField{EditLines, LabelLines, LinesRange, &read.LinesPerMm},
        ToolField{EditDistance, LabelDistance, DistanceRange, &read.DistanceMm},
        ToolField{EditPhase, LabelPhase, PhaseRange, &read.Phase}};
    if (!ReadToolFields(*this, fields))
        return;
    grating_ = read;
    ShowGrating();
    ShowRonchi();
}

void TFormRonchi::FieldKeyPress(vcl::TObject* Sender, char& Key) {
    if (Key == '\r') {
        // Clearing the key keeps the edit from handling the Enter as well.
        Key = 0;
        ButtonRonchiClick(Sender);
    }
}

// Both plates are traced once per design: a new grating or method only redraws.
void TFormRonchi::Trace() {
    // Keyed on the design alone. Both methods are always traced, so a change of method or grating
    // reuses these plates.
    if (traced_ == design_)
        return;
    traced_ = design_;
    const optics::Design d = OpticalDesign(design_);
    // Both plates are made anew before tracing, so a failed trace leaves them empty rather than
    // holding the previous design's.
    exact_ = std::make_unique<Plate>(Plate{ProfileMethod::Exact, {}, {}});
    classical_ = std::make_unique<Plate>(Plate{ProfileMethod::Classical, {}, {}});
    for (Plate* plate : {exact_.get(), classical_.get()}) {
        try {
            plate->Camera.emplace(optics::Plate(d, plate->Method));
            plate->Table.emplace(*plate->Camera);
        } catch (const optics::ETraceError&) {
            // The table is built from the camera; if the table throws, the camera is dropped too,
            // so a Table is never kept without its Camera.
            plate->Camera.reset();
            plate->Table.reset();
        }
    }
}

PlateRonchi TFormRonchi::FiguresOf(const Plate& plate) const {
    // The method is always filled in. Figures stay empty when the plate has no camera or when this
    // grating cannot be worked out.
    PlateRonchi figures{plate.Method, std::nullopt};
    if (plate.Camera) {
        try {
            figures.Figures = workshop::RonchiFiguresOf(*plate.Camera, grating_);
        } catch (const optics::ETraceError&) {
            figures.Figures.reset();
        }
    }
    return figures;
}

void TFormRonchi::Paint(vcl::TImage& image, const Plate& plate) {
    vcl::TCanvas& canvas = image.Canvas();
    // The ronchigram is square, with a side equal to the smaller of width and height: a 240×200
    // picture gives 200.
    const int size = std::min(image.Picture()->Width(), image.Picture()->Height());
    if (!plate.Table) {
        canvas.Brush.Color = RonchiOutside;
        canvas.FillRect({0, 0, image.Picture()->Width(), image.Picture()->Height()});
        return;
    }
    PaintRonchigram(canvas, plate.Table->Draw(grating_, size));
}

std::vector<vcl::String> TFormRonchi::FigureLines() {
    // Printing calls this and InUsePicture even when the window was never shown, so Trace runs
    // first; the dereferences below rely on it having made both plates.
    Trace();
    // With Exact chosen, the picture in use is exact_ and the comparison is classical_; otherwise
    // the roles swap.
    const Plate& inUse = method_ == ProfileMethod::Exact ? *exact_ : *classical_;
    const Plate& other = method_ == ProfileMethod::Exact ? *classical_ : *exact_;
    return RonchiLines(grating_, FiguresOf(inUse), FiguresOf(other));
}

std::optional<workshop::Ronchigram> TFormRonchi::InUsePicture(int size) {
    Trace();
    const Plate& inUse = method_ == ProfileMethod::Exact ? *exact_ : *classical_;
    // No picture when the plate in use could not be traced. The caller chooses the size in cells.
    if (!inUse.Table)
        return std::nullopt;
    return inUse.Table->Draw(grating_, size);
}

// Pictures and figures are worked out again only when what they depend on has changed.
void TFormRonchi::ShowRonchi() {
    const Shown now{design_, method_, grating_};
    // A repeat of the same design, method and grating repaints nothing. A new grating repaints and
    // recomputes the figures without tracing again.
    if (shown_ == now)
        return;
    shown_ = now;
    Trace();
    const Plate& inUse = method_ == ProfileMethod::Exact ? *exact_ : *classical_;
    const Plate& other = method_ == ProfileMethod::Exact ? *classical_ : *exact_;
    LabelInUse->Caption = "使用中: " + MethodName(inUse.Method);
    LabelOther->Caption = "比較: " + MethodName(other.Method);
    Paint(*ImageInUse, inUse);
    Paint(*ImageOther, other);
    MemoRonchi->Lines.BeginUpdate();
    MemoRonchi->Lines.Clear();
    for (const vcl::String& line : RonchiLines(grating_, FiguresOf(inUse), FiguresOf(other)))
        MemoRonchi->Lines.Add(line);
    MemoRonchi->Lines.EndUpdate();
}

} // namespace TarvokHosei
