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
#include <benchmark/benchmark.h>

#include <ext/stdio_sync_filebuf.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "cli/stream_host.h"
#include "texts/number_text.h"
#include "report/report.h"
#include "algorithm/steps.h"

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

}  // namespace

BENCHMARK_MAIN();
