// A problem for tests, its numbers given as texts the way a problem file gives them: the doubles
// are read from the texts, and exact mode reads the texts themselves ("1.5" is 3/2).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "algorithm/problem.h"

namespace ilp::testing {

inline ProblemInput TextProblem(std::vector<std::string> objective,
                                std::vector<std::vector<std::string>> rows, bool maximise = true) {
    ProblemInput p;
    p.n = static_cast<std::int32_t>(objective.size());
    p.m0 = static_cast<std::int32_t>(rows.size());
    for (const auto& t : objective) p.objective.push_back(std::stod(t));
    p.objectiveTexts = std::move(objective);
    for (const auto& row : rows) {
        std::vector<double> values;
        for (const auto& t : row) values.push_back(std::stod(t));
        p.constraints.push_back(std::move(values));
    }
    p.constraintTexts = std::move(rows);
    p.maximise = maximise;
    return p;
}

}  // namespace ilp::testing
