// The report's cell number is its hot path: a table of 100 × 100 entries is some 10,000 cells, and
// a solve with every iteration printed writes hundreds of tables. Both benchmarks format the same
// 20,000 values, once with AppendCellNumber and once with the C library's "%.4E"; the ratio of the
// two times is the figure to watch (target: at most 1.5).

#include "texts/number_text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// A table's worth of varied entries: simple fractions, integers, negatives, zeros, and large and
// small magnitudes.
const std::vector<double>& TableValues()
{
    static const std::vector<double> values = [] {
        std::vector<double> v;
        std::mt19937_64 random(2024);
        std::uniform_int_distribution<int> small(-50, 50);
        std::uniform_int_distribution<int> kind(0, 5);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        std::uniform_int_distribution<int> exponent(-300, 300);
        for (int i = 0; i < 20000; ++i) {
            switch (kind(random)) {
            case 0: v.push_back(small(random)); break;                                       // integers
            case 1: v.push_back(small(random) / static_cast<double>(small(random) | 1)); break;  // fractions
            case 2: v.push_back(i % 2 ? 0.0 : -0.0); break;                                  // zeros
            case 3: v.push_back(unit(random) * 1e6); break;
            case 4: v.push_back(unit(random) * std::pow(10.0, exponent(random))); break;     // any magnitude
            default: v.push_back(-small(random) * 0.25); break;                              // quarters
            }
        }
        return v;
    }();
    return values;
}

double FormatWithCellNumber(std::string& out)
{
    out.clear();
    for (double x : TableValues()) {
        ilp::AppendCellNumber(out, x, ',');
        out += '|';
    }
    return static_cast<double>(out.size());
}

double FormatWithSnprintf(std::string& out)
{
    out.clear();
    char buffer[32];
    for (double x : TableValues()) {
        const int n = std::snprintf(buffer, sizeof buffer, "%.4E", x);
        out.append(buffer, static_cast<std::size_t>(n));
        out += '|';
    }
    return static_cast<double>(out.size());
}

void BM_CellNumber(benchmark::State& state)
{
    std::string out;
    out.reserve(20000 * 16);
    for (auto _ : state) benchmark::DoNotOptimize(FormatWithCellNumber(out));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(TableValues().size()));
}
BENCHMARK(BM_CellNumber)->Unit(benchmark::kMicrosecond);

void BM_Snprintf(benchmark::State& state)
{
    std::string out;
    out.reserve(20000 * 16);
    for (auto _ : state) benchmark::DoNotOptimize(FormatWithSnprintf(out));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(TableValues().size()));
}
BENCHMARK(BM_Snprintf)->Unit(benchmark::kMicrosecond);

// Both in one benchmark, alternating, so that the ratio is read from the same moments of the run:
// the counter "ratio" is the time of AppendCellNumber divided by the time of snprintf.
void BM_CellNumberVsSnprintf(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    std::string out;
    out.reserve(20000 * 16);
    Clock::duration ours{};
    Clock::duration theirs{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(FormatWithCellNumber(out));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(FormatWithSnprintf(out));
        const auto t2 = Clock::now();
        ours += t1 - t0;
        theirs += t2 - t1;
    }
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() /
                              std::chrono::duration<double>(theirs).count();
}
BENCHMARK(BM_CellNumberVsSnprintf)->Unit(benchmark::kMicrosecond);

void BM_FloatToStr(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t size = 0;
        for (double x : TableValues()) size += ilp::FloatToStr(x, ',').size();
        benchmark::DoNotOptimize(size);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(TableValues().size()));
}
BENCHMARK(BM_FloatToStr)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
