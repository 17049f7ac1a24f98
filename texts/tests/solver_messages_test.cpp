// The message catalogue and the writers' languages: the places of every text, the unfinished
// endings of every writer, and the core's messages in English.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "algorithm/assembly.h"
#include "check/answer_check.h"
#include "report/explain.h"
#include "report/html_report.h"
#include "report/json_steps.h"
#include "report/latex_report.h"
#include "runner/solve_command.h"
#include "testing/recording_host.h"
#include "texts/messages.h"

namespace ilp::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Places run from {1} to {9}. {0}, {10}, an unclosed brace and a place with no argument are copied
// as they stand, and in {{1}} only the inner {1} is a place, so the outer pair stays.
TEST(Format, FillsNumberedPlacesInAnyOrderAndLeavesOtherBraces) {
    const struct {
        const char* pattern;
        const char* first;
        const char* second;
        const char* out;
    } cases[] = {
        {"{1} ≤ {2}", "x1", "3", "x1 ≤ 3"},
        {"{2} before {1}, {1} again", "a", "b", "b before a, a again"},
        {"{{1}} = {2}", "0.5", "0.25", "{0.5} = 0.25"},
        {"Σ {a_j}·x_j ≥ {a_0}", "a", "b", "Σ {a_j}·x_j ≥ {a_0}"},
        {"{3} has no argument, {1} has", "one", "two", "{3} has no argument, one has"},
        {"{0} {10} {", "x", "y", "{0} {10} {"},
        {"", "x", "y", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.pattern, {c.first, c.second}), c.out) << c.pattern;
    // A list shorter than the pattern's places leaves the unfilled {2} in the output rather than
    // failing.
    EXPECT_EQ(Format("{1}, {2}", {"only"}), "only, {2}");
}

// Collects the distinct single-digit places of a text, so order and repetition do not matter: "{1}
// and {1}" and "{1}" give the same set. The loop stops two short of the end so text[i + 2] stays
// in range.
std::set<std::string> Places(std::string_view text) {
    std::set<std::string> places;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}')
            places.insert(std::string(text.substr(i, 3)));
    return places;
}

// In UTF-8 every character of the Cyrillic block U+0400 to U+04FF starts with a lead byte 0xD0 to
// 0xD3. No continuation byte (0x80 to 0xBF) falls in that range, and neither do the lead bytes of
// ≤, Σ or ·, so one such byte means Cyrillic.
bool HasCyrillic(std::string_view text) {
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xD0 && b <= 0xD3) return true;
    }
    return false;
}

// Both texts of every message fill the same places (a place lost in a translation drops a
// number or a name from the message), and the English ones are English.
TEST(Catalogue, EveryMessageHasBothTextsWithTheSamePlaces) {
    // Walks every id from 0 up to Msg::Count, which covers the catalogue only while the ids run
    // without gaps and Count stays last.
    for (std::size_t k = 0; k < static_cast<std::size_t>(Msg::Count); ++k) {
        const auto id = static_cast<Msg>(k);
        const std::string_view ru = Text(id, Language::Russian), en = Text(id, Language::English);
        EXPECT_FALSE(ru.empty()) << k;
        EXPECT_FALSE(en.empty()) << k;
        EXPECT_EQ(Places(ru), Places(en)) << k << ": " << en;
        EXPECT_FALSE(HasCyrillic(en)) << k << ": " << en;
    }
    // One fixed pair catches a catalogue whose two languages are swapped, which the place and
    // Cyrillic checks above would let through for texts without places.
    EXPECT_STREQ(Text(Msg::Unsolvable, Language::English), "The problem is unsolvable");
    EXPECT_STREQ(Text(Msg::Unsolvable, Language::Russian), "Задача неразрешима");
}

// The closing of a solve that ended unfinished, as each writer gives it (every iteration shown,
// so no table is written).
struct Ending {
    SolveEnd end;
    // The limit the sentence must print, as 7 and 9 in the rows below; rows whose sentence has no
    // number set 0.
    int limit;
    const char* russian;
    const char* english;
};

