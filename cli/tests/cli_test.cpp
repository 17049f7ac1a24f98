#include "cli/cli.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "algorithm/problem.h"
#include "problem_file/problem_file.h"
#include "runner/problem_conversion.h"
#include "runner/solve_runner.h"
#include "texts/method_names.h"
#include "texts/number_text.h"

extern char** environ;

namespace ilp::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

const fs::path kSamples = fs::path(ILP_SOURCE_DIR) / "tests";

// The runs in this process take their language from the environment: LANGUAGE=ru keeps them
// Russian whatever locale the tests run under (it is ignored under C and POSIX, which are Russian
// anyway). The built program is started with its locale variables set by each test.
const bool kRussianInProcess = [] { return ::setenv("LANGUAGE", "ru", 1) == 0; }();

struct CliRun {
    int exit = -1;
    std::string out;
    std::string err;
};

// Runs the command line in this process, as main() would.
CliRun RunCli(std::vector<std::string> args, bool throughMain = false) {
    args.insert(args.begin(), "ilp-tutor");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    CliRun r;
    const int argc = static_cast<int>(args.size());
    r.exit =
        throughMain ? Main(argc, argv.data(), out, err) : SolveMain(argc, argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

CliRun Solve(std::vector<std::string> args) {
    args.insert(args.begin(), "solve");
    return RunCli(std::move(args));
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the built program with its standard output and error captured in files.
CliRun RunProgram(const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env = {}, bool closedStdin = false,
                  const char* stdoutFile = nullptr) {
    const fs::path dir = fs::temp_directory_path() / ("cli_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string outPath = dir / "out", errPath = dir / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1,
                                     stdoutFile != nullptr ? stdoutFile : outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (closedStdin) posix_spawn_file_actions_addclose(&actions, 0);

    std::vector<std::string> all{ILP_TUTOR_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The environment without the locale variables, then those asked for.
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "LC_ALL" || name == "LC_NUMERIC" || name == "LANG" || name == "LANGUAGE" ||
            name == "LC_MESSAGES" || env.count(name))
            continue;
        variables.push_back(entry);
    }
    for (const auto& [name, value] : env) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    CliRun r;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << ILP_TUTOR_EXE;
    if (spawned != 0) return r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = Slurp(outPath);
    r.err = Slurp(errPath);
    fs::remove_all(dir);
    return r;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// --- the JSON object the command prints -------------------------------------------------------

struct Json {
    std::string status;
    std::string direction;
    std::optional<double> objective;
    bool xIsNull = false;
    std::vector<std::optional<double>> x;
    int cuts = -1;
    int pivots = -1;
    std::string reason;          ///< empty when absent
    nlohmann::json check;        ///< null when absent
    nlohmann::json independent;  ///< null when absent (no --verify)
};

std::optional<double> JsonNumber(const nlohmann::json& v) {
    if (v.is_null()) return std::nullopt;
    return v.get<double>();
}

// One object on one line, with exactly the documented members in their order.
Json ParseJson(const std::string& text) {
    Json j;
    EXPECT_TRUE(!text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1)
        << "not one line: " << text;
    const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    EXPECT_TRUE(parsed.is_object()) << "not a JSON object: " << text;
    if (!parsed.is_object()) return j;
    std::vector<std::string> keys;
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    std::vector<std::string> expected = {"status", "method", "direction", "objective",
                                         "x",      "cuts",   "pivots"};
    if (parsed.contains("reason")) expected.insert(expected.end(), {"reason", "verdict"});
    if (parsed.contains("check")) expected.push_back("check");
    if (parsed.contains("independent")) expected.push_back("independent");
    if (parsed.contains("warnings")) expected.push_back("warnings");
    EXPECT_EQ(keys, expected) << text;
    j.status = parsed.value("status", "");
    j.direction = parsed.value("direction", "");
    j.objective = JsonNumber(parsed.value("objective", nlohmann::json()));
    const auto x = parsed.value("x", nlohmann::json());
    j.xIsNull = x.is_null();
    if (x.is_array())
        for (const auto& v : x) j.x.push_back(JsonNumber(v));
    j.cuts = parsed.value("cuts", -1);
    j.pivots = parsed.value("pivots", -1);
    j.reason = parsed.value("reason", "");
    if (parsed.contains("check")) j.check = parsed["check"];
    if (parsed.contains("independent")) j.independent = parsed["independent"];
    return j;
}

// --- the optimum of a sample, found by enumeration ---------------------------------------------

constexpr double kEps = 1e-9;

bool IsInteger(double v) { return std::fabs(v - std::round(v)) < 1e-6; }

// The value sets of a Dalton-Llewellyn sample, read independently of the solver: the samples
// use only the plain form "xK:v,v,...", with a full stop after the last list.
std::map<int, std::vector<double>> ValueSets(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& w : words) text += w;
    std::map<int, std::vector<double>> sets;
    std::regex entry(R"re(x([0-9]+):([0-9,]+))re");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
        std::vector<double>& values = sets[std::stoi((*it)[1])];
        values.push_back(0);
        std::stringstream list((*it)[2].str());
        for (std::string v; std::getline(list, v, ',');) values.push_back(std::stod(v));
    }
    return sets;
}

struct Optimum {
    bool feasible = false;
    double value = 0;
};

// Every admissible point of the problem, enumerated: integer points in the box that the
// non-negative constraint rows give (Gomory 1, 3, Dantzig: the slack variables must come out
// integer too), the value sets (Dalton-Llewellyn), or every integer choice of the marked
// variables with the best value of the one continuous variable (Gomory 2).
Optimum Enumerate(const StoredProblem& p, int code, bool minimise, int box) {
    const int n = p.n;
    std::vector<std::vector<double>> choices(n);
    std::optional<int> continuous;
    std::map<int, std::vector<double>> sets;
    if (code == 5) sets = ValueSets(p.valueSetWords.value_or(std::vector<std::string>{}));
    for (int j = 0; j < n; ++j) {
        if (code == 5) {
            EXPECT_TRUE(sets.count(j + 1)) << "every variable of a sample needs its set";
            choices[j] = sets[j + 1];
            continue;
        }
        if (code == 2 && !p.marks[j]) {
            EXPECT_FALSE(continuous) << "the enumeration takes one continuous variable at most";
            continuous = j;
            choices[j] = {0};
            continue;
        }
        double bound = box > 0 ? box : std::numeric_limits<double>::infinity();
        for (const auto& row : p.constraints) {
            bool nonNegative = true;
            for (int k = 1; k <= n; ++k) nonNegative = nonNegative && row[k] >= 0;
            if (nonNegative && row[j + 1] > 0)
                bound = std::min(bound, std::floor(row[0] / row[j + 1]));
        }
        EXPECT_TRUE(std::isfinite(bound)) << "x" << j + 1 << " needs a bounding row";
        if (!std::isfinite(bound)) return {};
        for (int v = 0; v <= bound; ++v) choices[j].push_back(v);
    }
    if (code == 2) {
        for (int k = n; k < n + p.m; ++k)
            EXPECT_FALSE(p.marks[k]) << "the enumeration takes no integer slack variable";
    }

    Optimum best;
    for (const auto& c : choices)
        if (c.empty()) return best;  // a variable with no admissible value
    std::vector<std::size_t> at(n, 0);
    std::vector<double> x(n);
    for (;;) {
        for (int j = 0; j < n; ++j) x[j] = choices[j][at[j]];
        bool ok = true;
        if (continuous) {
            // Feasible interval of the continuous variable, then the better end of it.
            const int c = *continuous;
            double lo = 0, hi = std::numeric_limits<double>::infinity();
            for (const auto& row : p.constraints) {
                double rest = row[0];
                for (int k = 0; k < n; ++k)
                    if (k != c) rest -= row[k + 1] * x[k];
                const double a = row[c + 1];
                if (a > 0)
                    hi = std::min(hi, rest / a);
                else if (a < 0)
                    lo = std::max(lo, rest / a);
                else if (rest < -kEps)
                    ok = false;
            }
            ok = ok && lo <= hi + kEps;
            const bool wantHigh = (p.objective[c] > 0) != minimise;
            EXPECT_TRUE(!ok || !wantHigh || std::isfinite(hi));
            x[c] = wantHigh ? hi : lo;
        }
        for (const auto& row : p.constraints) {
            double slack = row[0];
            for (int k = 0; k < n; ++k) slack -= row[k + 1] * x[k];
            if (slack < -kEps) ok = false;
            if ((code == 1 || code == 3 || code == 4) && !IsInteger(slack)) ok = false;
        }
        if (ok) {
            double value = 0;
            for (int k = 0; k < n; ++k) value += p.objective[k] * x[k];
            if (!best.feasible || (minimise ? value < best.value : value > best.value))
                best = {true, value};
        }
        int j = 0;
        while (j < n && ++at[j] == choices[j].size()) at[j++] = 0;
        if (j == n) break;
    }
    return best;
}

// --- every sample problem --------------------------------------------------------------------

struct Sample {
    const char* file;
    bool minimise;
    std::optional<double> optimum;  // nothing: unsolvable
    int box = 0;  // bound of the enumeration when no constraint row bounds the variables
};

const Sample kSampleTable[] = {
    {"gomory1_small.tsk", false, 20},      {"gomory1_three.tsk", false, 13},
    {"gomory1_infeasible.tsk", false, {}}, {"gomory1_no_integer.tsk", false, {}},
    {"gomory2_example.tsk", false, 3},     {"gomory2_mixed.tsk", false, 9},
    {"gomory2_integer.tsk", false, 20},  // Costs of at least 2 a unit: a point with any x_j above 3
                                         // costs more than (0, 3), worth 6.
    {"gomory3_cover.tsk", true, 6, 3},     {"gomory3_small.tsk", false, 8},
    {"dantzig_small.tsk", false, 20},      {"dantzig_two.tsk", false, 8},
    {"dalton_small.tsk", false, 19},       {"dalton_three.tsk", false, 10},
};

TEST(CliSamples, EverySampleHasItsKnownOptimumAndEveryMethodTwo) {
    std::set<std::string> listed, present;
    std::map<int, int> perMethod;
    for (const Sample& s : kSampleTable) {
        listed.insert(s.file);
        const ReadResult read = ReadProblemFile(kSamples / s.file);
        ASSERT_TRUE(read.problem) << s.file;
        ++perMethod[read.problem->methodCode];
    }
    for (const auto& entry : fs::directory_iterator(kSamples))
        if (entry.path().extension() == ".tsk") present.insert(entry.path().filename());
    EXPECT_EQ(listed, present);
    for (int code = 1; code <= 5; ++code) EXPECT_GE(perMethod[code], 2) << "method " << code;
}

class CliSample : public ::testing::TestWithParam<Sample> {
protected:
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args{(kSamples / GetParam().file).string()};
        if (GetParam().minimise) args.push_back("--min");
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
};

TEST_P(CliSample, TheKnownOptimumIsTheEnumeratedOne) {
    const ReadResult read = ReadProblemFile(kSamples / GetParam().file);
    ASSERT_TRUE(read.problem);
    const Optimum best =
        Enumerate(*read.problem, read.problem->methodCode, GetParam().minimise, GetParam().box);
    ASSERT_EQ(best.feasible, GetParam().optimum.has_value());
    if (best.feasible) {
        EXPECT_NEAR(best.value, *GetParam().optimum, 1e-9);
    }
}

TEST_P(CliSample, SolvesToTheOptimumWithAnAdmissiblePoint) {
    const CliRun run = Solve(Args({"--json"}));
    const Json json = ParseJson(run.out);
    const ReadResult read = ReadProblemFile(kSamples / GetParam().file);
    ASSERT_TRUE(read.problem);
    const StoredProblem& p = *read.problem;

    if (!GetParam().optimum) {
        // No answer: no numbers of the last table are given as one, and the reason is said.
        EXPECT_EQ(run.exit, 1);
        EXPECT_EQ(json.status, "unsolvable");
        EXPECT_EQ(run.err, "Задача неразрешима\n");
        EXPECT_FALSE(json.objective);
        EXPECT_TRUE(json.xIsNull);
        EXPECT_THAT(json.reason, ::testing::AnyOf("no-feasible-point", "no-point-after-cuts",
                                                  "cut-without-pivot-column", "sum-unbounded"));
        // The verdict carries its certificate, and every sample's is confirmed.
        EXPECT_EQ(json.check.value("confirmed", false), true) << json.check.dump();
        EXPECT_TRUE(json.check.contains("certificate"));
        return;
    }
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_THAT(run.err, IsEmpty());
    EXPECT_EQ(json.status, "optimal");
    ASSERT_EQ(json.x.size(), static_cast<std::size_t>(p.n));
    // Every answer is checked against the problem as entered, and every sample passes.
    EXPECT_EQ(
        json.check,
        (nlohmann::json{
            {"feasible", true}, {"integral", true}, {"value_matches", true}, {"optimal", true}}));
    ASSERT_TRUE(json.objective);
    EXPECT_NEAR(*json.objective, *GetParam().optimum, 1e-6);

    // The final point: admissible for the method, and worth the objective value reported.
    std::vector<double> x;
    for (const auto& v : json.x) x.push_back(v.value_or(NAN));
    double value = 0;
    for (int j = 0; j < p.n; ++j) {
        EXPECT_GE(x[j], -1e-6);
        value += p.objective[j] * x[j];
        const bool integral = p.methodCode == 1 || p.methodCode == 3 || p.methodCode == 4 ||
                              (p.methodCode == 2 && p.marks[j]);
        if (integral) {
            EXPECT_TRUE(IsInteger(x[j])) << "x" << j + 1 << " = " << x[j];
        }
        if (p.methodCode == 5) {
            const auto sets = ValueSets(*p.valueSetWords);
            bool admissible = false;
            for (double v : sets.at(j + 1)) admissible = admissible || std::fabs(v - x[j]) < 1e-6;
            EXPECT_TRUE(admissible) << "x" << j + 1 << " = " << x[j];
        }
    }
    EXPECT_NEAR(value, *json.objective, 1e-6);
    for (const auto& row : p.constraints) {
        double slack = row[0];
        for (int j = 0; j < p.n; ++j) slack -= row[j + 1] * x[j];
        EXPECT_GE(slack, -1e-6);
    }
}

// --steps: one JSON object a line, opening first and closing last; every pivot, recomputed here
// with the pivot formula from the table before it, gives the table after it bit for bit.
using Table = std::vector<std::vector<double>>;

Table RowsOf(const nlohmann::json& table) {
    Table rows;
    for (const auto& row : table.at("rows")) {
        rows.emplace_back();
        for (const auto& v : row) rows.back().push_back(v.get<double>());
    }
    return rows;
}

Table Pivoted(Table t, std::size_t row, std::size_t col) {
    const std::vector<double> p = t[row];
    const double a = p[col];
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == row) continue;
        const double f = t[i][col];
        for (std::size_t j = 0; j < p.size(); ++j)
            if (j != col) t[i][j] = t[i][j] - (p[j] * f) / a;
        t[i][col] = (-1 * f) / a;
    }
    for (double& v : t[row]) v = 0;
    t[row][col] = -1;
    return t;
}

