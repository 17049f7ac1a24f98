// The explanations for learners: they only add "» " lines to the report, and each method's report
// carries the problem, the legend, the bounding row, the cut provenance and the answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "algorithm/problem.h"
#include "report/explain.h"
#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "texts/number_text.h"

namespace ilp::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::vector<std::string> Explained(const RecordingHost& host) {
    std::vector<std::string> out;
    for (const auto& line : host.lines)
        if (line.rfind("» ", 0) == 0) out.push_back(line.substr(3));
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

struct Case {
    const char* name;
    Method method;
    ProblemInput input;
    bool allIterations;
};

ProblemInput Marked(ProblemInput p, std::vector<bool> marks) {
    p.intMarks = std::move(marks);
    return p;
}

ProblemInput WithSets(ProblemInput p, std::string sets) {
    p.valueSets = std::move(sets);
    return p;
}

// max 5x1 + 4x2; 24 >= 6x1 + 4x2, 6 >= x1 + 2x2 (optimum 20 at (4, 0)); and the others of the
// samples.
ProblemInput Small() { return MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}}); }
ProblemInput Two() { return MakeProblem({2, 3}, {{6, 2, 1}, {7, 1, 3}}); }

std::vector<Case> Cases() {
    return {
        {"Gomory1", Method::Gomory1, Small(), true},
        {"Gomory1Brief", Method::Gomory1, Small(), false},
        {"Gomory2Mixed", Method::Gomory2, Marked(Two(), {true, false, false, false}), true},
        {"Gomory3", Method::Gomory3, Two(), true},
        {"Dantzig", Method::Dantzig, Two(), true},
        {"DaltonLlewellyn", Method::DaltonLlewellyn, WithSets(Small(), "x1:1,2,3\r\nx2:1,2.\r\n"),
         true},
    };
}

class ExplainTest : public ::testing::TestWithParam<Case> {};

// The report with explanations is the report without them plus the "» " lines, and the report
// without them does not depend on the switch's existence (nothing else changes).
TEST_P(ExplainTest, ExplanationsOnlyAddMarkedLines) {
    const Case& c = GetParam();
    RecordingHost plain(NameOf(c.method), c.allIterations);
    const SolveOutcome a = RunSolveCommand(c.input, plain);
    RecordingHost explained(NameOf(c.method), c.allIterations);
    SolveOptions options;
    options.explain = true;
    const SolveOutcome b = RunSolveCommand(c.input, explained, options);

    std::vector<std::string> rest;
    for (const auto& line : explained.lines)
        if (line.rfind("» ", 0) != 0) rest.push_back(line);
    EXPECT_EQ(rest, plain.lines);
    EXPECT_FALSE(Explained(explained).empty());
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.cuts, b.cuts);
}

