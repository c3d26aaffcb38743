// "印刷": the design on show, its list and its section on one A4 page.
#include "window/DesignInput.h"
#include "window/PrintLayout.h"
#include "window/Profile.h"
#include "window/TarvokHosei.h"

#include "vcl/Dialogs.h"

#include <ctime>

namespace TarvokHosei {
namespace {

vcl::String DateText(std::chrono::year_month_day day) {
    return vcl::Format("%d-%.2d-%.2d", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
}

// The section sampled every millimetre of radius (at most 2000 points), so the printed curve is
// smooth at any size.
std::vector<std::pair<double, double>> SampledProfile(std::int64_t lastRow) {
    std::vector<std::pair<double, double>> profile;
    const double outer = static_cast<double>(lastRow);
    const int steps =
        static_cast<int>(std::min<std::int64_t>(2000, std::max<std::int64_t>(1, lastRow * 10)));
    for (int s = 0; s <= steps; ++s) {
        const double r = outer * s / steps;
        profile.emplace_back(r, ProfileDepthAt(r, k, H, KN));
    }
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
    content.ListHeading = Label9->Caption.Value() + "（mm）";
    for (int i = 0; i < MemoHosei->Lines.Count(); ++i)
        content.Lines.push_back(MemoHosei->Lines[i]);
    content.SectionHeading = Label6->Caption;
    content.Profile = SampledProfile(vcl::Round(H));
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
