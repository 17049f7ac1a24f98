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
//   BM_ExactRatio/class         exact / doubles per problem, the median over a class: the
//                               samples (class 0, tests/*.tsk, each by its own method) and
//                               generated packing problems of 2, 10, 30 and 100 variables
//                               (classes 1..4, three each, the first algorithm), each solved as
//                               `solve FILE --brief [--exact]` solves it (RunSolve, the answer
//                               check included), the two number types interleaved over `rounds`
//                               rounds, the median time of each taken per problem. Counters:
//                               `median` (the class's median ratio), `min`, `max`, and the
//                               medians of the exact and double solves in ms.
//   BM_Cell/exact               one cell of a table: a reduced fraction's text against the double
//                               cell format; the fraction should cost at most 3 times as much.
//   BM_CancelInsideAPivot/after the cancel flag's answer inside a long exact pivot, as a part of
//                               the longest pivot before it (`part`, well under 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "algorithm/exact.h"
#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "bench/bench_support.h"
#include "problem_file/problem_file.h"
#include "runner/solve_command.h"
#include "runner/solve_runner.h"
#include "texts/exact_text.h"
#include "texts/number_text.h"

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
BENCHMARK(BM_WorkBound)
    ->DenseRange(1, 5)
    ->ArgName("method")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// One problem of BM_ExactRatio: what `solve FILE --brief` would solve.
struct RatioProblem {
    ProblemInput input;
    Method method = Method::None;
};

std::vector<RatioProblem> RatioClass(std::int64_t cls) {
    std::vector<RatioProblem> problems;
    if (cls == 0) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(ILP_SOURCE_DIR "/tests"))
            if (entry.path().extension() == ".tsk") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            ReadOptions read;
            read.keepSenses = true;
            const ReadResult r = ReadProblemFile(file.string(), read);
            if (!r.problem) continue;
            const MethodInfo* method = MethodByCode(r.problem->methodCode);
            if (method == nullptr) continue;
            problems.push_back({ToProblemInput(*r.problem, r.problem->minimise), method->method});
        }
        return problems;
    }
    const std::int32_t sizes[] = {2, 10, 30, 100};
    const std::int32_t n = sizes[cls - 1];
    for (std::int32_t k = 0; k < 3; ++k) {
        problems.push_back(
            {GeneratedProblem(n, static_cast<unsigned>(1000 * n + k)), Method::Gomory1});
    }
    return problems;
}

double SolveSeconds(const RatioProblem& problem, bool exact) {
    SolveRequest request;
    request.problem = problem.input;
    request.method = problem.method;
    request.options.method = problem.method;
    request.options.exact = exact;
    DiscardingHost host(false);
    const auto start = std::chrono::steady_clock::now();
    const SolveResult result = RunSolve(request, host);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(result.outcome.value);
    return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t h = v.size() / 2;
    return v.size() % 2 != 0 ? v[h] : (v[h - 1] + v[h]) / 2;
}

void BM_ExactRatio(benchmark::State& state) {
    const std::vector<RatioProblem> problems = RatioClass(state.range(0));
    const auto rounds = static_cast<std::size_t>(state.range(1));
    std::vector<std::vector<double>> exact(problems.size()), doubles(problems.size());
    for (auto _ : state) {
        for (std::size_t r = 0; r < rounds; ++r)
            for (std::size_t k = 0; k < problems.size(); ++k) {
                // The order alternates, so that neither number type always runs first.
                const bool exactFirst = (r + k) % 2 == 0;
                const double first = SolveSeconds(problems[k], exactFirst);
                const double second = SolveSeconds(problems[k], !exactFirst);
                exact[k].push_back(exactFirst ? first : second);
                doubles[k].push_back(exactFirst ? second : first);
            }
    }
    std::vector<double> ratios, exactMedians, doubleMedians;
    for (std::size_t k = 0; k < problems.size(); ++k) {
        exactMedians.push_back(Median(exact[k]));
        doubleMedians.push_back(Median(doubles[k]));
        ratios.push_back(exactMedians.back() / doubleMedians.back());
    }
    state.counters["median"] = Median(ratios);
    state.counters["min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["exact_ms"] = Median(exactMedians) * 1000;
    state.counters["double_ms"] = Median(doubleMedians) * 1000;
}
BENCHMARK(BM_ExactRatio)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {7}})
    ->ArgNames({"class", "rounds"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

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

// Counts the pivots of a solve on another thread and keeps the time of the last one.
class PivotClock final : public SolveObserver {
public:
    void OnPivot(const PivotStep&) override {
        const auto now = std::chrono::steady_clock::now();
        if (pivots.load() > 0) longest = std::max(longest.load(), (now - last).count());
        last = now;
        ++pivots;
    }
    std::atomic<int> pivots{0};
    std::atomic<std::chrono::steady_clock::rep> longest{0};
    std::chrono::steady_clock::time_point last;
};

// How soon the cancel flag stops an exact solve in the middle of a long pivot: the solve of the
// generated 100 x 100 problem runs on a thread; once `after` pivots were made the flag is set,
// and the time until the solve returns is measured against the longest pivot before it. Counter
// `part` is that ratio: well under 1 when the pivot asks the flag row by row (a flag asked only
// between pivots answers after half a pivot on average).
void BM_CancelInsideAPivot(benchmark::State& state) {
    const ProblemInput p = GeneratedProblem(100);
    double part = 0;
    for (auto _ : state) {
        std::atomic<bool> flag{false};
        SolveOptions options;
        options.exact = true;
        options.cancel = &flag;
        PivotClock clock;
        DiscardingHost host(false);
        std::atomic<bool> done{false};
        std::thread solve([&] {
            RunSolveCommand(p, host, options, &clock);
            done.store(true);
        });
        while (!done.load() && clock.pivots.load() < state.range(0)) std::this_thread::yield();
        const auto set = std::chrono::steady_clock::now();
        flag.store(true);
        solve.join();
        const auto stopped = std::chrono::steady_clock::now() - set;
        part =
            static_cast<double>(stopped.count()) /
            static_cast<double>(std::max<std::chrono::steady_clock::rep>(clock.longest.load(), 1));
    }
    state.counters["part"] = part;
}
BENCHMARK(BM_CancelInsideAPivot)
    ->Arg(150)
    ->ArgName("after")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ilp

BENCHMARK_MAIN();