TEST_P(ExplainTest, TheReportCarriesProblemLegendCutsAndAnswer) {
    const Case& c = GetParam();
    RecordingHost host(NameOf(c.method), c.allIterations);
    SolveOptions options;
    options.explain = true;
    const SolveOutcome outcome = RunSolveCommand(c.input, host, options);
    ASSERT_EQ(outcome.status, SolveStatus::Finished);
    const auto lines = Explained(host);
    const std::string all = Joined(lines);

    // The problem as in a textbook, right after the heading.
    EXPECT_EQ(host.lines[2].rfind("» ", 0), 0u);
    const auto& p = c.input;
    EXPECT_THAT(all, HasSubstr("Задача: max " +
                               std::string(p.objective[0] == 5 ? "5x1 + 4x2" : "2x1 + 3x2")));
    EXPECT_THAT(all, HasSubstr(p.objective[0] == 5 ? "  6x1 + 4x2 ≤ 24" : "  2x1 + x2 ≤ 6"));
    EXPECT_THAT(lines, Contains("x1, x2 ≥ 0"));
    // The legend.
    EXPECT_THAT(all, HasSubstr("x3 — остаточная переменная ограничения 1"));
    EXPECT_THAT(all, HasSubstr("x0 — целевая функция"));

    // Every cut: its generating row, the reason, and the cut in both forms.
    int cutLines = 0, originalLines = 0;
    for (const auto& l : lines) {
        if (l.rfind("Отсечение ", 0) == 0 && l.find("производящая строка x") != std::string::npos)
            ++cutLines;
        if (l.rfind("То же в исходных переменных: ", 0) == 0) ++originalLines;
    }
    EXPECT_EQ(cutLines, outcome.cuts);
    EXPECT_EQ(originalLines, outcome.cuts);

    // The answer, read off the outcome, with the number of cuts and a passed check.
    std::string answer = "Ответ: ";
    for (std::size_t k = 0; k < outcome.x.size(); ++k) {
        if (k > 0) answer += ", ";
        const double x = outcome.x[k];
        const double shown = std::fabs(x - std::nearbyint(x)) < 1e-9 ? std::nearbyint(x) : x;
        answer += "x" + std::to_string(k + 1) + " = " + FloatToStr(shown, '.');
    }
    answer += ", значение " + FloatToStr(outcome.value, '.') +
              "; отсечений: " + std::to_string(outcome.cuts);
    EXPECT_THAT(lines, Contains(answer));
    EXPECT_THAT(all, HasSubstr("Проверка ответа: ограничения выполнены; целочисленность, которой "
                               "требует метод, — есть; значение целевой функции совпадает с c·x"));
    EXPECT_THAT(all, HasSubstr("  ограничение 1: "));
}

