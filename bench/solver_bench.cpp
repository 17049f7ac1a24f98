// Benchmarks of the solver (built, never run by the tests).
//
//   BM_Pivot vs BM_BareLoop  one Jordan step on a 203 x 101 table against a loop doing one
//                            multiply, one divide and one subtract per entry of the same table;
//                            Pivot should cost at most 1.5 times the bare loop. Pivot tells its
//                            step to the text report of a solve without iterations, so this also
//                            measures what an observer that ignores a step costs.
//   BM_Solve/n               whole solves of generated problems with n variables, every
//                            iteration printed to a host that discards lines: time per pivot
//                            (counter "s_per_pivot") and report bytes per second.
//   BM_SolveMemory/n         peak bytes allocated during a solve against the bytes of its table
//                            and of its report: the report is streamed, never held.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "bench/bench_support.h"
#include "algorithm/assembly.h"
#include "algorithm/methods.h"
#include "report/report.h"
#include "algorithm/simplex.h"
#include "algorithm/solve.h"

// --- allocation counting ------------------------------------------------------------------------
namespace {
std::atomic<std::size_t> gCurrent{0};
std::atomic<std::size_t> gPeak{0};

void* CountedAlloc(std::size_t size) {
    void* p = std::malloc(size + sizeof(std::max_align_t));
    if (p == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    const std::size_t now = gCurrent.fetch_add(size) + size;
    std::size_t peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {}
    return static_cast<char*>(p) + sizeof(std::max_align_t);
}

void CountedFree(void* p) noexcept {
    if (p == nullptr) return;
    char* base = static_cast<char*>(p) - sizeof(std::max_align_t);
    gCurrent.fetch_sub(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace ilp {
namespace {

using bench::DiscardingHost;
using bench::GeneratedProblem;


SolverState RandomTable(std::int32_t rows, std::int32_t n) {
    SolverState s;
    s.NVar = n;
    s.NLim = rows - n - 1;
    s.NLim0 = s.NLim;
    s.NRow = rows;
    s.Table = SimplexTable(static_cast<std::size_t>(rows) + 2, static_cast<std::size_t>(n) + 1);
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> d(0.5, 2.0);
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j <= n; ++j) s.Table[i][j] = d(rng);
    s.ColVar.resize(static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j <= n; ++j) s.ColVar[j - 1] = j;
    return s;
}

// 203 rows of 101 entries: 100 variables and 102 constraint rows.
constexpr std::int32_t kRows = 203, kVars = 100;

void BM_Pivot(benchmark::State& state) {
    SolverState s = RandomTable(kRows, kVars);
    DiscardingHost host(false);
    TextReport report(host, '.');  // the report of a solve without iterations: no line per pivot
    // Pivoting again and again on the same entry keeps the values bounded: after the first
    // step the pivot row is a unit row and the element is -1; the arithmetic per entry stays
    // one product, one quotient and one difference.
    for (auto _ : state) {
        Pivot(s, report, 150, 37, PivotKind::DualSimplex);
        benchmark::DoNotOptimize(s.Table[0]);
        benchmark::ClobberMemory();
    }
    state.counters["entries"] = kRows * (kVars + 1);
}
BENCHMARK(BM_Pivot);

void BM_BareLoop(benchmark::State& state) {
    SolverState s = RandomTable(kRows, kVars);
    std::vector<double> p(s.Table[150], s.Table[150] + kVars + 1);
    std::vector<double> f(kRows, 1e-9);
    // The divisor comes from the table at run time, as Pivot's does: a constant such as -1
    // would let the compiler replace the division by a negation.
    double a = s.Table[150][37];
    benchmark::DoNotOptimize(a);
    for (auto _ : state) {
        for (std::int32_t i = 0; i < kRows; ++i) {
            double* x = s.Table[i];
            const double fi = f[i];
            for (std::int32_t j = 0; j <= kVars; ++j) x[j] = x[j] - (p[j] * fi) / a;
        }
        benchmark::DoNotOptimize(s.Table[0]);
        benchmark::ClobberMemory();
    }
    state.counters["entries"] = kRows * (kVars + 1);
}
BENCHMARK(BM_BareLoop);


// One whole Gomory 1 solve (at most 60 cuts) with every iteration printed.
SolverState SolveOnce(const ProblemInput& p, DiscardingHost& host) {
    SolverState s;
    s.SolveMethod = Method::Gomory1;
    s.MaxPasses = 60;
    AssembleProblem(s, p);
    TextReport report(host, '.');
    Solve(s, report);
    return s;
}

void BM_Solve(benchmark::State& state) {
    const ProblemInput p = GeneratedProblem(static_cast<std::int32_t>(state.range(0)));
    double pivots = 0, bytes = 0;
    for (auto _ : state) {
        DiscardingHost host;
        SolverState s = SolveOnce(p, host);
        pivots += s.PivotsMade;
        bytes += static_cast<double>(host.bytes);
    }
    state.counters["s_per_pivot"] = benchmark::Counter(pivots, benchmark::Counter::kIsRate |
                                                                   benchmark::Counter::kInvert);
    state.counters["pivots_per_solve"] = pivots / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_Solve)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SolveMemory(benchmark::State& state) {
    const ProblemInput p = GeneratedProblem(static_cast<std::int32_t>(state.range(0)));
    std::size_t peak = 0, table = 0, report = 0;
    for (auto _ : state) {
        DiscardingHost host;
        const std::size_t before = gCurrent.load();
        gPeak.store(before);
        SolverState s = SolveOnce(p, host);
        peak = gPeak.load() - before;
        table = s.Table.Bytes();
        report = host.bytes;
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["table_bytes"] = static_cast<double>(table);
    state.counters["report_bytes"] = static_cast<double>(report);
    state.counters["peak_per_table"] = static_cast<double>(peak) / static_cast<double>(table);
}
BENCHMARK(BM_SolveMemory)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ilp

BENCHMARK_MAIN();
