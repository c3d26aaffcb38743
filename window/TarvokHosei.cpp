// Start-up, the profile computation and the exit button of the corrector-plate window.
#include "window/TarvokHosei.h"

#include "window/Profile.h"
#include "window/SectionScale.h"

#include "vcl/SysUtils.h"

#include <algorithm>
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

void TForm1::Calc(vcl::TObject* /*Sender*/) {
    // The list's widget is told once, when the whole list is there.
    MemoHosei->Lines.BeginUpdate();
    MemoHosei->Lines.Clear();
    KN = ProfileDenominator(n, R);
    const std::int64_t last = Round(H);
    std::vector<double> depths;
    for (std::int64_t i = 0; i <= last; ++i)
        depths.push_back(ProfileDepth(i, k, H, KN));
    double deepest = 0;
    double highest = 0;
    for (const double depth : depths) {
        deepest = std::min(deepest, depth);
        highest = std::max(highest, depth);
    }
    vcl::TCanvas& surface = ImageHosei->Canvas();
    const int width = ImageHosei->Picture()->Width();
    const int height = ImageHosei->Picture()->Height();
    const SectionScale scale = ChooseSectionScale(deepest, highest, last, width, height);
    ImageHosei->Hint = DescribeScale(scale);
    // Each calculation draws on a fresh white picture, the pen back at the top-left corner.
    surface.Brush.Color = vcl::clWhite;
    surface.FillRect({0, 0, width, height});
    surface.MoveTo(0, 0);

    int xi = 0;
    int y = 0;
    for (std::int64_t i = 0; i <= last; ++i) {
        x = depths[static_cast<std::size_t>(i)];
        // x is in centimetres like the design values; the list gives millimetres.
        const vcl::String Res = IntToStr(i) + " : " + Format("%2.5f", x * 10) + " mm";
        MemoHosei->Lines.Add(Res);
        xi = static_cast<int>(Round(x * scale.DepthPixelsPerCm));
        y = static_cast<int>(Round(static_cast<double>(i) * scale.RadiusPixelsPerCm));
        vcl::TCanvas& canvas = ImageHosei->Canvas();
        canvas.Brush.Color = vcl::clBlack;
        canvas.Pen.Color = vcl::clBlack;
        canvas.LineTo(xi + scale.Offset, y);
    }
    vcl::TCanvas& canvas = ImageHosei->Canvas();
    canvas.LineTo(xi, y);
    canvas.LineTo(0, y);
    canvas.LineTo(0, 0);
    MemoHosei->Lines.EndUpdate();
}

void TForm1::Button1Click(vcl::TObject* /*Sender*/) {
    Close();
}

} // namespace TarvokHosei
