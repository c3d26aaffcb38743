// Every figure the analysis window shows for one design: focal data, depth and glass of the plate
// in use, the classical plate's error, colour, the best k for colour, and the field. It gathers
// the other units' results; it draws and formats nothing.
// Units and conventions as in Design.h.
#pragma once

#include "optics/Design.h"
#include "optics/Plate.h"

namespace optics {

struct Conditions {
    double WavelengthNm = 550; // the reference wavelength λ, at which the glass's index is n
    double Abbe = 64.2;        // the glass's Abbe number V; other indices by Dispersion.h
    double MirrorDiameter = 0; // cm, D_m
    bool operator==(const Conditions&) const = default;
};

struct Analysis {
    double FocalLength;                            // cm, R / 2
    double FocalRatio;                             // R / (4 H)
    double FocusFromVertex;                        // cm, the exact plate's common focus
    double NeutralZone;                            // cm, H sqrt(k / 2)
    double DeepestDepth, DeepestRadius, EdgeDepth; // cm, method in use
    double VolumeRemoved;                          // cm³, method in use
    double ClassicalPV, ClassicalRms;              // waves at WavelengthNm
    double ClassicalSpotRms;                       // cm
    double ColourRmsF, ColourRmsC;                 // waves at WavelengthNm, plate in use
    double ColourBlurMax;                          // cm, plate in use
    double KMinColourRms, KMinColourBlur;          // plate in use's method
    double FieldDegrees; // the fully illuminated field 2θu in degrees (Field.h), 0 if none
};

// The fully illuminated field 2θu in degrees: θu the largest field angle at which the rim cuts
// off no ray of the plate (Field.h's trace); 0 when no mirror is given or rays are lost even on
// the axis. Throws ETraceError when the plate cannot be traced.
double FieldDegrees(const Plate& inUse, Method m, double mirrorDiameter);

// Readings behind the figures (each reproduces the reference figures of the start-up design):
// - waves are counted at the reference wavelength λ, the colour ones too (not at the F or C line);
// - the classical plate's refocus fits a + b r² with r the ray's zone on the plate, about the
//   exact plate's common focus; the spot's best focus is the plane of the smallest RMS spot;
// - colour keeps the focus of the design colour: piston removed, nothing else (Colour.h);
// - the k searches judge colour RMS by the larger of F and C, and the blur by the larger too.
// Throws ETraceError when a ray the figures need cannot be traced: for the exact method whenever
// its profile cannot, for either method when even the classical plate fails (very fast designs).
Analysis Analyse(const Design& d, Method m, const Conditions& c);

} // namespace optics