TEST_P(CliSample, StepsAreJsonLinesWhosePivotsRecompute) {
    for (const char* method : {"1", "2", "3", "4", "5"}) {
        const CliRun run = Solve(Args({"--steps", "--method", method}));
        SCOPED_TRACE(std::string("method ") + method);
        // Other methods than the file's may solve another problem (no marks, no value sets) or
        // stop at their limits (Dantzig's 42 cuts); every answer passes its check.
        EXPECT_THAT(run.exit, ::testing::AnyOf(0, 1, 3)) << run.err;
        const auto lines = Lines(run.out);
        ASSERT_GE(lines.size(), 3u);
        Table current;
        std::vector<int> columns;
        std::vector<double> cutRow;
        int pivots = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto step = nlohmann::json::parse(lines[k], nullptr, false);
            ASSERT_TRUE(step.is_object()) << lines[k];
            const std::string kind = step.at("step");
            if (k == 0) EXPECT_EQ(kind, "opening");
            if (k + 1 == lines.size()) EXPECT_EQ(kind, "closing");
            if (kind == "pivot") {
                Table before = current;
                if (step.at("kind") == "cut") before.push_back(cutRow);
                const auto row = step.at("row").get<std::size_t>();
                const auto col = step.at("column").get<std::size_t>();
                ASSERT_LT(row, before.size());
                EXPECT_EQ(RowsOf(step.at("table")), Pivoted(before, row, col))
                    << "pivot " << pivots;
                EXPECT_EQ(step.at("entering").get<int>(), columns.at(col - 1));
                ++pivots;
            }
            if (kind == "cut") cutRow = step.at("cut").get<std::vector<double>>();
            if (step.contains("table")) {
                current = RowsOf(step.at("table"));
                columns = step.at("table").at("columns").get<std::vector<int>>();
            }
        }
        if (GetParam().optimum) {
            EXPECT_GT(pivots, 0);
        }
    }
}

// The independent optimum agrees with every sample, and --verify changes nothing else.
TEST_P(CliSample, VerifyAgrees) {
    const CliRun plain = Solve(Args({"--json"}));
    const CliRun run = Solve(Args({"--json", "--verify"}));
    EXPECT_EQ(run.exit, plain.exit);
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json.independent.value("agrees", false), true) << run.out;
    EXPECT_EQ(json.independent.value("status", ""),
              GetParam().optimum ? "optimal" : "no-integer-point");
    if (GetParam().optimum) {
        EXPECT_NEAR(json.independent.value("objective", 0.0), *GetParam().optimum, 1e-6);
        EXPECT_EQ(json.independent["x"].size(), json.x.size());
    }
    EXPECT_THAT(run.err, HasSubstr("ilp-tutor: Проверка: "));
    EXPECT_THAT(run.err, HasSubstr("; совпадает\n"));
    // Without --json the report stays as it is and the verdict still goes to stderr.
    const CliRun report = Solve(Args({"--verify"}));
    EXPECT_EQ(report.out, Solve(Args({})).out);
    EXPECT_THAT(report.err, HasSubstr("Проверка: "));
}

TEST_P(CliSample, ReportClosesWithTheValue) {
    const CliRun run = Solve(Args({"--brief", "--decimal-separator", "."}));
    EXPECT_EQ(run.exit, GetParam().optimum ? 0 : 1);
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "");
    if (GetParam().optimum) {
        EXPECT_EQ(lines[lines.size() - 3], "Значение целевой функции:");
        EXPECT_NEAR(StrToFloat(lines[lines.size() - 2], '.'), *GetParam().optimum, 1e-6);
    } else {
        // No value for an unsolvable problem: its verdict, and why.
        EXPECT_THAT(lines[lines.size() - 2], StartsWith("Задача неразрешима: "));
        EXPECT_THAT(run.out, Not(HasSubstr("Значение целевой функции:")));
    }
}

INSTANTIATE_TEST_SUITE_P(Tests, CliSample, ::testing::ValuesIn(kSampleTable), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

// --- options ---------------------------------------------------------------------------------

std::string Sample(const char* name) { return (kSamples / name).string(); }

TEST(CliOptions, BriefLeavesOutTheIterations) {
    const CliRun full = Solve({Sample("gomory1_small.tsk"), "--decimal-separator", "."});
    const CliRun brief =
        Solve({Sample("gomory1_small.tsk"), "--brief", "--decimal-separator", "."});
    ASSERT_EQ(full.exit, 0);
    ASSERT_EQ(brief.exit, 0);
    EXPECT_THAT(full.out,
                StartsWith("Решение задачи по первому алгоритму Гомори:\n\nИсходная таблица:\n"));
    EXPECT_THAT(brief.out,
                StartsWith("Решение задачи по первому алгоритму Гомори:\n\nИсходная таблица:\n"));
    EXPECT_THAT(full.out, HasSubstr("Отсечение:\n"));
    EXPECT_THAT(brief.out, Not(HasSubstr("Отсечение:")));
    EXPECT_THAT(full.out, EndsWith("Значение целевой функции:\n20\n\n"));
    EXPECT_THAT(brief.out, EndsWith("Значение целевой функции:\n20\n\n"));
    EXPECT_LT(brief.out.size(), full.out.size());
}

TEST(CliOptions, MethodOverridesTheFile) {
    // Gomory 3 on the Gomory 1 sample reaches the same optimum.
    EXPECT_NEAR(
        *ParseJson(Solve({Sample("gomory1_small.tsk"), "--json", "--method", "3"}).out).objective,
        20, 1e-9);
    // Dalton and Llewellyn without a value-set block restricts nothing: the linear optimum.
    const Json relaxed =
        ParseJson(Solve({Sample("gomory1_small.tsk"), "--json", "--method", "5"}).out);
    EXPECT_EQ(relaxed.status, "optimal");
    EXPECT_NEAR(*relaxed.objective, 21, 1e-9);
    EXPECT_EQ(relaxed.cuts, 0);
}

TEST(CliOptions, DecimalSeparatorOfTheReport) {
    const CliRun comma =
        Solve({Sample("gomory2_mixed.tsk"), "--decimal-separator", ",", "--brief"});
    EXPECT_THAT(comma.out, HasSubstr("|  0,0000E+000 |"));
    EXPECT_THAT(comma.out, Not(HasSubstr("0.0000E+000")));
    const CliRun point =
        Solve({Sample("gomory2_mixed.tsk"), "--decimal-separator", ".", "--brief"});
    EXPECT_THAT(point.out, HasSubstr("|  0.0000E+000 |"));
}

TEST(CliOptions, PassLimit) {
    const CliRun run = Solve({Sample("gomory1_small.tsk"), "--json", "--max-passes", "1"});
    EXPECT_EQ(run.exit, 3);
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json.status, "pass-limit");
    EXPECT_EQ(json.cuts, 1);
}

