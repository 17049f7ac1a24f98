// Fuzzes the value-set text of Dalton and Llewellyn's method through the whole solve command:
// the fuzz input is the memo's text of a tiny problem, solved with a small pass limit.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "runner/solve_command.h"

namespace {

/// The name of the method that takes value sets.
const char* ValueSetMethodName() {
    for (const ilp::MethodInfo& m : ilp::AllMethods())
        if (m.usesValueSets) return m.name;
    std::abort();
}

class DiscardingHost final : public ilp::SolverHost {
public:
    std::string_view MethodText() override { return ValueSetMethodName(); }
    bool PrintAllIterations() override { return allIterations; }
    void ClearReport() override {}
    void AddLine(std::string_view line) override { bytes += line.size(); }
    void ShowUnsolvable() override {}
    bool allIterations = true;
    std::size_t bytes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the shape (1..3 variables, 1..3 constraints) and the report mode, so
    // that variable numbers of slack variables and out-of-range numbers are both reachable.
    const std::uint8_t shape = data[0];
    ilp::ProblemInput input;
    input.n = 1 + shape % 3;
    input.m0 = 1 + (shape / 3) % 3;
    for (int j = 0; j < input.n; ++j) input.objective.push_back(1 + j);
    for (int r = 0; r < input.m0; ++r) {
        std::vector<double> row{6.0 + 3 * r};
        for (int j = 0; j < input.n; ++j) row.push_back(1 + (r + j) % 3);
        input.constraints.push_back(row);
    }
    input.maximise = (shape & 0x40) == 0;
    input.valueSets.assign(reinterpret_cast<const char*>(data) + 1, size - 1);

    DiscardingHost host;
    host.allIterations = (shape & 0x80) != 0;
    ilp::SolveOptions options;
    options.maxPasses = 8;
    const ilp::SolveOutcome outcome = ilp::RunSolveCommand(input, host, options);
    if (outcome.status == ilp::SolveStatus::NotRun || outcome.status == ilp::SolveStatus::TooLarge)
        std::abort();  // a valid method and counts are always solved
    if (outcome.x.size() != static_cast<std::size_t>(input.n)) std::abort();
    return 0;
}
