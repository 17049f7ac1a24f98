// Whether a problem says which of its variables are integer in the way its method reads it, and
// the marks a command line gives ("--integer x1,x3").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"

namespace ilp {

/// Whether `method` reads integrality from the user (marks or value sets) and `problem` gives
/// it none: no variable or slack marked for Gomory's second algorithm, no value set that lists a
/// value for Dalton and Llewellyn's. Such a solve answers the linear problem. False for the
/// methods that make every variable integer themselves.
bool IntegralityMissing(const MethodInfo& method, const ProblemInput& problem);

/// Reads a list of variables "x1,x3" or "a, chairs" (the names of `names`, or xj with
/// 1 <= j <= n; commas or blanks between them) into 0-based indices, in the order given, each
/// once. Returns the first word that names no variable in `bad` and nothing else.
std::optional<std::vector<int>> ParseVariableList(std::string_view text, int n,
                                                  const std::vector<std::string>& names,
                                                  std::string* bad);

/// Marks exactly the variables `integer` (0-based) among x1..xn of `problem` for the methods
/// that read marks; the slacks' marks stay as they were.
void MarkIntegerVariables(ProblemInput& problem, const std::vector<int>& integer);

}  // namespace ilp