class UnfinishedEnding : public ::testing::TestWithParam<Ending> {
protected:
    // Status stays PassLimit for every row while the expected sentences differ, so each writer
    // must take its wording from end, not status; 2.5 is the last table's value.
    ClosingStep Step() const {
        ClosingStep step;
        step.status = SolveStatus::PassLimit;
        step.end = GetParam().end;
        step.limit = GetParam().limit;
        step.value = 2.5;
        return step;
    }
};

// For each language the text, HTML and LaTeX writers get the same closing step, and all three must
// carry the same sentence.
TEST_P(UnfinishedEnding, EveryWriterSaysItInItsLanguage) {
    for (const Language language : {Language::Russian, Language::English}) {
        const std::string expected =
            language == Language::English ? GetParam().english : GetParam().russian;
        RecordingHost host;
        TextReport report(host, '.', language);
        report.OnClosing(Step());
        // Three lines: the ending, the note that the value is no answer, and a third line this
        // test does not check.
        ASSERT_EQ(host.lines.size(), 3u);
        EXPECT_EQ(host.lines[0], expected);
        // The value that follows is the last table's, and says it is no answer.
        EXPECT_EQ(host.lines[1], Text(Msg::ReportLastValue, language));

        std::ostringstream html;
        HtmlReport page(html, '.', true, false, language);
        page.OnClosing(Step());
        // HTML puts the ending in a warning paragraph and marks the page's language on the html
        // tag.
        EXPECT_THAT(html.str(), HasSubstr("<p class=\"warning\">" + expected + "</p>"));
        EXPECT_THAT(html.str(), HasSubstr(language == Language::English ? "<html lang=\"en\">"
                                                                        : "<html lang=\"ru\">"));

        std::ostringstream latex;
        LatexReport document(latex, '.', true, false, language);
        document.OnClosing(Step());
        // The expected sentence goes through LatexText first, so it is compared after the same
        // conversion the document's text gets.
        EXPECT_THAT(latex.str(), HasSubstr("\\textbf{" + LatexText(expected) + "}"));
    }
}

// The explanations' last word on a solve whose fractions grew too long is not the advice for
// numbers out of range.
TEST(Explanations, FractionsTooLongAreNotNumbersOutOfRange) {
    for (const Language language : {Language::Russian, Language::English}) {
        std::vector<std::string> said;
        // Every text the explanations emit is collected in order, so each OnClosing below must add
        // exactly one entry.
        Explanations explain([&](std::string_view text) { said.emplace_back(text); }, '.', true,
                             language);
        OpeningStep opening;
        opening.method = FindMethod(Method::Gomory1);
        explain.OnOpening(opening);
        ClosingStep step;
        step.status = SolveStatus::OutOfRange;
        step.end = SolveEnd::NumbersTooLong;
        explain.OnClosing(step);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_THAT(said[0], HasSubstr("16384"));
        // Same step with only end changed: the 16384-bit figure belongs to NumbersTooLong alone.
        step.end = SolveEnd::OutOfRange;
        explain.OnClosing(step);
        ASSERT_EQ(said.size(), 2u);
        EXPECT_THAT(said[1], Not(HasSubstr("16384")));
    }
}

// The JSON writer takes no language and names the end by SolveEndName, so this runs once per end,
// not per language.
TEST_P(UnfinishedEnding, JsonNamesTheEnd) {
    std::ostringstream out;
    JsonStepsWriter steps(out);
    steps.OnStopped(StoppedStep{GetParam().end, GetParam().limit});
    EXPECT_THAT(out.str(),
                HasSubstr("\"end\":\"" + std::string(SolveEndName(GetParam().end)) + "\""));
    // Without this check an empty name would still match the substring as "end":"".
    EXPECT_FALSE(SolveEndName(GetParam().end).empty());
}

