// Variants of a cutting-plane exercise, made from a seed. A random problem is kept only when its
// exact solve by the chosen method finishes with a number of cuts in the range asked for and no
// denominator in its trace (every table and every cut) above the bound, its linear relaxation's
// optimum is fractional (there is something to cut), its integer optimum is unique, GLPK's
// branch and bound agrees with it, and it differs from every variant kept before.
//
// The random numbers: std::mt19937_64 (its output is fixed by the standard) and a uniform draw of
// our own (rejection of the top of the range), never the library's distributions, whose output
// differs between library versions: the same seed gives the same variants everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "algorithm/exact.h"
#include "algorithm/methods.h"
#include "problem_file/problem_file.h"

namespace ilp {

struct GenerateRequest {
    int variables = 2;
    int constraints = 3;
    int method = 1;  ///< 1..4 (value sets are not made up)
    int minCuts = 1;
    int maxCuts = 3;
    long maxDenominator = 12;  ///< the largest denominator allowed anywhere in the exact trace
    int maxCoefficient = 9;    ///< the largest absolute value of c, A and b's step
    bool mixedSenses = false;  ///< also >= rows (at least one row stays <=)
    int count = 10;
    std::uint64_t seed = 1;
    double timeLimit = 60;    ///< seconds for the whole request
    long maxTries = 1000000;  ///< problems drawn at most
};

/// One variant kept.
struct Variant {
    StoredProblem problem;
    Rational optimum;
    std::vector<Rational> x;
    int cuts = 0;
};

struct GenerateResult {
    std::vector<Variant> variants;
    long tries = 0;
    double seconds = 0;
    /// Whether `count` variants were kept; otherwise the time or try limit ended the search.
    bool Met(const GenerateRequest& request) const {
        return static_cast<int>(variants.size()) >= request.count;
    }
};

/// A uniform integer in [low, high] from `engine`, the same on every platform.
std::int64_t UniformInteger(std::mt19937_64& engine, std::int64_t low, std::int64_t high);

/// Why a drawn problem was not kept (for tests and for the progress line's curious reader).
enum class Rejection {
    None,
    NotFinished,  ///< the exact solve ended without an answer, or its check failed
    CutsOutOfRange,
    DenominatorTooLarge,
    IntegralRelaxation,
    NotUnique,
    GlpkDisagrees,
    Repeated,
};

/// Checks one problem against the request's demands (everything except "differs from the
/// others"); on success fills `variant`.
Rejection CheckVariant(const StoredProblem& problem, const GenerateRequest& request,
                       Variant& variant);

/// Draws problems until `request.count` are kept or a limit is reached. `progress`, when given,
/// is told the tries and the variants kept now and then (at most a few times a second) and once
/// at the end.
GenerateResult GenerateVariants(const GenerateRequest& request,
                                const std::function<void(long tries, int kept)>& progress = {});

/// Every integer point of the box the problem's rows bound (rows a·x <= b with a >= 0), at most
/// `limit` of them; nothing when the box is unbounded or larger. Each point is checked against
/// every row; returns the optimal points (all of them, to see whether there is one).
std::optional<std::vector<std::vector<long>>> EnumerateOptima(const StoredProblem& problem,
                                                              long limit);

}  // namespace ilp
