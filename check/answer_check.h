// The answer check: a finished solve's answer measured against the problem as the user entered
// it, not against the table that produced it. A table that rounding has pulled away from the
// problem still looks solved to itself; the entered rows cannot be fooled that way.
#pragma once

#include <string>

#include "algorithm/problem.h"
#include "texts/language.h"
#include "algorithm/solver_state.h"

namespace ilp {

/// What the answer check found of an answer.
struct AnswerCheck {
    bool feasible = false;      ///< x >= 0 and b >= A·x for every constraint as entered
    bool integral = false;      ///< the integrality the method demands
    bool valueMatches = false;  ///< the reported value equals c·x
    bool optimal = false;       ///< the last objective row proves the last relaxation optimal
    /// Empty when every test passed; else the first failure, in the check's language, one short
    /// sentence that names the row or the variable, e.g. "ограничение 2 нарушено: ...".
    std::string failure;

    bool Passed() const { return feasible && integral && valueMatches && optimal; }
};

/// Relative tolerance of the answer check. Every comparison is scaled by the magnitudes of the
/// numbers it adds up, never by an absolute amount, so that a problem with coefficients of 1e-12
/// is judged as strictly as one with coefficients of 1.
///
/// Why 1e-9: one double operation carries a relative error of at most 1.1e-16. A solve's pivots
/// and cuts accumulate far more than one operation's worth, and a value the method's near-integer
/// test accepted may lie up to kTolerance (1e-9) from its integer; 1e-9 leaves room for some 10^7
/// rounding errors of the largest term. A wrong answer breaks a row by a whole coefficient times
/// a whole unit, which is a relative error of order 1 of that row, far above 1e-9.
inline constexpr double kCheckRelative = 1e-9;


/// Checks the answer of `outcome` (a Finished solve: value, x, objectiveRow, valueSets) to
/// `input` solved by `method`. Variables 1..n are x1..xn, variables n+1..n+m0 the slacks
/// s_i = b_i - a_i·x of the constraints as entered.
///
/// - integral: what DemandedIntegrality (methods.h) says of `method`: Gomory's first and third
///   algorithms and Dantzig's demand every x_j and every s_i integral; the second demands the
///   variables marked in input.intMarks; Dalton and Llewellyn's demands every restricted variable
///   (outcome.valueSets[k-1] for variable k, a set whose slot 0 is not 1) to equal one of its
///   admissible values, slots 1..slot 0. Method::None fails.
///   An x_j that passes stands for its integer (or admissible value) in what follows: the
///   answer is that point, and the slacks are those of that point.
/// - feasible: x_j >= 0 and s_i >= 0 at that point, each within kCheckRelative of its own rows'
///   magnitudes (a row with b = 0 counts its continuous variables' terms at least at the
///   answer's largest |x_j|: it has no scale of its own where it is tight).
/// - valueMatches: outcome.value equals c·x at that point, within kCheckRelative of |value| +
///   Σ|c_j|·max(1, |x_j|).
/// - optimal: outcome.objectiveRow has n entries, none below -kTolerance.
///
/// Reads only the numbers, not outcome.status. Never throws; a non-finite number anywhere (in
/// the answer or in the entered problem) fails every test.
/// The failure is written in `language`.
AnswerCheck CheckAnswer(const ProblemInput& input, Method method, const SolveOutcome& outcome,
                        Language language = Language::Russian);

}  // namespace ilp

namespace ilp {

/// The answer of an exact solve with the problem it answers, all in rationals.
struct ExactAnswer {
    std::vector<Rational> objective;                 ///< c1..cn as entered
    std::vector<std::vector<Rational>> constraints;  ///< rows b, a1..an as entered
    std::vector<Rational> x;                         ///< x1..xn
    Rational value;                                  ///< the reported value
    std::vector<Rational> objectiveRow;              ///< row 0 of the last table, columns 1..n
};

/// The check of a finished answer in the number type of its solve: exactly (CheckExactAnswer,
/// the entered numbers read again from their texts) when `outcome` carries exact numbers, else
/// CheckAnswer. The one check every front end shows.
AnswerCheck CheckOutcome(const ProblemInput& input, Method method, const SolveOutcome& outcome,
                         Language language = Language::Russian);

/// The check's verdict for the user, one line in `language`: "Проверка ответа: …" or
/// "Проверка ответа не пройдена: <the failure>".
std::string AnswerCheckText(const AnswerCheck& check, Language language = Language::Russian);

/// The same tests as CheckAnswer, exactly: no tolerance anywhere (b - a.x >= 0, integral means an
/// integer, the value equals c.x, every row-0 entry >= 0).
AnswerCheck CheckExactAnswer(const ExactAnswer& answer, Method method,
                             const std::vector<bool>& intMarks,
                             const std::vector<ValueSet>& valueSets,
                             Language language = Language::Russian);

}  // namespace ilp
