// Throughput of the text report: tables written by TextReport through the command line's host to
// /dev/null (an ostream on a C stdio FILE, as std::cout is while it is synchronised with stdio),
// against the writer the report had before its cells were written in place and before the host
// gathered its lines (kept below as a faithful copy: its row formatting, its cell number through
// the 18-digit string, and its host's `stream << line << '\n'` per line).
//
//   BM_Report/zero90, BM_Report/dense     the report as it is: MB/s of report text
//   BM_Before/zero90, BM_Before/dense     the copy of the earlier writer: MB/s
//   BM_Ratio/zero90, BM_Ratio/dense       both alternating in one benchmark; the counter "speedup"
//                                         is the earlier writer's time over today's (the aim: at
//                                         least 2 on the table of 90 % zeros, 1.5 on the dense one)
//
// The tables have 200 rows and 101 columns, as a 100 x 100 problem's after its cuts; the numbers
// are small fractions of mixed sizes, as a solve's are.
//
// The three writers on the same solve: a Gomory 1 solve of a generated problem (bench_support.h)
// with every iteration, its steps recorded once and told again to each writer, all three writing
// through an ostream on C stdio to /dev/null, as the command line writes to std::cout (the text
// report through the command line's host).
//
//   BM_Writer/<writer>/<n>/<exact>   one whole report per iteration; MB/s of the writer's output
//   BM_Writers/<n>/<exact>           the three alternating in one benchmark: the counters
//                                    "html_per_text" and "latex_per_text" are each document's
//                                    processor time over the text report's (the aim: at most 1.5)
#include <benchmark/benchmark.h>

#include <ext/stdio_sync_filebuf.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "algorithm/steps.h"
#include "bench/bench_support.h"
#include "cli/stream_host.h"
#include "report/html_report.h"
#include "report/latex_report.h"
#include "report/report.h"
#include "runner/solve_command.h"
#include "texts/number_text.h"

namespace {

constexpr std::int32_t kRows = 200;
constexpr std::int32_t kColumns = 100;

struct Table {
    ilp::SimplexTable cells{kRows, kColumns + 1};
    std::vector<std::int32_t> colVar;
    ilp::TableView View() const { return {&cells, kRows, kColumns, colVar, nullptr}; }
};

// `zeroShare` of the cells 0, the others k/d with |k| < 60 and d < 13, now and then times 1e3 or 1e-3.
const Table& MakeTable(double zeroShare) {
    static Table tables[2];
    Table& t = tables[zeroShare > 0 ? 0 : 1];
    if (!t.colVar.empty()) return t;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<int> k(-59, 59), d(1, 12), scale(0, 9);
    for (std::int32_t j = 1; j <= kColumns; ++j) t.colVar.push_back(j + kRows);
    for (std::int32_t i = 0; i < kRows; ++i)
        for (std::int32_t j = 0; j <= kColumns; ++j) {
            double v = 0;
            if (share(rng) >= zeroShare) {
                int numerator = k(rng);
                if (numerator == 0) numerator = 1;
                v = static_cast<double>(numerator) / d(rng);
                const int s = scale(rng);
                if (s == 0) v *= 1e3;
                if (s == 1) v *= 1e-3;
            }
            t.cells[static_cast<std::size_t>(i)][j] = v;
        }
    return t;
}

// An ostream on /dev/null through C stdio, as std::cout is.
struct NullStream {
    std::FILE* file = std::fopen("/dev/null", "w");
    __gnu_cxx::stdio_sync_filebuf<char> buffer{file};
    std::ostream stream{&buffer};
    ~NullStream() { std::fclose(file); }
};

// ---- the earlier writer, copied as it was ----------------------------------------------------
namespace before {

struct Digits {
    std::array<char, 24> digit{};
    int count = 0;
    int exponent = 0;
};

Digits EighteenDigits(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17);
    Digits d;
    d.count = 18;
    d.digit[0] = buffer[0];
    std::memcpy(&d.digit[1], buffer + 2, 17);
    const char* p = buffer + 21;
    int exponent = 0;
    for (; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = buffer[20] == '-' ? -exponent : exponent;
    return d;
}

void CutHalfUp(Digits& d, int keep) {
    const bool up = d.digit[keep] >= '5';
    d.count = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digit[i] == '9') {
        d.digit[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.digit[i];
    } else {
        d.digit[0] = '1';
        ++d.exponent;
    }
}

void AppendCellNumber(std::string& out, double value, char decimalSeparator) {
    if (!std::isfinite(value)) {
        const std::size_t start = out.size();
        if (std::isnan(value)) out += "NAN";
        else out += value < 0 ? "-INF" : "INF";
        const std::size_t width = std::isnan(value) || value < 0 ? 12 : 11;
        out.append(width - (out.size() - start), ' ');
        return;
    }
    if (value == 0.0) {
        char text[] = "0.0000E+000";
        text[1] = decimalSeparator;
        out.append(text, 11);
        return;
    }
    Digits d = EighteenDigits(value);
    CutHalfUp(d, 5);
    char text[16];
    char* p = text;
    if (value < 0) *p++ = '-';
    *p++ = d.digit[0];
    *p++ = decimalSeparator;
    std::memcpy(p, &d.digit[1], 4);
    p += 4;
    *p++ = 'E';
    int exponent = d.exponent;
    if (exponent < 0) {
        *p++ = '-';
        exponent = -exponent;
    } else {
        *p++ = '+';
    }
    *p++ = static_cast<char>('0' + exponent / 100);
    *p++ = static_cast<char>('0' + exponent / 10 % 10);
    *p++ = static_cast<char>('0' + exponent % 10);
    out.append(text, static_cast<std::size_t>(p - text));
}

void AppendSeparator(std::string& line, std::int32_t n) {
    line.clear();
    line += " -----|";
    for (std::int32_t j = 0; j <= n; ++j) line += "--------------|";
}

void AppendRowLine(std::string& line, std::int32_t label, const double* row, std::int32_t n,
                   char separator) {
    line.clear();
    line += " x";
    ilp::AppendLabelNumber(line, label);
    line += " |";
    for (std::int32_t j = 0; j <= n; ++j) {
        line += row[j] >= 0 ? "  " : " ";
        AppendCellNumber(line, row[j], separator);
        line += " |";
    }
}

// The command line's host: one stream insertion for the line and one for its line feed.
struct Host {
    std::ostream& out;
    void AddLine(std::string_view line) { out << line << '\n'; }
};

struct Report {
    Host& host;
    char separator;
    std::string line;
    std::string separatorLine;