// Each row pairs an end with its limit and both sentences; the limit shows up only in the
// PassLimit and PivotLimit sentences.
INSTANTIATE_TEST_SUITE_P(
    Ends, UnfinishedEnding,
    ::testing::Values(
        Ending{SolveEnd::PassLimit, 7,
               "Решение не завершено: достигнут предел числа отсечений (7).",
               "The solve is unfinished: the limit on the number of cuts (7) was reached."},
        Ending{
            SolveEnd::PivotLimit, 9,
            "Решение не завершено: достигнут предел числа шагов симплекс-метода (9).",
            "The solve is unfinished: the limit on the number of simplex steps (9) was reached."},
        Ending{SolveEnd::Cancelled, 0, "Решение прервано пользователем.",
               "The solve was cancelled by the user."},
        Ending{
            SolveEnd::OutOfRange, 0,
            "Решение не завершено: числа в таблице вышли за пределы допустимого диапазона.",
            "The solve is unfinished: the numbers in the table went beyond the admissible range."},
        // Exact mode: the HTML and LaTeX reports said nothing here and read as an answer.
        Ending{
            SolveEnd::NumbersTooLong, 0,
            "Решение не завершено: числители и знаменатели дробей в таблице превысили 16384 бит.",
            "The solve is unfinished: the numerators and denominators of the fractions in the "
            "table exceeded 16384 bits."}));

// Objective 5x1 + 4x2. Each constraint row is b followed by the coefficients, giving 6x1 + 4x2 ≤
// 24 and x1 + 2x2 ≤ 6, as the check below computes b - a·x.
ProblemInput SmallProblem() {
    ProblemInput input;
    input.n = 2;
    input.m0 = 2;
    input.objective = {5, 4};
    input.constraints = {{24, 6, 4}, {6, 1, 2}};
    return input;
}

TEST(CoreInEnglish, HeadingsSizeCheckAndAnswerCheck) {
    SolveOptions options;
    options.language = Language::English;
    options.exact = true;
    // The first method name gives the heading for Gomory's first algorithm checked below, and
    // exact is set, so the heading says exact arithmetic.
    RecordingHost host(kMethodNames[0], false);
    const SolveOutcome outcome = RunSolveCommand(SmallProblem(), host, options);
    EXPECT_EQ(outcome.status, SolveStatus::Finished);
    ASSERT_FALSE(host.lines.empty());
    EXPECT_EQ(host.lines[0], "Solving the problem by Gomory's first algorithm (exact arithmetic):");
    // Find returns lines.size() when no line matches, so inequality means the value line was
    // written.
    EXPECT_NE(host.Find("Objective function value:"), host.lines.size());

    ProblemInput empty = SmallProblem();
    empty.n = 0;
    EXPECT_EQ(CheckProblemSize(empty, Language::English),
              "The number of variables must be at least 1.");
    // Without a language argument the size check answers in Russian.
    EXPECT_EQ(CheckProblemSize(empty), "Число переменных должно быть не меньше 1.");
    options.exact = false;
    // The same size error comes back through the outcome's error, in the options' language, here
    // with exact arithmetic off.
    EXPECT_EQ(RunSolveCommand(empty, host, options).error,
              "The number of variables must be at least 1.");

    // x1 = 5 breaks the first constraint: 24 - 6·5 = -6.
    SolveOutcome wrong;
    wrong.x = {5, 0};
    // 25 is 5·5 from the objective, so only the constraint can fail; the constraint index in the
    // failure text counts from 1.
    wrong.value = 25;
    wrong.objectiveRow = {0, 0};
    EXPECT_EQ(CheckAnswer(SmallProblem(), Method::Gomory1, wrong, Language::English).failure,
              "constraint 1 is violated: b - a·x = -6");
    // Without a language the answer check also reports in Russian.
    EXPECT_EQ(CheckAnswer(SmallProblem(), Method::Gomory1, wrong).failure,
              "ограничение 1 нарушено: b - a·x = -6");
}

}  // namespace
}  // namespace ilp::testing
