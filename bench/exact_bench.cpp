// Exact mode against doubles (built, never run by the tests).
//
//   BM_WholeSolve/n/exact/all   one whole solve of a generated problem with n variables (the
//                               first algorithm, at most 60 cuts), exact (1) or in doubles (0),
//                               every iteration printed (1) or the brief report (0), to a host
//                               that discards lines. The ratio exact / doubles is the cost of
//                               fractions; an exact brief solve of a textbook problem (n <= 10)
//                               should stay under 10 ms.
//   BM_WorkBound/method         one exact solve of the generated 100 x 100 problem by method
//                               1..5 with the pass limit of 1000, brief: the solves that do not
//                               finish end at kMaxExactWorkBits (or kMaxExactTableBits), which
//                               should take a few seconds at most. The counters say how it ended
//                               (`unfinished` 1) after how many cuts and pivots.
//   BM_Cell/exact               one cell of a table: a reduced fraction's text against the double
//                               cell format; the fraction should cost at most 3 times as much.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/bench_support.h"
#include "algorithm/exact.h"
#include "algorithm/methods.h"
#include "texts/number_text.h"
#include "algorithm/problem.h"
#include "runner/solve_command.h"
#include "texts/exact_text.h"

namespace ilp {
namespace {

using bench::DiscardingHost;
using bench::GeneratedProblem;



void BM_WholeSolve(benchmark::State& state) {
    const ProblemInput p = GeneratedProblem(static_cast<std::int32_t>(state.range(0)));
    SolveOptions options;
    options.exact = state.range(1) != 0;
    options.maxPasses = 60;
    double bytes = 0;
    for (auto _ : state) {
        DiscardingHost host(state.range(2) != 0);
        const SolveOutcome out = RunSolveCommand(p, host, options);
        benchmark::DoNotOptimize(out.value);
        bytes += static_cast<double>(host.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WholeSolve)
    ->ArgsProduct({{10, 30, 100}, {0, 1}, {0, 1}})
    ->ArgNames({"n", "exact", "all"})
    ->Unit(benchmark::kMillisecond);

void BM_WorkBound(benchmark::State& state) {
    const ProblemInput p = GeneratedProblem(100);
    SolveOptions options;
    options.exact = true;
    options.method = MethodByCode(static_cast<int>(state.range(0)))->method;
    SolveOutcome out;
    for (auto _ : state) {
        DiscardingHost host(false);
        out = RunSolveCommand(p, host, options);
        benchmark::DoNotOptimize(out.value);
    }
    state.counters["unfinished"] = out.status == SolveStatus::Finished ? 0 : 1;
    state.counters["cuts"] = out.cuts;
    state.counters["pivots"] = out.pivots;
}
BENCHMARK(BM_WorkBound)->DenseRange(1, 5)->ArgName("method")->Iterations(1)->Unit(benchmark::kSecond);

void BM_Cell(benchmark::State& state) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> num(-999, 999), den(1, 97);
    std::vector<Rational> fractions;
    std::vector<double> doubles;
    for (int k = 0; k < 1000; ++k) {
        Rational r(num(rng), den(rng));
        r.canonicalize();
        fractions.push_back(r);
        doubles.push_back(r.get_d());
    }
    std::string line;
    for (auto _ : state) {
        line.clear();
        if (state.range(0) != 0)
            for (const Rational& r : fractions) line += RationalText(r);
        else
            for (double d : doubles) AppendCellNumber(line, d, '.');
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Cell)->Arg(0)->Arg(1)->ArgName("exact");

}  // namespace
}  // namespace ilp

BENCHMARK_MAIN();