    void WriteTable(const ilp::TableView& table) {
        const std::int32_t n = table.n;
        line.clear();
        line += "      |       1   ";
        for (std::int32_t j = 1; j <= n; ++j) {
            line += "   |      -x";
            ilp::AppendLabelNumber(line, table.colVar[static_cast<std::size_t>(j - 1)]);
        }
        line += "   |";
        host.AddLine(line);
        AppendSeparator(separatorLine, n);
        host.AddLine(separatorLine);
        for (std::int32_t i = 0; i < table.rows; ++i) {
            AppendRowLine(line, i, table.Row(i), n, separator);
            host.AddLine(line);
            host.AddLine(separatorLine);
        }
    }
};

}  // namespace before

// Bytes of one table's text.
std::int64_t TableBytes(const Table& t) {
    return static_cast<std::int64_t>(2 * (t.View().rows + 1)) * (7 + 15 * (kColumns + 1) + 1);
}

double ZeroShare(const benchmark::State& state) { return state.range(0) == 90 ? 0.9 : 0.0; }

void BM_Report(benchmark::State& state) {
    const Table& t = MakeTable(ZeroShare(state));
    NullStream null;
    ilp::cli::StreamHost host("", true, &null.stream, null.stream, ilp::Language::Russian);
    ilp::TextReport report(host, '.');
    for (auto _ : state) report.WriteTable(t.View());
    host.Flush();
    state.SetBytesProcessed(state.iterations() * TableBytes(t));
}
BENCHMARK(BM_Report)->ArgName("zero%")->Arg(90)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Before(benchmark::State& state) {
    const Table& t = MakeTable(ZeroShare(state));
    NullStream null;
    before::Host host{null.stream};
    before::Report report{host, '.', {}, {}};
    for (auto _ : state) report.WriteTable(t.View());
    state.SetBytesProcessed(state.iterations() * TableBytes(t));
}
BENCHMARK(BM_Before)->ArgName("zero%")->Arg(90)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Ratio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Table& t = MakeTable(ZeroShare(state));
    NullStream null;
    ilp::cli::StreamHost host("", true, &null.stream, null.stream, ilp::Language::Russian);
    ilp::TextReport report(host, '.');
    before::Host oldHost{null.stream};
    before::Report oldReport{oldHost, '.', {}, {}};
    Clock::duration now{};
    Clock::duration earlier{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        report.WriteTable(t.View());
        host.Flush();
        const auto t1 = Clock::now();
        oldReport.WriteTable(t.View());
        const auto t2 = Clock::now();
        now += t1 - t0;
        earlier += t2 - t1;
    }
    const double bytes = static_cast<double>(state.iterations() * TableBytes(t));
    state.counters["MB/s"] = bytes / 1e6 / std::chrono::duration<double>(now).count();
    state.counters["MB/s before"] = bytes / 1e6 / std::chrono::duration<double>(earlier).count();
    state.counters["speedup"] =
        std::chrono::duration<double>(earlier).count() / std::chrono::duration<double>(now).count();
}
BENCHMARK(BM_Ratio)->ArgName("zero%")->Arg(90)->Arg(0)->Unit(benchmark::kMicrosecond);

