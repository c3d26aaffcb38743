/*
 * Moves design documents to and from the window's design, list settings and aperture source, and
 * vets a loaded file. LoadDesignFile reads the bytes and parses the TOML, then hands the document
 * to CheckDocument. CheckDocument runs the design through CheckDesign and the wavelength and Abbe
 * number through CheckValue, all with "." numbers. The first failure at any stage becomes one
 * message headed by the file's name. An accepted document is rebuilt through MakeDocument from the
 * checked values.
 */
#include "window/DesignFile.h"

#include "window/TarvokKaiseki.h"
#include "window/TarvokKaisekiDesign.h"

#include "document/DesignToml.h"
#include "document/DocumentFile.h"
#include "vcl/Files.h"

#include <string_view>

namespace TarvokHosei {
namespace {

// A file's numbers are written with ".", and the messages quote them as the file has them.
const vcl::TFormatSettings FileNumbers{"."};

// Where each field's value lives in the file.
const char* FieldKey(DesignField field) {
    // Gives the TOML key for the field a refusal names. The fallback "design" is reached only by a
    // value outside the enum.
    switch (field) {
    case DesignField::Aperture:
        return "design.mirror_diameter_cm";
    case DesignField::MirrorRadius:
        return "design.mirror_radius_cm";
    case DesignField::PlateRadius:
        return "design.plate_radius_cm";
    case DesignField::PlateParameter:
        return "design.plate_parameter";
    case DesignField::Index:
        return "design.glass_index";
    }
    return "design";
}

// The caption of one of the analysis window's labels, as its fields are known by.
vcl::String AnalysisCaption(std::string_view label) {
    // Finds the label's caption in the analysis window's design table. An unknown name falls back
    // to itself, so the message still names something.
    for (const ControlDesign& control : FormKaisekiControls)
        if (label == control.Name)
            return control.Text;
    return vcl::String(label);
}

// For example, "a.tarvok" and "design.glass_index: …" give 「a.tarvok」を開けません。 followed by a line
// break and the reason.
vcl::String Refused(const vcl::String& fileName, const vcl::String& where) {
    return "「" + fileName + "」を開けません。\n" + where;
}

// Every unit other than Micrometre becomes Millimetre.
document::DepthUnit DocumentUnit(DepthUnit unit) {
    return unit == DepthUnit::Micrometre ? document::DepthUnit::Micrometre
                                         : document::DepthUnit::Millimetre;
}

} // namespace

// All five values are doubles, so this braced list must keep Design's member order; reordering it
// would compile and swap values without warning.
Design DesignOf(const document::DesignDocument& doc) {
    return {doc.PlateParameter, doc.GlassIndex, doc.PlateRadiusCm, doc.MirrorRadiusCm,
            doc.MirrorDiameterCm};
}

ListSettings ListSettingsOf(const document::DesignDocument& doc) {
    return {doc.Method, doc.StepMm,
            doc.Unit == document::DepthUnit::Micrometre ? DepthUnit::Micrometre
                                                        : DepthUnit::Millimetre};
}

ApertureSource ApertureSourceOf(const document::DesignDocument& doc) {
    return doc.MirrorFollowsPlate ? ApertureSource::FollowsPlate : ApertureSource::Typed;
}

// Undoes DesignOf, ListSettingsOf and ApertureSourceOf. The wavelength and Abbe number come from
// the caller.
document::DesignDocument MakeDocument(const Design& design, ApertureSource source,
                                      const ListSettings& list, double wavelengthNm,
                                      double abbeNumber) {
    document::DesignDocument doc;
    doc.MirrorDiameterCm = design.Dm;
    doc.MirrorRadiusCm = design.R;
    doc.PlateRadiusCm = design.H;
    doc.PlateParameter = design.k;
    doc.GlassIndex = design.n;
    doc.MirrorFollowsPlate = source == ApertureSource::FollowsPlate;
    doc.Method = list.Method;
    doc.StepMm = list.StepMm;
    doc.Unit = DocumentUnit(list.Unit);
    doc.WavelengthNm = wavelengthNm;
    doc.AbbeNumber = abbeNumber;
    return doc;
}

std::variant<document::DesignDocument, vcl::String>
CheckDocument(const document::DesignDocument& doc, const vcl::String& fileName) {
    // FileNumbers makes any refusal quote the values with ".", as they are written in the file.
    auto design = CheckDesign(DesignOf(doc), ApertureSourceOf(doc), FileNumbers);
    if (const auto* refusal = std::get_if<Refusal>(&design))
        return Refused(fileName, vcl::String(FieldKey(refusal->Field)) + ": " + refusal->Message);
    // Built from the checked design, so the aperture is 2H when the mirror follows the plate.
    // Wavelength and Abbe number start at 0 and are filled by the loop below.
    document::DesignDocument accepted =
        MakeDocument(std::get<Design>(design), ApertureSourceOf(doc), ListSettingsOf(doc), 0, 0);
    // Accepted binds into `accepted`, so the loop writes the checked value through it.
    struct AnalysisValue {
        const char* Key;
        const char* Label;
        const ValueRange& Range;
        double Value;
        double& Accepted;
    };
    // The wavelength is checked first, so it is reported when both values are out of range.
    for (const AnalysisValue& value :
         {AnalysisValue{"analysis.wavelength_nm", "LabelHacho", WavelengthRange, doc.WavelengthNm,
                        accepted.WavelengthNm},
          AnalysisValue{"analysis.abbe_number", "LabelAbbe", AbbeRange, doc.AbbeNumber,
                        accepted.AbbeNumber}}) {
        auto checked =
            CheckValue(value.Value, AnalysisCaption(value.Label), value.Range, FileNumbers);
        if (const auto* message = std::get_if<vcl::String>(&checked))
            return Refused(fileName, vcl::String(value.Key) + ": " + *message);
        value.Accepted = std::get<double>(checked);
    }
    return accepted;
}

// Three stages, reading, parsing and checking, in that order. The first failure ends the load, and
// its message names only the file's name, never its directory.
std::variant<document::DesignDocument, vcl::String>
LoadDesignFile(const std::filesystem::path& path) {
    const vcl::String fileName = vcl::Utf8FromPath(path.filename());
    auto bytes = document::ReadDocumentFile(path);
    if (const auto* problem = std::get_if<document::FileProblem>(&bytes))
        return Refused(fileName, document::DescribeFileProblem(*problem));
    auto read = document::ReadDesignToml(std::get<std::string>(bytes));
    if (const auto* error = std::get_if<document::DocumentError>(&read))
        return Refused(fileName, document::DescribeDocumentError(*error));
    return CheckDocument(std::get<document::DesignDocument>(read), fileName);
}

} // namespace TarvokHosei
