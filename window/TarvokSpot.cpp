// The spot-diagram window: built from its design table, its field read like the others, the
// figures and the pictures of the design followed.
#include "window/TarvokSpot.h"

#include "window/ProfileRows.h"
#include "window/SpotPicture.h"
#include "window/SpotPrint.h"
#include "window/SpotText.h"
#include "window/TarvokSpotDesign.h"

#include "optics/TraceError.h"
#include "vcl/Dialogs.h"

#include <variant>

namespace TarvokHosei {
namespace {

// Schmidt cameras serve fields of a few degrees; past 10° the plate's own design no longer holds.
constexpr ValueRange AngleRange{0, true, 10, true, "0 以上 10 以下の数（度）を入力してください。"};

} // namespace

// The order matters: Bind takes the controls by the names the design table gave them, so
// BuildFromDesign must run first. WireEvents then attaches handlers to the pointers that
// BindFields filled in.
TFormSpot::TFormSpot(vcl::TComponent* owner) : vcl::TForm(owner) {
    Name = "FormSpot";
    BuildFromDesign(*this, FormSpotDesign, FormSpotControls, FormSpotCaptions);
    BindFields();
    WireEvents();
}

void TFormSpot::BindFields() {
    LabelShikaku = Bind<vcl::TLabel>(*this, "LabelShikaku");
    EditShikaku = Bind<vcl::TEdit>(*this, "EditShikaku");
    ButtonSpot = Bind<vcl::TButton>(*this, "ButtonSpot");
    // Control names are numbered from 1, so index 0 binds "LabelSpot1" and "ImageSpot1". ImageSpot
    // is indexed with the same i, so it has at least as many entries as LabelSpot.
    for (std::size_t i = 0; i < LabelSpot.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        LabelSpot[i] = Bind<vcl::TLabel>(*this, ("LabelSpot" + number).c_str());
        ImageSpot[i] = Bind<vcl::TImage>(*this, ("ImageSpot" + number).c_str());
    }
    LabelSpotScale = Bind<vcl::TLabel>(*this, "LabelSpotScale");
    LabelFieldPlot = Bind<vcl::TLabel>(*this, "LabelFieldPlot");
    ImageFieldPlot = Bind<vcl::TImage>(*this, "ImageFieldPlot");
    LabelFieldLegend = Bind<vcl::TLabel>(*this, "LabelFieldLegend");
    LabelFieldScale = Bind<vcl::TLabel>(*this, "LabelFieldScale");
    MemoSpot = Bind<vcl::TMemo>(*this, "MemoSpot");
    MemoSpot->AccessibleName = "スポットダイアグラムの結果";
    // The field starts out showing the angle in use, written in the locale's number format.
    EditShikaku->Text = vcl::FloatToStr(degrees_);
}

void TFormSpot::WireEvents() {
    ButtonSpot->OnClick = [this](vcl::TObject* sender) { ButtonSpotClick(sender); };
    EditShikaku->OnKeyPress = [this](vcl::TObject* sender, char& key) {
        FieldKeyPress(sender, key);
    };
}

void TFormSpot::Follow(const Design& design, ProfileMethod method,
                       const optics::Conditions& conditions) {
    design_ = design;
    method_ = method;
    conditions_ = conditions;
    // The mirror diameter always comes from the design, which overrides whatever the passed
    // conditions carry. ShowField then compares conditions_ after this override.
    conditions_.MirrorDiameter = design.Dm;
    // A hidden window only stores what it follows; ShowFigures brings the pictures up to date when
    // it is opened.
    if (Visible())
        ShowField();
}

void TFormSpot::ShowFigures() {
    // Any typed angle that was never accepted is replaced by the one in use.
    EditShikaku->Text = vcl::FloatToStr(degrees_);
    ShowField();
    Show();
}

void TFormSpot::ButtonSpotClick(vcl::TObject* /*Sender*/) {
    auto result =
        ReadValue(EditShikaku->Text, LabelShikaku->Caption, AngleRange, vcl::FormatSettings);
    // ReadValue returns either a refusal message or the number. For example, "12" is outside 0 to
    // 10, so it is refused: degrees_ keeps its old value, and the field is focused and selected
    // for retyping.
    if (const auto* message = std::get_if<vcl::String>(&result)) {
        vcl::ShowMessageBox(this, "入力の確認", *message, vcl::TMessageKind::Warning);
        EditShikaku->SetFocus();
        EditShikaku->SelectAll();
        return;
    }
    degrees_ = std::get<double>(result);
    // The field is rewritten in FloatToStr's form, so it shows exactly the value in use.
    EditShikaku->Text = vcl::FloatToStr(degrees_);
    ShowField();
}

void TFormSpot::FieldKeyPress(vcl::TObject* Sender, char& Key) {
    if (Key == '\r') {
        // Setting Key to 0 consumes Enter so the edit does not handle it as well; the press then
        // acts like the button.
        Key = 0;
        ButtonSpotClick(Sender);
    }
}

// Worked out again only when the design, the method, the colours or the angle have changed.
void TFormSpot::ShowField() {
    const Shown now{design_, method_, conditions_, degrees_};
    // With nothing changed, nothing is traced or drawn. Pressing 計算 again with the same angle does
    // nothing.
    if (shown_ == now)
        return;
    shown_ = now;
    MemoSpot->Lines.BeginUpdate();
    MemoSpot->Lines.Clear();
    // If ViewField throws, view_ is emptied and the memo holds a single line explaining the
    // failure. DrawPictures then clears the pictures.
    try {
        view_ = optics::ViewField(OpticalDesign(design_), method_, conditions_, degrees_);
        for (const vcl::String& line : SpotLines(*view_, design_.R))
            MemoSpot->Lines.Add(line);
    } catch (const optics::ETraceError& error) {
        view_.reset();
        MemoSpot->Lines.Add(SpotUnavailable(TraceFailureText(error)));
    }
    MemoSpot->Lines.EndUpdate();
    // The pictures come after the memo because they are drawn from the view_ set above.
    DrawPictures();
}

void TFormSpot::DrawPictures() {
    // Every spot picture and caption is blanked first, so a failed trace leaves no picture from an
    // earlier design.
    for (std::size_t i = 0; i < ImageSpot.size(); ++i) {
        vcl::TCanvas& canvas = ImageSpot[i]->Canvas();
        canvas.Brush.Color = vcl::clWhite;
        canvas.FillRect({0, 0, SpotPictureSize, SpotPictureSize});
        LabelSpot[i]->Caption = "";
    }
    // The picture is made by its first Canvas(): ask for the canvas before the picture's size.
    vcl::TCanvas& plot = ImageFieldPlot->Canvas();
    const int plotWidth = ImageFieldPlot->Picture()->Width();
    const int plotHeight = ImageFieldPlot->Picture()->Height();
    if (!view_) {
        // With no view, the plot is drawn from an empty FieldView and all three captions are
        // cleared.
        DrawFieldPlot(plot, plotWidth, plotHeight, optics::FieldView{}, method_);
        LabelSpotScale->Caption = "";
        LabelFieldLegend->Caption = "";
        LabelFieldScale->Caption = "";
        return;
    }
    // One scale serves all spots, so their sizes compare directly. Spots[i] is read for each
    // image, so the view holds at least ImageSpot.size() spots.
    const SpotScale scale = ChooseSpotScale(*view_, SpotPictureSize);
    for (std::size_t i = 0; i < ImageSpot.size(); ++i) {
        const optics::Spot& spot = view_->Spots[i];
        DrawSpot(ImageSpot[i]->Canvas(), SpotPictureSize, SpotPictureSize, spot, view_->AiryRadius,
                 scale);
        LabelSpot[i]->Caption =
            AngleText(spot.Theta) + "°　ケラレ " + VignettingText(spot.Vignetted);
    }
    LabelSpotScale->Caption =
        "目盛り: " + vcl::FloatToStr(scale.BarMicrometres) +
        " µm　円: エアリーディスク　青: F線　緑: " + vcl::FloatToStr(conditions_.WavelengthNm) +
        " nm　赤: C線";
    const FieldPlotCaptions captions = DrawFieldPlot(plot, plotWidth, plotHeight, *view_, method_);
    LabelFieldLegend->Caption = captions.Legend;
    LabelFieldScale->Caption = captions.Scale;
}

vcl::TPrintPage TFormSpot::PrintPage() const {
    // The printed figures are the memo's lines as they stand. The title adds the wavelength, the
    // Abbe number and the mirror diameter.
    std::vector<vcl::String> lines;
    for (int i = 0; i < MemoSpot->Lines.Count(); ++i)
        lines.push_back(MemoSpot->Lines[i]);
    return SpotPrintPage("スポットダイアグラム（波長 " + vcl::FloatToStr(conditions_.WavelengthNm) +
                             " nm、アッベ数 " + vcl::FloatToStr(conditions_.Abbe) + "、主鏡口径 " +
                             vcl::FloatToStr(design_.Dm) + " cm）",
                         *view_, method_, lines);
}

} // namespace TarvokHosei