// ---- the three writers on one recorded solve ----------------------------------------------------

// Every step of a solve, with copies of what its views point at, to be told again to any observer.
class Recording final : public ilp::SolveObserver {
public:
    void Replay(ilp::SolveObserver& observer) const {
        for (const auto& step : steps_) step(observer);
    }

    void OnOpening(const ilp::OpeningStep& step) override {
        ilp::OpeningStep copy = step;
        if (step.problem != nullptr) copy.problem = &problems_.emplace_back(*step.problem);
        if (step.conversion != nullptr) copy.conversion = &conversions_.emplace_back(*step.conversion);
        steps_.push_back([copy](ilp::SolveObserver& o) { o.OnOpening(copy); });
    }
    void OnInitialTable(const ilp::TableView& table) override {
        const ilp::TableView view = Keep(table);
        steps_.push_back([view](ilp::SolveObserver& o) { o.OnInitialTable(view); });
    }
    void OnBoundingRow(const ilp::BoundingRowStep& step) override {
        ilp::BoundingRowStep copy = step;
        copy.table = Keep(step.table);
        if (step.exactSum != nullptr) copy.exactSum = &rationals_.emplace_back(*step.exactSum);
        steps_.push_back([copy](ilp::SolveObserver& o) { o.OnBoundingRow(copy); });
    }
    void OnPivot(const ilp::PivotStep& step) override {
        ilp::PivotStep copy = step;
        copy.table = Keep(step.table);
        steps_.push_back([copy](ilp::SolveObserver& o) { o.OnPivot(copy); });
    }
    void OnLNormalTable(const ilp::TableView& table) override {
        const ilp::TableView view = Keep(table);
        steps_.push_back([view](ilp::SolveObserver& o) { o.OnLNormalTable(view); });
    }
    void OnDualSimplexEnd(const ilp::DualSimplexEndStep& step) override {
        ilp::DualSimplexEndStep copy = step;
        copy.table = Keep(step.table);
        steps_.push_back([copy](ilp::SolveObserver& o) { o.OnDualSimplexEnd(copy); });
    }
    void OnPassStarted(int pass) override {
        steps_.push_back([pass](ilp::SolveObserver& o) { o.OnPassStarted(pass); });
    }
    void OnCut(const ilp::CutStep& step) override {
        ilp::CutStep copy = step;
        copy.table = Keep(step.table);
        const std::size_t columns = static_cast<std::size_t>(step.table.n) + 1;
        copy.cut = rows_.emplace_back(step.cut, step.cut + columns).data();
        if (step.exactCut != nullptr)
            copy.exactCut = exactRows_.emplace_back(step.exactCut, step.exactCut + columns).data();
        if (step.original != nullptr) copy.original = &originals_.emplace_back(*step.original);
        steps_.push_back([copy](ilp::SolveObserver& o) { o.OnCut(copy); });
    }
    void OnCutRowDropped(const ilp::TableView& table) override {
        const ilp::TableView view = Keep(table);
        steps_.push_back([view](ilp::SolveObserver& o) { o.OnCutRowDropped(view); });
    }
    void OnPassEnd(int pass) override {
        steps_.push_back([pass](ilp::SolveObserver& o) { o.OnPassEnd(pass); });
    }
    void OnUnsolvable(const ilp::UnsolvableStep& step) override {
        steps_.push_back([step](ilp::SolveObserver& o) { o.OnUnsolvable(step); });
    }
    void OnStopped(const ilp::StoppedStep& step) override {
        steps_.push_back([step](ilp::SolveObserver& o) { o.OnStopped(step); });
    }
    void OnClosing(const ilp::ClosingStep& step) override {
        ilp::ClosingStep copy = step;
        copy.table = Keep(step.table);
        copy.x = rows_.emplace_back(step.x.begin(), step.x.end());
        if (step.exactValue != nullptr) copy.exactValue = &rationals_.emplace_back(*step.exactValue);
        steps_.push_back([copy](ilp::SolveObserver& o) { o.OnClosing(copy); });
    }

private:
    struct KeptTable {
        ilp::SimplexTable cells;
        std::optional<ilp::ExactTable> exact;
        std::vector<std::int32_t> colVar;
    };

    ilp::TableView Keep(const ilp::TableView& table) {
        KeptTable& kept = tables_.emplace_back();
        if (table.table != nullptr || table.lazy != nullptr) kept.cells = table.Doubles();
        if (table.exact != nullptr) kept.exact = *table.exact;
        kept.colVar.assign(table.colVar.begin(), table.colVar.end());
        return {&kept.cells, table.rows, table.n, kept.colVar, kept.exact ? &*kept.exact : nullptr};
    }

