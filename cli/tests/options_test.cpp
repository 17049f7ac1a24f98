// The one parser of the subcommands' options: what each argument list gives, the first fault in
// the arguments' order, "--", and what CLI11 would read otherwise than our grammar.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ilp::cli::ChooseLanguage;
using ilp::cli::ParseCommand;
using ilp::cli::Subcommand;
using ilp::cli::Usage;

struct Case {
    const char* name;
    Subcommand command;
    std::vector<std::string> args;
    std::optional<Usage> kind;  ///< empty: the arguments are taken
    std::string option;         ///< of ValueNeeded and ValueBad
    std::string value;          ///< of the problem, or the file when taken
    std::string second;
};

class ParseCase : public ::testing::TestWithParam<Case> {};

TEST_P(ParseCase, GivesTheFirstFaultOrTheFile) {
    const Case& c = GetParam();
    const ilp::cli::ParsedCommand parsed = ParseCommand(c.command, c.args);
    EXPECT_FALSE(parsed.help);
    if (!c.kind) {
        ASSERT_FALSE(parsed.problem) << parsed.problem->value;
        EXPECT_EQ(parsed.options.file, c.value);
        return;
    }
    ASSERT_TRUE(parsed.problem);
    EXPECT_EQ(parsed.problem->kind, *c.kind);
    EXPECT_EQ(parsed.problem->option, c.option);
    EXPECT_EQ(parsed.problem->value, c.value);
    EXPECT_EQ(parsed.problem->second, c.second);
}