TEST(CliOptions, ExactGivesFractions) {
    // The sample's answer exactly, checked exactly, and fraction tables in the report and steps.
    const CliRun json = Solve({Sample("gomory2_mixed.tsk"), "--exact", "--json"});
    EXPECT_EQ(json.exit, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed.at("status"), "optimal");
    EXPECT_EQ(parsed.at("objective_exact"), "9");
    EXPECT_EQ(parsed.at("x_exact").size(), parsed.at("x").size());
    EXPECT_EQ(parsed.at("check").at("optimal"), true);
    const CliRun report =
        Solve({Sample("gomory2_mixed.tsk"), "--exact", "--decimal-separator", ","});
    EXPECT_THAT(report.out, HasSubstr("(точная арифметика):\n"));
    EXPECT_THAT(report.out, Not(HasSubstr("E+0")));
    EXPECT_THAT(report.out, EndsWith("Значение целевой функции:\n9\n\n"));
    const CliRun steps = Solve({Sample("gomory2_mixed.tsk"), "--exact", "--steps"});
    EXPECT_THAT(steps.out, HasSubstr("\"exact_rows\":[["));
}

TEST(CliOptions, HelpAndVersion) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"-h"},
                                                 {"solve", "--help"},
                                                 {"solve", "x.tsk", "-h"}}) {
        const CliRun run = RunCli(args, true);
        EXPECT_EQ(run.exit, 0);
        EXPECT_THAT(run.out, StartsWith("Использование:\n"));
        EXPECT_THAT(run.out, HasSubstr("--decimal-separator"));
        EXPECT_THAT(run.out, HasSubstr("ilp-tutor plot ФАЙЛ --out"));
        EXPECT_THAT(run.err, IsEmpty());
    }
    const CliRun version = RunCli({"--version"}, true);
    EXPECT_EQ(version.exit, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("ilp-tutor [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;
}

TEST(CliOptions, WantsCommandLine) {
    const auto wants = [](std::vector<std::string> args) {
        args.insert(args.begin(), "ilp-tutor");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return WantsCommandLine(static_cast<int>(args.size()), argv.data());
    };
    EXPECT_TRUE(wants({"solve", "a.tsk"}));
    EXPECT_TRUE(wants({"solve"}));
    EXPECT_TRUE(wants({"--help"}));
    EXPECT_TRUE(wants({"-h"}));
    EXPECT_TRUE(wants({"--version"}));
    EXPECT_FALSE(wants({}));
    EXPECT_FALSE(wants({"a.tsk"}));
    EXPECT_FALSE(wants({"tests/solve.tsk"}));
    // An option before a subcommand comes to the command line, which refuses it as bad usage;
    // options before a file are the window's (Qt's own among them).
    EXPECT_TRUE(wants({"--json", "solve", "a.tsk"}));
    EXPECT_TRUE(wants({"--min", "convert", "a.tsk", "b.lp"}));
    EXPECT_TRUE(wants({"-x", "plot", "a.tsk"}));
    EXPECT_FALSE(wants({"--min", "a.tsk"}));
    EXPECT_FALSE(wants({"-style", "fusion", "solve.tsk"}));
    EXPECT_FALSE(wants({"-", "solve.tsk"}));
    // A mistyped command before a file comes to the command line, which names the commands; a
    // word with a dot or a slash is a file's name, and one file alone is the window's.
    EXPECT_TRUE(wants({"solv", "x.tsk"}));
    EXPECT_FALSE(wants({"solv"}));
    EXPECT_FALSE(wants({"a.tsk", "b.tsk"}));
    EXPECT_FALSE(wants({"dir/solv", "x.tsk"}));
}

TEST(CliOptions, MistypedCommandIsBadUsage) {
    const CliRun run = RunCli({"solv", "x.tsk"}, true);
    EXPECT_EQ(run.exit, 2);
    EXPECT_THAT(
        run.err,
        HasSubstr("неизвестная команда «solv»: команды — solve, convert, plot, practice, compare"));
    EXPECT_THAT(run.out, IsEmpty());
    const CliRun english = RunCli({"--lang", "en", "plott", "x.tsk"}, true);
    EXPECT_EQ(english.exit, 2);
    EXPECT_THAT(english.err, HasSubstr("unknown command “plott”"));
}

TEST(CliOptions, OptionBeforeSubcommandIsBadUsage) {
    const std::string sample = (kSamples / "gomory1_small.tsk").string();
    for (const auto& [option, command] :
         {std::pair{"--json", "solve"}, {"--brief", "solve"}, {"--min", "convert"}}) {
        const CliRun run = RunCli({option, command, sample, "out.lp"}, true);
        EXPECT_EQ(run.exit, 2) << option;
        EXPECT_THAT(run.err,
                    HasSubstr(std::string("«") + option + "» указан перед командой " + command));
        EXPECT_THAT(run.err, HasSubstr("Справка: ilp-tutor --help"));
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(RunCli({"--help", "solve", sample}, true).exit, 0);
    EXPECT_EQ(RunCli({"--version", "solve"}, true).exit, 0);
}

struct Usage {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CliUsage : public ::testing::TestWithParam<Usage> {};

TEST_P(CliUsage, RefusedWithStatusTwo) {
    const CliRun run = Solve(GetParam().args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_THAT(run.err, StartsWith("ilp-tutor: "));
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        Usage{"NoFile", {}, "не указан файл задачи"},
        Usage{"TwoFiles", {"a.tsk", "b.tsk"}, "больше одного файла"},
        Usage{"UnknownOption", {"a.tsk", "--fast"}, "неизвестный параметр «--fast»"},
        Usage{"MethodZero", {"a.tsk", "--method", "0"}, "от 1 до 5"},
        Usage{"MethodSix", {"a.tsk", "--method", "6"}, "от 1 до 5"},
        Usage{"MethodWord", {"a.tsk", "--method", "two"}, "от 1 до 5"},
        Usage{"MethodMissing", {"a.tsk", "--method"}, "после --method нужен номер"},
        Usage{"PassesZero", {"a.tsk", "--max-passes", "0"}, "не меньше 1"},
        Usage{"PassesNegative", {"a.tsk", "--max-passes", "-5"}, "не меньше 1"},
        Usage{"PassesHuge", {"a.tsk", "--max-passes", "99999999999"}, "не меньше 1"},
        Usage{"TimeLimitZero",
              {"a.tsk", "--time-limit", "0"},
              "должно быть положительным числом секунд"},
        Usage{
            "TimeLimitNegative", {"a.tsk", "--time-limit", "-1"}, "«-1» должно быть положительным"},
        Usage{
            "TimeLimitWord", {"a.tsk", "--time-limit", "soon"}, "«soon» должно быть положительным"},
        Usage{"TimeLimitUnit", {"a.tsk", "--time-limit", "5s"}, "«5s» должно быть положительным"},
        Usage{"TimeLimitInfinite",
              {"a.tsk", "--time-limit", "inf"},
              "«inf» должно быть положительным"},
        Usage{"TimeLimitNan", {"a.tsk", "--time-limit", "nan"}, "«nan» должно быть положительным"},
        Usage{
            "TimeLimitMissing", {"a.tsk", "--time-limit"}, "после --time-limit нужно число секунд"},
        Usage{"SeparatorTwo",
              {"a.tsk", "--decimal-separator", ",,"},
              "«,,» — нужна точка «.» или запятая «,»"},
        Usage{"SeparatorDigit",
              {"a.tsk", "--decimal-separator", "5"},
              "нужна точка «.» или запятая «,»"},
        Usage{"SeparatorEmpty",
              {"a.tsk", "--decimal-separator", ""},
              "нужна точка «.» или запятая «,»"},
        Usage{"SeparatorMissing",
              {"a.tsk", "--decimal-separator"},
              "после --decimal-separator нужен один знак"},
        // Signs that would break a number in LaTeX (or read as anything but a number).
        Usage{"SeparatorCaret", {"a.tsk", "--decimal-separator", "^"}, "«^» — нужна точка"},
        Usage{"SeparatorTilde", {"a.tsk", "--decimal-separator", "~"}, "«~» — нужна точка"},
        Usage{"SeparatorLess", {"a.tsk", "--decimal-separator", "<"}, "«<» — нужна точка"},
        Usage{"SeparatorBar", {"a.tsk", "--decimal-separator", "|"}, "«|» — нужна точка"},
        Usage{"SeparatorQuote", {"a.tsk", "--decimal-separator", "\""}, "«\"» — нужна точка"},
        Usage{"SeparatorSemicolon", {"a.tsk", "--decimal-separator", ";"}, "«;» — нужна точка"},
        Usage{"SeparatorMiddleDot", {"a.tsk", "--decimal-separator", "·"}, "«·» — нужна точка"},
        Usage{"MissingFile",
              {"/nonexistent/x.tsk"},
              "Не удаётся прочитать файл «/nonexistent/x.tsk»"}),
    [](const auto& info) { return std::string(info.param.name); });

class CliFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/cli_test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

// max c.x subject to n packing rows with small integer data, n variables, as CPLEX LP text: in
// exact arithmetic the first algorithm works on it for far longer than a second.
std::string PackingProblemLp(int n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::uniform_int_distribution<int> coef(1, 9);
    std::string text = "Maximize\n obj:";
    for (int j = 1; j <= n; ++j)
        text += " + " + std::to_string(coef(rng)) + " x" + std::to_string(j);
    text += "\nSubject To\n";
    for (int i = 1; i <= n; ++i) {
        const int b = 5 * n + coef(rng) * n;
        text += " c" + std::to_string(i) + ":";
        for (int j = 1; j <= n; ++j)
            text += " + " + std::to_string(coef(rng)) + " x" + std::to_string(j);
        text += " <= " + std::to_string(b) + "\n";
    }
    text += "General\n";
    for (int j = 1; j <= n; ++j) text += " x" + std::to_string(j);
    return text + "\nEnd\n";
}

TEST_F(CliFiles, TheTimeLimitEndsALongSolveWithStatusThree) {
    const std::string file = Put("long.lp", PackingProblemLp(100));
    const CliRun run = Solve({file, "--exact", "--method", "1", "--time-limit", "1", "--json"});
    EXPECT_EQ(run.exit, 3) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["status"], "time-limit");
    EXPECT_TRUE(json["objective"].is_null());
    EXPECT_TRUE(json["x_exact"].is_null());

    const CliRun report =
        Solve({file, "--method", "1", "--exact", "--brief", "--time-limit", "0.5"});
    EXPECT_EQ(report.exit, 3);
    EXPECT_THAT(report.out, HasSubstr("Решение не завершено: истекло время решения (0.5 с)."));
}

TEST_F(CliFiles, AnUnsolvableVerdictIsCheckedAndARoundingErrorFailsLikeAnAnswer) {
    // 2.53x1 + 5.73x2 + 1.93x3 + 6.49x4 = 26.46 as two rows: doubles call it unsolvable after
    // the first algorithm's cuts, exact arithmetic solves it (25).
    const std::string rounded = Put("rounded.tsk",
                                    "1\n4\n2\n8 2 6 1 \n26.46 2.53 5.73 1.93 6.49 \n"
                                    "-26.46 -2.53 -5.73 -1.93 -6.49 \n\n");
    CliRun run = Solve({rounded, "--json"});
    EXPECT_EQ(run.exit, 4);
    nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["status"], "unsolvable");
    EXPECT_EQ(json["check"], (nlohmann::json{{"confirmed", false}, {"exact_objective", "25"}}));
    // The rows' fractional data with the first algorithm's integral slacks: warned of first.
    EXPECT_EQ(run.err, "ilp-tutor: " + IntegralSlackWarning({1, 2}, Language::Russian) +
                           "\nЗадача неразрешима\nilp-tutor: вывод «неразрешима» не подтверждён: "
                           "по-видимому, ошибка округления: в точной арифметике задача решена, "
                           "оптимум 25\n");
    run = Solve({rounded, "--lang", "en", "--brief"});
    EXPECT_EQ(run.exit, 4);
    EXPECT_NE(
        run.err.find("apparently a rounding error: in exact arithmetic the problem is solved, "
                     "the optimum is 25"),
        std::string::npos)
        << run.err;
    run = Solve({rounded, "--exact", "--json"});
    EXPECT_EQ(run.exit, 0) << run.err;

    // A confirmed verdict keeps its status and carries its certificate: the entered row and a
    // cut (with its row), their multipliers and how the cut was shown valid.
    run = Solve({(kSamples / "gomory1_no_integer.tsk").string(), "--json"});
    EXPECT_EQ(run.exit, 1);
    json = nlohmann::json::parse(run.out);
    const nlohmann::json& certificate = json["check"]["certificate"];
    EXPECT_EQ(json["check"]["confirmed"], true);
    EXPECT_EQ(certificate["kind"], "farkas");
    EXPECT_EQ(certificate["cuts_valid"], "enumerated");
    ASSERT_TRUE(certificate["rows"].is_array());
    bool cut = false;
    for (const auto& row : certificate["rows"]) {
        EXPECT_NE(row["multiplier"], "0");
        if (row["kind"] == "cut") cut = row["row"].size() == 3;
    }
    EXPECT_TRUE(cut) << certificate.dump();
    EXPECT_EQ(certificate["combined"].get<std::string>().front(), '-');
}

TEST_F(CliFiles, ABadFileIsRefusedWithItsPlace) {
    const std::string file = Put("bad.tsk", "1\r\n2\r\n2\r\n1 abc \r\n");
    const CliRun run = Solve({file});
    EXPECT_EQ(run.exit, 2);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_EQ(run.err, "ilp-tutor: Файл «" + file +
                           "», строка 4: коэффициент целевой функции c2: «abc» не является "
                           "числом.\n");
}

// In exact mode a number whose numerator or denominator passes the bound is refused as it is
// read: no report of it, no solve, a message naming it and status 2; in doubles it is a number.
TEST_F(CliFiles, ExactModeRefusesANumberTooLongWhenItIsRead) {
    const std::string digits = "1." + std::string(6000, '3');  // 3.3 bits a digit, over 16,384
    const std::string file = Put("long.tsk", "1\r\n2\r\n1\r\n5 4 \r\n24 6 " + digits + " \r\n\r\n");
    // No report of it; --json says only that nothing ran.
    for (const char* format : {"--brief", "--json"}) {
        const CliRun run = Solve({file, "--exact", format, "--lang", "en"});
        EXPECT_EQ(run.exit, 2) << format;
        if (std::string(format) == "--json") {
            EXPECT_EQ(ParseJson(run.out).status, "not-run");
        } else {
            EXPECT_THAT(run.out, IsEmpty());
        }
        // (After the warning that the fractional row would be solved with an integral slack.)
        EXPECT_THAT(
            run.err,
            EndsWith("ilp-tutor: the problem was not solved: constraint 1, coefficient of x2: the "
                     "numerator or the denominator has more than 16384 bits, too long for exact "
                     "arithmetic\n"))
            << format;
    }
    const std::string right =
        Put("right.tsk", "1\r\n2\r\n1\r\n5 4 \r\n1." + std::string(4999, '0') + "1 6 4 \r\n\r\n");
    EXPECT_THAT(Solve({right, "--exact", "--json", "--lang", "en"}).err,
                HasSubstr("right-hand side b1"));
    EXPECT_EQ(Solve({file, "--brief"}).exit, 0);
}

TEST_F(CliFiles, AnUnknownMethodCodeNeedsTheMethodOption) {
    const std::string body =
        "2\r\n2\r\n5 4 \r\n24 6 4 \r\n6 1 2 \r\n\r\nx1:1,2,3\r\r\nx2:1,2.\r\n.";
    const std::string file = Put("code9.tsk", "9\r\n" + body);
    const CliRun refused = Solve({file});
    EXPECT_EQ(refused.exit, 2);
    EXPECT_THAT(refused.err, HasSubstr("код метода 9 не соответствует ни одному методу"));
    EXPECT_THAT(refused.err, HasSubstr("--method"));
    // Given the method, the file is solved with it; for Dalton and Llewellyn the value-set block
    // is read as the window reads it when its method stays so.
    EXPECT_NEAR(*ParseJson(Solve({file, "--json", "--method", "1"}).out).objective, 20, 1e-9);
    EXPECT_NEAR(*ParseJson(Solve({file, "--json", "--method", "5"}).out).objective, 19, 1e-9);
}

TEST_F(CliFiles, NumbersBeyondTheRangeOfDoublesMakeNoAnswer) {
    // 1.7e308 * 4 overflows in the normalising pivot: the solve ends unfinished, never "optimal".
    const std::string file =
        Put("huge.tsk", "1\r\n2\r\n2\r\n1.7e308 1 \r\n4 2 1 \r\n3 1 1 \r\n\r\n");
    const CliRun json = Solve({file, "--json"});
    EXPECT_EQ(json.exit, 3);
    EXPECT_EQ(ParseJson(json.out).status, "out-of-range");
    const CliRun report = Solve({file, "--brief"});
    EXPECT_EQ(report.exit, 3);
    EXPECT_THAT(report.out,
                HasSubstr("Решение не завершено: числа в таблице вышли за пределы "
                          "допустимого диапазона.\nЗначение целевой функции в последней "
                          "таблице (решение не завершено, это не ответ):\n"));
}

TEST_F(CliFiles, AnAnswerThatFailsTheCheckEndsWithStatusFour) {
    // max 3e-12 x1 + 1e12 x2 + 3e-12 x3 with 7e-12 >= 2x2 + 3e-12 x3, 7e-12 >= 1e-12 x1 + 2x3:
    // Gomory's first algorithm finishes at x = (8, 3.5e-12, 0), which breaks the second row.
    const std::string file =
        Put("scaled.tsk",
            "1\r\n3\r\n2\r\n3e-12 1e12 3e-12 \r\n7e-12 0 2 3e-12 \r\n7e-12 1e-12 0 2 \r\n\r\n");
    const CliRun run = Solve({file, "--json"});
    EXPECT_EQ(run.exit, 4);
    EXPECT_THAT(run.err, HasSubstr("проверка ответа не пройдена: ограничение 2 нарушено"));
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json.status, "optimal");
    EXPECT_EQ(json.check.value("feasible", true), false);
    EXPECT_EQ(Solve({file, "--brief"}).exit, 4);
}