    std::vector<std::function<void(ilp::SolveObserver&)>> steps_;
    // Deques: what the recorded steps point at stays where it is as more is kept.
    std::deque<KeptTable> tables_;
    std::deque<ilp::ProblemInput> problems_;
    std::deque<ilp::ProblemConversion> conversions_;
    std::deque<ilp::Rational> rationals_;
    std::deque<std::vector<double>> rows_;
    std::deque<std::vector<ilp::Rational>> exactRows_;
    std::deque<ilp::CutInOriginalVariables> originals_;
};

// The solve of the generated n x n problem by Gomory's first algorithm, recorded once per size and
// mode.
const Recording& RecordedSolve(std::int32_t n, bool exact) {
    static std::deque<std::pair<std::pair<std::int32_t, bool>, Recording>> solves;
    for (const auto& [key, recording] : solves)
        if (key == std::pair{n, exact}) return recording;
    Recording& recording = solves.emplace_back(std::pair{n, exact}, Recording{}).second;
    ilp::ProblemInput problem = ilp::bench::GeneratedProblem(n);
    problem.maximise = true;
    ilp::bench::DiscardingHost quiet(false);
    ilp::SolveOptions options;
    options.method = ilp::Method::Gomory1;
    options.maxPasses = 60;
    options.exact = exact;
    ilp::RunSolveCommand(problem, quiet, options, &recording);
    return recording;
}

enum class Writer { Text, Html, Latex };

// A stream buffer on top of NullStream's that counts what passes through it.
class CountingBuffer final : public std::streambuf {
public:
    explicit CountingBuffer(std::streambuf& next) : next_(next) {}
    std::int64_t bytes = 0;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        ++bytes;
        return next_.sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* s, std::streamsize count) override {
        bytes += count;
        return next_.sputn(s, count);
    }
    int sync() override { return next_.pubsync(); }

private:
    std::streambuf& next_;
};

// One whole report of `solve` by `writer` to `out`, as the command line writes it.
void WriteReport(Writer writer, const Recording& solve, std::ostream& out) {
    switch (writer) {
        case Writer::Text: {
            ilp::cli::StreamHost host(ilp::bench::DiscardingHost().MethodText(), true, &out, out,
                                      ilp::Language::Russian);
            ilp::TextReport report(host, '.');
            solve.Replay(report);
            host.Flush();
            out.flush();
            break;
        }
        case Writer::Html: {
            ilp::HtmlReport report(out, '.', true, false);
            solve.Replay(report);
            report.Finish();
            break;
        }
        case Writer::Latex: {
            ilp::LatexReport report(out, '.', true, false);
            solve.Replay(report);
            report.Finish();
            break;
        }
    }
}

// The bytes of one report by `writer`.
std::int64_t ReportBytes(Writer writer, const Recording& solve) {
    NullStream null;
    CountingBuffer counting(null.buffer);
    std::ostream out(&counting);
    WriteReport(writer, solve, out);
    return counting.bytes;
}

void BM_Writer(benchmark::State& state) {
    const auto writer = static_cast<Writer>(state.range(0));
    const Recording& solve = RecordedSolve(static_cast<std::int32_t>(state.range(1)), state.range(2) != 0);
    const std::int64_t bytes = ReportBytes(writer, solve);
    NullStream null;
    for (auto _ : state) WriteReport(writer, solve, null.stream);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Writer)
    ->ArgNames({"writer", "n", "exact"})
    ->ArgsProduct({{0, 1, 2}, {10, 30}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The thread's processor time in seconds: the machine is shared, and its load does not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_Writers(benchmark::State& state) {
    const Recording& solve = RecordedSolve(static_cast<std::int32_t>(state.range(0)), state.range(1) != 0);
    NullStream null;
    double spent[3]{};
    for (auto _ : state) {
        for (int w = 0; w < 3; ++w) {
            const double t0 = ThreadSeconds();
            WriteReport(static_cast<Writer>(w), solve, null.stream);
            spent[w] += ThreadSeconds() - t0;
        }
    }
    const auto seconds = [&](int w) { return spent[w]; };
    state.counters["html_per_text"] = seconds(1) / seconds(0);
    state.counters["latex_per_text"] = seconds(2) / seconds(0);
    state.counters["text_ms"] = 1e3 * seconds(0) / static_cast<double>(state.iterations());
    for (int w = 0; w < 3; ++w)
        state.counters[w == 0 ? "text_MB/s" : w == 1 ? "html_MB/s" : "latex_MB/s"] =
            static_cast<double>(ReportBytes(static_cast<Writer>(w), solve)) *
            static_cast<double>(state.iterations()) / 1e6 / seconds(w);
}
BENCHMARK(BM_Writers)
    ->ArgNames({"n", "exact"})
    ->ArgsProduct({{10, 30}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
