// "計算": a new design from the five fields, or a message that names the field to correct.
#include "window/DesignInput.h"
#include "window/Profile.h"
#include "window/TarvokHosei.h"

#include "vcl/Dialogs.h"

namespace TarvokHosei {

using vcl::FloatToStr;

// A unit value like the others; it lives here with the aperture rules that set it.
double Dm = 0;

void TForm1::RememberRadiusTexts() {
    shownAperture_ = EditKokei->Text;
    if (apertureFollowsPlate_)
        Dm = H * 2;
    for (std::size_t i = 0; i < writtenTexts_.size(); ++i)
        writtenTexts_[i] = DesignFields()[i]->Text;
}

std::array<vcl::TEdit*, 5> TForm1::DesignFields() const {
    return {EditKokei, EditKMH, EditHKei, EditHP, EditN};
}

void TForm1::Button3Click(vcl::TObject* /*Sender*/) {
    ReadFields();
}

bool TForm1::ReadFields() {
    const FieldTexts texts{EditKokei->Text, EditKMH->Text, EditHKei->Text, EditHP->Text,
                           EditN->Text};
    // The aperture is the mirror's own diameter. It follows the plate while the field holds
    // the program's own text; a typed aperture is kept once accepted.
    const bool follows = apertureFollowsPlate_ && texts.Aperture == shownAperture_;
    const auto result = ReadDesign(
        texts, follows ? ApertureSource::FollowsPlate : ApertureSource::Typed, vcl::FormatSettings);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        vcl::ShowMessageBox(this, "入力の確認", refusal->Message, vcl::TMessageKind::Warning);
        auto* field = Find<vcl::TEdit>(FieldName(refusal->Field));
        field->SetFocus();
        field->SelectAll();
        return false;
    }
    AcceptDesign(std::get<Design>(result), follows);
    return true;
}

// The design into the unit's values and the fields, then the list and the picture.
void TForm1::AcceptDesign(const Design& design, bool followsPlate) {
    k = design.k;
    n = design.n;
    H = design.H;
    R = design.R;
    Dm = design.Dm;
    f = R / 2;
    YN = NeutralZoneRadius(H, k);
    apertureFollowsPlate_ = followsPlate;
    EditHP->Text = FloatToStr(k);
    EditN->Text = FloatToStr(n);
    EditHKei->Text = FloatToStr(H);
    EditKokei->Text = FloatToStr(Dm);
    EditKMH->Text = FloatToStr(R);
    LabelN->Caption = "中性帯位置  " + FloatToStr(YN) + " cm";
    RememberRadiusTexts();
    Calc(this);
    UpdateTitle();
}

void TForm1::DesignFieldKeyPress(vcl::TObject* Sender, char& Key) {
    if (Key == '\r') {
        Key = 0;
        Button3Click(Sender);
    }
}

} // namespace TarvokHosei
