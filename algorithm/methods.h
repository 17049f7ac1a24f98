// The five methods: the one place that says what each of them is. The window, the command line,
// the problem files and the solver ask this table instead of comparing codes or names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "algorithm/solver_state.h"

namespace ilp {

/// How a method goes from the l-normal table to its answer.
enum class MethodLoop {
    DualSimplexWithCuts,  ///< the dual simplex method alternating with cuts
    AllIntegerCuts,       ///< all-integer cuts on a table kept integral, no dual simplex method
};

/// Which cut a method adds.
enum class CutKind { GomoryFirst, GomorySecond, AllInteger, Dantzig, DaltonLlewellyn };

/// What a method's answer must satisfy beyond b >= A.x, x >= 0.
enum class Integrality {
    AllVariables,  ///< every variable integral, the constraints' slack variables included
    Marked,        ///< the variables the user marked (x1..xn and the slacks) integral
    ValueSets,     ///< each restricted variable takes one of the values of its set
};

struct MethodInfo {
    Method method;
    std::int32_t code;    ///< its code in problem files and on the command line, 1..5
    const char* name;     ///< its name in the method choice, exactly
    const char* heading;  ///< the first line of its report
    const char* englishName;     ///< `name` in English, for display only: files keep the code
    const char* englishHeading;  ///< `heading` in English
    MethodLoop loop;
    CutKind cut;
    Integrality integrality;
    /// Its own pass limit, or 0 when the limit comes from the solve's options.
    int fixedPassLimit;
    bool usesMarks;      ///< the user marks integer variables (the problem file stores marks)
    bool usesValueSets;  ///< the user lists value sets (the problem file stores their text)
};

/// The five methods in the order of the method choice (and of their codes).
std::span<const MethodInfo> AllMethods();
/// The entry of `method`; Method::None has none (the result is then nullptr).
const MethodInfo* FindMethod(Method method);
/// The method of a problem file's or the command line's code, nullptr outside 1..5.
const MethodInfo* MethodByCode(std::int32_t code);


/// What an answer must satisfy of one variable beyond x >= 0.
enum class Demand : std::uint8_t {
    Free,      ///< any value
    Integer,   ///< an integer
    ValueSet,  ///< one of the admissible values of its set
};

/// The one rule of what must be integral. For `method`, the demand on each of x1..x(n+m0): the
/// variables, then the slacks s_i = b_i - a_i·x of the rows as entered. AllVariables demands
/// every one integral; Marked the ones marked in `marks` (missing marks are unmarked); ValueSets
/// restricts those whose set in `valueSets` (slot 0 the last slot in use) lists values.
/// The cuts' termination test, both answer checks, the explanations, the LP and MPS writer and
/// the independent optimum all ask this.
std::vector<Demand> DemandedIntegrality(const MethodInfo& method, std::int32_t n, std::int32_t m0,
                                        const std::vector<bool>& marks,
                                        const std::vector<ValueSet>& valueSets);

/// What the user stated of the same variables: the demands on x1..xn as above, and on a slack
/// only what the user said of it (a mark, or a value set). A method whose rule demands every
/// slack integral demands more than this wherever a row's slack is not integral of itself at
/// every point that meets the stated demands (see RowsDemandingMore).
std::vector<Demand> StatedIntegrality(const MethodInfo& method, std::int32_t n, std::int32_t m0,
                                      const std::vector<bool>& marks,
                                      const std::vector<ValueSet>& valueSets);

/// The rows (1-based) whose slack `demanded` asks to be integral while `stated` leaves it free
/// and the row does not make it integral of itself: its b or a coefficient of it is not an
/// integer, or it has a nonzero coefficient on a variable the stated demands leave non-integral.
/// `rows` are the rows as entered, each b then a_1..a_n (missing entries 0).
std::vector<std::int32_t> RowsDemandingMore(const std::vector<Demand>& demanded,
                                            const std::vector<Demand>& stated, std::int32_t n,
                                            const std::vector<std::vector<double>>& rows);

}  // namespace ilp
