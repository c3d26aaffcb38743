// "計算": a new design from the five fields, or a message that names the field to correct.
#include "window/DesignInput.h"
#include "window/Profile.h"
#include "window/TarvokHosei.h"

#include "vcl/Dialogs.h"

namespace TarvokHosei {

using vcl::FloatToStr;

void TForm1::RememberRadiusTexts() {
    shownAperture_ = EditKokei->Text;
    shownPlateRadius_ = EditHKei->Text;
}

void TForm1::Button3Click(vcl::TObject* /*Sender*/) {
    const FieldTexts texts{EditKokei->Text, EditKMH->Text, EditHKei->Text, EditHP->Text,
                           EditN->Text};
    // The two fields describe one beam; the plate radius rules unless only the aperture changed.
    const bool apertureEdited = texts.Aperture != shownAperture_;
    const bool plateRadiusEdited = texts.PlateRadius != shownPlateRadius_;
    const RadiusSource source = apertureEdited && !plateRadiusEdited
                                    ? RadiusSource::ApertureField
                                    : RadiusSource::PlateRadiusField;
    const auto result = ReadDesign(texts, source, vcl::FormatSettings);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        vcl::ShowMessageBox(this, "入力の確認", refusal->Message, vcl::TMessageKind::Warning);
        auto* field = Find<vcl::TEdit>(FieldName(refusal->Field));
        field->SetFocus();
        field->SelectAll();
        return;
    }
    const Design& design = std::get<Design>(result);
    k = design.k;
    n = design.n;
    H = design.H;
    R = design.R;
    f = R / 2;
    YN = NeutralZoneRadius(H, k);
    EditHP->Text = FloatToStr(k);
    EditN->Text = FloatToStr(n);
    EditHKei->Text = FloatToStr(H);
    EditKokei->Text = FloatToStr(H * 2);
    EditKMH->Text = FloatToStr(R);
    LabelN->Caption = "中性帯位置  " + FloatToStr(YN) + " cm";
    RememberRadiusTexts();
    Calc(this);
}

void TForm1::DesignFieldKeyPress(vcl::TObject* Sender, char& Key) {
    if (Key == '\r') {
        Key = 0;
        Button3Click(Sender);
    }
}

} // namespace TarvokHosei