TEST_F(CliFiles, VerifyGivesTheOptimumWhereDantzigsCutStops) {
    // Dantzig's cut stops at its 42 passes; the optimum is 26 at (1, 2) (see the formats tests).
    const std::string file = Put("d.tsk", "4\r\n2\r\n2\r\n8 9 \r\n23 6 8 \r\n28 8 6 \r\n\r\n");
    const CliRun run = Solve({file, "--json", "--verify"});
    EXPECT_EQ(run.exit, 3);
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json.status, "pass-limit");
    EXPECT_NEAR(json.independent.value("objective", 0.0), 26, 1e-9);
    EXPECT_TRUE(json.independent["agrees"].is_null());
    EXPECT_THAT(run.err, HasSubstr("Проверка: метод не завершил решение; оптимум — 26\n"));
}

TEST_F(CliFiles, AnAllIntegerFileWithFractionalDataKeepsItsMeaning) {
    // Gomory's first algorithm would also demand an integral slack of 10.25 >= 2.5x1 + 1.5x2,
    // which no integer point has: the file goes to the second algorithm with x1, x2 and the
    // slack of the integral row marked, and its optimum, 6, is found and confirmed.
    const std::string file =
        (fs::path(ILP_SOURCE_DIR) / "formats/tests/data/fractional_integer.mps").string();
    const CliRun run = Solve({file, "--json", "--verify"});
    EXPECT_EQ(run.exit, 0) << run.err;
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json.status, "optimal");
    EXPECT_NEAR(*json.objective, 6, 1e-9);
    EXPECT_EQ(json.independent["agrees"], true);
    // Asked for the first algorithm, the method solves the file's problem as well: the file
    // states only its variables' integrality, and the fractional row is multiplied into
    // integers (41 >= 10x1 + 6x2).
    const CliRun scaled = Solve({file, "--json", "--verify", "--method", "1"});
    EXPECT_EQ(scaled.exit, 0) << scaled.err;
    const Json same = ParseJson(scaled.out);
    EXPECT_EQ(same.status, "optimal");
    EXPECT_NEAR(*same.objective, 6, 1e-9);
    EXPECT_EQ(same.independent["agrees"], true);
    EXPECT_FALSE(same.independent.contains("rows_demanding_more"));
    // The same rows in a .tsk file keep their old meaning, with integral slacks: the method
    // answers a stronger problem, and --verify says so instead of agreeing, naming the row.
    const std::string tsk =
        Put("fractional.tsk", "1\r\n2\r\n2\r\n1 1 \r\n10.25 2.5 1.5 \r\n3 1 0 \r\n\r\n");
    const CliRun first = Solve({tsk, "--json", "--verify"});
    const Json strong = ParseJson(first.out);
    EXPECT_EQ(strong.status, "unsolvable");
    EXPECT_TRUE(strong.independent["agrees"].is_null());
    EXPECT_EQ(strong.independent["rows_demanding_more"], nlohmann::json::array({1}));
    EXPECT_THAT(first.err,
                HasSubstr("оптимум задачи в её постановке по методу ветвей и границ — 6; "
                          "метод требует ещё целых дополнительных переменных строк 1"));
}