INSTANTIATE_TEST_SUITE_P(Methods, ExplainTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

SolveOutcome ExplainedSolve(Method method, const ProblemInput& input, RecordingHost& host,
                            SolveOptions options = {}) {
    host.method = NameOf(method);
    options.explain = true;
    return RunSolveCommand(input, host, options);
}

TEST(Explain, WhatMustBeIntegerByMethod) {
    RecordingHost first;
    ExplainedSolve(Method::Gomory1, Small(), first);
    EXPECT_THAT(Joined(Explained(first)),
                HasSubstr("Целыми должны быть все переменные x1, x2, а также остаточные переменные "
                          "ограничений x3, x4"));

    RecordingHost second;
    ExplainedSolve(Method::Gomory2, Marked(Two(), {true, false, false, true}), second);
    EXPECT_THAT(Joined(Explained(second)),
                HasSubstr("Целыми должны быть отмеченные переменные: x1, x4"));

    // The value sets as the solve reads them: "x2:1,2." ends the list at the full stop.
    RecordingHost dalton;
    ExplainedSolve(Method::DaltonLlewellyn, WithSets(Small(), "x1:1,2,3\r\nx2:1,2.\r\nx1:7\r\n"),
                   dalton);
    const auto lines = Explained(dalton);
    EXPECT_THAT(lines, Contains("  x1 ∈ {0, 1, 2, 3}"));
    EXPECT_THAT(lines, Contains("  x2 ∈ {0, 1, 2}"));
    EXPECT_THAT(Joined(lines), HasSubstr("x5 — остаточная переменная границы x1 ≤ 3"));
}

TEST(Explain, BoundingRowSaysWhatSIsAndWhyTheRowIsAdded) {
    RecordingHost host;
    ExplainedSolve(Method::Gomory1, Small(), host);
    // The unlabelled number S is followed by the bounding row's table and then the explanation.
    const std::size_t added = host.Find("Дополним еще одним ограничением:");
    ASSERT_LT(added, host.lines.size());
    const std::string s = host.lines[added - 2];
    std::size_t k = added;
    while (k < host.lines.size() && host.lines[k].rfind("» ", 0) != 0) ++k;
    ASSERT_LT(k, host.lines.size());
    EXPECT_THAT(host.lines[k],
                StartsWith("» Число " + s + " выше — это S, наибольшее значение суммы x1 + x2"));
    EXPECT_THAT(host.lines[k + 1], HasSubstr("добавлена строка x5: ограничение x1 + x2 ≤ "));
}

TEST(Explain, PivotsSayWhichVariableLeavesAndEnters) {
    RecordingHost host;
    ExplainedSolve(Method::Gomory1, Small(), host);
    // Each trace line "(xL , xE)" is explained by the first "» Поворот" line after it.
    int traces = 0;
    for (std::size_t k = 0; k < host.lines.size(); ++k) {
        const std::string& l = host.lines[k];
        if (l.size() < 5 || l[0] != '(' || l.back() != ')') continue;
        ++traces;
        const std::size_t comma = l.find(" , ");
        const std::string leaving = l.substr(1, comma - 1),
                          entering = l.substr(comma + 3, l.size() - comma - 4);
        std::size_t e = k + 1;
        while (e < host.lines.size() && host.lines[e].rfind("» Поворот", 0) != 0) ++e;
        ASSERT_LT(e, host.lines.size());
        EXPECT_THAT(host.lines[e], StartsWith("» Поворот: " + leaving +
                                              " выходит из базиса (становится "
                                              "столбцом), " +
                                              entering + " входит в базис."));
    }
    EXPECT_GT(traces, 0);

    // Brief reports and problems above ten variables leave the pivot lines out.
    RecordingHost brief(NameOf(Method::Gomory1), false);
    ExplainedSolve(Method::Gomory1, Small(), brief);
    EXPECT_THAT(Joined(Explained(brief)), Not(HasSubstr("Поворот:")));
    std::vector<double> c(11, 1.0);
    std::vector<double> row(12, 1.0);
    row[0] = 7;
    RecordingHost wide;
    ExplainedSolve(Method::Gomory1, MakeProblem(c, {row}), wide);
    EXPECT_THAT(Joined(Explained(wide)), Not(HasSubstr("Поворот:")));
    EXPECT_THAT(Joined(Explained(wide)), HasSubstr("Ответ: "));
}

TEST(Explain, CutProvenanceOfTheFirstAlgorithm) {
    RecordingHost host;
    ExplainedSolve(Method::Gomory1, Small(), host);
    const auto lines = Explained(host);
    const std::string all = Joined(lines);
    EXPECT_THAT(all, HasSubstr("Отсечение 1: производящая строка x"));
    EXPECT_THAT(all,
                HasSubstr("первая строка с дробным значением среди строк x1, x2, … (строка целевой "
                          "функции x0 не проверяется)"));
    EXPECT_THAT(all, HasSubstr("Дробные части её элементов: {"));
    EXPECT_THAT(all, HasSubstr("Отсечение в переменных вне базиса: "));
    // The first cut's explanation follows its block.
    const std::size_t block = host.Find("Отсечение:");
    ASSERT_LT(block, host.lines.size());
    EXPECT_THAT(host.lines[block + 4], StartsWith("» Отсечение 1: производящая строка x"));
}

TEST(Explain, UnsolvableSaysWhyAndWhatToTry) {
    // 2x1 - 2x2 = 1 has no integer solution: the first algorithm finds no integer point.
    RecordingHost noInteger;
    const SolveOutcome a = ExplainedSolve(
        Method::Gomory1, MakeProblem({1, 1}, {{1, 2, -2}, {-1, -2, 2}, {10, 1, 1}}), noInteger);
    ASSERT_EQ(a.status, SolveStatus::Unsolvable);
    const std::string whyA = Joined(Explained(noInteger));
    EXPECT_THAT(whyA, HasSubstr("Задача неразрешима"));
    EXPECT_THAT(whyA, HasSubstr("Что попробовать"));
    EXPECT_THAT(whyA, Not(HasSubstr("Ответ:")));

    // Fractional data: the slacks cannot be integer, which is said, with the second algorithm.
    RecordingHost fractional;
    const SolveOutcome b = ExplainedSolve(
        Method::Gomory1, MakeProblem({1, 1}, {{1.5, 1, 1}, {1.5, 1, 1}}), fractional);
    ASSERT_EQ(b.status, SolveStatus::Unsolvable);
    EXPECT_THAT(Joined(Explained(fractional)), HasSubstr("второй алгоритм Гомори"));

    RecordingHost infeasible;
    const SolveOutcome c =
        ExplainedSolve(Method::Gomory1, MakeProblem({1, 1}, {{-5, 1, 1}}), infeasible);
    ASSERT_EQ(c.status, SolveStatus::Unsolvable);
    EXPECT_THAT(Joined(Explained(infeasible)), HasSubstr("ограничения несовместны"));
}

TEST(Explain, AnUnfinishedSolveSaysItsLimit) {
    RecordingHost host;
    SolveOptions options;
    options.maxPasses = 1;
    const SolveOutcome o = ExplainedSolve(
        Method::Gomory1, MakeProblem({1, 1}, {{1, 2, -2}, {-1, -2, 2}, {10, 1, 1}}), host, options);
    ASSERT_EQ(o.status, SolveStatus::PassLimit);
    const std::string all = Joined(Explained(host));
    EXPECT_THAT(all, HasSubstr("достигнут предел числа отсечений (1)"));
    EXPECT_THAT(all, Not(HasSubstr("Ответ:")));
}

// Dantzig's cut stops at its own 42 passes whatever --max-passes says: the advice names what
// helps instead of a higher limit. A method whose limit comes from the options keeps that advice.
TEST(Explain, AFixedPassLimitIsSaidAndAdvisedPlainly) {
    // max 8x1 + 9x2; 23 >= 6x1 + 8x2, 28 >= 8x1 + 6x2: Dantzig's cut reaches its limit.
    const ProblemInput in = MakeProblem({8, 9}, {{23, 6, 8}, {28, 8, 6}});
    struct Expected {
        Language language;
        const char* line;
    };
    for (const Expected& e :
         {Expected{Language::Russian,
                   "Решение не закончено: достигнут предел числа отсечений (42); последняя таблица "
                   "— не ответ. У этого метода предел свой и постоянный (42); параметр "
                   "--max-passes его не меняет. Что попробовать: первый или второй алгоритм Гомори "
                   "(их предел задаёт --max-passes) или точную арифметику (--exact)."},
          Expected{Language::English,
                   "The solve is not finished: the limit on the number of cuts (42) was reached; "
                   "the last table is not an answer. This method's limit is its own and fixed "
                   "(42); the option --max-passes does not change it. What to try: Gomory's first "
                   "or second algorithm (their limit is set by --max-passes) or exact arithmetic "
                   "(--exact)."}}) {
        RecordingHost host;
        SolveOptions options;
        options.maxPasses = 5000;  // not the limit of this method
        options.language = e.language;
        const SolveOutcome o = ExplainedSolve(Method::Dantzig, in, host, options);
        ASSERT_EQ(o.status, SolveStatus::PassLimit);
        EXPECT_EQ(o.cuts, 42);
        EXPECT_THAT(Explained(host), Contains(std::string(e.line)));
    }
    RecordingHost first;
    SolveOptions one;
    one.maxPasses = 1;
    ASSERT_EQ(ExplainedSolve(Method::Gomory1, in, first, one).status, SolveStatus::PassLimit);
    EXPECT_THAT(Joined(Explained(first)), HasSubstr("увеличить предел (параметр --max-passes)"));
    EXPECT_THAT(Joined(Explained(first)), Not(HasSubstr("постоянный")));
}

TEST(Explain, LinearFormsAsInATextbook) {
    Explanations e([](std::string_view) {}, ',', true);
    EXPECT_EQ(e.LinearForm({3, -1, 0, 0.5}, {1, 2, 3, 4}), "3x1 − x2 + 0,5x4");
    EXPECT_EQ(e.LinearForm({-1, 2}, {5, 7}), "−x5 + 2x7");
    EXPECT_EQ(e.LinearForm({0, 0}, {1, 2}), "0");
}

}  // namespace
}  // namespace ilp::testing
