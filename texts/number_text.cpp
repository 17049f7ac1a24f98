// Number texts: the cell, label and general numbers of the report, and the conversions of typed
// texts. All digit work is done on ASCII digit strings produced or read by <charconv>, so the
// C library's locale never enters: the decimal separator is always the caller's.

#include "texts/number_text.h"

#include "texts/exact_text.h"

#include <langinfo.h>
#include <locale.h>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace ilp {

namespace {

constexpr char kBlank = ' ';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The conversion error's message: the text in apostrophes, then what it is not.
[[noreturn]] void ThrowConvertError(std::string_view text, std::string_view notWhat) {
    std::string message;
    message.reserve(text.size() + notWhat.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += notWhat;
    throw EConvertError(message);
}

[[noreturn]] void ThrowNotFloat(std::string_view text) {
    ThrowConvertError(text, " is not a valid floating point value");
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    ThrowConvertError(text, " is not a valid integer value");
}

// The exponent digits of a typed number are taken while their value is below this limit; a
// further digit makes the text invalid.
constexpr int kExponentDigitLimit = 500;

// Decimal digits of a finite, non-zero magnitude, correctly rounded to `count` significant digits,
// and the decimal exponent of the first one (value ≈ d1.d2d3… × 10^exponent).
struct Digits {
    std::array<char, 24> digit{};  // '0'..'9', digit[0] != '0'
    int count = 0;
    int exponent = 0;
};

// The magnitude of `value` to 18 significant digits, rounded to nearest (the first step of every
// output format here). `value` must be finite and non-zero.
Digits EighteenDigits(double value) {
    // "d.ddddddddddddddddde-xxx" needs at most 24 characters.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 17);
    Digits d;
    d.count = 18;
    d.digit[0] = buffer[0];
    std::memcpy(&d.digit[1], buffer + 2, 17);
    // buffer[19] is 'e', then the sign and at least two digits.
    const char* p = buffer + 21;
    int exponent = 0;
    for (; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = buffer[20] == '-' ? -exponent : exponent;
    return d;
}

// Cuts `d` to `keep` digits, adding one to the last kept digit when the first dropped one is 5 or
// more. A carry out of the first digit raises the exponent.
void CutHalfUp(Digits& d, int keep) {
    const bool up = d.digit[keep] >= '5';
    d.count = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digit[i] == '9') {
        d.digit[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.digit[i];
    } else {
        // 99…9 became 100…0: one more decimal place before the point.
        d.digit[0] = '1';
        ++d.exponent;
    }
}

void AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value))
        out += "NAN";
    else
        out += value < 0 ? "-INF" : "INF";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Typed texts

// Leading blanks and an optional sign, as both typed-number grammars begin. Returns the position
// after them and sets `negative`.
static std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t p = 0;
    while (p < text.size() && text[p] == kBlank) ++p;
    negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    return p;
}

