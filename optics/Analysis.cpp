/*
 * Gathers every figure of the analysis window for one design by calling the other units once each.
 * Focal length, focal ratio, focus and neutral zone come in closed form. The plate in use gives
 * glass and colour, a classical plate gives the refocused error, a k search gives the best colour,
 * and a field trace gives the angle. Errors in cm are divided by the wavelength in cm, so they
 * come out in waves.
 */
#include "optics/Analysis.h"

#include "optics/Colour.h"
#include "optics/Field.h"
#include "optics/Glass.h"
#include "optics/Plate.h"
#include "optics/Wavefront.h"

#include <numbers>

namespace optics {

namespace {

// Converts Conditions' nanometres to the cm the traced errors use, e.g. 550 nm is 5.5e-5 cm.
constexpr double CmPerNm = 1e-7;

} // namespace

double FieldDegrees(const Plate& inUse, Method m, double mirrorDiameter) {
    const Design& d = inUse.GetDesign();
    // With no mirror (the default diameter 0), or one not wider than the plate, nothing is traced
    // and the field is 0. The negated test also sends a NaN diameter here.
    if (!(mirrorDiameter > 2 * d.H))
        return 0;
    const FieldTracer tracer(CameraOf(inUse, m, mirrorDiameter), RaySet{});
    // The half field in radians is doubled and turned into degrees, e.g. a 0.05 rad half field
    // gives about 5.73°.
    return 2 * UnvignettedHalfField(tracer, d.n) * 180 / std::numbers::pi;
}

Analysis Analyse(const Design& d, Method m, const Conditions& c) {
    const Plate inUse(d, m);
    const double wave = c.WavelengthNm * CmPerNm;
    // The classical error always comes from a classical plate, whichever method is in use.
    const FocusError classical = AfterRefocus(Plate(d, Method::Classical));
    const GlassFigures glass = GlassOf(inUse);
    const ColourError colour = ColourOf(inUse, c.WavelengthNm, c.Abbe);
    const ColourBestK best = BestColourK(d, m, c.WavelengthNm, c.Abbe);
    // FocalRatio is the focal length R/2 over the aperture 2H, e.g. R = 200, H = 10 gives 5.
    return {.FocalLength = d.R / 2,
            .FocalRatio = d.R / (4 * d.H),
            .FocusFromVertex = FocusFromVertex(d),
            .NeutralZone = NeutralZone(d),
            .DeepestDepth = glass.DeepestDepth,
            .DeepestRadius = glass.DeepestRadius,
            .EdgeDepth = glass.EdgeDepth,
            .VolumeRemoved = glass.VolumeRemoved,
            .ClassicalPV = classical.PV / wave,
            .ClassicalRms = classical.Rms / wave,
            .ClassicalSpotRms = classical.SpotRms,
            .ColourRmsF = colour.RmsF / wave,
            .ColourRmsC = colour.RmsC / wave,
            .ColourBlurMax = colour.BlurMax,
            .KMinColourRms = best.Rms,
            .KMinColourBlur = best.Blur,
            .FieldDegrees = FieldDegrees(inUse, m, c.MirrorDiameter)};
}

} // namespace optics
