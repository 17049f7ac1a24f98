/*
 * Converts number texts to exact rationals and back again. StrToRational takes a short path for
 * short whole numbers; otherwise it checks the text with StrToFloat, then reads a decimal, or a
 * fraction a/b, through DecimalValue. ReadTypedNumber trims a typed text and normalises its minus
 * sign and separator before that. NearestDouble rounds a rational to a double in one step.
 * EnteredRational reads one entry of a problem from its text where it can, and ExactSizeFault and
 * ReadExactEntries walk every entry of a ProblemInput in the same order.
 */
#include "texts/exact_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The digits are read in one go (GMP's conversion, not a digit at a time), so a long text costs
// no quadratic time.
Rational DecimalValue(std::string_view text, char separator) {
    // Only leading spaces are skipped; the grammar check has already run.
    std::size_t p = 0;
    while (p < text.size() && text[p] == ' ') ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    std::string digits;
    long exponent = 0;
    // Digits on both sides of the separator go into one string, and each fraction digit lowers the
    // exponent: "2,5e-3" gives digits "25" with exponent -1, then -4.
    for (; p < text.size() && IsDigit(text[p]); ++p) digits += text[p];
    if (p < text.size() && text[p] == separator) {
        for (++p; p < text.size() && IsDigit(text[p]); ++p) {
            digits += text[p];
            --exponent;
        }
    }
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-'))
            negativeExponent = text[p++] == '-';
        long e = 0;
        // The grammar keeps the exponent below 500.
        for (; p < text.size() && IsDigit(text[p]); ++p) e = e * 10 + (text[p] - '0');
        exponent += negativeExponent ? -e : e;
    }
    mpz_class mantissa = 0;
    // With no digits at all the mantissa stays 0.
    if (!digits.empty()) mantissa.set_str(digits, 10);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10,
                  static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    // A negative exponent divides by the power of ten and a positive one multiplies; canonicalize
    // reduces the result, so 25/10000 becomes 1/400.
    Rational value = exponent < 0 ? Rational(mantissa, power) : Rational(mantissa * power);
    value.canonicalize();
    // The sign is applied last, so "-0" yields 0.
    return negative ? Rational(-value) : value;
}

Rational StrToRational(std::string_view text, char separator) {
    bool negative = false;
    std::int64_t whole = 0;
    // A text that ShortWholeNumber accepts is returned at once, without GMP parsing.
    if (ShortWholeNumber(text, negative, whole))
        return Rational(static_cast<long>(negative ? -whole : whole));
    // The same acceptance as the double conversion: its grammar, its range, its error.
    StrToFloat(text, separator);
    const std::size_t bar = text.find('/');
    if (bar == std::string_view::npos) return DecimalValue(text, separator);
    // A fraction: its denominator is not zero, or StrToFloat would have refused it.
    return Rational(DecimalValue(text.substr(0, bar), separator) /
                    DecimalValue(text.substr(bar + 1), separator));
}