// A decimal text of the cell grammar (no fraction bar).
// `bounded`: a value beyond the largest double is refused; otherwise it gives an infinity of its
// sign (for a fraction's parts, whose quotient alone has to fit).
static double DecimalToFloat(std::string_view text, char decimalSeparator, bool bounded = true) {
    const std::size_t size = text.size();
    bool negative;
    std::size_t p = SkipBlanksAndSign(text, negative);

    // Mantissa: integer digits, then optionally the separator and fraction digits.
    const std::size_t intBegin = p;
    while (p < size && IsDigit(text[p])) ++p;
    const std::size_t intEnd = p;
    std::size_t fracBegin = p;
    std::size_t fracEnd = p;
    bool haveSeparator = false;
    if (p < size && text[p] == decimalSeparator) {
        haveSeparator = true;
        ++p;
        fracBegin = p;
        while (p < size && IsDigit(text[p])) ++p;
        fracEnd = p;
    }
    if (intEnd == intBegin && !haveSeparator) ThrowNotFloat(text);

    // Exponent: its digits may be missing ("1e" is 1).
    int exponent = 0;
    if (p < size && (text[p] == 'E' || text[p] == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p < size && (text[p] == '+' || text[p] == '-')) {
            negativeExponent = text[p] == '-';
            ++p;
        }
        while (p < size && IsDigit(text[p]) && exponent < kExponentDigitLimit) {
            exponent = exponent * 10 + (text[p] - '0');
            ++p;
        }
        if (p < size && IsDigit(text[p])) ThrowNotFloat(text);
        if (negativeExponent) exponent = -exponent;
    }

    while (p < size && text[p] == kBlank) ++p;
    if (p != size) ThrowNotFloat(text);

    // Significant digits without leading zeros, and the power of ten of the first one.
    // The digit runs are at most as long as the text, so long long cannot overflow here.
    std::string digits;
    digits.reserve((intEnd - intBegin) + (fracEnd - fracBegin));
    long long pointPosition = 0;  // digits before the decimal point, counted after leading zeros
    bool leading = true;
    for (std::size_t i = intBegin; i < intEnd; ++i) {
        if (leading && text[i] == '0') continue;
        leading = false;
        digits += text[i];
        ++pointPosition;
    }
    for (std::size_t i = fracBegin; i < fracEnd; ++i) {
        if (leading && text[i] == '0') {
            --pointPosition;
            continue;
        }
        leading = false;
        digits += text[i];
    }
    const double zero = negative ? -0.0 : 0.0;
    if (digits.empty()) return zero;

    // value = 0.d1d2… × 10^scale
    const long long scale = pointPosition + exponent;
    const double infinite = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (scale > std::numeric_limits<double>::max_exponent10 + 1) {
        if (!bounded) return infinite;
        ThrowNotFloat(text);
    }
    if (scale < std::numeric_limits<double>::min_exponent10 - 400) return zero;

    // "d1d2…dk" followed by "e<scale - k>": an ASCII text for the locale-free from_chars.
    const long long shift = scale - static_cast<long long>(digits.size());
    char exponentText[24];
    const auto exponentEnd =
        std::to_chars(exponentText, exponentText + sizeof exponentText, shift).ptr;
    digits += 'e';
    digits.append(exponentText, exponentEnd);

    double magnitude = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow below the smallest subnormal is a zero, overflow an error.
        if (scale <= 0) return zero;
        if (!bounded) return infinite;
        ThrowNotFloat(text);
    }
    if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size())
        ThrowNotFloat(text);
    if (!std::isfinite(magnitude)) {
        if (!bounded) return infinite;
        ThrowNotFloat(text);
    }
    return negative ? -magnitude : magnitude;
}

bool ShortWholeNumber(std::string_view text, bool& negative, std::int64_t& magnitude) {
    negative = !text.empty() && text[0] == '-';
    const std::size_t start = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (text.size() == start || text.size() - start > 15) return false;
    std::int64_t value = 0;
    for (std::size_t k = start; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return false;
        value = value * 10 + (text[k] - '0');
    }
    magnitude = value;
    return true;
}

double StrToFloat(std::string_view text, char decimalSeparator) {
    const std::size_t bar = text.find('/');
    if (bar == std::string_view::npos) return DecimalToFloat(text, decimalSeparator);
    // A fraction: a decimal text, the bar, a decimal text without a sign. Its value is the
    // quotient of the two exact decimals rounded once, so "1/3" is the double nearest to 1/3.
    const std::string_view numerator = text.substr(0, bar);
    const std::string_view denominator = text.substr(bar + 1);
    std::size_t p = 0;
    while (p < denominator.size() && denominator[p] == kBlank) ++p;
    if (p < denominator.size() && (denominator[p] == '+' || denominator[p] == '-'))
        ThrowNotFloat(text);
    double top = 0;
    Rational quotient;
    try {
        // The parts may lie beyond a double's range ("1/1e330", four hundred digits over as
        // many): only the quotient has to fit.
        top = DecimalToFloat(numerator, decimalSeparator, false);
        (void)DecimalToFloat(denominator, decimalSeparator, false);
        const Rational bottom = DecimalValue(denominator, decimalSeparator);
        if (sgn(bottom) == 0) ThrowNotFloat(text);
        quotient = DecimalValue(numerator, decimalSeparator) / bottom;
    } catch (const EConvertError&) {
        ThrowNotFloat(text);  // the message names the whole text
    }
    if (sgn(quotient) == 0) return top;  // a zero keeps its sign, as "-0" does
    const double value = NearestDouble(quotient);
    if (!std::isfinite(value)) ThrowNotFloat(text);
    return value;
}

