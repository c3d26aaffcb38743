// Everything a design file (.tarvok) holds, with the start-up design as its defaults. A plain
// value: it neither reads nor checks anything (DesignToml.h reads, the window checks).
//
// Units as the window shows them: lengths in cm, the wavelength in nm; the step between the
// listed zones in mm.
#pragma once

#include "optics/Design.h"

namespace document {

enum class DepthUnit { Millimetre, Micrometre };

struct DesignDocument {
    double MirrorDiameterCm = 25.2; // 主鏡口径
    double MirrorRadiusCm = 100;    // 主鏡球面半径
    double PlateRadiusCm = 12.6;    // 補正板半径
    double PlateParameter = 1.1;    // 補正板パラメーター k
    double GlassIndex = 1.52;       // ガラスの屈折率
    // While true the aperture field still holds the program's own text and the mirror's
    // diameter follows the plate's (2H).
    bool MirrorFollowsPlate = true;
    optics::Method Method = optics::Method::Classical;
    int StepMm = 10; // 10, 5, 2 or 1
    DepthUnit Unit = DepthUnit::Millimetre;
    double WavelengthNm = 550;
    double AbbeNumber = 64.2;
    bool operator==(const DesignDocument&) const = default;
};

} // namespace document