std::optional<Rational> ReadTypedNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string plain(text);
    static constexpr std::string_view kMinus = "\xE2\x88\x92";
    // Every U+2212 minus in the text, not only the first, is replaced by '-'.
    for (std::size_t k; (k = plain.find(kMinus)) != std::string::npos;)
        plain.replace(k, kMinus.size(), "-");
    try {
        // A comma anywhere in the text makes ',' the separator; otherwise '.' is used.
        return StrToRational(plain, plain.find(',') != std::string::npos ? ',' : '.');
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

double NearestDouble(const Rational& v) {
    const int sign = sgn(v);
    if (sign == 0) return 0.0;
    const mpz_class p = abs(v.get_num());
    const mpz_class& q = v.get_den();
    // The power of two of the value's leading bit: 2^e <= p/q < 2^(e+1).
    long e = static_cast<long>(mpz_sizeinbase(p.get_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(q.get_mpz_t(), 2));
    {
        mpz_class lhs = p, rhs = q;
        if (e >= 0)
            rhs <<= static_cast<mp_bitcnt_t>(e);
        else
            lhs <<= static_cast<mp_bitcnt_t>(-e);
        if (lhs < rhs) --e;
    }
    constexpr long kMantissaBits = std::numeric_limits<double>::digits;           // 53
    constexpr long kLeastExponent = std::numeric_limits<double>::min_exponent;    // -1021
    constexpr long kLargestExponent = std::numeric_limits<double>::max_exponent;  // 1024
    // e >= 1024 means the value is at least 2^1024, beyond the largest finite double.
    if (e >= kLargestExponent) return sign * std::numeric_limits<double>::infinity();
    // The weight of the last bit kept: 53 bits from the leading one, or the subnormals' fixed
    // 2^-1074 below the normal range.
    const long last = std::max(e - (kMantissaBits - 1), kLeastExponent - kMantissaBits);
    // kept = floor(p/q / 2^last), remainder for the rounding.
    mpz_class numerator = p, denominator = q;
    if (last >= 0)
        denominator <<= static_cast<mp_bitcnt_t>(last);
    else
        numerator <<= static_cast<mp_bitcnt_t>(-last);
    mpz_class kept, remainder;
    mpz_fdiv_qr(kept.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    // Round to nearest, ties to even.
    remainder <<= 1;
    const int half = cmp(remainder, denominator);
    if (half > 0 || (half == 0 && mpz_odd_p(kept.get_mpz_t()))) ++kept;
    // At most 2^53: exact as a double, and ldexp is exact (or overflows to infinity).
    const double magnitude = std::ldexp(kept.get_d(), static_cast<int>(last));
    return sign < 0 ? -magnitude : magnitude;
}

std::string RationalText(const Rational& v) {
    Rational r = v;
    r.canonicalize();  // arithmetic keeps fractions reduced; a value built by hand may not be
    if (r.get_den() == 1) return r.get_num().get_str();
    return r.get_num().get_str() + "/" + r.get_den().get_str();
}

Rational EnteredRational(const std::vector<double>& values, const std::vector<std::string>* texts,
                         std::size_t k, char separator) {
    // A non-empty text is preferred to the double; a text that throws falls through to the double.
    if (texts != nullptr && k < texts->size() && !(*texts)[k].empty()) {
        try {
            return StrToRational((*texts)[k], separator);
        } catch (const EConvertError&) {
            // A file token of the stream form outside the cell grammar: its double's value.
        }
    }
    // The double's own value, made exact; an index past the end gives 0.
    return Rational(k < values.size() ? values[k] : 0.0);
}

std::string ExactSizeFault(const ProblemInput& input, Language language) {
    // A negative n counts as no variables.
    const std::size_t n = static_cast<std::size_t>(std::max(input.n, 0));
    for (std::size_t j = 0; j < n; ++j)
        if (!FitsExactBits(
                EnteredRational(input.objective, &input.objectiveTexts, j, input.textSeparator)))
            return Message(Msg::ExactNumberTooLong, language,
                           {Message(Msg::FileWhatObjective, language, {std::to_string(j + 1)}),
                            std::to_string(kMaxExactBits)});
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(input.m0, 0)); ++i) {
        // A row missing from constraints reads as an empty row, and missing texts as nullptr, so
        // each of its entries is 0.
        static const std::vector<double> kNone;
        const std::vector<double>& row =
            i < input.constraints.size() ? input.constraints[i] : kNone;
        const std::vector<std::string>* texts =
            i < input.constraintTexts.size() ? &input.constraintTexts[i] : nullptr;
        // q = 0 is the right-hand side, and q = 1..n the coefficients.
        for (std::size_t q = 0; q <= n; ++q) {
            if (FitsExactBits(EnteredRational(row, texts, q, input.textSeparator))) continue;
            const std::string place =
                q == 0 ? Message(Msg::FileWhatRightHandSide, language, {std::to_string(i + 1)})
                       : Message(Msg::FileWhatCoefficient, language,
                                 {std::to_string(i + 1), std::to_string(q)});
            return Message(Msg::ExactNumberTooLong, language,
                           {place, std::to_string(kMaxExactBits)});
        }
    }
    // An empty string means every number fits.
    return {};
}

ExactEntries ReadExactEntries(const ProblemInput& input) {
    ExactEntries entries;
    // The entries are read in the same order as ExactSizeFault checks them, objective first, then
    // each row with b first.
    const std::size_t n = static_cast<std::size_t>(std::max(input.n, 0));
    for (std::size_t j = 0; j < n; ++j)
        entries.objective.push_back(
            EnteredRational(input.objective, &input.objectiveTexts, j, input.textSeparator));
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(input.m0, 0)); ++i) {
        static const std::vector<double> kNone;
        const std::vector<double>& row =
            i < input.constraints.size() ? input.constraints[i] : kNone;
        const std::vector<std::string>* texts =
            i < input.constraintTexts.size() ? &input.constraintTexts[i] : nullptr;
        std::vector<Rational> entered;
        entered.reserve(n + 1);
        for (std::size_t q = 0; q <= n; ++q)
            entered.push_back(EnteredRational(row, texts, q, input.textSeparator));
        entries.rows.push_back(std::move(entered));
    }
    return entries;
}

}  // namespace ilp