std::int32_t StrToInt(std::string_view text) {
    const std::size_t size = text.size();
    bool negative;
    std::size_t p = SkipBlanksAndSign(text, negative);
    if (p == size) ThrowNotInteger(text);
    // Accumulate as a negative number so that INT32_MIN fits.
    constexpr std::int64_t kLimitPositive = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kLimitNegative =
        -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    const std::int64_t limit = negative ? kLimitNegative : kLimitPositive;
    std::int64_t magnitude = 0;
    for (; p < size; ++p) {
        if (!IsDigit(text[p])) ThrowNotInteger(text);
        magnitude = magnitude * 10 + (text[p] - '0');
        if (magnitude > limit) ThrowNotInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// ---------------------------------------------------------------------------------------------
// The general number

std::string FloatToStr(double value, char decimalSeparator) {
    std::string out;
    if (!std::isfinite(value)) {
        AppendNonFinite(out, value);
        return out;
    }
    if (value == 0.0) return "0";

    Digits d = EighteenDigits(value);
    CutHalfUp(d, 15);
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;

    // The text reads the value as 0.d1d2…dk × 10^E.
    const int e = d.exponent + 1;
    const int k = d.count;
    if (value < 0) out += '-';
    if (e > 15 || e < -3) {
        out += d.digit[0];
        if (k > 1) {
            out += decimalSeparator;
            out.append(&d.digit[1], k - 1);
        }
        out += 'E';
        char exponentText[8];
        out.append(exponentText,
                   std::to_chars(exponentText, exponentText + sizeof exponentText, e - 1).ptr);
    } else if (e <= 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-e), '0');
        out.append(d.digit.data(), k);
    } else if (k <= e) {
        out.append(d.digit.data(), k);
        out.append(static_cast<std::size_t>(e - k), '0');
    } else {
        out.append(d.digit.data(), e);
        out += decimalSeparator;
        out.append(&d.digit[e], k - e);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The cell number "%-9.5e"

namespace {

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// |value| scaled by 10^(4 - exponent): one correctly rounded multiplication or division.
double ScaledToFiveDigits(double magnitude, int exponent) {
    const int shift = 4 - exponent;
    return shift >= 0 ? magnitude * kExactPowersOfTen[shift]
                      : magnitude / kExactPowersOfTen[-shift];
}

// The cell's five digits d1d2d3d4d5 as a number (10000..99999) and the exponent of the first one,
// without the digit string, where that is sure to give what the digit string gives: the value is
// scaled into 10000 ≤ q < 100000 by one operation on an exact power of ten, so q is off by at most
// 1.2e-11, and the 18-digit step moves it by at most 5e-14. Rounding half up then decides alike
// unless q's fraction lies near one half; there, and for exponents beyond the exact powers of
// ten, it returns false and the digit string decides.
bool FiveDigitsQuickly(double magnitude, std::uint32_t& digits, int& exponent) {
    constexpr double kSmallest = 1e-17;  // exponents from -17 ...
    constexpr double kLargest = 1e26;    // ... to 25 scale by an exact power of ten
    if (!(magnitude >= kSmallest && magnitude < kLargest)) return false;
    // 2^binary ≤ magnitude < 2^(binary + 1), so the decimal exponent is floor(binary·log10 2) or
    // one more; 78913 / 2^18 is log10 2 to within 2e-7, exact enough for |binary| < 1000.
    const int binary =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    int e = (binary * 78913) >> 18;
    double q = ScaledToFiveDigits(magnitude, e);
    if (q >= 100000.0) {
        ++e;
        if (4 - e < -kLargestExactPower) return false;
        q = ScaledToFiveDigits(magnitude, e);
    }
    if (q < 10000.0 || q >= 100000.0) return false;
    const double whole = std::floor(q);
    const double fraction = q - whole;  // exact: q < 2^17
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    digits = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    if (digits == 100000) {
        digits = 10000;
        ++e;
    }
    exponent = e;
    return true;
}

}  // namespace

char* WriteCellNumber(char* out, double value, char decimalSeparator) {
    char* p = out;
    if (!std::isfinite(value)) {
        // Never met in a sound table, but printed in the width of a number so that the columns of
        // a table still line up: 12 characters when the value does not pass "≥ 0" (NaN, -INF),
        // otherwise 11, like a negative and a non-negative number.
        const char* text = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
        const std::size_t length = std::strlen(text);
        std::memcpy(p, text, length);
        const std::size_t width = std::isnan(value) || value < 0 ? 12 : 11;
        std::memset(p + length, kBlank, width - length);
        return p + width;
    }
    if (value == 0.0) {
        // Either zero, without a sign.
        std::memcpy(p, "0.0000E+000", 11);
        p[1] = decimalSeparator;
        return p + 11;
    }

    if (value < 0) *p++ = '-';
    std::uint32_t five = 0;
    int exponent = 0;
    if (FiveDigitsQuickly(std::fabs(value), five, exponent)) {
        p[5] = static_cast<char>('0' + five % 10);
        five /= 10;
        p[4] = static_cast<char>('0' + five % 10);
        five /= 10;
        p[3] = static_cast<char>('0' + five % 10);
        five /= 10;
        p[2] = static_cast<char>('0' + five % 10);
        p[0] = static_cast<char>('0' + five / 10);
    } else {
        Digits d = EighteenDigits(value);
        CutHalfUp(d, 5);
        p[0] = d.digit[0];
        std::memcpy(p + 2, &d.digit[1], 4);
        exponent = d.exponent;
    }
    p[1] = decimalSeparator;
    p += 6;
    *p++ = 'E';
    if (exponent < 0) {
        *p++ = '-';
        exponent = -exponent;
    } else {
        *p++ = '+';
    }
    // A double's decimal exponent has at most three digits (…E+308, …E-324).
    *p++ = static_cast<char>('0' + exponent / 100);
    *p++ = static_cast<char>('0' + exponent / 10 % 10);
    *p++ = static_cast<char>('0' + exponent % 10);
    return p;
}

void AppendCellNumber(std::string& out, double value, char decimalSeparator) {
    char text[kCellNumberMaxLength];
    out.append(text,
               static_cast<std::size_t>(WriteCellNumber(text, value, decimalSeparator) - text));
}

std::string CellNumber(double value, char decimalSeparator) {
    std::string out;
    AppendCellNumber(out, value, decimalSeparator);
    return out;
}

// ---------------------------------------------------------------------------------------------
// The label number "%-3d"

void AppendLabelNumber(std::string& out, std::int32_t value) {
    char text[16];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    const std::size_t length = static_cast<std::size_t>(end - text);
    out.append(text, length);
    if (length < 3) out.append(3 - length, kBlank);
}

std::string LabelNumber(std::int32_t value) {
    std::string out;
    AppendLabelNumber(out, value);
    return out;
}

// ---------------------------------------------------------------------------------------------
// The user's decimal separator

namespace {

// Languages whose regional setting writes a decimal comma, for systems where the user's locale
// is named but not installed (usual in containers).
constexpr std::array<std::string_view, 32> kCommaLanguages = {
    "ru", "uk", "be", "kk", "de", "fr", "es", "it", "pt", "nl", "pl", "cs", "sk", "sv", "fi", "da",
    "nb", "nn", "no", "tr", "el", "hu", "ro", "bg", "sr", "hr", "sl", "lt", "lv", "et", "id", "vi"};

// A separator must not be confused with the rest of a number text.
bool UsableSeparator(unsigned char c) {
    return c > 0x20 && c < 0x7f && !IsDigit(static_cast<char>(c)) && c != '+' && c != '-' &&
           c != 'e' && c != 'E';
}

char SeparatorByLanguage(std::string_view name) {
    const std::size_t end = name.find_first_of("_.@");
    const std::string_view language = name.substr(0, end);
    for (std::string_view comma : kCommaLanguages)
        if (language == comma) return ',';
    return '.';
}

}  // namespace

char DecimalSeparatorFromEnvironment() {
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* setting = std::getenv(variable);
        if (setting != nullptr && *setting != '\0') {
            name = setting;
            break;
        }
    }
    if (name == nullptr) return '.';
    const std::string_view view(name);
    if (view == "C" || view == "POSIX" || view.starts_with("C.")) return '.';

    if (locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0))) {
        // The locale is made this thread's for the question: a statically linked C library answers
        // nl_langinfo_l from the "C" locale whatever locale it is given, nl_langinfo from the
        // thread's own.
        const locale_t previous = uselocale(locale);
        const char* radix = nl_langinfo(RADIXCHAR);
        char separator = '\0';
        // A separator of more than one byte (some locales use U+066B) cannot stand in a cell text.
        if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
            UsableSeparator(static_cast<unsigned char>(radix[0])))
            separator = radix[0];
        uselocale(previous);
        freelocale(locale);
        if (separator != '\0') return separator;
    }
    return SeparatorByLanguage(view);
}

