// What the benchmarks share: a host that discards the report, counting its bytes, and the
// generated problems they solve.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "report/solver_host.h"

namespace ilp::bench {

class DiscardingHost : public SolverHost {
public:
    explicit DiscardingHost(bool all = true) : all_(all) {}
    std::string_view MethodText() override { return AllMethods()[0].name; }
    bool PrintAllIterations() override { return all_; }
    void ClearReport() override {}
    void AddLine(std::string_view line) override { bytes += line.size() + 1; }
    void ShowUnsolvable() override {}
    std::size_t bytes = 0;

private:
    bool all_;
};

// max c.x subject to n packing rows b >= a.x with small integer data, drawn from `seed` (n when
// none is given).
inline ProblemInput GeneratedProblem(std::int32_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coef(1, 9);
    ProblemInput p;
    p.n = n;
    p.m0 = n;
    for (std::int32_t j = 0; j < n; ++j) p.objective.push_back(coef(rng));
    for (std::int32_t i = 0; i < n; ++i) {
        std::vector<double> row{static_cast<double>(5 * n + coef(rng) * n)};
        for (std::int32_t j = 0; j < n; ++j) row.push_back(coef(rng));
        p.constraints.push_back(std::move(row));
    }
    return p;
}

inline ProblemInput GeneratedProblem(std::int32_t n) { return GeneratedProblem(n, static_cast<unsigned>(n)); }

}  // namespace ilp::bench