// GLPK calls (4, 0) optimal for 10^6 x1 + 10^6 x2 <= 4000000.5 and >= 4000000.5, 0.5 short of
// the second row. (Written as one = row, the file is refused before solving: the gcd 10^6 of its
// coefficients does not divide 4000000.5.) The exact check refuses the point:
// no verdict, so no status 5, and the summary names the row and gives c·x of the point.
TEST_F(CliFiles, AnIndependentPointThatViolatesARowGivesNoVerdict) {
    const std::string file =
        (fs::path(ILP_SOURCE_DIR) / "formats/tests/data/half_residual.lp").string();
    const CliRun run = Solve({file, "--json", "--verify"});
    EXPECT_EQ(run.exit, 1) << run.err;
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json.status, "unsolvable");
    EXPECT_EQ(json.independent.value("status", ""), "point-violates-row");
    EXPECT_EQ(json.independent.value("violated_row", 0), 2);
    EXPECT_FALSE(json.independent.contains("violated_variable"));
    EXPECT_TRUE(json.independent["agrees"].is_null());
    EXPECT_EQ(json.independent["x"], nlohmann::json::array({4.0, 0.0}));
    EXPECT_EQ(json.independent["objective"], 4.0);  // c·x, not the library's 4.0000005
    EXPECT_THAT(run.err, HasSubstr("Проверка: точка, найденная независимым решателем, нарушает "
                                   "ограничение 2; вывода нет\n"));
    const CliRun english = Solve({file, "--brief", "--verify", "--lang", "en"});
    EXPECT_EQ(english.exit, 1);
    EXPECT_THAT(english.err, HasSubstr("Check: the independent solver's point violates "
                                       "constraint 2; no verdict\n"));
}

// Numbers GLPK cannot take (its simplex method stopped the whole program on |a| = 1e200 and more,
// its MPS writer on |a| = 1e-100) are never handed to it: the check says so and the summary is
// written; a conversion is refused with exit status 2 and leaves the old file.
TEST_F(CliFiles, NumbersTheLibraryCannotTakeNeverStopTheProgram) {
    for (const char* huge : {"1e308", "1e200"}) {
        const std::string file =
            Put("huge.tsk", std::string("1\r\n2\r\n1\r\n1 1 \r\n15 1 -") + huge + " \r\n\r\n");
        const CliRun run = Solve({file, "--json", "--verify"});
        EXPECT_NE(run.exit, 134) << huge;
        EXPECT_THAT(run.err,
                    HasSubstr("Проверка: независимая проверка не удалась: число -" +
                              std::string(huge == std::string("1e308") ? "1e+308" : "1e+200") +
                              " (коэффициент при x2 в ограничении 1)"));
        const Json json = ParseJson(run.out);
        EXPECT_EQ(json.independent.value("status", ""), "number-not-taken");
        EXPECT_TRUE(json.independent["agrees"].is_null());
        const CliRun english = Solve({file, "--brief", "--verify", "--lang", "en"});
        EXPECT_THAT(english.err, HasSubstr("Check: the independent check failed: the GLPK library "
                                           "does not take the number"));
    }
    const std::string tiny = Put("tiny.tsk", "1\r\n2\r\n1\r\n1 1 \r\n15 1 -1e-100 \r\n\r\n");
    const std::string mps = Put("old.mps", "old bytes");
    const CliRun convert = RunCli({"convert", tiny, mps}, true);
    EXPECT_EQ(convert.exit, 2);
    EXPECT_EQ(convert.err,
              "ilp-tutor: Файл не сохранён в формате MPS: число -1e-100 (коэффициент при "
              "x2 в ограничении 1) библиотека GLPK не принимает: она работает с нулём и "
              "с числами от 1e-30 до 1e30 по модулю.\n");
    EXPECT_EQ(Slurp(mps), "old bytes");
}

// Exact mode on an LP file takes each number as the file writes it: 0.22 is 11/50.
TEST_F(CliFiles, ExactModeReadsAnLpFilesNumbersAsWritten) {
    const std::string lp =
        Put("e.lp", "Maximize\n obj: 0.22 x\nSubject To\n c1: x <= 1\nGenerals\n x\nEnd\n");
    const CliRun run = Solve({lp, "--exact", "--json"});
    EXPECT_EQ(run.exit, 0) << run.err;
    const auto parsed = nlohmann::json::parse(run.out);
    EXPECT_EQ(parsed.at("objective_exact"), "11/50");
}

TEST_F(CliFiles, TheDirectionComesFromTheFile) {
    const std::string lp = Put("a.lp",
                               "\\ fruit\nMinimize\n cost: 3 apples + 2 pears\nSubject To\n"
                               " c1: apples + pears >= 3\n c2: apples + 3 pears >= 5\n"
                               "General\n apples pears\nEnd\n");
    const Json min = ParseJson(Solve({lp, "--json"}).out);
    EXPECT_EQ(min.status, "optimal");
    EXPECT_NEAR(*min.objective, 6, 1e-9);
    EXPECT_EQ(ParseJson(Solve({lp, "--json", "--max"}).out).reason, "sum-unbounded");
    // The report names the file's variables after it; its tables keep x1, x2.
    const CliRun report = Solve({lp, "--brief"});
    EXPECT_EQ(report.exit, 0);
    EXPECT_THAT(report.out, ::testing::EndsWith("\nПеременные: x1 (apples), x2 (pears)\n"));
    // A .tsk file's min line minimises without --min; --max overrides it.
    const std::string tsk = Put("c.tsk", Slurp(kSamples / "gomory3_cover.tsk"));
    EXPECT_NEAR(*ParseJson(Solve({tsk, "--json"}).out).objective, 6, 1e-9);
    EXPECT_EQ(ParseJson(Solve({tsk, "--json", "--max"}).out).direction, "max");
}

TEST_F(CliFiles, ConvertBetweenTheThreeFormats) {
    const std::string original = Slurp(kSamples / "gomory1_small.tsk");
    const std::string tsk = Put("a.tsk", original);
    const std::string lp = (dir_ / "a.lp").string(), mps = (dir_ / "a.mps").string(),
                      back = (dir_ / "b.tsk").string();
    EXPECT_EQ(RunCli({"convert", tsk, lp}, true).exit, 0);
    EXPECT_THAT(Slurp(lp), HasSubstr("Maximize"));
    EXPECT_EQ(RunCli({"convert", lp, mps}, true).exit, 0);
    EXPECT_EQ(RunCli({"convert", mps, back}, true).exit, 0);
    EXPECT_EQ(Slurp(back), original);
    EXPECT_NEAR(*ParseJson(Solve({mps, "--json"}).out).objective, 20, 1e-9);

    const CliRun missing = RunCli({"convert", tsk}, true);
    EXPECT_EQ(missing.exit, 2);
    EXPECT_THAT(missing.err, HasSubstr("ВХОД и ВЫХОД"));
    const CliRun bad = RunCli({"convert", Put("bad.lp", "Maximize\n x +\n"), back}, true);
    EXPECT_EQ(bad.exit, 2);
    EXPECT_THAT(bad.err, HasSubstr("bad.lp"));
    EXPECT_EQ(Slurp(back), original);
}

// A problem typed as a formula solves as the same problem in a .tsk file does, report for report.
TEST_F(CliFiles, AFormulaFileSolvesAsItsTskFileDoes) {
    const std::string tsk = Put("a.tsk", Slurp(kSamples / "gomory1_small.tsk"));
    const std::string txt = Put("a.txt", "max 5x1 + 4x2\n6x1 + 4x2 <= 24\nx1 + 2x2 <= 6\n");
    const CliRun fromTsk = Solve({tsk});
    const CliRun fromTxt = Solve({txt});
    EXPECT_EQ(fromTxt.exit, 0) << fromTxt.err;
    EXPECT_EQ(fromTxt.out, fromTsk.out);
    // Exact mode reads fractions exactly: the second row divided by 3 is the same row, and the
    // value comes out as exactly 20 (the doubles of 1/3 and 2/3 would leave a remainder).
    const std::string third =
        Put("third.txt", "max 5x1 + 4x2\n6x1 + 4x2 <= 24\n1/3 x1 + 2/3 x2 <= 2\n");
    const CliRun exact = Solve({third, "--exact", "--json", "--method", "2"});
    EXPECT_EQ(exact.exit, 0) << exact.err;
    EXPECT_EQ(nlohmann::json::parse(exact.out)["objective_exact"], "20");

    // The user's names end the report as an LP file's do.
    const std::string named = Put(
        "named.txt", "max 5 chairs + 4 tables\n6 chairs + 4 tables <= 24\nchairs + 2tables <= 6\n");
    const CliRun report = Solve({named, "--brief"});
    EXPECT_EQ(report.exit, 0) << report.err;
    EXPECT_THAT(report.out, EndsWith("\nПеременные: x1 (chairs), x2 (tables)\n"));
}

