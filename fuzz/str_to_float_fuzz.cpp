// Fuzzes StrToFloat, the conversion of every cell text: any text is either refused with the
// conversion error or gives a finite number that the plain C conversion of the same text agrees
// with (for a fraction, the C library's quotient of its two parts).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "texts/number_text.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The accepted form: blanks, sign, digits, separator and digits (one digit or the separator at
// least), an exponent whose digits may be missing, blanks. Returns the text in the C form (point,
// exponent digits supplied) or nothing.
bool Normalise(std::string_view t, char separator, std::string& c) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
    bool body = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') c += t[i++], body = true;
    if (i < t.size() && t[i] == separator) {
        ++i;
        c += '.';
        body = true;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') c += t[i++];
    }
    if (!body) return false;
    if (c.back() == '.') c += '0';  // "5," and a lone separator
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        std::string exponent = "e";
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exponent += t[i++];
        bool digits = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') exponent += t[i++], digits = true;
        if (digits) c += exponent;
    }
    while (i < t.size() && t[i] == ' ') ++i;
    return i == t.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    double value = 0;
    try {
        value = ilp::StrToFloat(text, separator);
    } catch (const ilp::EConvertError& e) {
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        // what() is a C string: a text with a NUL byte shows up to that byte.
        Check(std::string(e.what()) == std::string(expected.c_str()));
        return 0;
    }
    Check(std::isfinite(value));
    const std::size_t bar = text.find('/');
    if (bar != std::string_view::npos) {
        // A fraction: two accepted decimals, the second unsigned and not zero. The C library's
        // quotient of their doubles is rounded three times, the value once: they are within a
        // few units of the last place (or a few subnormal steps) of each other.
        std::string top, bottom;
        Check(Normalise(text.substr(0, bar), separator, top));
        Check(Normalise(text.substr(bar + 1), separator, bottom));
        Check(bottom[0] != '-' && bottom[0] != '+');
        const double dividend = std::strtod(top.c_str(), nullptr);
        const double divisor = std::strtod(bottom.c_str(), nullptr);
        const double quotient = dividend / divisor;
        // Beyond a double's range, or a part already rounded to few bits or none (subnormal, or
        // zero after underflow): no reference.
        const double least = std::numeric_limits<double>::min();
        if (std::fabs(divisor) < least || std::fabs(dividend) < least ||
            !std::isfinite(quotient))
            return 0;
        const double difference = std::fabs(value - quotient);
        Check(difference <= std::fabs(quotient) * 1e-15 || difference <= 1e-322);
        return 0;
    }
    std::string c;
    Check(Normalise(text, separator, c));
    const double reference = std::strtod(c.c_str(), nullptr);
    // The same double, but for a possible last-bit difference of a conversion through extended
    // precision (relative for normal numbers, absolute among the subnormal ones).
    const double difference = std::fabs(value - reference);
    Check(difference <= std::fabs(reference) * 4.5e-16 || difference <= 1e-323);
    return 0;
}
