// From the problem as the user writes it — rows a·x <= b, a·x >= b or a·x = b, numbers such as
// 3.5 — to the one form the methods solve: b >= a·x, x >= 0. The solve runner converts every
// problem before solving it; the window may ask for the same form to show it.
//
// A problem whose rows are all <= is in the methods' form already: it is solved exactly as
// entered, its report byte for byte what it always was (fractional data included: the report
// then explains why the method's integral slacks fail; RowsSolvedWithIntegralSlacks names such
// rows for a warning), unless ProblemInput::scaleRows asks for its fractional rows to be scaled
// as below. A problem with a >= or = row is one given in its textbook form, and is converted as a
// whole. Each entered row i becomes:
//   a·x <= b  ->  row i:  b >= a·x
//   a·x >= b  ->  row i:  -b >= -a·x
//   a·x = b   ->  row i:  b >= a·x, and a row appended after all entered rows: -b >= -a·x
// so entered row i is always row i of the methods' form and its slack is still x(n+i). An = row
// is two rows rather than one row with a slack fixed at 0: the methods' tables know no bounds on a
// variable (a fixed slack would need one), the all-integer method and the value-set method reason
// over every slack column as an ordinary variable >= 0, and two rows are sound for all of them.
// Where the method demands a row's slack integral while the user stated nothing of it (Gomory's
// first and third algorithms), the row's variables are all demanded integral and its data are
// fractional, the row is multiplied by the least common multiple of its denominators, exactly
// from the entered texts: 3.5 >= x1 + x2 -> 7 >= 2x1 + 2x2. Then an integer x gives an integer
// slack, and the method solves the problem stated rather than a stronger one. No variable is
// added: the answer is in x1..xn as entered.
//
// Integrality marks of x1..x(n+m) (Gomory's second algorithm) keep their places; the slack of an
// appended row gets the mark of the row it came from. A negated row's slack a·x - b is integral
// exactly when b - a·x is, so a mark keeps its meaning. (The slack of an = row is 0 at every
// point that meets it; marking it is allowed and changes nothing.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "algorithm/problem.h"
#include "algorithm/solver_state.h"
#include "texts/language.h"

namespace ilp {

/// The methods' form of a problem, and how it was reached.
struct MethodForm {
    ProblemInput problem;  ///< rows b >= a·x only (no senses); the entered one if unchanged
    ProblemConversion conversion;  ///< the problem as entered and each row that changed
    /// Whether the problem was converted (it has a >= or = row).
    bool Changed() const { return !conversion.rows.empty(); }
};

/// Whether a row of `entered` is >= or = (rather than <=, the methods' own form).
bool HasSenses(const ProblemInput& entered);

/// Converts `entered` for `method` (Method::None: senses only, no scaling) as described above.
/// Missing rows and entries count as 0; a missing sense is <=. An unchanged problem is returned
/// as it is (and no copy in `conversion.entered`), so that its solve and report are exactly those
/// of today's form.
MethodForm ToMethodForm(const ProblemInput& entered, Method method);

/// Whether ToMethodForm would change anything (without copying the problem).
bool NeedsMethodForm(const ProblemInput& entered, Method method);

/// The rows (1-based) that `method` solves with an integral slack nobody stated although their
/// data are fractional, because the problem is solved as entered: a problem of <= rows without
/// ProblemInput::scaleRows (a .tsk file's, or the window's with the switch off), all of whose
/// variables the method demands integral. The solve then answers a stronger problem than the one
/// with integral variables; scaleRows makes it that one. Empty where nothing is solved so, and
/// for counts the solve refuses (CheckProblemSize).
std::vector<std::int32_t> RowsSolvedWithIntegralSlacks(const ProblemInput& entered, Method method);
/// The warning for those rows, naming them and the switch (--scale-rows), in `language`.
std::string IntegralSlackWarning(const std::vector<std::int32_t>& rows,
                                 Language language = Language::Russian);

/// What is wrong with the entered rows before any solving, in `language`: `errors` stop the
/// solve (no point at all can meet the row, so solving would only end in "no solution"),
/// `warnings` do not (the row is harmless to the answer but most likely a slip).
///   errors:   a >= row whose coefficients are all <= 0 with b > 0, an = row whose coefficients
///             all have one sign and b the other (no x >= 0 meets either); an = row whose
///             variables must all be integer while the gcd of its coefficients does not divide b
///             (2x1 + 2x2 = 3); a row without coefficients that 0 does not meet (0 >= 3); in a
///             problem that is scaled (senses, or scaleRows), a fractional row the method wants
///             multiplied into integers whose common denominator is too large for it.
///   warnings: a row without coefficients that 0 meets (it constrains nothing); a row that repeats
///             an earlier one (same coefficients, sense and b).
/// A <= row is left to the method even when no x >= 0 meets it: the method's own verdict on it is
/// what its report teaches (the samples show one).
struct RowFindings {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};
RowFindings CheckEnteredRows(const ProblemInput& entered, Method method,
                             Language language = Language::Russian);

}  // namespace ilp