// The homework as a textbook states it — a >= row with a fractional right side, an = row, a <= row
// — solves with Gomory's first algorithm to 9 at (3, 1) in every form a student may type it, with
// no conversion by hand, in both number types.
TEST_F(CliFiles, TheHomeworkSolvesInEachFormItMayBeTypedIn) {
    const std::vector<std::string> files = {
        Put("hw.txt", "min 2x1 + 3x2\nx1 + x2 >= 3,5\nx1 + 2x2 = 5\nx1 <= 4\nint x1, x2\n"),
        Put("hw.lp",
            "Minimize\n 2 x1 + 3 x2\nSubject To\n x1 + x2 >= 3.5\n x1 + 2 x2 = 5\n"
            " x1 <= 4\nGeneral\n x1 x2\nEnd\n"),
        Put("hw.tsk",
            "1\r\n2\r\n3\r\n2 3 \r\n3.5 1 1 \r\n5 1 2 \r\n4 1 0 \r\n\r\nmin\r\n"
            "senses >= = <=\r\n")};
    for (const std::string& file : files)
        for (const bool exact : {false, true}) {
            std::vector<std::string> args = {file, "--json", "--method", "1"};
            if (exact) args.push_back("--exact");
            const CliRun run = Solve(args);
            ASSERT_EQ(run.exit, 0) << file << (exact ? " exact\n" : "\n") << run.err;
            const nlohmann::json summary = nlohmann::json::parse(run.out);
            EXPECT_EQ(summary["objective"], 9.0) << file;
            EXPECT_EQ(summary["x"], nlohmann::json::array({3.0, 1.0})) << file;
        }
    // With explanations the report starts from the problem as typed and says how it was converted.
    const CliRun explained = Solve({files[0], "--method", "1", "--explain"});
    EXPECT_EQ(explained.exit, 0) << explained.err;
    EXPECT_THAT(explained.out, HasSubstr("Равенство 2 записано двумя неравенствами"));
    EXPECT_THAT(explained.out, HasSubstr("Ограничение 1 умножено на −2, чтобы знак стал «≤»"));
    EXPECT_THAT(explained.out, HasSubstr("Множитель 2 делает числа ограничения 1 целыми"));
    EXPECT_THAT(explained.out, HasSubstr("В форме метода (все ограничения со знаком «≤», x ≥ 0):"));
}

// OR-Tools' example: max x1 + 10x2, x1 + 7x2 <= 17.5, x1 <= 3.5, x integer; optimum 23. As a
// formula (or an LP file) it is the problem solved. As a .tsk file it keeps its old report and
// verdict (integral slacks too: no point), with a warning naming the rows on stderr only, and
// --scale-rows solves the problem written. convert to .lp and back keeps the problem.
TEST_F(CliFiles, FractionalLessEqualRowsAreSolvedAsWritten) {
    const std::string txt =
        Put("ortools.txt", "max x1 + 10x2\nx1 + 7x2 <= 17.5\nx1 <= 3.5\nint x1, x2\n");
    const std::string tsk =
        Put("ortools.tsk", "1\r\n2\r\n2\r\n1 10 \r\n17.5 1 7 \r\n3.5 1 0 \r\n\r\n");
    const std::string warning = "Предупреждение: в строках ограничений 1, 2 дробные числа";
    const auto optimum = [&](const std::vector<std::string>& args) {
        const CliRun run = Solve(args);
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr(warning)));
        const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
        return json.is_object() && json["objective"].is_number() ? json["objective"].get<double>()
                                                                 : -1.0;
    };
    EXPECT_EQ(optimum({txt, "--json"}), 23);
    EXPECT_EQ(optimum({txt, "--json", "--exact"}), 23);
    EXPECT_EQ(optimum({tsk, "--json", "--scale-rows"}), 23);
    EXPECT_EQ(optimum({tsk, "--json", "--scale-rows", "--method", "3"}), 23);

    const CliRun old = Solve({tsk, "--json"});
    EXPECT_EQ(old.exit, 1);
    EXPECT_EQ(ParseJson(old.out).status, "unsolvable");
    EXPECT_THAT(old.err, StartsWith("ilp-tutor: " + warning));
    EXPECT_THAT(old.err, HasSubstr("--scale-rows"));
    const CliRun report = Solve({tsk, "--brief"});
    EXPECT_THAT(report.out, Not(HasSubstr("Предупреждение")));
    const CliRun english = Solve({tsk, "--brief", "--lang", "en"});
    EXPECT_THAT(english.err, HasSubstr("Warning: constraint rows 1, 2 have fractional numbers"));

    // convert: integer x1, x2 and no integer slack column; read back, the same problem.
    const std::string lp = (dir_ / "ortools.lp").string();
    ASSERT_EQ(RunCli({"convert", tsk, lp}, true).exit, 0);
    EXPECT_THAT(Slurp(lp), Not(HasSubstr("s1")));
    EXPECT_EQ(optimum({lp, "--json"}), 23);
    EXPECT_EQ(optimum({lp, "--json", "--method", "1"}), 23);
    const std::string back = (dir_ / "back.tsk").string();
    ASSERT_EQ(RunCli({"convert", lp, back}, true).exit, 0);
    EXPECT_EQ(optimum({back, "--json", "--verify"}), 23);
    const std::string again = (dir_ / "again.lp").string();
    ASSERT_EQ(RunCli({"convert", back, again}, true).exit, 0);
    EXPECT_EQ(Slurp(again), Slurp(lp));
}

TEST_F(CliFiles, AFormulaFilesMistakesAreListedOneALineWithTheirPlaces) {
    const std::string file = Put("hw.txt",
                                 "min 2x1 + 3x2\n"
                                 "x1 + x2 >= 3,5 +\n"
                                 "x1 + 2x2 = 5\n"
                                 "x1 < 4\n"
                                 "int x1, x3\n");
    const CliRun run = Solve({file});
    EXPECT_EQ(run.exit, 2);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_EQ(run.err, file + ":2:17: после «+» ожидалось число или переменная\n" + file +
                           ":4:4: строгое неравенство «<» не поддерживается: напишите «<=»\n" +
                           file +
                           ":5:9: переменная «x3» не встречается ни в целевой функции, ни в "
                           "ограничениях\n");
    const CliRun english =
        RunCli({"--lang", "en", "convert", file, (dir_ / "hw.tsk").string()}, true);
    EXPECT_EQ(english.exit, 2);
    EXPECT_THAT(english.err,
                StartsWith(file + ":2:17: a number or a variable was expected after “+”\n"));
    EXPECT_FALSE(fs::exists(dir_ / "hw.tsk"));
}

TEST_F(CliFiles, ConvertReadsAndWritesFormulas) {
    const std::string txt = Put("a.txt", "max 5x1 + 4x2\n6x1 + 4x2 <= 24\nx1 + 2x2 <= 6\n");
    const std::string tsk = (dir_ / "a.tsk").string();
    EXPECT_EQ(RunCli({"convert", txt, tsk}, true).exit, 0);
    EXPECT_EQ(Slurp(tsk), Slurp(kSamples / "gomory1_small.tsk"));
    const std::string back = (dir_ / "b.txt").string();
    EXPECT_EQ(RunCli({"convert", tsk, back}, true).exit, 0);
    EXPECT_EQ(Slurp(back), "max 5x1 + 4x2\n6x1 + 4x2 <= 24\nx1 + 2x2 <= 6\nint x1, x2\n");
    // Value sets have no words in a formula: refused, nothing written.
    const CliRun refused = RunCli(
        {"convert", Put("d.tsk", Slurp(kSamples / "dalton_small.tsk")), (dir_ / "d.txt").string()},
        true);
    EXPECT_EQ(refused.exit, 2);
    EXPECT_THAT(refused.err, HasSubstr("d.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "d.txt"));
}

// OUT "-" is standard output, in this program's format, never a file named "-".
TEST_F(CliFiles, ConvertToStandardOutput) {
    const std::string original = Slurp(kSamples / "gomory1_small.tsk");
    const std::string mps = (dir_ / "a.mps").string();
    ASSERT_EQ(RunCli({"convert", Put("a.tsk", original), mps}, true).exit, 0);
    ASSERT_FALSE(fs::exists("-"));
    const CliRun run = RunCli({"convert", mps, "-"}, true);
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.out, original);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(fs::exists("-"));
    EXPECT_FALSE(fs::exists(dir_ / "-"));
}

// A variable in no constraint (x3 below). When its growth does not improve the objective, 0 is
// as good a value for it as any: the sum S leaves it out, a note says so, and every method finds
// the optimum GLPK finds. When its growth improves the objective, the objective is unbounded and
// the explanation names the variable.
TEST_F(CliFiles, AVariableInNoConstraint) {
    struct Case {
        const char* name;
        const char* file;
        std::optional<double> optimum;  // none: unbounded
        bool note = true;               // no bounding row is needed when every column is positive
        // Dantzig's cuts need not end: with x3 free of cost they reach their pass limit here,
        // which is no answer, but no wrong "unsolvable" either.
        bool dantzigFinishes = true;
    };
    const Case cases[] = {
        {"max, c3 < 0", "1\r\n3\r\n2\r\n1 1 -1 \r\n3 2 2 0 \r\n5 1 0 0 \r\n\r\n", 1},
        {"max, c3 = 0", "1\r\n3\r\n2\r\n1 1 0 \r\n3 2 2 0 \r\n5 1 0 0 \r\n\r\n", 1, true, false},
        {"min, c3 = 0", "1\r\n3\r\n2\r\n1 1 0 \r\n5 1 1 0 \r\n-2 -1 -1 0 \r\n\r\nmin\r\n", 2},
        {"min, c3 > 0", "1\r\n3\r\n2\r\n1 1 4 \r\n5 1 1 0 \r\n-2 -1 -1 0 \r\n\r\nmin\r\n", 2,
         false},
        {"max, c3 > 0", "1\r\n3\r\n2\r\n1 1 2 \r\n3 2 2 0 \r\n5 1 0 0 \r\n\r\n", std::nullopt},
        {"min, c3 < 0", "1\r\n3\r\n2\r\n1 1 -1 \r\n5 1 1 0 \r\n-2 -1 -1 0 \r\n\r\nmin\r\n",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Put("free.tsk", c.file);
        if (!c.optimum) {
            const CliRun run = Solve({file, "--json"});
            EXPECT_EQ(run.exit, 1);
            EXPECT_EQ(ParseJson(run.out).reason, "sum-unbounded");
            const CliRun explained = Solve({file, "--explain", "--brief"});
            EXPECT_THAT(explained.out,
                        HasSubstr("» Задача неразрешима: переменная x3 не входит ни в "
                                  "одно ограничение, а с её ростом растёт целевая "
                                  "функция, поэтому целевая функция не ограничена.\n"));
            continue;
        }
        for (const char* method : {"1", "3", "4"}) {
            SCOPED_TRACE(method);
            const CliRun run = Solve({file, "--json", "--verify", "--method", method});
            const Json json = ParseJson(run.out);
            if (std::string_view(method) == "4" && !c.dantzigFinishes) {
                EXPECT_EQ(json.status, "pass-limit");
                continue;
            }
            EXPECT_EQ(run.exit, 0) << run.err;
            EXPECT_EQ(json.status, "optimal");
            ASSERT_TRUE(json.objective.has_value());
            EXPECT_NEAR(*json.objective, *c.optimum, 1e-9);
            EXPECT_EQ(json.independent.value("agrees", false), true);
        }
        const CliRun exact = Solve({file, "--json", "--exact"});
        EXPECT_EQ(exact.exit, 0) << exact.err;
        EXPECT_EQ(nlohmann::json::parse(exact.out).value("objective_exact", ""),
                  std::to_string(static_cast<int>(*c.optimum)));
        const CliRun report = Solve({file, "--brief"});
        if (!c.note) {
            EXPECT_THAT(report.out, Not(HasSubstr("в сумму S")));
            continue;
        }
        EXPECT_THAT(report.out,
                    HasSubstr("\nНе входят ни в одно ограничение и с ростом не улучшают "
                              "целевую функцию, поэтому в сумму S не включены "
                              "(значение 0 для них не хуже любого другого): x3\n"));
        const CliRun steps = Solve({file, "--steps"});
        EXPECT_THAT(steps.out, HasSubstr("\"left-out\":[3]"));
    }
}

TEST(CliInput, FromTheStoredProblem) {
    const ReadResult read = ParseProblemFile(
        "5\r\n2\r\n2\r\n1 1 \r\n6 2 3 \r\n4 1 -1 \r\n\r\nx1: "
        "1,2,3,4,5,6,10,15\r\r\nx2:1,7,9.\r\n.");
    ASSERT_TRUE(read.problem);
    const ProblemInput input = ToProblemInput(*read.problem, true);
    EXPECT_EQ(input.n, 2);
    EXPECT_EQ(input.m0, 2);
    EXPECT_FALSE(input.maximise);
    EXPECT_EQ(input.constraints, (std::vector<std::vector<double>>{{6, 2, 3}, {4, 1, -1}}));
    EXPECT_EQ(input.valueSets, "x1:\r\n1,2,3,4,5,6,10,15\r\nx2:1,7,9.\r\n");
    EXPECT_TRUE(ToProblemInput(*read.problem, false).maximise);

    const ReadResult marked = ParseProblemFile("2 1 1 1 2 1 1 0");
    ASSERT_TRUE(marked.problem);
    EXPECT_EQ(ToProblemInput(*marked.problem, false).intMarks, (std::vector<bool>{true, false}));
    EXPECT_THAT(ToProblemInput(*marked.problem, false).valueSets, IsEmpty());
}

// A report that cannot be written ends the solve: the lines go out as they are made, and a
// failure to write them is not passed over.
TEST(CliOutput, AFailingOutputEndsTheSolveWithAnError) {
    class Failing : public std::streambuf {
    protected:
        int overflow(int c) override {
            if (written_ >= 200) return traits_type::eof();
            ++written_;
            return c;
        }

    private:
        int written_ = 0;
    };
    Failing buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    std::string args[] = {"ilp-tutor", "solve", Sample("gomory1_small.tsk")};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), nullptr};
    EXPECT_EQ(SolveMain(3, argv, out, err), 2);
    EXPECT_THAT(err.str(), HasSubstr("не удаётся записать результат"));

    // The same for a problem converted to standard output that cannot be written.
    std::ostream convertOut(nullptr);
    std::ostringstream convertErr;
    std::string convertArgs[] = {"ilp-tutor", "convert", Sample("dalton_three.tsk"), "-"};
    char* convertArgv[] = {convertArgs[0].data(), convertArgs[1].data(), convertArgs[2].data(),
                           convertArgs[3].data(), nullptr};
    EXPECT_EQ(Main(4, convertArgv, convertOut, convertErr), 2);
    EXPECT_THAT(convertErr.str(), HasSubstr("не удаётся записать результат"));
}

