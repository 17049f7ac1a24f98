/*
 * Decides whether a problem gives the integrality its method reads, and turns a typed list of
 * variables into 0-based indices and integer marks. IntegralityMissing inspects the marks for
 * methods that read marks, and the value sets through DemandedIntegrality for methods that read
 * value sets. ParseVariableList produces the indices that MarkIntegerVariables writes into the
 * marks, whose first n entries are variables and the rest slacks.
 */
#include "teach/integrality.h"

#include <algorithm>
#include <charconv>

#include "algorithm/value_sets.h"

namespace ilp {

bool IntegralityMissing(const MethodInfo& method, const ProblemInput& problem) {
    const auto count = static_cast<std::size_t>(std::max(0, problem.n + problem.m0));
    if (method.integrality == Integrality::Marked) {
        // A marks list shorter than n + m0 is read only as far as it goes, so an empty list counts
        // as missing.
        const std::size_t k = std::min(count, problem.intMarks.size());
        return std::none_of(problem.intMarks.begin(),
                            problem.intMarks.begin() + static_cast<long>(k),
                            [](bool b) { return b; });
    }
    if (method.integrality == Integrality::ValueSets) {
        // Each of the n + m0 sets starts as a default with element 0 set to 1 before ReadValueSets
        // fills those the problem gives.
        ValueSet empty{};
        empty[0] = 1;
        std::vector<ValueSet> sets(count, empty);
        ReadValueSets(sets, problem.valueSets);
        const std::vector<Demand> demands =
            DemandedIntegrality(method, problem.n, problem.m0, {}, sets);
        return std::all_of(demands.begin(), demands.end(),
                           [](Demand d) { return d == Demand::Free; });
    }
    return false;
}

std::optional<std::vector<int>> ParseVariableList(std::string_view text, int n,
                                                  const std::vector<std::string>& names,
                                                  std::string* bad) {
    std::vector<int> list;
    std::size_t i = 0;
    while (i < text.size()) {
        // Commas, blanks and tabs separate words, and runs of them are skipped.
        if (text[i] == ',' || text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ',' && text[end] != ' ' && text[end] != '\t')
            ++end;
        const std::string_view word = text.substr(i, end - i);
        i = end;
        int index = -1;
        // A given name wins over the xj form, so a variable named "x2" maps to its own position.
        const auto named = std::find(names.begin(), names.end(), word);
        if (!word.empty() && named != names.end()) {
            index = static_cast<int>(named - names.begin());
        } else if (word.size() >= 2 && word[0] == 'x') {
            int j = 0;
            const auto r = std::from_chars(word.data() + 1, word.data() + word.size(), j);
            // The xj form needs only digits after x, 1 <= j <= n and no leading zero: "x3" gives
            // 2, while "x03", "x0" and "x3a" fail.
            if (r.ec == std::errc() && r.ptr == word.data() + word.size() && j >= 1 && j <= n &&
                word[1] != '0')
                index = j - 1;
        }
        if (index < 0 || index >= n) {
            if (bad != nullptr) *bad = std::string(word);
            return std::nullopt;
        }
        // Repeats are dropped and order is kept: "x2,x1,x2" gives {1, 0}.
        if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
    }
    // Text with no words yields nothing with bad cleared, which tells it apart from an unknown
    // word.
    if (list.empty()) {
        if (bad != nullptr) bad->clear();
        return std::nullopt;
    }
    return list;
}

void MarkIntegerVariables(ProblemInput& problem, const std::vector<int>& integer) {
    const auto count = static_cast<std::size_t>(std::max(0, problem.n + problem.m0));
    // The marks list only grows, and new entries are false.
    if (problem.intMarks.size() < count) problem.intMarks.resize(count, false);
    for (int j = 0; j < problem.n; ++j) problem.intMarks[static_cast<std::size_t>(j)] = false;
    // Each index is used directly as a position, so it must lie in [0, n) to mark a variable
    // rather than a slack.
    for (int j : integer) problem.intMarks[static_cast<std::size_t>(j)] = true;
}

}  // namespace ilp
