// The Ronchi-test window (ロンキーテスト): what the finished camera shows in autocollimation
// through a grating near the focus, as two pictures and figures. Non-modal, it follows every
// design and method the main window accepts. It speaks only to the platform layer (vcl/) and
// the workshop.
#pragma once

#include "window/DesignInput.h"
#include "window/ProfileRows.h"
#include "window/RonchiText.h"

#include "vcl/Forms.h"
#include "workshop/Ronchi.h"

#include <memory>
#include <optional>

namespace TarvokHosei {

class TFormRonchi : public vcl::TForm {
public:
    explicit TFormRonchi(vcl::TComponent* owner);
    ~TFormRonchi() override;

    vcl::TLabel* LabelLines = nullptr;
    vcl::TEdit* EditLines = nullptr;
    vcl::TLabel* LabelDistance = nullptr;
    vcl::TEdit* EditDistance = nullptr;
    vcl::TLabel* LabelPhase = nullptr;
    vcl::TEdit* EditPhase = nullptr;
    vcl::TButton* ButtonRonchi = nullptr;
    vcl::TLabel* LabelInUse = nullptr;
    vcl::TImage* ImageInUse = nullptr;
    vcl::TLabel* LabelOther = nullptr;
    vcl::TImage* ImageOther = nullptr;
    vcl::TMemo* MemoRonchi = nullptr;

    // The design and method on show in the main window; pictures and figures follow while the
    // window is open.
    void Follow(const Design& design, ProfileMethod method);
    // Opens the window (or brings it up) with the pictures of the design followed.
    void ShowFigures();
    // "計算" or Enter in a field: reads the grating, then the pictures and figures.
    void ButtonRonchiClick(vcl::TObject* Sender);
    void FieldKeyPress(vcl::TObject* Sender, char& Key);

    const workshop::Grating& Grating() const { return grating_; }
    // The figures for the design followed, and the plate in use's picture at `size` pixels
    // (empty when its rays cannot be traced), for the printed page.
    std::vector<vcl::String> FigureLines();
    std::optional<workshop::Ronchigram> InUsePicture(int size);

private:
    struct Plate; // one method's traced camera, kept while the design stays
    void BindFields();
    void WireEvents();
    void ShowGrating();
    void ShowRonchi();
    void Trace();
    PlateRonchi FiguresOf(const Plate& plate) const;
    void Paint(vcl::TImage& image, const Plate& plate);
    Design design_{};
    ProfileMethod method_ = ProfileMethod::Classical;
    workshop::Grating grating_{4, 1, 0};
    std::unique_ptr<Plate> exact_, classical_;
    std::optional<Design> traced_; // the design the plates were traced for
    struct Shown {
        Design design;
        ProfileMethod method;
        workshop::Grating grating;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

} // namespace TarvokHosei
