// The analysis window: built from its design table, its fields read like the main window's, the
// figures and the plot of the design followed.
#include "window/TarvokKaiseki.h"
#include "window/ToolFields.h"

#include "window/AnalysisText.h"
#include "window/ProfilePlot.h"
#include "window/ProfileRows.h"
#include "window/TarvokKaisekiDesign.h"

#include "optics/TraceError.h"
#include "vcl/Dialogs.h"

#include <variant>

namespace TarvokHosei {
namespace {

constexpr int PlotSamples = 200;

} // namespace

TFormKaiseki::TFormKaiseki(vcl::TComponent* owner) : vcl::TForm(owner) {
    Name = "FormKaiseki";
    BuildFromDesign(*this, FormKaisekiDesign, FormKaisekiControls, FormKaisekiCaptions);
    BindFields();
    WireEvents();
}

void TFormKaiseki::BindFields() {
    LabelHacho = Bind<vcl::TLabel>(*this, "LabelHacho");
    EditHacho = Bind<vcl::TEdit>(*this, "EditHacho");
    LabelAbbe = Bind<vcl::TLabel>(*this, "LabelAbbe");
    EditAbbe = Bind<vcl::TEdit>(*this, "EditAbbe");
    ButtonKaiseki = Bind<vcl::TButton>(*this, "ButtonKaiseki");
    MemoKaiseki = Bind<vcl::TMemo>(*this, "MemoKaiseki");
    LabelPlot = Bind<vcl::TLabel>(*this, "LabelPlot");
    ImagePlot = Bind<vcl::TImage>(*this, "ImagePlot");
    LabelLegend = Bind<vcl::TLabel>(*this, "LabelLegend");
    LabelScale = Bind<vcl::TLabel>(*this, "LabelScale");
    MemoKaiseki->AccessibleName = "解析の結果";
    EditHacho->Text = vcl::FloatToStr(conditions_.WavelengthNm);
    EditAbbe->Text = vcl::FloatToStr(conditions_.Abbe);
}

void TFormKaiseki::WireEvents() {
    ButtonKaiseki->OnClick = [this](vcl::TObject* sender) { ButtonKaisekiClick(sender); };
    // A larger or smaller plot starts with a blank bitmap of its new size: drawn again.
    OnResize = [this](vcl::TObject*) {
        if (shown_)
            DrawPlot();
    };
    for (vcl::TEdit* field : {EditHacho, EditAbbe})
        field->OnKeyPress = [this](vcl::TObject* sender, char& key) { FieldKeyPress(sender, key); };
}

void TFormKaiseki::Follow(const Design& design, ProfileMethod method,
                          const std::optional<vcl::String>& notExact) {
    design_ = design;
    method_ = method;
    notExact_ = notExact;
    conditions_.MirrorDiameter = design.Dm;
    if (Visible())
        ShowAnalysis();
}

void TFormKaiseki::ShowFigures() {
    // The fields show the values in use, in the locale's numbers.
    EditHacho->Text = vcl::FloatToStr(conditions_.WavelengthNm);
    EditAbbe->Text = vcl::FloatToStr(conditions_.Abbe);
    ShowAnalysis();
    Show();
}

void TFormKaiseki::ButtonKaisekiClick(vcl::TObject* /*Sender*/) {
    ReadConditions();
}

void TFormKaiseki::UseConditions(double wavelengthNm, double abbeNumber) {
    conditions_.WavelengthNm = wavelengthNm;
    conditions_.Abbe = abbeNumber;
    EditHacho->Text = vcl::FloatToStr(conditions_.WavelengthNm);
    EditAbbe->Text = vcl::FloatToStr(conditions_.Abbe);
    if (Visible())
        ShowAnalysis();
}

bool TFormKaiseki::ReadConditions() {
    optics::Conditions read = conditions_;
    const ToolField fields[]{ToolField{EditHacho, LabelHacho, WavelengthRange, &read.WavelengthNm},
                             ToolField{EditAbbe, LabelAbbe, AbbeRange, &read.Abbe}};
    if (!ReadToolFields(*this, fields))
        return false;
    conditions_ = read;
    EditHacho->Text = vcl::FloatToStr(conditions_.WavelengthNm);
    EditAbbe->Text = vcl::FloatToStr(conditions_.Abbe);
    ShowAnalysis();
    if (OnConditionsChanged)
        OnConditionsChanged(this);
    return true;
}

void TFormKaiseki::FieldKeyPress(vcl::TObject* Sender, char& Key) {
    if (Key == '\r') {
        Key = 0;
        ButtonKaisekiClick(Sender);
    }
}

// The figures and the plot are worked out again only when what they depend on has changed: a new
// step or unit, or opening the window that shows them already, costs no analysis.
void TFormKaiseki::ShowAnalysis() {
    const Shown now{design_, method_, notExact_, conditions_};
    if (shown_ == now)
        return;
    shown_ = now;
    MemoKaiseki->Lines.BeginUpdate();
    MemoKaiseki->Lines.Clear();
    try {
        const optics::Analysis figures =
            optics::Analyse(OpticalDesign(design_), method_, conditions_);
        // 厳密解 chosen, the classical plate shown: the main window's reason comes first.
        if (notExact_)
            MemoKaiseki->Lines.Add(*notExact_ + "4次の近似式の補正板を解析します。");
        for (const vcl::String& line : AnalysisLines(figures, conditions_))
            MemoKaiseki->Lines.Add(line);
    } catch (const optics::ETraceError& error) {
        // The classical figures need the exact plate too (its error is measured against it):
        // the one reason is the main window's.
        MemoKaiseki->Lines.Add(
            AnalysisUnavailable(notExact_ ? *notExact_ : TraceFailureText(error)));
    }
    MemoKaiseki->Lines.EndUpdate();
    DrawPlot();
}

void TFormKaiseki::DrawPlot() {
    PlotCurves curves;
    for (int i = 0; i <= PlotSamples; ++i)
        curves.Radii.push_back(design_.H * i / PlotSamples);
    curves.Classical = DepthsAt(design_, ProfileMethod::Classical, curves.Radii);
    try {
        curves.Exact = DepthsAt(design_, ProfileMethod::Exact, curves.Radii);
    } catch (const optics::ETraceError&) {
        curves.Exact.reset();
    }
    vcl::TCanvas& canvas = ImagePlot->Canvas();
    const PlotCaptions captions = DrawProfilePlot(canvas, ImagePlot->Picture()->Width(),
                                                  ImagePlot->Picture()->Height(), curves);
    LabelLegend->Caption = captions.Legend;
    LabelScale->Caption = captions.Scale;
}

} // namespace TarvokHosei
