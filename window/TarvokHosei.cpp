// Start-up, the profile computation and the exit button of the corrector-plate window.
#include "window/TarvokHosei.h"

#include "window/Profile.h"
#include "window/ProfileRows.h"
#include "window/SectionScale.h"
#include "window/SettingsFile.h"
#include "window/TarvokHoseiDesign.h"
#include "window/TarvokKaiseki.h"

#include "vcl/Dialogs.h"
#include "vcl/SysUtils.h"

#include "optics/TraceError.h"

#include <algorithm>
#include <optional>
#include <string_view>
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
    // A fresh start is the start-up design with no file: nothing to save yet.
    savedDocument_ = CurrentDocument();
    fileSettings_ = LoadSettings(SettingsFile);
    ShowRecentFiles();
    UpdateTitle();
}

Design TForm1::ShownDesign() {
    return {k, n, H, R, Dm};
}

void TForm1::Calc(vcl::TObject* /*Sender*/) {
    KN = ProfileDenominator(n, R);
    // A plate whose exact figure cannot be traced is listed by the classical formula, with the
    // reason; 厳密解 stays chosen, and the next design that can be traced is listed exactly.
    // MakeRows makes the one check (ExactTraceFailure's) before it lists the exact plate.
    std::optional<optics::ETraceError> failure;
    listed_ = settings_;
    try {
        rows_ = MakeRows(ShownDesign(), listed_);
    } catch (const optics::ETraceError& error) {
        failure = error;
    }
    notExact_.reset();
    if (failure) {
        listed_.Method = ProfileMethod::Classical;
        rows_ = MakeRows(ShownDesign(), listed_);
        notExact_ = WhyNotExact(*failure);
    }
    ShowListCaption();
    // The list's widget is told once, when the whole list is there.
    MemoHosei->Lines.BeginUpdate();
    MemoHosei->Lines.Clear();
    for (const ProfileRow& row : rows_) {
        x = row.Depth;
        MemoHosei->Lines.Add(RowText(row, settings_.Unit));
    }
    MemoHosei->Lines.EndUpdate();
    DrawSection();
    FollowDesign();
    if (notExact_)
        vcl::ShowMessageBox(this, "厳密解（光線追跡）", *notExact_ + "\n4次の近似式で表示します。",
                            vcl::TMessageKind::Warning);
}

// The caption over the list says which method it shows: the start-up caption for the classical
// method chosen, 「実際の研磨量（厳密解）」 while the exact plate is listed, and
// 「実際の研磨量（4次式で表示）」 while 厳密解 is chosen but the design cannot be traced. The
// longer captions start at the list's left edge, so that they stay over the list and clear of
// the picture's heading.
void TForm1::ShowListCaption() {
    const ControlDesign* design = nullptr;
    for (const ControlDesign& control : Form1Controls)
        if (std::string_view(control.Name) == "Label9")
            design = &control;
    vcl::String caption = design->Text;
    int left = design->Left;
    if (settings_.Method == ProfileMethod::Exact) {
        caption += notExact_ ? "（4次式で表示）" : "（厳密解）";
        left = MemoHosei->Left();
    }
    if (Label9->Caption.Value() == caption)
        return;
    Label9->SetBounds(left, design->Top, design->Width, design->Height);
    Label9->Caption = caption;
}

// The outline through the rows, on a fresh white picture: the figured side down the rows, then
// along the bottom row and up the flat side back to the top-left corner. The picture keeps its
// design: the rows at whole steps only, not the extra row at the plate's edge.
void TForm1::DrawSection() {
    std::vector<ProfileRow> rows = rows_;
    std::erase_if(rows, [](const ProfileRow& row) { return row.Edge; });
    double deepest = 0;
    double highest = 0;
    for (const ProfileRow& row : rows) {
        deepest = std::min(deepest, row.Depth);
        highest = std::max(highest, row.Depth);
    }
    vcl::TCanvas& surface = ImageHosei->Canvas();
    const int width = ImageHosei->Picture()->Width();
    const int height = ImageHosei->Picture()->Height();
    const double lastRadius = rows.empty() ? 0 : rows.back().Radius;
    const SectionScale scale = ChooseSectionScale(deepest, highest, lastRadius, width, height);
    ImageHosei->Hint = DescribeScale(scale);
    surface.Brush.Color = vcl::clWhite;
    surface.FillRect({0, 0, width, height});
    surface.MoveTo(0, 0);

    int xi = 0;
    int y = 0;
    for (const ProfileRow& row : rows) {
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