constexpr Subcommand kSolve = Subcommand::Solve;
constexpr Subcommand kPlot = Subcommand::Plot;

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCase,
    ::testing::Values(
        // The first fault in the arguments' order, whichever kinds they are.
        Case{"UnknownBeforeBadValue", kSolve, {"a.tsk", "--fast", "--method", "0"}, Usage::UnknownOption, "", "--fast", ""},
        Case{"BadValueBeforeUnknown", kSolve, {"a.tsk", "--method", "0", "--fast"}, Usage::ValueBad, "--method", "0", ""},
        Case{"SecondFileBeforeBadValue", kSolve, {"a.tsk", "b.tsk", "--max-passes", "0"}, Usage::TwoFiles, "", "a.tsk", "b.tsk"},
        Case{"UnknownBeforeMissingValue", kSolve, {"--fast", "a.tsk", "--method"}, Usage::UnknownOption, "", "--fast", ""},
        Case{"MissingValueAtTheEnd", kSolve, {"a.tsk", "--max-passes"}, Usage::ValueNeeded, "--max-passes", "", ""},
        Case{"NoFileAfterTheOptions", kSolve, {"--min", "--exact"}, Usage::NoFile, "", "", ""},
        // A value is the next argument, whatever it looks like.
        Case{"ValueThatLooksLikeAnOption", kSolve, {"a.tsk", "--method", "--json"}, Usage::ValueBad, "--method", "--json", ""},
        Case{"NegativeValue", kSolve, {"a.tsk", "--max-passes", "-5"}, Usage::ValueBad, "--max-passes", "-5", ""},
        Case{"EmptySeparator", kSolve, {"a.tsk", "--decimal-separator", ""}, Usage::ValueBad, "--decimal-separator", "", ""},
        Case{"ValueWithEquals", kSolve, {"a.tsk", "--method=3"}, std::nullopt, "", "a.tsk", ""},
        // What CLI11 would read as something else is no option of ours.
        Case{"FlagWithAValue", kSolve, {"a.tsk", "--min=1"}, Usage::UnknownOption, "", "--min=1", ""},
        Case{"JoinedShortOptions", kSolve, {"a.tsk", "-hx"}, Usage::UnknownOption, "", "-hx", ""},
        Case{"NumberLikeOption", kSolve, {"-5"}, Usage::UnknownOption, "", "-5", ""},
        Case{"SingleDashUnknown", kSolve, {"a.tsk", "-x"}, Usage::UnknownOption, "", "-x", ""},
        // "--" ends the options; "-" is a file.
        Case{"OptionAfterTheEnd", kSolve, {"--", "--lang"}, std::nullopt, "", "--lang", ""},
        Case{"NumberAfterTheEnd", kSolve, {"--", "-5"}, std::nullopt, "", "-5", ""},
        Case{"SecondFileAfterTheEnd", kSolve, {"a.tsk", "--", "--json"}, Usage::TwoFiles, "", "a.tsk", "--json"},
        Case{"StandardInput", kSolve, {"-", "--brief"}, std::nullopt, "", "-", ""},
        Case{"BracketsInAName", kSolve, {"[a,b].tsk"}, std::nullopt, "", "[a,b].tsk", ""},
        // Each subcommand has only its own options besides the shared ones.
        Case{"PlotHasNoJson", kPlot, {"a.tsk", "--json", "--out", "x.svg"}, Usage::UnknownOption, "", "--json", ""},
        Case{"SolveHasNoStep", kSolve, {"a.tsk", "--step", "1"}, Usage::UnknownOption, "", "--step", ""},
        Case{"FormatWithJson", kSolve, {"a.tsk", "--json", "--format", "html"}, Usage::FormatWithJson, "", "html", ""},
        Case{"PlotWithoutPicture", kPlot, {"a.tsk", "--exact"}, Usage::NoPicture, "", "", ""},
        Case{"StepWithAll", kPlot, {"a.tsk", "--all", "--step", "1", "--out", "x.svg"}, Usage::StepWithAll, "", "", ""},
        Case{"EmptyPictureName", kPlot, {"a.tsk", "--out", ""}, Usage::ValueBad, "--out", "", ""},
        Case{"PlotSeparator", kPlot, {"a.tsk", "--out", "x.svg", "--decimal-separator", ";"}, Usage::ValueBad, "--decimal-separator", ";", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseCommand, HelpWhereItComesBeforeAnyFault) {
    for (const Subcommand command : {kSolve, kPlot}) {
        EXPECT_TRUE(ParseCommand(command, {"-h", "--fast"}).help);
        EXPECT_TRUE(ParseCommand(command, {"x.tsk", "--help"}).help);
        const auto late = ParseCommand(command, {"--fast", "--help"});
        EXPECT_FALSE(late.help);
        ASSERT_TRUE(late.problem);
        EXPECT_EQ(late.problem->value, "--fast");
    }
}

TEST(ParseCommand, TakesEveryOptionTheLastOneWinning) {
    const auto solve = ParseCommand(kSolve, {"--max", "a.tsk", "--min", "--method", "2", "--method", "4",
                                             "--max-passes", "7", "--decimal-separator", ",", "--exact",
                                             "--brief", "--verify", "--json", "--steps", "--explain"});
    ASSERT_FALSE(solve.problem);
    const ilp::cli::CommandOptions& o = solve.options;
    EXPECT_EQ(o.minimise, true);
    EXPECT_EQ(o.method, 4);
    EXPECT_EQ(o.maxPasses, 7);
    EXPECT_EQ(o.separator, ',');
    EXPECT_TRUE(o.exact && o.brief && o.verify && o.json && o.steps && o.explain);
    EXPECT_EQ(o.format, "text");

    const auto plot = ParseCommand(kPlot, {"a.tsk", "--min", "--max", "--step", "0", "--out", "p.svg"});
    ASSERT_FALSE(plot.problem);
    EXPECT_EQ(plot.options.minimise, false);
    EXPECT_EQ(plot.options.step, 0);
    EXPECT_EQ(plot.options.out, "p.svg");
    EXPECT_FALSE(plot.options.exact);
    EXPECT_FALSE(plot.options.method);
}

TEST(ChooseLanguage, TakesEveryLangBeforeTheEndOfTheOptions) {
    const auto choose = [](std::vector<std::string> args) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return ChooseLanguage(static_cast<int>(argv.size()), argv.data());
    };
    const auto english = choose({"ilp-tutor", "--lang", "ru", "solve", "a.tsk", "--lang", "en", "--", "--lang", "ru"});
    EXPECT_FALSE(english.problem);
    EXPECT_EQ(english.language, ilp::Language::English);
    EXPECT_EQ(english.rest, (std::vector<std::string>{"ilp-tutor", "solve", "a.tsk", "--", "--lang", "ru"}));

    // The first bad one is reported, in the language chosen before it.
    const auto bad = choose({"ilp-tutor", "--lang", "en", "plot", "--lang", "de", "--lang", "ru"});
    ASSERT_TRUE(bad.problem);
    EXPECT_EQ(bad.problem->kind, Usage::LanguageBad);
    EXPECT_EQ(bad.problem->value, "de");
    EXPECT_EQ(bad.language, ilp::Language::English);
    const auto missing = choose({"ilp-tutor", "solve", "--lang"});
    ASSERT_TRUE(missing.problem);
    EXPECT_EQ(missing.problem->kind, Usage::LanguageNeeded);
}

}  // namespace