// Report and messages on one terminal: "Задача неразрешима" comes where the solve met it, after
// the report's lines before it, though the report's lines are written in large pieces.
TEST(CliOutput, OneStreamForReportAndMessagesKeepsTheirOrder) {
    for (const char* file : {"gomory1_infeasible.tsk", "gomory1_no_integer.tsk"}) {
        SCOPED_TRACE(file);
        const CliRun apart = Solve({Sample(file)});
        ASSERT_EQ(apart.err, "Задача неразрешима\n");
        std::string args[] = {"ilp-tutor", "solve", Sample(file)};
        char* argv[] = {args[0].data(), args[1].data(), args[2].data(), nullptr};
        std::ostringstream both;
        EXPECT_EQ(SolveMain(3, argv, both, both), 1);
        const std::string text = both.str();
        const std::size_t at = text.find(apart.err);
        ASSERT_NE(at, std::string::npos) << text;
        // Whole lines of the report before it, the rest after it.
        ASSERT_GT(at, 0u);
        EXPECT_EQ(text[at - 1], '\n');
        EXPECT_EQ(text.substr(0, at) + text.substr(at + apart.err.size()), apart.out);
        EXPECT_NE(text.substr(at + apart.err.size()), "") << "the message came last";
    }
}

TEST(CliMain, WithoutTheWindowOnlyTheCommandLine) {
    const CliRun run = RunCli({}, true);
    EXPECT_EQ(run.exit, 2);
    EXPECT_THAT(run.err, HasSubstr("ilp-tutor solve ФАЙЛ.tsk"));
}

// --- the built program -----------------------------------------------------------------------

TEST(CliProgram, PrintsTheReportAndExitStatus) {
    const CliRun run =
        RunProgram({"solve", Sample("gomory1_small.tsk"), "--decimal-separator", "."});
    EXPECT_EQ(run.exit, 0);
    EXPECT_THAT(run.err, IsEmpty());
    EXPECT_THAT(run.out, StartsWith("Решение задачи по первому алгоритму Гомори:\n\n"
                                    "Исходная таблица:\n"
                                    "      |       1      |      -x1     |      -x2     |\n"));
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    EXPECT_THAT(run.out, EndsWith("\nЗначение целевой функции:\n20\n\n"));

    const CliRun unsolvable = RunProgram({"solve", Sample("gomory1_infeasible.tsk"), "--brief"});
    EXPECT_EQ(unsolvable.exit, 1);
    EXPECT_EQ(unsolvable.err, "Задача неразрешима\n");
    EXPECT_THAT(unsolvable.out,
                EndsWith("\nЗадача неразрешима: ограничения несовместны — нет ни одной "
                         "точки x ≥ 0, удовлетворяющей всем ограничениям.\n\n"));
    EXPECT_THAT(unsolvable.out, Not(HasSubstr("Значение целевой функции:")));

    const CliRun limit =
        RunProgram({"solve", Sample("gomory1_small.tsk"), "--max-passes", "1", "--json"});
    EXPECT_EQ(limit.exit, 3);
    EXPECT_EQ(ParseJson(limit.out).status, "pass-limit");

    const CliRun missing = RunProgram({"solve", "no-such-file.tsk"});
    EXPECT_EQ(missing.exit, 2);
    EXPECT_THAT(missing.out, IsEmpty());
    EXPECT_THAT(missing.err, HasSubstr("«no-such-file.tsk»"));

    const CliRun help = RunProgram({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_THAT(help.out, StartsWith("Использование:\n"));
    // The methods with a pass limit of their own, from the method table.
    EXPECT_THAT(help.out,
                HasSubstr("(по умолчанию 1000);\n                           у методов 3 и 4 "
                          "предел постоянный (42), --max-passes\n"));
}

// A full standard output (/dev/full): every command that prints says so and exits 2, never 0
// with nothing written.
TEST(CliProgram, AFullStandardOutputEndsWithAMessageAndStatusTwo) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const std::string sample = Sample("gomory1_small.tsk");
    const fs::path dir = fs::temp_directory_path() / ("cli_full_" + std::to_string(::getpid()));
    const std::vector<std::vector<std::string>> commands{
        {"solve", sample},
        {"solve", sample, "--json"},
        {"convert", sample, "-"},
        {"compare", sample},
        {"practice", sample, "--key", "-"},
        {"generate", "--count", "1", "--seed", "3", "--out", dir.string()},
    };
    for (std::vector<std::string> command : commands) {
        SCOPED_TRACE(command[0] + " " + command.back());
        command.insert(command.end(), {"--lang", "en"});
        const CliRun run = RunProgram(command, {}, false, "/dev/full");
        EXPECT_EQ(run.exit, 2);
        EXPECT_THAT(run.err, HasSubstr("cannot write the result to standard output"));
    }
    fs::remove_all(dir);
}

// A closed standard input is told in the program's words, in either language.
TEST(CliProgram, AClosedStandardInputIsToldInOurWords) {
    const CliRun russian = RunProgram({"solve", "-"}, {}, true);
    EXPECT_EQ(russian.exit, 2);
    EXPECT_EQ(russian.err, "ilp-tutor: Не удаётся прочитать стандартный ввод: поток закрыт.\n");
    const CliRun english = RunProgram({"convert", "-", "x.tsk", "--lang", "en"}, {}, true);
    EXPECT_EQ(english.exit, 2);
    EXPECT_EQ(english.err, "ilp-tutor: Cannot read standard input: the stream is closed.\n");
}

TEST(CliProgram, TheSeparatorComesFromTheRegionalSetting) {
    const std::string file = Sample("gomory1_small.tsk");
    const CliRun russian = RunProgram({"solve", file, "--brief"}, {{"LANG", "ru_RU.UTF-8"}});
    EXPECT_EQ(russian.exit, 0);
    EXPECT_THAT(russian.out, HasSubstr("|  0,0000E+000 |"));
    const CliRun plain = RunProgram({"solve", file, "--brief"}, {{"LC_ALL", "C"}});
    EXPECT_THAT(plain.out, HasSubstr("|  0.0000E+000 |"));
    // The option has the last word.
    const CliRun chosen = RunProgram({"solve", file, "--brief", "--decimal-separator", "."},
                                     {{"LANG", "ru_RU.UTF-8"}});
    EXPECT_THAT(chosen.out, HasSubstr("|  0.0000E+000 |"));
}

// --- languages ---------------------------------------------------------------------------------

bool HasCyrillic(const std::string& text) {
    // The UTF-8 lead bytes of U+0400..U+04FF.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0xD0 || b == 0xD1 || b == 0xD2 || b == 0xD3;
    });
}

struct EnglishReport {
    const char* name;
    std::vector<std::string> args;
    const char* golden;  ///< under cli/tests/golden
    int exit;
    const char* err;
};

