// Start-up, the profile computation and the exit button of the corrector-plate window.
#include "window/TarvokHosei.h"

#include "window/Profile.h"
#include "window/ProfileRows.h"
#include "window/SectionScale.h"
#include "window/TarvokKaiseki.h"

#include "vcl/Dialogs.h"
#include "vcl/SysUtils.h"

#include "optics/TraceError.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace TarvokHosei {

using vcl::FloatToStr;
using vcl::Format;
using vcl::IntToStr;
using vcl::Round;

TForm1* Form1 = nullptr;
double k = 0;
double n = 0;
double H = 0;
double R = 0;
double YN = 0;
double f = 0;
double x = 0;
double KN = 0;

void TForm1::FormCreate(vcl::TObject* Sender) {
    k = 1.1;
    EditHP->Text = FloatToStr(k);
    n = 1.52;
    EditN->Text = FloatToStr(n);
    H = 12.6;
    EditHKei->Text = FloatToStr(H);
    EditKokei->Text = FloatToStr(H * 2);
    // The neutral zone follows from the design (zero slope of the profile) rather than a fixed
    // figure, so that it agrees with k and H: 9.34 cm here.
    YN = NeutralZoneRadius(H, k);
    LabelN->Caption = "中性帯位置  " + FloatToStr(YN) + " cm";
    f = 50;
    R = 2 * f;
    EditKMH->Text = FloatToStr(R);
    RememberRadiusTexts();
    Calc(Sender);
}

namespace {

// Why the exact figure of this design cannot be had, and what is shown instead.
vcl::String WhyNotExact(const optics::ETraceError& error) {
    const vcl::String zone =
        "半径 " + FloatToStr(RoundToSignificant(error.Radius, 4)) + " cm の光線";
    const vcl::String why = error.Reason == optics::TraceFailure::TotalReflection
                                ? zone + "が補正板の中で全反射する"
                                : zone + "が鏡に届かない（焦点に戻らない）";
    return "この設計では" + why + "ため、厳密解を光線追跡で求められません。\n" +
           "4次の近似式で表示します。";
}

} // namespace

Design TForm1::ShownDesign() {
    return {k, n, H, R, Dm};
}

void TForm1::Calc(vcl::TObject* /*Sender*/) {
    KN = ProfileDenominator(n, R);
    std::optional<vcl::String> fallback;
    try {
        rows_ = MakeRows(ShownDesign(), settings_);
    } catch (const optics::ETraceError& error) {
        // A plate whose exact figure cannot be traced keeps the classical method.
        settings_.Method = ProfileMethod::Classical;
        MenuItem("MenuClassical")->Check();
        rows_ = MakeRows(ShownDesign(), settings_);
        fallback = WhyNotExact(error);
    }
    // The list's widget is told once, when the whole list is there.
    MemoHosei->Lines.BeginUpdate();
    MemoHosei->Lines.Clear();
    for (const ProfileRow& row : rows_) {
        x = row.Depth;
        MemoHosei->Lines.Add(RowText(row, settings_.Unit));
    }
    MemoHosei->Lines.EndUpdate();
    DrawSection();
    if (FormKaiseki)
        FormKaiseki->Follow(ShownDesign(), settings_.Method);
    FollowInSpot();
    if (fallback)
        vcl::ShowMessageBox(this, "厳密解（光線追跡）", *fallback, vcl::TMessageKind::Warning);
}

// The outline through the rows, on a fresh white picture: the figured side down the rows, then
// along the bottom row and up the flat side back to the top-left corner.
void TForm1::DrawSection() {
    double deepest = 0;
    double highest = 0;
    for (const ProfileRow& row : rows_) {
        deepest = std::min(deepest, row.Depth);
        highest = std::max(highest, row.Depth);
    }
    vcl::TCanvas& surface = ImageHosei->Canvas();
    const int width = ImageHosei->Picture()->Width();
    const int height = ImageHosei->Picture()->Height();
    const double lastRadius = rows_.empty() ? 0 : rows_.back().Radius;
    const SectionScale scale = ChooseSectionScale(deepest, highest, lastRadius, width, height);
    ImageHosei->Hint = DescribeScale(scale);
    surface.Brush.Color = vcl::clWhite;
    surface.FillRect({0, 0, width, height});
    surface.MoveTo(0, 0);

    int xi = 0;
    int y = 0;
    for (const ProfileRow& row : rows_) {
        xi = static_cast<int>(Round(row.Depth * scale.DepthPixelsPerCm));
        y = static_cast<int>(Round(row.Radius * scale.RadiusPixelsPerCm));
        vcl::TCanvas& canvas = ImageHosei->Canvas();
        canvas.Brush.Color = vcl::clBlack;
        canvas.Pen.Color = vcl::clBlack;
        canvas.LineTo(xi + scale.Offset, y);
    }
    vcl::TCanvas& canvas = ImageHosei->Canvas();
    canvas.LineTo(xi, y);
    canvas.LineTo(0, y);
    canvas.LineTo(0, 0);
}

void TForm1::Button1Click(vcl::TObject* /*Sender*/) {
    Close();
}

} // namespace TarvokHosei
