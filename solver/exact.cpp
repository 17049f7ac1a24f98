/*
 * Exact rational helpers for exact mode: floor and truncation of a fraction to an integer, reading
 * a decimal text as its exact fraction, and writing a fraction as text. StrToRational first runs
 * the double conversion, so both modes accept and reject the same texts.
 */
#include "solver/exact.h"

#include "solver/number_text.h"

namespace ilp {

// Rounds toward minus infinity: −7/2 gives −4 and 7/2 gives 3.
Rational Floor(const Rational& v) {
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return Rational(q);
}

// Rounds toward zero: −7/2 gives −3, unlike Floor.
Rational Trunc(const Rational& v) {
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return Rational(q);
}

// StrToFloat throws on texts outside its grammar, so the scan below runs only on accepted texts;
// the digits on both sides of the separator form one mantissa: "1.5" gives 15·10^−1, reduced to
// 3/2.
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
    // Integers print without a denominator: 3/1 as "3".
    if (r.get_den() == 1) return r.get_num().get_str();
    return r.get_num().get_str() + "/" + r.get_den().get_str();
}

}  // namespace ilp
