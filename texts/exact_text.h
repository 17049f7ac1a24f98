// Exact numbers and their texts: a number text read exactly, a fraction written, and the numbers
// of a problem as entered read again from their texts for exact mode.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithm/exact.h"
#include "algorithm/problem.h"
#include "texts/language.h"

namespace ilp {

/// The exact value of a number text of the cell grammar (StrToFloat's, with `separator`): "0.1"
/// is 1/10, "2,5e-3" with ',' is 1/400, "2/9" is 2/9 and "1,5/4" is 3/8. The text must be one
/// StrToFloat accepts (the same grammar and range, so the exponent stays below 500 and the value
/// within a double's range); anything else throws the same EConvertError.
Rational StrToRational(std::string_view text, char separator);

/// The exact value of a decimal text of the cell grammar without a fraction bar (blanks, sign,
/// digits, `separator` and digits, an exponent below 500), whatever its size; the text has been
/// checked against the grammar.
Rational DecimalValue(std::string_view text, char separator);

/// A number a person types, exactly: the cell grammar of StrToRational ("12", "-2.5e3", "1.5E-1",
/// "-7/3", "1,5/4"), its decimal separator "," where the text has a comma and "." otherwise,
/// blanks (spaces, tabs, line ends) around it ignored and "−" (U+2212) read as "-". Nothing for
/// a text that is no such number. Every place that reads a typed number (cells, problem files,
/// formulas, practice answers in the window, on the command line and in answer files) reads it
/// to this value.
std::optional<Rational> ReadTypedNumber(std::string_view text);

/// The double nearest to `v` (ties to the even last bit), subnormal numbers included; beyond the
/// largest double, an infinity of v's sign. GMP's own conversion truncates; this one rounds once.
double NearestDouble(const Rational& v);

/// A reduced fraction as the report writes it: "7/2", "-1/3", "0", "5".
std::string RationalText(const Rational& v);

/// Entry k of `values` exactly: the value of its text in `texts` (read with `separator`) where
/// there is one the cell grammar reads, else the double's own value; a missing entry is 0.
Rational EnteredRational(const std::vector<double>& values, const std::vector<std::string>* texts,
                         std::size_t k, char separator);

/// The numbers of `input` as entered, exactly (EnteredRational of each), for an exact solve.
ExactEntries ReadExactEntries(const ProblemInput& input);

/// Why `input` cannot be solved exactly because of its size: the first number as entered (the
/// objective, then row by row, the right-hand side first) whose numerator or denominator passes
/// kMaxExactBits, named as the file reader names it; empty when every number fits. Checked before
/// anything is solved or reported, so that such a number costs its reading and no more.
std::string ExactSizeFault(const ProblemInput& input, Language language);

}  // namespace ilp
