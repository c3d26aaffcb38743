// The corrector-plate window: the design values, the profile list and the section drawing.
// It speaks only to the platform layer (vcl/), never to a window system directly.
#pragma once

#include "vcl/Forms.h"
#include "vcl/Printers.h"
#include "window/ProfileRows.h"

#include <chrono>

namespace TarvokHosei {

class TFormKaiseki;
class TFormSpot;
struct PrintContent;

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* owner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TEdit* EditKokei = nullptr;
    vcl::TEdit* EditKMH = nullptr;
    vcl::TEdit* EditHKei = nullptr;
    vcl::TMemo* MemoHosei = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* LabelN = nullptr;
    vcl::TEdit* EditHP = nullptr;
    vcl::TEdit* EditN = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TImage* ImageHosei = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TLabel* Label9 = nullptr;
    // The analysis window, made the first time 解析 is chosen.
    TFormKaiseki* FormKaiseki = nullptr;
    // The spot-diagram window, made the first time スポットダイアグラム is chosen.
    TFormSpot* FormSpot = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void Calc(vcl::TObject* Sender);
    // "計算": reads the five fields, checks them and recomputes list and drawing.
    void Button3Click(vcl::TObject* Sender);
    // "印刷": prints the design, the list and the section on one A4 page.
    void Button2Click(vcl::TObject* Sender);
    // 表示: the method, step or unit of the list changed (menu).
    void ListSettingsClick(vcl::TObject* Sender);
    // 表示 > 解析: opens the analysis window.
    void AnalysisClick(vcl::TObject* Sender);
    // 表示 > スポットダイアグラム: opens the spot-diagram window.
    void SpotClick(vcl::TObject* Sender);
    // ヘルプ > バージョン情報.
    void AboutClick(vcl::TObject* Sender);
    // Enter in a design field does what "計算" does.
    void DesignFieldKeyPress(vcl::TObject* Sender, char& Key);

    // The printed page for the design on show, dated `day`.
    vcl::TPrintJob PrintPage(std::chrono::year_month_day day) const;

    // What the list shows (method, step, unit), and the rows last computed: the list, the
    // picture and the printed page all come from these rows, never from the list's text.
    const ListSettings& Settings() const { return settings_; }
    const std::vector<ProfileRow>& Rows() const { return rows_; }
    // The design last accepted, as the unit's values hold it.
    static Design ShownDesign();

private:
    void DrawSection();
    void AddAnalysis(PrintContent& content) const;
    // The spot-diagram window follows the design, the method and the analysis' colours.
    void FollowInSpot();
    void BuildMenu();
    void WireMenu();
    vcl::TMenuItem* MenuItem(const char* name) const;
    ListSettings CheckedSettings() const;
    ListSettings settings_;
    std::vector<ProfileRow> rows_;
    void BindFields();
    void WireEvents();
    // Remembers the aperture text the program has just written. FormCreate and 計算 call it;
    // while the aperture follows the plate it also sets the mirror diameter Dm to 2H.
    void RememberRadiusTexts();
    // The aperture text the program last wrote: while the field still holds it, the user has
    // not typed an aperture since.
    vcl::String shownAperture_;
    // True until 計算 accepts a typed aperture: until then the mirror is as wide as the plate
    // and a new plate radius rewrites the aperture as FloatToStr(2H).
    bool apertureFollowsPlate_ = true;
};

// The unit's values, shared by FormCreate and Calc for the whole run.
extern TForm1* Form1;
extern double k;  // corrector-plate parameter
extern double n;  // refractive index of the plate glass
extern double H;  // corrector-plate radius, cm
extern double R;  // radius of curvature of the spherical primary mirror, cm
extern double YN; // neutral-zone radius, cm
extern double f;  // focal length of the mirror (R / 2), cm
extern double Dm; // primary mirror diameter, cm; 2H until the user types an aperture
extern double x;  // depth of the profile row being worked out, cm
extern double KN; // the profile's common denominator 4 (n - 1) R^3, cm^3

} // namespace TarvokHosei
