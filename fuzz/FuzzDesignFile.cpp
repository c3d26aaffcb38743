// Feeds arbitrary bytes to the design-file reader (ReadDesignToml) and the window's checks of a
// document (CheckDocument), and checks what must hold for any file a user could open: no crash,
// no exception, a refusal that says where, and an accepted document that saves and reads back to
// the bit. Any broken property aborts, which libFuzzer records with the input that caused it.
#include "window/DesignFile.h"

#include "document/DesignToml.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds, const char* property) {
    if (!holds) {
        std::fputs(property, stderr);
        std::fputs("\n", stderr);
        std::abort();
    }
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Equal to the bit: operator== would take -0 for 0.
bool Identical(const document::DesignDocument& a, const document::DesignDocument& b) {
    return SameBits(a.MirrorDiameterCm, b.MirrorDiameterCm) &&
           SameBits(a.MirrorRadiusCm, b.MirrorRadiusCm) &&
           SameBits(a.PlateRadiusCm, b.PlateRadiusCm) &&
           SameBits(a.PlateParameter, b.PlateParameter) && SameBits(a.GlassIndex, b.GlassIndex) &&
           SameBits(a.WavelengthNm, b.WavelengthNm) && SameBits(a.AbbeNumber, b.AbbeNumber) &&
           a.MirrorFollowsPlate == b.MirrorFollowsPlate && a.Method == b.Method &&
           a.StepMm == b.StepMm && a.Unit == b.Unit;
}

// What the file writes must read back as the very same document.
void RequireRoundTrip(const document::DesignDocument& doc) {
    const auto again = document::ReadDesignToml(document::WriteDesignToml(doc, "Tarvok fuzz"));
    const auto* read = std::get_if<document::DesignDocument>(&again);
    Require(read != nullptr && Identical(*read, doc), "a written document reads back the same");
}

void CheckRead(const document::DesignDocument& doc) {
    for (const double value :
         {doc.MirrorDiameterCm, doc.MirrorRadiusCm, doc.PlateRadiusCm, doc.PlateParameter,
          doc.GlassIndex, doc.WavelengthNm, doc.AbbeNumber})
        Require(std::isfinite(value), "a read document holds finite numbers");
    Require(doc.StepMm == 10 || doc.StepMm == 5 || doc.StepMm == 2 || doc.StepMm == 1,
            "a read document's step is 10, 5, 2 or 1");
    RequireRoundTrip(doc);

    const auto checked = TarvokHosei::CheckDocument(doc, "fuzz.tarvok");
    if (const auto* message = std::get_if<vcl::String>(&checked)) {
        Require(message->starts_with("「fuzz.tarvok」を開けません。\n"),
                "a refusal names the file");
        Require(message->find(": ") != vcl::String::npos, "a refusal names the key");
        return;
    }
    // What the window accepts, saved and opened again, is accepted as it is.
    const auto& accepted = std::get<document::DesignDocument>(checked);
    RequireRoundTrip(accepted);
    const auto again = TarvokHosei::CheckDocument(accepted, "fuzz.tarvok");
    const auto* reaccepted = std::get_if<document::DesignDocument>(&again);
    Require(reaccepted != nullptr && Identical(*reaccepted, accepted),
            "an accepted document is accepted again unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = document::ReadDesignToml(text);
    if (const auto* error = std::get_if<document::DocumentError>(&read)) {
        Require(!error->Reason.empty(), "a refusal gives a reason");
        Require(!error->Key.empty() || error->Line > 0, "a refusal says where");
        return 0;
    }
    CheckRead(std::get<document::DesignDocument>(read));
    return 0;
}
