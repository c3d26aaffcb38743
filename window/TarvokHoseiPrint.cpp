// "印刷": the design on show, its list and its section on one A4 page.
#include "window/AnalysisText.h"
#include "window/DesignInput.h"
#include "window/PrintLayout.h"
#include "window/Profile.h"
#include "window/TarvokHosei.h"
#include "window/TarvokKaiseki.h"
#include "window/TarvokRonchi.h"
#include "window/TarvokShinku.h"
#include "window/TarvokSpot.h"

#include "optics/TraceError.h"

#include "vcl/Dialogs.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace TarvokHosei {
namespace {

vcl::String DateText(std::chrono::year_month_day day) {
    return vcl::Format("%d-%.2d-%.2d", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
}

// The section sampled every millimetre of radius out to the plate's edge (at most 2000 points),
// so the printed curve is smooth at any size and ends where the glass ends.
std::vector<std::pair<double, double>> SampledProfile(const Design& design, ProfileMethod method) {
    const int steps =
        static_cast<int>(std::clamp<double>(std::ceil(design.H * 10), 1, 2000)); // about 1 mm apart
    std::vector<double> radii;
    for (int s = 0; s <= steps; ++s)
        radii.push_back(design.H * s / steps);
    const std::vector<double> depths = DepthsAt(design, method, radii);
    std::vector<std::pair<double, double>> profile;
    for (std::size_t i = 0; i < radii.size(); ++i)
        profile.emplace_back(radii[i], depths[i]);
    return profile;
}

// Today in the user's time zone. The UTC day would date a page printed before 9:00 in Japan
// with the day before.
std::chrono::year_month_day LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

} // namespace

// The analysis figures of the design on show, at the analysis window's wavelength and Abbe
// number (their defaults until it is opened).
void TForm1::AddAnalysis(PrintContent& content) const {
    optics::Conditions conditions = FormKaiseki ? FormKaiseki->Conditions() : optics::Conditions{};
    conditions.MirrorDiameter = Dm;
    content.AnalysisHeading = "解析（波長 " + vcl::FloatToStr(conditions.WavelengthNm) +
                              " nm、アッベ数 " + vcl::FloatToStr(conditions.Abbe) + "）";
    try {
        content.Analysis = AnalysisLines(
            optics::Analyse(OpticalDesign(ShownDesign()), listed_.Method, conditions), conditions);
    } catch (const optics::ETraceError&) {
        content.Analysis = {AnalysisUnavailable("光線を追跡できません。")};
    }
}

// The workshop's figures, as its windows hold them, when either has been opened.
void TForm1::AddWorkshop(PrintContent& content) const {
    if (!FormShinku && !FormRonchi)
        return;
    WorkshopContent w;
    w.Heading = "製作と検査";
    if (FormShinku) {
        w.VacuumHeading = "真空法（" +
                          FormShinku->ComboGlass->Items[FormShinku->ComboGlass->ItemIndex] +
                          "、板厚 " + vcl::FloatToStr(FormShinku->Setup().ThicknessMm) + " mm）";
        w.Vacuum = FormShinku->FigureLines();
    }
    if (FormRonchi) {
        w.RonchiHeading = "ロンキーテスト（" + MethodName(listed_.Method) + "）";
        w.Ronchi = FormRonchi->FigureLines();
        w.Picture = FormRonchi->InUsePicture(PrintedRonchigramCells);
    }
    content.Workshop = std::move(w);
}

vcl::TPrintJob TForm1::PrintPage(std::chrono::year_month_day day) const {
    using vcl::FloatToStr;
    PrintContent content;
    content.Heading = Label1->Caption;
    content.DesignValues = {
        {FieldCaption(DesignField::Aperture), FloatToStr(H * 2)},
        {FieldCaption(DesignField::MirrorRadius), FloatToStr(R)},
        {FieldCaption(DesignField::PlateRadius), FloatToStr(H)},
        {FieldCaption(DesignField::PlateParameter), FloatToStr(k)},
        {FieldCaption(DesignField::Index), FloatToStr(n)},
    };
    content.NeutralZone = LabelN->Caption;
    content.Settings = DescribeSettings(listed_);
    content.ListHeading = Label9->Caption.Value() + "（" + UnitName(settings_.Unit) + "）";
    // The computed rows, whatever the list widget may hold.
    for (const ProfileRow& row : rows_)
        content.Lines.push_back(RowText(row, settings_.Unit));
    content.SectionHeading = Label6->Caption;
    AddAnalysis(content);
    AddWorkshop(content);
    content.Profile = SampledProfile(ShownDesign(), listed_.Method);
    // The spot diagrams when their window is open, as it shows them.
    if (FormSpot && FormSpot->Visible() && FormSpot->View())
        content.ExtraPages.push_back(FormSpot->PrintPage());
    content.Footer = "印刷日 " + DateText(day) + "    " + vcl::Application.Title +
                     (vcl::Application.Version.empty() ? "" : " " + vcl::Application.Version);
    return LayOutPrintPage(content);
}

void TForm1::Button2Click(vcl::TObject* /*Sender*/) {
    try {
        vcl::PrintWithDialog(this, PrintPage(LocalToday()));
    } catch (const vcl::EPrintError& error) {
        vcl::ShowMessageBox(this, "印刷", error.what(), vcl::TMessageKind::Error);
    }
}

} // namespace TarvokHosei