namespace {

// The six significant digits of printf's "%.6g" (the exact value rounded to nearest) as a number
// (100000..999999) and the exponent of the first one, without printf's digit generation, where
// that is sure to give the same: as for the cell number's five digits, |value| is scaled into
// 100000 <= q < 1000000 by one operation on an exact power of ten, so q is off by at most 1.2e-10
// from the exact scaled value, and rounding it decides alike unless q's fraction lies near one
// half (a tie of the exact value among them); there, and for exponents beyond the exact powers of
// ten, it returns false.
bool SixDigitsQuickly(double magnitude, std::uint32_t& digits, int& exponent) {
    constexpr double kSmallest = 1e-16;  // exponents from -16 ...
    constexpr double kLargest = 1e27;    // ... to 26 scale by an exact power of ten
    if (!(magnitude >= kSmallest && magnitude < kLargest)) return false;
    const int binary =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    int e = (binary * 78913) >> 18;
    const auto scaled = [magnitude](int exponent) {
        const int shift = 5 - exponent;
        return shift >= 0 ? magnitude * kExactPowersOfTen[shift]
                          : magnitude / kExactPowersOfTen[-shift];
    };
    if (5 - e > kLargestExactPower || 5 - e < -kLargestExactPower) return false;
    double q = scaled(e);
    if (q >= 1000000.0) {
        ++e;
        if (5 - e < -kLargestExactPower) return false;
        q = scaled(e);
    }
    if (q < 100000.0 || q >= 1000000.0) return false;
    const auto whole = static_cast<std::uint32_t>(q);  // its floor: q is positive
    const double fraction = q - whole;                 // exact: q < 2^20
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    digits = whole + (fraction > 0.5 ? 1u : 0u);
    if (digits == 1000000) {
        digits = 100000;
        ++e;
    }
    exponent = e;
    return true;
}

// "%.6g"'s text of the digits d1..d6 (`digits`) with the first one's exponent `e`, written at
// `p`: fixed from 1e-4 to below 1e6, scientific otherwise (the mantissa here, the exponent apart),
// trailing zeros of the fraction dropped. Returns its end.
char* ShortFromSixDigits(char* p, bool negative, std::uint32_t digits, int e, char decimalSeparator,
                         bool& scientific, char*& separatorAt) {
    // The digits, then room that lets every copy below move six bytes, a length known to the
    // compiler, and keep `n` of them: the text is at most 12 characters, so what is moved
    // beyond it stays within the caller's kShortNumberMaxLength.
    char d[12] = {};
    // Two digits at a time: 999999 at most, three pairs.
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (int k = 0; k < 100; ++k) {
            pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
            pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
        }
        return pairs;
    }();
    const std::uint32_t high = digits / 10000;
    const std::uint32_t low = digits % 10000;
    std::memcpy(d, &kPairs[2 * high], 2);
    std::memcpy(d + 2, &kPairs[2 * (low / 100)], 2);
    std::memcpy(d + 4, &kPairs[2 * (low % 100)], 2);
    int count = 6;
    while (count > 1 && d[count - 1] == '0') --count;
    const auto copy = [&p](const char* from, int n) {
        std::memcpy(p, from, 6);
        p += n;
    };
    if (negative) *p++ = '-';
    scientific = e < -4 || e >= 6;
    if (scientific) {
        *p++ = d[0];
        if (count > 1) {
            separatorAt = p;
            *p++ = decimalSeparator;
            copy(d + 1, count - 1);
        }
    } else if (e < 0) {
        *p++ = '0';
        separatorAt = p;
        *p++ = decimalSeparator;
        std::memcpy(p, "000", 3);  // -e - 1 of them: at most three
        p += -e - 1;
        copy(d, count);
    } else if (count <= e + 1) {
        copy(d, e + 1);
    } else {
        copy(d, e + 1);
        separatorAt = p;
        *p++ = decimalSeparator;
        copy(d + e + 1, count - e - 1);
    }
    return p;
}

}  // namespace

