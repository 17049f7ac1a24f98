#include "texts/exact_text.h"

#include <algorithm>

#include "texts/number_text.h"

namespace ilp {

Rational StrToRational(std::string_view text, char separator) {
    // The same acceptance as the double conversion: its grammar, its range, its error.
    StrToFloat(text, separator);
    std::size_t p = 0;
    while (p < text.size() && text[p] == ' ') ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    mpz_class mantissa = 0;
    long exponent = 0;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p)
        mantissa = mantissa * 10 + (text[p] - '0');
    if (p < text.size() && text[p] == separator) {
        for (++p; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
            mantissa = mantissa * 10 + (text[p] - '0');
            --exponent;
        }
    }
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) negativeExponent = text[p++] == '-';
        long e = 0;
        // The grammar keeps the exponent below 500.
        for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) e = e * 10 + (text[p] - '0');
        exponent += negativeExponent ? -e : e;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    Rational value = exponent < 0 ? Rational(mantissa, power) : Rational(mantissa * power);
    value.canonicalize();
    return negative ? Rational(-value) : value;
}

std::string RationalText(const Rational& v) {
    Rational r = v;
    r.canonicalize();  // arithmetic keeps fractions reduced; a value built by hand may not be
    if (r.get_den() == 1) return r.get_num().get_str();
    return r.get_num().get_str() + "/" + r.get_den().get_str();
}

Rational EnteredRational(const std::vector<double>& values, const std::vector<std::string>* texts,
                         std::size_t k, char separator) {
    if (texts != nullptr && k < texts->size() && !(*texts)[k].empty()) {
        try {
            return StrToRational((*texts)[k], separator);
        } catch (const EConvertError&) {
            // A file token of the stream form outside the cell grammar: its double's value.
        }
    }
    return Rational(k < values.size() ? values[k] : 0.0);
}

ExactEntries ReadExactEntries(const ProblemInput& input) {
    ExactEntries entries;
    const std::size_t n = static_cast<std::size_t>(std::max(input.n, 0));
    for (std::size_t j = 0; j < n; ++j)
        entries.objective.push_back(
            EnteredRational(input.objective, &input.objectiveTexts, j, input.textSeparator));
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(input.m0, 0)); ++i) {
        static const std::vector<double> kNone;
        const std::vector<double>& row = i < input.constraints.size() ? input.constraints[i] : kNone;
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
