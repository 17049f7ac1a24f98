// The five methods: the one place that says what each of them is. The window, the command line,
// the problem files and the solver ask this table instead of comparing codes or names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "solver/language.h"
#include "solver/solver_state.h"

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
/// Its name and its report's first line in `language`.
const char* MethodName(const MethodInfo& method, Language language);
const char* MethodHeading(const MethodInfo& method, Language language);

/// The method whose name is exactly `text`, nullptr for any other text.
const MethodInfo* MethodByName(std::string_view text);

}  // namespace ilp