char* WriteShortNumber(char* out, double value, char decimalSeparator, bool& scientific,
                       int& exponent) {
    char* separatorAt = nullptr;
    return WriteShortNumber(out, value, decimalSeparator, scientific, exponent, separatorAt);
}

char* WriteShortNumber(char* out, double value, char decimalSeparator, bool& scientific,
                       int& exponent, char*& separatorAt) {
    scientific = false;
    exponent = 0;
    separatorAt = nullptr;
    const auto copy = [out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    };
    if (std::isnan(value)) return copy("NAN");
    if (std::isinf(value)) return copy(value > 0 ? "INF" : "-INF");
    if (value == 0) return copy("0");
    std::uint32_t digits = 0;
    int first = 0;
    if (SixDigitsQuickly(std::fabs(value), digits, first)) {
        exponent = first;
        char* end = ShortFromSixDigits(out, value < 0, digits, first, decimalSeparator, scientific,
                                       separatorAt);
        if (!scientific) exponent = 0;
        return end;
    }
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 6);
    const std::string_view text(buffer.data(), ec == std::errc() ? end - buffer.data() : 0);
    const std::size_t e = text.find('e');
    char* p = copy(text.substr(0, e));
    for (char* c = out; c != p; ++c)
        if (*c == '.') {
            *c = decimalSeparator;
            separatorAt = c;
        }
    if (e == std::string_view::npos) return p;
    scientific = true;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    return p;
}

