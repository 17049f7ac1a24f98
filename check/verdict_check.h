// The verdict check: an "unsolvable" verdict measured against the problem as entered, in
// rationals, the way the answer check measures an answer. The solve keeps the row that showed the
// verdict (UnsolvableEvidence); the check turns it into a certificate and verifies it exactly.
//
// No point (NoFeasiblePoint, NoPointAfterCuts, CutWithoutPivotColumn). The rows are the entered
// rows (read again from their texts), the rows the solve added (value bounds and the bounding
// row x1 + ... + xn <= M) and the cuts in the original variables, each read as a·x <= b. The
// certificate is a Farkas combination: multipliers y >= 0 over the rows with y·A >= 0 and y·b < 0;
// at any x >= 0 meeting the rows, 0 <= (y·A)·x <= y·b < 0, so there is none. The multipliers are
// the verdict row's own entries on the slack columns (1 for the row's own slack); where those do
// not verify (a double-mode solve's rounded row) the check recomputes them with an exact simplex
// solve of the same rows (check/exact_lp.h) and verifies that.
//
// That proves "no point meets the rows"; it says "no point the method admits" only when every
// row with a positive multiplier is valid: no point the method admits (x >= 0, the entered rows,
// the integrality or value sets the method demands of x1..xn and of the entered rows' slacks)
// violates it. Variables in no entered row and no value bound are taken at 0 throughout: 0 is
// admissible for every variable, so setting them to 0 keeps an admitted point admitted.
//   - entered rows are valid;
//   - a value bound x_k <= v is valid when v is the largest value of x_k's set;
//   - the bounding row is valid when the exact maximum of the sum over the entered rows and value
//     bounds is at most M (verified by its dual multipliers);
//   - a cut is valid when, on a problem whose admitted points can be listed (every variable in a
//     row integral or restricted to a value set, each bounded by an exactly verified maximum, at
//     most kMaxEnumeratedPoints of them), no admitted point violates it. Otherwise, for an exact
//     solve, by its derivation: the method's formula applied to a row of the table, which holds
//     exactly at every point of the rows, so the cut holds at every admitted point (the cut check
//     then says so). A double-mode cut that cannot be listed stays unchecked: its rounding is not
//     covered by its derivation, and the verdict is then not confirmed here (the solve runner
//     solves the problem again exactly).
//
// Sum unbounded (the method could not form its bounding row). The certificate is a point of the
// entered rows and value bounds and a ray d >= 0 of them (A·d <= 0) along which the sum grows.
// It proves that the method cannot proceed, not that there is no integer point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "algorithm/problem.h"
#include "check/exact_lp.h"
#include "texts/language.h"

namespace ilp {

/// The most admitted points the cut check lists.
inline constexpr std::uint64_t kMaxEnumeratedPoints = 100000;

/// Where a row of the certificate comes from.
enum class CertificateRowKind : std::uint8_t { Entered, ValueBound, Bounding, Cut, Other };

struct CertificateTerm {
    CertificateRowKind kind = CertificateRowKind::Entered;
    /// Entered: the row (1-based); ValueBound: the variable; Cut: the cut's number (1-based, in
    /// the order made); Bounding, Other: the added row (1-based).
    std::int32_t index = 0;
    Rational multiplier;
    std::vector<Rational> row;  ///< b, a1..an
};

/// How the validity of the cuts in the certificate was shown.
enum class CutProof : std::uint8_t {
    NoneUsed,    ///< no cut has a positive multiplier
    Enumerated,  ///< every admitted point was tried
    Derived,     ///< an exact solve's cuts, valid by their derivation
    Unchecked,   ///< neither could be done
    Invalid,     ///< an admitted point violates a cut
};

struct VerdictCheck {
    bool confirmed = false;
    bool sumUnbounded = false;         ///< the proof is a point and a ray (else a combination)
    bool fromVerdictRow = false;       ///< the multipliers are the verdict row's own
    std::vector<CertificateTerm> terms;  ///< the rows with a positive multiplier
    Rational combined;                 ///< y·b of the combination (negative)
    CutProof cuts = CutProof::NoneUsed;
    std::uint64_t pointsTried = 0;     ///< Enumerated: the admitted points tried
    std::vector<Rational> point, ray;  ///< sumUnbounded
    /// When not confirmed: why, in the check's language.
    std::string failure;
    /// Set by the solve runner: the verdict was confirmed by an exact solve of the problem (the
    /// double-mode solve's own evidence did not verify).
    bool byExactSolve = false;
    /// Set by the solve runner: an exact solve found this optimum (a reduced fraction).
    std::optional<std::string> exactOptimum;
};

/// Checks the Unsolvable verdict of `outcome` (its evidence) for `input` solved by `method`.
/// Never throws; without evidence the verdict is not confirmed.
VerdictCheck CheckVerdict(const ProblemInput& input, Method method, const SolveOutcome& outcome,
                          Language language = Language::Russian);

/// Verifies a certificate of infeasibility given as `multipliers` over `rows` and decides the
/// validity of the rows used, as CheckVerdict does; for tests of forged certificates. The rows are
/// the entered rows (read from `input`) followed by `extra` (each with its kind and index).
VerdictCheck CheckCertificate(const ProblemInput& input, Method method,
                              const std::vector<ValueSet>& valueSets,
                              const std::vector<CertificateTerm>& extra,
                              const std::vector<Rational>& multipliers, bool exactCuts,
                              Language language = Language::Russian);

/// The check's line for the user in `language`: "Проверка вывода «неразрешима»: подтверждён …" or
/// "Проверка вывода «неразрешима» не пройдена: …".
std::string VerdictCheckText(const VerdictCheck& check, Language language = Language::Russian);

}  // namespace ilp
