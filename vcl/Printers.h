// A printed page described as text and lines in millimetres, for a backend to put on paper.
// It holds no printer state; TWidgetSystem::Print asks the user where and prints.
#pragma once

#include "vcl/Controls.h"

#include <stdexcept>
#include <vector>

namespace vcl {

struct TPointMm {
    double X = 0, Y = 0; // millimetres from the page's top-left corner; Y grows downwards
};

struct TPrintText {
    TPointMm At; // the top-left corner of the text's line box
    String Text;
    TFont Font; // Height is in points here (negative, like a design font)
};

struct TPrintPolyline {
    std::vector<TPointMm> Points;
    double WidthMm = 0.25;
};

// One A4 portrait page (210 x 297 mm).
struct TPrintPage {
    std::vector<TPrintText> Texts;
    std::vector<TPrintPolyline> Lines;
};

// A document of one or more pages, printed in order.
struct TPrintJob {
    String Title;
    std::vector<TPrintPage> Pages;
};

inline constexpr double A4WidthMm = 210.0;
inline constexpr double A4HeightMm = 297.0;

class EPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every window system says when a printer will not take the job, or fails during it.
inline constexpr const char* PrintNotStartedMessage =
    "印刷を始められませんでした。プリンターまたは出力先を確かめてください。";
inline constexpr const char* PrintFailedMessage = "印刷に失敗しました。";

class TForm;

// Asks the user where to print (a printer, or a PDF file) and prints the page there.
// False when the user cancelled; throws EPrintError when printing failed.
bool PrintWithDialog(TForm* owner, const TPrintJob& job);

} // namespace vcl