char* WriteFixedShortMagnitude(char* out, double magnitude, const char* separatorText,
                               std::size_t separatorLength) {
    // From 1e-4 on, and below 1e6: the values that may be written without an exponent (a value
    // just below 1e-4 that rounds up to it is left to WriteShortNumber). NaN fails both.
    if (!(magnitude >= 1e-4 && magnitude < 1e6)) return nullptr;
    // The six digits as SixDigitsQuickly finds them, its second scaling made alongside the first
    // and chosen by a comparison instead of a branch. 2^binary <= magnitude < 2^(binary + 1) with
    // binary in -14..19, so the estimate floor(binary · log10 2) is in -5..5 and the first
    // digit's exponent is it or one more.
    const int binary =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    const int estimate = (binary * 78913) >> 18;
    // 10^(5 - estimate) and 10^(4 - estimate) for estimate -5..5; at 5 the second one is never
    // chosen (the magnitude is below 1e6, so is the first scaling), and 1 stands in for 10^-1.
    static constexpr double kScales[11][2] = {{1e10, 1e9}, {1e9, 1e8}, {1e8, 1e7}, {1e7, 1e6},
                                              {1e6, 1e5},  {1e5, 1e4}, {1e4, 1e3}, {1e3, 1e2},
                                              {1e2, 1e1},  {1e1, 1e0}, {1e0, 1e0}};
    const double* scale = kScales[estimate + 5];
    // Both scalings at once, the second one chosen by a mask.
    const double first = magnitude * scale[0];
    const double second = magnitude * scale[1];
    const bool over = first >= 1000000.0;
    const std::uint64_t firstBits = std::bit_cast<std::uint64_t>(first);
    const double q =
        std::bit_cast<double>(firstBits ^ ((firstBits ^ std::bit_cast<std::uint64_t>(second)) &
                                           (std::uint64_t{0} - over)));
    int e = estimate + (over ? 1 : 0);
    // q is at least 1e5 unless the first scaling rounded up to 1e6.
    if (q < 100000.0) return nullptr;
    // q rounded to the nearest integer: 2^52 + q (q < 2^20) is a double whose last bits are that
    // integer, found without a conversion. Away from a tie it is floor(q) + (fraction > 0.5), as
    // SixDigitsQuickly rounds; the tie of the exact value and its neighbours, a fraction within
    // 1e-6 of one half (0.5 - |q - nearest|, exact as both differences are), are printf's to
    // decide.
    constexpr double kTwoTo52 = 4503599627370496.0;
    const double shifted = q + kTwoTo52;
    const double nearest = shifted - kTwoTo52;
    if (0.5 - std::fabs(q - nearest) < 1e-6) return nullptr;
    std::uint32_t digits = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(shifted));
    // 999999.5… rounds to 1000000: one more place before the point, written with an exponent
    // from 1e6 on. (The magnitude is above 10^-4, so e is not below -4.)
    const bool carry = digits == 1000000;
    digits = carry ? 100000u : digits;
    e += carry ? 1 : 0;
    if (e < -4 || e > 5) return nullptr;

    // The digits are made in a word, its first byte the first digit (the word is stored as it
    // is, so this needs a machine that stores the lowest byte first; elsewhere WriteShortNumber
    // writes every number).
    if constexpr (std::endian::native != std::endian::little) return nullptr;
    static constexpr auto kPairs = [] {
        std::array<std::uint16_t, 100> pairs{};
        for (int k = 0; k < 100; ++k)
            pairs[static_cast<std::size_t>(k)] =
                static_cast<std::uint16_t>(('0' + k / 10) | ('0' + k % 10) << 8);
        return pairs;
    }();
    const std::uint32_t low = digits % 10000;
    const std::uint64_t word = std::uint64_t{kPairs[digits / 10000]} |
                               std::uint64_t{kPairs[low / 100]} << 16 |
                               std::uint64_t{kPairs[low % 100]} << 32;
    // The significant digits: up to the last one that is not a zero (the first one is not).
    const int count = (std::bit_width(word ^ 0x303030303030u) + 7) / 8;
    // Before the point: the first e + 1 digits, or "0" for e < 0. After it: for e < 0, -e - 1
    // zeros and the digits, otherwise the digits left; the separator only if there are any.
    // Looked up for e from -4 to 5 rather than decided by a branch on the sign of e, which
    // changes from cell to cell.
    struct Layout {
        int before;          // characters before the point
        int zeros;           // zeros after it before the digits
        int used;            // digits before the point
        std::uint64_t keep;  // of the word before the point ...
        std::uint64_t zero;  // ... or a "0"
    };
    static constexpr auto kLayouts = [] {
        std::array<Layout, 10> layouts{};
        for (int k = -4; k <= 5; ++k)
            layouts[static_cast<std::size_t>(k + 4)] =
                k < 0 ? Layout{1, -k - 1, 0, 0, '0'}
                      : Layout{k + 1, 0, k + 1, ~std::uint64_t{0}, 0};
        return layouts;
    }();
    const Layout& layout = kLayouts[static_cast<std::size_t>(e + 4)];
    const int after = layout.zeros + count - layout.used;
    const std::uint64_t whole = (word & layout.keep) | layout.zero;
    const std::uint64_t rest = word >> (8 * layout.used);
    const int zeros = layout.zeros;
    char* p = out;
    std::memcpy(p, &whole, 8);
    p += layout.before;
    std::memcpy(p, separatorText, kSeparatorTextRoom);
    p += separatorLength;
    std::memcpy(p, "0000", 4);
    std::memcpy(p + zeros, &rest, 8);
    return after > 0 ? p + after : p - separatorLength;
}

bool ShortNumber(double value, char decimalSeparator, std::string& mantissa, int& exponent) {
    char text[kShortNumberMaxLength];
    bool scientific = false;
    const char* end = WriteShortNumber(text, value, decimalSeparator, scientific, exponent);
    mantissa.assign(text, static_cast<std::size_t>(end - text));
    return scientific;
}

}  // namespace ilp