class EnglishReports : public ::testing::TestWithParam<EnglishReport> {};

// Every iteration with the explanations: a finished solve, an unsolvable one and one ended by
// the pass limit, each the whole report as written down in English.
TEST_P(EnglishReports, MatchTheirGolden) {
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--explain", "--decimal-separator", ".", "--lang", "en"});
    const CliRun run = Solve(args);
    EXPECT_EQ(run.exit, GetParam().exit);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.out, Slurp(fs::path(ILP_SOURCE_DIR) / "cli/tests/golden" / GetParam().golden));
}

// The language changes the words only: every line of the Russian report without a Russian word
// (table rows, numbers, pivots, formulas) is in the English one as it is, at the same place, and
// every line with Russian words has its English line.
TEST_P(EnglishReports, KeepTheNumbersAndTablesOfTheRussianReport) {
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--explain", "--decimal-separator", "."});
    const CliRun russian = Solve(args);
    args.insert(args.end(), {"--lang", "en"});
    const CliRun english = Solve(args);
    EXPECT_EQ(english.exit, russian.exit);
    const std::vector<std::string> ru = Lines(russian.out), en = Lines(english.out);
    ASSERT_EQ(en.size(), ru.size());
    for (std::size_t k = 0; k < ru.size(); ++k) {
        if (HasCyrillic(ru[k]))
            EXPECT_FALSE(HasCyrillic(en[k]) || en[k] == ru[k]) << k << ": " << en[k];
        else
            EXPECT_EQ(en[k], ru[k]) << k;
    }
    // Only an answer stands under "Objective function value:".
    if (GetParam().exit == 0) {
        EXPECT_THAT(english.out, HasSubstr("Objective function value:\n"));
    } else {
        EXPECT_THAT(english.out, Not(HasSubstr("Objective function value:")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, EnglishReports,
    ::testing::Values(
        EnglishReport{
            "Finished", {Sample("gomory1_small.tsk")}, "gomory1_small_explain.en.txt", 0, ""},
        EnglishReport{"Unsolvable",
                      {Sample("gomory1_infeasible.tsk")},
                      "gomory1_infeasible_explain.en.txt",
                      1,
                      "The problem is unsolvable\n"},
        EnglishReport{"PassLimit",
                      {Sample("gomory1_small.tsk"), "--max-passes", "1"},
                      "gomory1_small_one_pass_explain.en.txt",
                      3,
                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The locale chooses the language as gettext would; --lang overrides it; an unknown language is
// a usage error, said in the locale's language.
TEST(CliProgram, TheLanguageComesFromTheLocaleOrLang) {
    const std::string file = Sample("gomory1_small.tsk");
    const struct {
        const char* locale;
        std::vector<std::string> lang;
        bool english;
    } cases[] = {
        {"en_US.UTF-8", {}, true},
        {"C", {}, false},
        {"C.UTF-8", {}, false},
        {"ru_RU.UTF-8", {}, false},
        {"de_DE.UTF-8", {}, false},
        {"ru_RU.UTF-8", {"--lang", "en"}, true},
        {"en_GB.UTF-8", {"--lang", "ru"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + (c.lang.empty() ? "" : " " + c.lang[1]));
        std::vector<std::string> help{"--help"}, solve{"solve", file, "--brief"};
        help.insert(help.end(), c.lang.begin(), c.lang.end());
        solve.insert(solve.end(), c.lang.begin(), c.lang.end());
        const CliRun helpRun = RunProgram(help, {{"LANG", c.locale}});
        const CliRun solveRun = RunProgram(solve, {{"LANG", c.locale}});
        EXPECT_EQ(helpRun.exit, 0);
        EXPECT_EQ(solveRun.exit, 0);
        if (c.english) {
            EXPECT_THAT(helpRun.out, StartsWith("Usage:\n"));
            EXPECT_THAT(helpRun.out, HasSubstr("  --lang ru|en "));
            EXPECT_THAT(helpRun.out, HasSubstr("1 Gomory's first algorithm\n"));
            EXPECT_THAT(helpRun.out,
                        HasSubstr("the\n                           methods 3 and 4 have "
                                  "a fixed limit (42) that --max-passes\n"));
            EXPECT_FALSE(HasCyrillic(helpRun.out));
            EXPECT_THAT(solveRun.out,
                        StartsWith("Solving the problem by Gomory's first algorithm:\n\n"
                                   "Initial table:\n"));
            EXPECT_THAT(solveRun.out, HasSubstr("\nObjective function value:\n20\n"));
        } else {
            EXPECT_THAT(helpRun.out, StartsWith("Использование:\n"));
            EXPECT_THAT(solveRun.out, StartsWith("Решение задачи по первому алгоритму Гомори:\n\n"
                                                 "Исходная таблица:\n"));
        }
    }
    // LANGUAGE decides when the locale is not C.
    EXPECT_THAT(RunProgram({"--help"}, {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en"}}).out,
                StartsWith("Usage:\n"));

    const CliRun unknown = RunProgram({"solve", file, "--lang", "xx"}, {{"LANG", "en_US.UTF-8"}});
    EXPECT_EQ(unknown.exit, 2);
    EXPECT_THAT(unknown.out, IsEmpty());
    EXPECT_EQ(unknown.err,
              "ilp-tutor: --lang: “xx” — the known languages are ru and en.\n"
              "Help: ilp-tutor --help\n");
    const CliRun missing = RunProgram({"solve", file, "--lang"}, {{"LANG", "C"}});
    EXPECT_EQ(missing.exit, 2);
    EXPECT_EQ(missing.err,
              "ilp-tutor: после --lang нужен язык: ru или en.\nСправка: ilp-tutor --help\n");
    EXPECT_EQ(RunProgram({"--help", "--lang", "english"}).exit, 2);
}

TEST(CliLanguage, UsageErrorsInEnglish) {
    const std::string file = Sample("gomory1_small.tsk");
    const CliRun method = Solve({file, "--method", "9", "--lang", "en"});
    EXPECT_EQ(method.exit, 2);
    EXPECT_EQ(method.err,
              "ilp-tutor: --method: the method number “9” must be an integer from 1 to 5.\n"
              "Help: ilp-tutor --help\n");
    const CliRun separator = Solve({file, "--decimal-separator", "^", "--lang", "en"});
    EXPECT_EQ(separator.exit, 2);
    EXPECT_EQ(separator.err,
              "ilp-tutor: --decimal-separator: “^” — a point “.” or a comma “,” is needed.\n"
              "Help: ilp-tutor --help\n");
    const CliRun two = Solve({"--lang", "en", file, "b.tsk"});
    EXPECT_EQ(two.exit, 2);
    EXPECT_THAT(two.err,
                HasSubstr("more than one problem file is given (“" + file + "”, “b.tsk”)."));
    // After "--" it is a file's name, not the option.
    const CliRun ended = Solve({"--", "--lang"});
    EXPECT_EQ(ended.exit, 2);
    EXPECT_THAT(ended.err, HasSubstr("«--lang»"));
}

TEST_F(CliFiles, FileErrorsInEnglishWithTheirPlacesFilled) {
    const std::string bad = Put("bad.tsk", "1\r\n2\r\n2\r\n1 abc \r\n");
    const CliRun run = Solve({bad, "--lang", "en"});
    EXPECT_EQ(run.exit, 2);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_EQ(run.err,
              "ilp-tutor: File “" + bad +
                  "”, line 4: objective function coefficient c2: “abc” is not a number.\n");

    const std::string shortFile = Put("short.tsk", "1\r\n2\r\n2\r\n1 2\r\n6 1");
    EXPECT_EQ(Solve({shortFile, "--lang", "en"}).err,
              "ilp-tutor: File “" + shortFile +
                  "”, line 5: the file ended before the value: constraint 1, coefficient of x2.\n");

    const std::string missing = (dir_ / "none.tsk").string();
    EXPECT_EQ(Solve({missing, "--lang", "en"}).err,
              "ilp-tutor: Cannot read the file “" + missing + "”: no such file or folder.\n");

    // convert takes --lang as well, for its reading and its writing.
    const CliRun convert =
        RunCli({"convert", bad, (dir_ / "out.lp").string(), "--lang", "en"}, true);
    EXPECT_EQ(convert.exit, 2);
    EXPECT_THAT(convert.err, HasSubstr("File “" + bad + "”, line 4: "));
    const CliRun usage = RunCli({"convert", "--lang", "en", bad}, true);
    EXPECT_EQ(usage.exit, 2);
    EXPECT_THAT(usage.err,
                StartsWith("ilp-tutor: convert: two file names are needed, IN and OUT.\n"));
}

TEST_F(CliFiles, LpRefusalsAndTheVerdictInEnglish) {
    const std::string lp = Put(
        "free.lp", "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\nBounds\n y free\nEnd\n");
    const CliRun refused = Solve({lp, "--lang", "en"});
    EXPECT_EQ(refused.exit, 2);
    EXPECT_EQ(refused.err,
              "ilp-tutor: File “" + lp +
                  "”: the variable “y” has no lower bound; only problems with x ≥ 0 are "
                  "solved here.\n");
    const CliRun verified =
        Solve({Sample("gomory1_small.tsk"), "--brief", "--verify", "--lang", "en"});
    EXPECT_EQ(verified.exit, 0);
    EXPECT_EQ(verified.err, "ilp-tutor: Check: the optimum by branch and bound is 20; it agrees\n");
}

// JSON keys and codes are an interface: the same in both languages; only the summary's method
// name is said in the language asked for.
TEST(CliLanguage, JsonAndStepsDoNotChangeWithTheLanguage) {
    for (const char* sample : {"gomory1_small.tsk", "gomory1_infeasible.tsk", "dalton_small.tsk"}) {
        for (const char* mode : {"--json", "--steps"}) {
            const CliRun russian = Solve({Sample(sample), mode});
            const CliRun english = Solve({Sample(sample), mode, "--lang", "en"});
            EXPECT_EQ(english.exit, russian.exit);
            if (std::string(mode) == "--steps") {
                EXPECT_EQ(english.out, russian.out) << sample;
                continue;
            }
            nlohmann::ordered_json ru = nlohmann::ordered_json::parse(russian.out);
            nlohmann::ordered_json en = nlohmann::ordered_json::parse(english.out);
            const MethodInfo& method = *MethodByName(ru["method"].get<std::string>());
            EXPECT_EQ(en["method"], method.englishName) << sample;
            en["method"] = ru["method"];
            EXPECT_EQ(en, ru) << sample;
        }
    }
}

}  // namespace
}  // namespace ilp::cli
