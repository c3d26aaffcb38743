#include "document/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace document {

std::string ShortestText(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (value == 0)
        return std::signbit(value) ? "-0.0" : "0";
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // Without a precision, to_chars gives the shortest text that reads back exactly; 64
    // characters hold any double.
    const auto [end, error] = std::fabs(value) >= 1e15
                                  ? std::to_chars(first, last, value, std::chars_format::scientific)
                                  : std::to_chars(first, last, value);
    (void)error;
    return std::string(buffer.data(), end);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    // 309 digits before the point at most, plus the decimals asked for.
    std::string buffer(340 + static_cast<std::size_t>(decimals), '\0');
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    (void)error;
    buffer.resize(static_cast<std::size_t>(end - buffer.data()));
    if (buffer.front() == '-' && buffer.find_first_of("123456789") == std::string::npos)
        buffer.erase(0, 1);
    return buffer;
}

} // namespace document
