// Fuzzes the independent optimum through GLPK: a tiny problem from the bytes, its numbers of every
// magnitude (from the smallest double to the largest, infinities and NaN among them), solved with
// the integrality of each method. A status always comes back and nothing ends the process; an
// optimum has a value per variable.
#include <cmath>
#include <cstdint>
#include <string>

#include "formats/glpk_formats.h"
#include "algorithm/methods.h"
#include "fuzz/fuzz_bytes.h"

namespace {

const double kNumbers[] = {0,      1,      -1,    3,     -2,       0.5,  1e-30, 1e30,
                           -1e-30, -1e30,  1e-29, 9e29,  1e-31,    1e31, 1e-100, -1e200,
                           1e308,  -1e308, 4.9e-324, 1e15, -1e-15, HUGE_VAL, 6};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const std::uint8_t shape = bytes.Next();
    ilp::ProblemInput in;
    in.n = 1 + shape % 3;
    in.m0 = 1 + (shape / 3) % 3;
    in.maximise = (shape & 0x80) == 0;
    for (int j = 0; j < in.n; ++j) in.objective.push_back(bytes.Number(kNumbers));
    for (int i = 0; i < in.m0; ++i) {
        std::vector<double> row;
        for (int j = 0; j <= in.n; ++j) row.push_back(bytes.Number(kNumbers));
        in.constraints.push_back(row);
    }
    for (int k = 0; k < in.n + in.m0; ++k) in.intMarks.push_back((bytes.Next() & 1) != 0);
    in.valueSets = "x1:0," + std::to_string(bytes.Next() % 7) + ".";
    const ilp::MethodInfo& method = ilp::AllMethods()[(shape / 9) % ilp::AllMethods().size()];
    ilp::SolveOutcome outcome;
    outcome.status = ilp::SolveStatus::Finished;
    outcome.value = bytes.Number(kNumbers);
    const ilp::IndependentResult r = ilp::SolveIndependently(in, method.method, {}, &outcome);
    if (r.status == ilp::IndependentStatus::Optimal)
        fuzz::Check(r.x.size() == static_cast<std::size_t>(in.n));
    fuzz::Check(std::string(ilp::IndependentStatusName(r.status)).size() > 0);
    fuzz::Check(!ilp::IndependentVerdictText(r, outcome, '.').empty());
    return 0;
}
