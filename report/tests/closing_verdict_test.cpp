// The report's last words: an unsolvable solve states its verdict and why, an unfinished one says
// that its value is the last table's bound and no answer, in every format and language; a value
// under "Значение целевой функции:" is always an answer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "report/html_report.h"
#include "report/latex_report.h"
#include "report/report_composer.h"
#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "texts/messages.h"

namespace ilp::testing {
namespace {

struct Written {
    SolveOutcome outcome;
    std::vector<std::string> lines;  // the text report
    std::string html, latex;
};

Written WriteAll(const ProblemInput& p, Method method, Language language, bool exact = false,
                 int maxPasses = 1000, long cancelAfter = 1L << 60) {
    Written w;
    SolveOptions options;
    options.method = method;
    options.language = language;
    options.exact = exact;
    options.maxPasses = maxPasses;
    {
        RecordingHost host(NameOf(method), false);
        host.cancelAfter = cancelAfter;
        w.outcome = RunSolveCommand(p, host, options);
        w.lines = host.lines;
    }
    std::ostringstream html, latex;
    {
        HtmlReport report(html, '.', true, false, language);
        RecordingHost host(NameOf(method), true);
        host.cancelAfter = cancelAfter;
        RunSolveCommand(p, host, options, &report);
        report.Finish();
    }
    {
        LatexReport report(latex, '.', true, false, language);
        RecordingHost host(NameOf(method), true);
        host.cancelAfter = cancelAfter;
        RunSolveCommand(p, host, options, &report);
        report.Finish();
    }
    w.html = html.str();
    w.latex = latex.str();
    return w;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct VerdictCase {
    const char* name;
    ProblemInput problem;
    Method method;
    Msg verdict;
    const char* variable = "";  // the variable the verdict names
};

class ClosingVerdict : public ::testing::TestWithParam<std::tuple<VerdictCase, bool>> {};

TEST_P(ClosingVerdict, StatesTheVerdictInsteadOfAValue) {
    const auto& [c, exact] = GetParam();
    for (const Language language : {Language::Russian, Language::English}) {
        const Written w = WriteAll(c.problem, c.method, language, exact);
        ASSERT_EQ(w.outcome.status, SolveStatus::Unsolvable) << c.name;
        const std::string verdict = Message(c.verdict, language, {c.variable});
        const std::string value = Text(Msg::ReportObjectiveValue, language);
        // The text report: the last table, then the verdict, then the closing empty line.
        ASSERT_GE(w.lines.size(), 2u);
        EXPECT_EQ(w.lines[w.lines.size() - 2], verdict) << c.name;
        EXPECT_EQ(w.lines.back(), "");
        for (const std::string& line : w.lines) EXPECT_NE(line, value) << c.name;
        // The documents: the verdict is the result, and no value is stated.
        EXPECT_TRUE(Has(w.html, "<p class=\"result\">" + verdict + "</p>")) << c.name << "\n"
                                                                            << w.html;
        EXPECT_FALSE(Has(w.html, value)) << c.name;
        EXPECT_TRUE(Has(w.latex, LatexText(verdict))) << c.name;
        EXPECT_FALSE(Has(w.latex, LatexText(value))) << c.name;
    }
}

const VerdictCase kVerdicts[] = {
    {"constraints inconsistent", MakeProblem({1, 1}, {{-5, 1, 1}}), Method::Gomory1,
     Msg::VerdictNoFeasiblePoint},
    // 2x1 - 2x2 = 1 has no integer solution.
    {"no integer point", MakeProblem({1, 1}, {{1, 2, -2}, {-1, -2, 2}, {10, 1, 1}}),
     Method::Gomory1, Msg::VerdictNoIntegerPoint},
    {"no integer point, all-integer method",
     MakeProblem({1, 1}, {{1, 2, -2}, {-1, -2, 2}, {10, 1, 1}}), Method::Gomory3,
     Msg::VerdictNoIntegerPoint},
    // x2 is in no constraint and raises the objective.
    {"objective unbounded", MakeProblem({1, 1}, {{4, 1, 0}}), Method::Gomory1,
     Msg::VerdictObjectiveUnbounded, "x2"},
    // x1 - x2 <= 1 lets both grow; max -x2 itself is bounded (0).
    {"sum unbounded", MakeProblem({0, -1}, {{1, 1, -1}}), Method::Dantzig,
     Msg::VerdictSumUnbounded},
    // min x1 with x1 <= -1: the all-integer method's first generating row has nothing to pivot on,
    // before any cut: the constraints alone admit no point.
    {"all-integer method, constraints inconsistent", MakeProblem({1}, {{-1, 1}}, false),
     Method::Gomory3, Msg::VerdictNoFeasiblePoint},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ClosingVerdict,
                         ::testing::Combine(::testing::ValuesIn(kVerdicts), ::testing::Bool()));

TEST(ClosingVerdict, ValueSetsMethodSaysSets) {
    EXPECT_EQ(VerdictText(UnsolvableVerdict::NoAdmittedPoint, "",
                          FindMethod(Method::DaltonLlewellyn), Language::Russian),
              Text(Msg::VerdictNoValueSetPoint, Language::Russian));
    EXPECT_EQ(VerdictText(UnsolvableVerdict::NoAdmittedPoint, "", FindMethod(Method::Gomory2),
                          Language::English),
              Text(Msg::VerdictNoIntegerPoint, Language::English));
}

// The unfinished ending: the limit's line, then the last table's value under a title that calls it
// a bound (from above for a maximum, below for a minimum) and no answer.
TEST(ClosingUnfinished, TheValueIsTheLastTablesBound) {
    // max 5x1 + 4x2, 24 >= 6x1 + 4x2, 6 >= x1 + 2x2: more than one cut.
    const ProblemInput max = MakeProblem({5, 4}, {{24, 6, 4}, {6, 1, 2}});
    // min 3x1 + 2x2, 2x1 + 3x2 >= 7, 3x1 + x2 >= 5: two cuts, the minimum 7.
    const ProblemInput min = MakeProblem({3, 2}, {{-7, -2, -3}, {-5, -3, -1}}, false);
    for (const Language language : {Language::Russian, Language::English}) {
        for (const bool exact : {false, true}) {
            for (const auto& [problem, title] :
                 {std::pair{max, Msg::ReportUpperBound}, std::pair{min, Msg::ReportLowerBound}}) {
                const Written w = WriteAll(problem, Method::Gomory1, language, exact, 1);
                ASSERT_EQ(w.outcome.status, SolveStatus::PassLimit);
                const std::string value = ReportValueText(
                    w.outcome.value, exact ? &w.outcome.exact->value : nullptr, '.');
                ASSERT_GE(w.lines.size(), 4u);
                EXPECT_EQ(w.lines[w.lines.size() - 4],
                          Message(Msg::ReportPassLimit, language, {"1"}));
                EXPECT_EQ(w.lines[w.lines.size() - 3], Text(title, language));
                EXPECT_EQ(w.lines[w.lines.size() - 2], value);
                EXPECT_TRUE(Has(w.html, "<p class=\"result\">" +
                                            std::string(Text(title, language)) + " " + value));
                EXPECT_FALSE(Has(w.html, Text(Msg::ReportObjectiveValue, language)));
                EXPECT_TRUE(Has(w.latex, LatexText(Text(title, language))));
            }
        }
    }
    // The bound holds: the maximum is 20, the minimum 7.
    EXPECT_GE(WriteAll(max, Method::Gomory1, Language::Russian, true, 1).outcome.value, 20);
    EXPECT_LE(WriteAll(min, Method::Gomory1, Language::Russian, true, 1).outcome.value, 7);
}

TEST(ClosingUnfinished, ACancelBeforeTheTableIsNormalBoundsNothing) {
    // max 3x1 + 2x2 needs the bounding row and its pivot; the first question cancels.
    const Written w = WriteAll(MakeProblem({3, 2}, {{6, 2, 3}, {12.5, 4, 1}}), Method::Gomory1,
                               Language::Russian, false, 1000, 0);
    ASSERT_EQ(w.outcome.status, SolveStatus::Cancelled);
    ASSERT_GE(w.lines.size(), 4u);
    EXPECT_EQ(w.lines[w.lines.size() - 4], Text(Msg::ReportCancelled, Language::Russian));
    EXPECT_EQ(w.lines[w.lines.size() - 3], Text(Msg::ReportLastValue, Language::Russian));
}

TEST(AnswerGlance, NamesTheAnswerOrTheVerdict) {
    SolveOutcome finished;
    finished.status = SolveStatus::Finished;
    finished.x = {4, 2.5};
    finished.value = 20;
    EXPECT_EQ(AnswerGlanceText(finished, FindMethod(Method::Gomory2), {"chairs", ""}, ',',
                               Language::Russian),
              "Ответ: chairs = 4, x2 = 2,5; значение целевой функции: 20");
    SolveOutcome::ExactNumbers exact;
    exact.value = Rational(41, 2);
    exact.x = {Rational(4), Rational(5, 3)};
    finished.exact = exact;
    finished.value = 20.5;
    finished.x = {4, 5.0 / 3};
    EXPECT_EQ(AnswerGlanceText(finished, FindMethod(Method::Gomory2), {}, '.', Language::English),
              "Answer: x1 = 4, x2 = 5/3 = 1.66666666666667; objective function value: 41/2 = 20.5");

    SolveOutcome unbounded;
    unbounded.status = SolveStatus::Unsolvable;
    unbounded.verdict = UnsolvableVerdict::ObjectiveUnbounded;
    unbounded.unboundedVariable = 2;
    EXPECT_EQ(AnswerGlanceText(unbounded, FindMethod(Method::Gomory1), {"a", "tables"}, '.',
                               Language::English),
              Message(Msg::VerdictObjectiveUnbounded, Language::English, {"tables"}));

    SolveOutcome stopped;
    stopped.status = SolveStatus::TimeLimit;
    EXPECT_EQ(AnswerGlanceText(stopped, nullptr, {}, '.', Language::Russian),
              Text(Msg::GlanceUnfinished, Language::Russian));
    EXPECT_EQ(AnswerGlanceText(SolveOutcome{}, nullptr, {}, '.', Language::Russian), "");
}

}  // namespace
}  // namespace ilp::testing
