// A small linear-programming solver in rationals for the verdict check: max c·x over
// a_i·x <= b_i, x >= 0, by the simplex method on a dictionary with Bland's rule (which cannot
// cycle), every answer with the multipliers or the ray that prove it. Nothing it says is taken
// on trust: the verdict check verifies each proof on its own (VerifyFarkas, VerifyDualBound,
// VerifyRay), so a fault here can only make a check fail, never pass.
#pragma once

#include <cstddef>
#include <vector>

#include "algorithm/exact.h"

namespace ilp {

/// Rows of a·x <= b, each b then a1..an (missing entries 0).
using ExactRows = std::vector<std::vector<Rational>>;

struct ExactLpResult {
    enum class Status {
        Optimal,     ///< x is optimal; y proves it (y >= 0, yA >= c, y·b = value)
        Infeasible,  ///< no x >= 0 meets the rows; y proves it (y >= 0, yA >= 0, y·b < 0)
        Unbounded,   ///< x is feasible and `ray` raises c·x without end
        GaveUp,      ///< the pivot or number-length bound ended the solve
    };
    Status status = Status::GaveUp;
    std::vector<Rational> x;    ///< a feasible point (Optimal, Unbounded)
    Rational value;             ///< c·x (Optimal)
    std::vector<Rational> y;    ///< one multiplier per row (Optimal, Infeasible)
    std::vector<Rational> ray;  ///< d >= 0, A·d <= 0, c·d > 0 (Unbounded)
};

/// Solves max c·x over `rows` (n variables), x >= 0. `c` may be empty or shorter than n (missing
/// coefficients 0): then it only decides feasibility. Ends GaveUp after `pivotLimit` pivots, when
/// a number passes kMaxExactBits or when the pivots' work passes kMaxExactWorkBits (counted as an
/// exact solve counts it), so that a check never takes much longer than a solve.
ExactLpResult SolveExactLp(const ExactRows& rows, const std::vector<Rational>& c, std::size_t n,
                           std::size_t pivotLimit = 20000);

/// Entry k of row (b at 0, a_j at j), 0 when missing.
const Rational& RowEntry(const std::vector<Rational>& row, std::size_t k);

/// Farkas: y >= 0, y·A >= 0 componentwise and y·b < 0, so that no x >= 0 meets the rows. y has
/// one entry per row.
bool VerifyFarkas(const ExactRows& rows, std::size_t n, const std::vector<Rational>& y);

/// A bound: y >= 0, y·A >= c componentwise and y·b <= bound, so that c·x <= bound at every
/// x >= 0 that meets the rows.
bool VerifyDualBound(const ExactRows& rows, std::size_t n, const std::vector<Rational>& c,
                     const std::vector<Rational>& y, const Rational& bound);

/// A ray of `rows` along which c·x grows: d >= 0, A·d <= 0, c·d > 0.
bool VerifyRay(const ExactRows& rows, std::size_t n, const std::vector<Rational>& c,
               const std::vector<Rational>& d);

/// x >= 0 and every row holds at x.
bool PointMeetsRows(const ExactRows& rows, std::size_t n, const std::vector<Rational>& x);

}  // namespace ilp
