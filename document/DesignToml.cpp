/*
 * Turns a DesignDocument into TOML text and parses such text back into one. Writing builds the
 * text line by line with fixed keys, values from ShortestText and comments aligned by Line.
 * Reading parses with toml++, checks the format number, then reads the design, view and analysis
 * tables in that order through SubTable and a reader built on TableReader. Each reader writes
 * straight into one DesignDocument, and the first DocumentError stops the whole read, so a refused
 * file returns only the error. DescribeDocumentError turns such an error into one message line.
 */
#include "document/DesignToml.h"

#include "document/NumberText.h"

#include <toml++/toml.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace document {
namespace {

// The words the file uses for the list's method and unit.
const char* MethodWord(optics::Method method) {
    // Any method other than Exact is written as "classical", which is index 0 when ReadView reads
    // the word back.
    return method == optics::Method::Exact ? "exact" : "classical";
}

const char* UnitWord(DepthUnit unit) {
    // Any unit other than Micrometre is written as "mm", which is index 0 in ReadView's unit list.
    return unit == DepthUnit::Micrometre ? "um" : "mm";
}

// "key = value", then the comment from the 29th column (one space at least), as a person lays
// out a hand-written file.
std::string Line(std::string_view key, const std::string& value, std::string_view comment) {
    std::string line = std::string(key) + " = " + value;
    constexpr std::size_t CommentColumn = 28;
    // Pads to 28 characters, so the comment starts in column 29. For example, "glass_index = 1.5"
    // is 17 characters and gets 11 spaces. A line of 28 or more characters gets exactly one space.
    line += line.size() < CommentColumn ? std::string(CommentColumn - line.size(), ' ') : " ";
    return line + "# " + std::string(comment) + "\n";
}

std::string Quoted(const char* word) {
    return std::string("\"") + word + "\"";
}

// The comment line must stay one line, whatever the caller's text holds.
std::string OneLine(std::string_view text) {
    // A line break in the caller's text would end the "# " comment and turn the rest into a TOML
    // line that the reader might refuse.
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

DocumentError KeyError(std::string key, std::string reason) {
    // Line and column stay 0 for a key problem, so DescribeDocumentError shows the key path rather
    // than a position.
    return {std::move(key), 0, 0, std::move(reason)};
}

// Reads one table's keys into the document; the first problem stops it.
class TableReader {
public:
    TableReader(const toml::table* table, std::string name)
        : table_(table), name_(std::move(name)) {}

    // When an optional key is missing, the method returns nothing and leaves value untouched, so
    // the document's start-up value stays. An integer such as 25 reads as 25.0. A TOML inf or nan
    // is refused, with ShortestText naming it.
    std::optional<DocumentError> Number(std::string_view key, double& value, bool required) {
        const toml::node* node = Find(key);
        if (node == nullptr)
            return Missing(key, required);
        double read = 0;
        if (const auto* integer = node->as_integer())
            read = static_cast<double>(integer->get()); // nearest double, as a typed integer reads
        else if (const auto* floating = node->as_floating_point())
            read = floating->get();
        else
            return KeyError(Path(key), "数でなければなりません。");
        if (!std::isfinite(read))
            return KeyError(Path(key), "値 " + ShortestText(read) +
                                           " は使えません。有限の数でなければなりません。");
        value = read;
        return std::nullopt;
    }

    // Booleans are always required. A string "true" or an integer 1 is refused because as_boolean
    // gives nullptr.
    std::optional<DocumentError> Boolean(std::string_view key, bool& value) {
        const toml::node* node = Find(key);
        if (node == nullptr)
            return Missing(key, true);
        const auto* boolean = node->as_boolean();
        if (boolean == nullptr)
            return KeyError(Path(key), "true か false でなければなりません。");
        value = boolean->get();
        return std::nullopt;
    }

    // A word out of a list of allowed ones, as their index.
    template <std::size_t N>
    std::optional<DocumentError> Word(std::string_view key, const std::array<const char*, N>& words,
                                      std::size_t& index, const char* accepts) {
        // A missing key leaves index as the caller set it. A non-string, or a word not matched
        // exactly (for example "Exact"), is refused with the caller's accepts text.
        const toml::node* node = Find(key);
        if (node == nullptr)
            return std::nullopt;
        if (const auto* text = node->as_string())
            for (std::size_t i = 0; i < N; ++i)
                if (text->get() == words[i]) {
                    index = i;
                    return std::nullopt;
                }
        return KeyError(Path(key), accepts);
    }

    // Only an integer node can pass, so step_mm = 5.0 is refused even though it equals an allowed
    // step. A missing key keeps step unchanged.
    std::optional<DocumentError> Step(std::string_view key, int& step) {
        const toml::node* node = Find(key);
        if (node == nullptr)
            return std::nullopt;
        if (const auto* integer = node->as_integer())
            for (const std::int64_t allowed : {10, 5, 2, 1})
                if (integer->get() == allowed) {
                    step = static_cast<int>(allowed);
                    return std::nullopt;
                }
        return KeyError(Path(key), "10、5、2、1 のどれかの整数でなければなりません。");
    }

private:
    const toml::node* Find(std::string_view key) const {
        // A null table_ means an optional table was absent. Every key then counts as missing, so
        // its value keeps its default.
        return table_ == nullptr ? nullptr : table_->get(key);
    }

    // For example, "design" and "glass_index" give "design.glass_index", the Key of any error for
    // that value.
    std::string Path(std::string_view key) const { return name_ + "." + std::string(key); }

    std::optional<DocumentError> Missing(std::string_view key, bool required) const {
        if (!required)
            return std::nullopt;
        return KeyError(Path(key), "値がありません。");
    }

    const toml::table* table_;
    std::string name_;
};

// A table by name: the table, nullptr when it is optional and missing, or why it is refused.
std::variant<const toml::table*, DocumentError> SubTable(const toml::table& root,
                                                         std::string_view name, bool required) {
    // The three outcomes map to the variant: a present table, nullptr for an optional absent one,
    // or an error.
    const toml::node* node = root.get(name);
    if (node == nullptr) {
        if (!required)
            return static_cast<const toml::table*>(nullptr);
        return KeyError(std::string(name), "[" + std::string(name) + "] の表がありません。");
    }
    if (const auto* table = node->as_table())
        return table;
    // A name used for a non-table, such as design = 3, is refused under that name.
    return KeyError(std::string(name), "表でなければなりません。");
}

std::optional<DocumentError> ReadFormat(const toml::table& root) {
    const toml::node* node = root.get("format");
    if (node == nullptr)
        return KeyError("format", "値がありません。設計のファイルではないようです。");
    const auto* integer = node->as_integer();
    // A floating-point format such as 1.0 is refused, as are 0 and negatives. Any format from 1 up
    // to DesignFormat is accepted.
    if (integer == nullptr || integer->get() < 1)
        return KeyError("format", "1 以上の整数でなければなりません。");
    if (integer->get() > DesignFormat)
        return KeyError("format",
                        "このファイルは新しい版の Tarvok で作られたので開けません（形式 " +
                            std::to_string(integer->get()) + "、この版が読めるのは形式 " +
                            std::to_string(DesignFormat) + " までです）。");
    return std::nullopt;
}

std::optional<DocumentError> ReadDesign(const toml::table* table, DesignDocument& doc) {
    TableReader design(table, "design");
    // The braced list evaluates all six reads in order before the loop starts. Every present key
    // is therefore written into doc, but only the first problem in list order is returned.
    for (auto problem : {design.Number("mirror_diameter_cm", doc.MirrorDiameterCm, true),
                         design.Number("mirror_radius_cm", doc.MirrorRadiusCm, true),
                         design.Number("plate_radius_cm", doc.PlateRadiusCm, true),
                         design.Number("plate_parameter", doc.PlateParameter, true),
                         design.Number("glass_index", doc.GlassIndex, true),
                         design.Boolean("mirror_follows_plate", doc.MirrorFollowsPlate)})
        if (problem)
            return problem;
    return std::nullopt;
}

std::optional<DocumentError> ReadView(const toml::table* table, DesignDocument& doc) {
    TableReader view(table, "view");
    // The indices start from the document's current values, so an absent word keeps them. Their
    // order must match the word arrays below: classical and mm are 0.
    std::size_t method = doc.Method == optics::Method::Exact ? 1 : 0;
    std::size_t unit = doc.Unit == DepthUnit::Micrometre ? 1 : 0;
    if (auto problem = view.Word("method", std::array<const char*, 2>{"classical", "exact"}, method,
                                 "\"classical\" か \"exact\" でなければなりません。"))
        return problem;
    // StepMm is written directly, whereas method and unit change only after all three view keys
    // pass.
    if (auto problem = view.Step("step_mm", doc.StepMm))
        return problem;
    if (auto problem = view.Word("unit", std::array<const char*, 2>{"mm", "um"}, unit,
                                 "\"mm\" か \"um\" でなければなりません。"))
        return problem;
    // Only indices 0 and 1 can come back, so anything other than 1 means Classical or Millimetre.
    doc.Method = method == 1 ? optics::Method::Exact : optics::Method::Classical;
    doc.Unit = unit == 1 ? DepthUnit::Micrometre : DepthUnit::Millimetre;
    return std::nullopt;
}

std::optional<DocumentError> ReadAnalysis(const toml::table* table, DesignDocument& doc) {
    TableReader analysis(table, "analysis");
    // Both analysis keys are optional, so a missing [analysis] table or key keeps the start-up
    // wavelength and Abbe number.
    if (auto problem = analysis.Number("wavelength_nm", doc.WavelengthNm, false))
        return problem;
    return analysis.Number("abbe_number", doc.AbbeNumber, false);
}

} // namespace

std::string WriteDesignToml(const DesignDocument& doc, std::string_view programAndVersion) {
    // The header is a TOML comment, which ReadDesignToml ignores, so the program text never
    // affects reading.
    std::string text = "# " + OneLine(programAndVersion) + "\n";
    text += "format = " + std::to_string(DesignFormat) + "\n\n";
    text += "[design]\n";
    text += Line("mirror_diameter_cm", ShortestText(doc.MirrorDiameterCm), "主鏡口径");
    text += Line("mirror_radius_cm", ShortestText(doc.MirrorRadiusCm), "主鏡球面半径");
    text += Line("plate_radius_cm", ShortestText(doc.PlateRadiusCm), "補正板半径");
    text += Line("plate_parameter", ShortestText(doc.PlateParameter), "補正板パラメーター k");
    text += Line("glass_index", ShortestText(doc.GlassIndex), "ガラスの屈折率");
    text += Line("mirror_follows_plate", doc.MirrorFollowsPlate ? "true" : "false",
                 "the aperture is still the program's own text");
    text += "\n[view]\n";
    // Each word's comment names the other word allowed.
    const optics::Method otherMethod =
        doc.Method == optics::Method::Exact ? optics::Method::Classical : optics::Method::Exact;
    const DepthUnit otherUnit =
        doc.Unit == DepthUnit::Micrometre ? DepthUnit::Millimetre : DepthUnit::Micrometre;
    text += Line("method", Quoted(MethodWord(doc.Method)), "or " + Quoted(MethodWord(otherMethod)));
    // StepMm is an int, so to_string writes an integer text that Step accepts back as a TOML
    // integer.
    text += Line("step_mm", std::to_string(doc.StepMm), "10, 5, 2 or 1");
    text += Line("unit", Quoted(UnitWord(doc.Unit)), "or " + Quoted(UnitWord(otherUnit)));
    text += "\n[analysis]\n";
    // These two lines go through ShortestText without Line, so they carry no trailing comment.
    text += "wavelength_nm = " + ShortestText(doc.WavelengthNm) + "\n";
    text += "abbe_number = " + ShortestText(doc.AbbeNumber) + "\n";
    return text;
}

std::variant<DesignDocument, DocumentError> ReadDesignToml(std::string_view text) {
    // Built with TOML_EXCEPTIONS=0: a syntax error comes back as a value, never as a throw.
    toml::parse_result parsed = toml::parse(text);
    if (!parsed) {
        const toml::parse_error& error = parsed.error();
        // A syntax error has an empty Key and the parser's line and column, counted from 1.
        return DocumentError{"", static_cast<int>(error.source().begin.line),
                             static_cast<int>(error.source().begin.column),
                             "TOML の書式に合いません。\n（" + std::string(error.description()) +
                                 "）"};
    }
    const toml::table& root = parsed.table();
    // The format number is checked before any table, so a newer file is refused with that reason
    // even if its tables differ.
    if (auto problem = ReadFormat(root))
        return *problem;
    // The default DesignDocument supplies the start-up values that absent optional keys and tables
    // leave in place.
    DesignDocument doc;
    struct Part {
        const char* Name;
        bool Required;
        std::optional<DocumentError> (*Read)(const toml::table*, DesignDocument&);
    };
    // The required design table is read first. An error in it is reported before any view or
    // analysis problem.
    for (const Part& part : {Part{"design", true, ReadDesign}, Part{"view", false, ReadView},
                             Part{"analysis", false, ReadAnalysis}}) {
        auto table = SubTable(root, part.Name, part.Required);
        if (auto* problem = std::get_if<DocumentError>(&table))
            return *problem;
        // The table pointer can be nullptr here, for an absent optional table. TableReader treats
        // that as every key missing.
        if (auto problem = part.Read(std::get<const toml::table*>(table), doc))
            return *problem;
    }
    return doc;
}

std::string DescribeDocumentError(const DocumentError& error) {
    if (!error.Key.empty())
        return error.Key + ": " + error.Reason;
    if (error.Line > 0)
        return std::to_string(error.Line) + " 行 " + std::to_string(error.Column) +
               " 列目: " + error.Reason;
    return error.Reason;
}

} // namespace document
