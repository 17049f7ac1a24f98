// The one parser of the subcommands' options: what each argument list gives, the first fault in
// the arguments' order, "--", and what CLI11 would read otherwise than our grammar.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ilp::cli::ChooseLanguage;
using ilp::cli::ParseCommand;
using ilp::cli::Subcommand;
using ilp::cli::Usage;

// Checks the subcommand argument parser ParseCommand, its message builder UsageText, and
// ChooseLanguage, which pulls the interface language out of the full command line. The table of
// Case rows runs through one parameterised test. Each row gives a subcommand and an argument list,
// and either expects the list to be taken with a given file or expects one problem with a given
// kind, option, value and second word. The plain tests after it check the collected option values,
// when help is reported, the exact message texts in both languages, and which --lang arguments
// ChooseLanguage removes and which it keeps.
struct Case {
    const char* name;
    Subcommand command;
    std::vector<std::string> args;
    std::optional<Usage> kind;  ///< empty: the arguments are taken
    std::string option;         ///< of ValueNeeded and ValueBad
    std::string value;          ///< of the problem, or the file when taken
    std::string second;
};

// The fixture adds nothing to the gtest base; each instance reads its Case through GetParam.
class ParseCase : public ::testing::TestWithParam<Case> {};

// No row asks for help, so help must be false for all of them. A row with no kind expects no
// problem and compares the parsed file against the row's value field. Any other row compares all
// four fields of the problem, so the row's empty strings are checked as well.
TEST_P(ParseCase, GivesTheFirstFaultOrTheFile) {
    const Case& c = GetParam();
    const ilp::cli::ParsedCommand parsed = ParseCommand(c.command, c.args);
    EXPECT_FALSE(parsed.help);
    if (!c.kind) {
        // The streamed value is evaluated only when the assertion fails, and that happens only
        // when a problem is present.
        ASSERT_FALSE(parsed.problem) << parsed.problem->value;
        // For the generate rows that are taken, value is empty, so the parsed file is expected to
        // be empty too.
        EXPECT_EQ(parsed.options.file, c.value);
        return;
    }
    ASSERT_TRUE(parsed.problem);
    EXPECT_EQ(parsed.problem->kind, *c.kind);
    // Across the table, option is set only for ValueNeeded and ValueBad. second is set only for
    // TwoFiles, where value holds the first file and second holds the one that followed it.
    EXPECT_EQ(parsed.problem->option, c.option);
    EXPECT_EQ(parsed.problem->value, c.value);
    EXPECT_EQ(parsed.problem->second, c.second);
}

// These short aliases keep each table row on as few lines as possible.
constexpr Subcommand kSolve = Subcommand::Solve;
constexpr Subcommand kPlot = Subcommand::Plot;
constexpr Subcommand kCompare = Subcommand::Compare;
constexpr Subcommand kGenerate = Subcommand::Generate;
constexpr Subcommand kSheet = Subcommand::Sheet;

// Some rows depend on how the values are consumed. In CompareNoFile, "x1" is the value of
// --integer, so no file remains. In GenerateCountLast, --count is the last argument and lacks its
// value. In GenerateUnknownBeforeBadValue, "--vras" takes "2" with it as a fault before "--vars 0"
// is read. The last argument names each instance after the row's name field, so every name must be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCase,
    ::testing::Values(
        // The first fault in the arguments' order, whichever kinds they are.
        Case{"UnknownBeforeBadValue",
             kSolve,
             {"a.tsk", "--fast", "--method", "0"},
             Usage::UnknownOption,
             "",
             "--fast",
             ""},
        Case{"BadValueBeforeUnknown",
             kSolve,
             {"a.tsk", "--method", "0", "--fast"},
             Usage::ValueBad,
             "--method",
             "0",
             ""},
        Case{"SecondFileBeforeBadValue",
             kSolve,
             {"a.tsk", "b.tsk", "--max-passes", "0"},
             Usage::TwoFiles,
             "",
             "a.tsk",
             "b.tsk"},
        Case{"UnknownBeforeMissingValue",
             kSolve,
             {"--fast", "a.tsk", "--method"},
             Usage::UnknownOption,
             "",
             "--fast",
             ""},
        Case{"MissingValueAtTheEnd",
             kSolve,
             {"a.tsk", "--max-passes"},
             Usage::ValueNeeded,
             "--max-passes",
             "",
             ""},
        Case{"NoFileAfterTheOptions", kSolve, {"--min", "--exact"}, Usage::NoFile, "", "", ""},
        // A value is the next argument, whatever it looks like.
        Case{"ValueThatLooksLikeAnOption",
             kSolve,
             {"a.tsk", "--method", "--json"},
             Usage::ValueBad,
             "--method",
             "--json",
             ""},
        Case{"NegativeValue",
             kSolve,
             {"a.tsk", "--max-passes", "-5"},
             Usage::ValueBad,
             "--max-passes",
             "-5",
             ""},
        Case{"EmptySeparator",
             kSolve,
             {"a.tsk", "--decimal-separator", ""},
             Usage::ValueBad,
             "--decimal-separator",
             "",
             ""},
        Case{"ValueWithEquals", kSolve, {"a.tsk", "--method=3"}, std::nullopt, "", "a.tsk", ""},
        // What CLI11 would read as something else is no option of ours.
        Case{"FlagWithAValue",
             kSolve,
             {"a.tsk", "--min=1"},
             Usage::UnknownOption,
             "",
             "--min=1",
             ""},
        Case{"JoinedShortOptions", kSolve, {"a.tsk", "-hx"}, Usage::UnknownOption, "", "-hx", ""},
        Case{"NumberLikeOption", kSolve, {"-5"}, Usage::UnknownOption, "", "-5", ""},
        Case{"SingleDashUnknown", kSolve, {"a.tsk", "-x"}, Usage::UnknownOption, "", "-x", ""},
        // "--" ends the options; "-" is a file.
        Case{"OptionAfterTheEnd", kSolve, {"--", "--lang"}, std::nullopt, "", "--lang", ""},
        Case{"NumberAfterTheEnd", kSolve, {"--", "-5"}, std::nullopt, "", "-5", ""},
        Case{"SecondFileAfterTheEnd",
             kSolve,
             {"a.tsk", "--", "--json"},
             Usage::TwoFiles,
             "",
             "a.tsk",
             "--json"},
        Case{"StandardInput", kSolve, {"-", "--brief"}, std::nullopt, "", "-", ""},
        Case{"BracketsInAName", kSolve, {"[a,b].tsk"}, std::nullopt, "", "[a,b].tsk", ""},
        // Each subcommand has only its own options besides the shared ones.
        Case{"PlotHasNoJson",
             kPlot,
             {"a.tsk", "--json", "--out", "x.svg"},
             Usage::UnknownOption,
             "",
             "--json",
             ""},
        Case{"SolveHasNoStep",
             kSolve,
             {"a.tsk", "--step", "1"},
             Usage::UnknownOption,
             "",
             "--step",
             ""},
        Case{"FormatWithJson",
             kSolve,
             {"a.tsk", "--json", "--format", "html"},
             Usage::FormatWithJson,
             "",
             "html",
             ""},
        Case{"PlotWithoutPicture", kPlot, {"a.tsk", "--exact"}, Usage::NoPicture, "", "", ""},
        Case{"StepWithAll",
             kPlot,
             {"a.tsk", "--all", "--step", "1", "--out", "x.svg"},
             Usage::StepWithAll,
             "",
             "",
             ""},
        Case{"EmptyPictureName", kPlot, {"a.tsk", "--out", ""}, Usage::ValueBad, "--out", "", ""},
        Case{"PlotSeparator",
             kPlot,
             {"a.tsk", "--out", "x.svg", "--decimal-separator", ";"},
             Usage::ValueBad,
             "--decimal-separator",
             ";",
             ""},
        // "--x=" gives an empty value, which is checked as any other.
        Case{"EmptyValueWithEquals",
             kSolve,
             {"a.tsk", "--decimal-separator="},
             Usage::ValueBad,
             "--decimal-separator",
             "",
             ""},
        Case{"EmptyTitleIsTaken",
             kSheet,
             {"a.tsk", "--title=", "--out=s.tex"},
             std::nullopt,
             "",
             "a.tsk",
             ""},
        // compare: one file, the options of a solve without --method, its own --format.
        Case{"CompareHasNoMethod",
             kCompare,
             {"a.tsk", "--method", "2"},
             Usage::UnknownOption,
             "",
             "--method",
             ""},
        Case{"CompareHasNoLatex",
             kCompare,
             {"a.tsk", "--format=latex"},
             Usage::ValueBad,
             "--format",
             "latex",
             ""},
        Case{"CompareTwoFiles",
             kCompare,
             {"a.tsk", "--json", "b.tsk"},
             Usage::TwoFiles,
             "",
             "a.tsk",
             "b.tsk"},
        Case{"CompareNoFile", kCompare, {"--exact", "--integer", "x1"}, Usage::NoFile, "", "", ""},
        Case{"CompareFileAfterTheEnd",
             kCompare,
             {"--exact", "--", "-a.tsk"},
             std::nullopt,
             "",
             "-a.tsk",
             ""},
        // generate: no file at all, and every number within its range.
        Case{"GenerateTakesNoWord",
             kGenerate,
             {"--count", "2", "a.tsk"},
             Usage::UnknownOption,
             "",
             "a.tsk",
             ""},
        Case{"GenerateNoWordAfterTheEnd",
             kGenerate,
             {"--", "--vars"},
             Usage::UnknownOption,
             "",
             "--vars",
             ""},
        Case{"GenerateNothingIsEnough", kGenerate, {}, std::nullopt, "", "", ""},
        Case{"GenerateMethodFive",
             kGenerate,
             {"--method", "5"},
             Usage::ValueBad,
             "--method",
             "5",
             ""},
        Case{"GenerateVarsTooMany", kGenerate, {"--vars=11"}, Usage::ValueBad, "--vars", "11", ""},
        Case{"GenerateCutsBackwards",
             kGenerate,
             {"--cuts", "3-1"},
             Usage::ValueBad,
             "--cuts",
             "3-1",
             ""},
        Case{"GenerateCutsHalf", kGenerate, {"--cuts", "2-"}, Usage::ValueBad, "--cuts", "2-", ""},
        Case{"GenerateNegativeSeed",
             kGenerate,
             {"--seed", "-1"},
             Usage::ValueBad,
             "--seed",
             "-1",
             ""},
        Case{
            "GenerateSenses", kGenerate, {"--senses", "eq"}, Usage::ValueBad, "--senses", "eq", ""},
        Case{"GenerateEmptyFolder", kGenerate, {"--out", ""}, Usage::ValueBad, "--out", "", ""},
        Case{"GenerateCountLast",
             kGenerate,
             {"--seed", "3", "--count"},
             Usage::ValueNeeded,
             "--count",
             "",
             ""},
        Case{"GenerateUnknownBeforeBadValue",
             kGenerate,
             {"--vras", "2", "--vars", "0"},
             Usage::UnknownOption,
             "",
             "--vras",
             ""},
        Case{"GenerateHasNoMin", kGenerate, {"--min"}, Usage::UnknownOption, "", "--min", ""},
        // sheet: any number of files, at least one.
        Case{"SheetNoFile", kSheet, {"--key", "--out", "s.html"}, Usage::NoFile, "", "", ""},
        Case{"SheetMistypedOption",
             kSheet,
             {"a.tsk", "--titel", "T", "--out", "s.html"},
             Usage::UnknownOption,
             "",
             "--titel",
             ""},
        Case{"SheetHasNoExact",
             kSheet,
             {"a.tsk", "b.tsk", "--exact"},
             Usage::UnknownOption,
             "",
             "--exact",
             ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Help is reported only when -h or --help comes before the first fault. An unknown option ahead of
// it turns the result into that problem instead, with help left false.
TEST(ParseCommand, HelpWhereItComesBeforeAnyFault) {
    for (const Subcommand command : {kSolve, kPlot, kCompare, kSheet}) {
        // "-h" comes first here, so the unknown "--fast" after it never becomes the result.
        EXPECT_TRUE(ParseCommand(command, {"-h", "--fast"}).help);
        // A file word before --help is no fault for these four subcommands, because each of them
        // takes files.
        EXPECT_TRUE(ParseCommand(command, {"x.tsk", "--help"}).help);
        // The order is reversed from the first call. The unknown option is met first, so the
        // problem's value is "--fast" rather than a help request.
        const auto late = ParseCommand(command, {"--fast", "--help"});
        EXPECT_FALSE(late.help);
        ASSERT_TRUE(late.problem);
        EXPECT_EQ(late.problem->value, "--fast");
    }
    // generate takes no word, so a word before --help is its fault.
    EXPECT_TRUE(ParseCommand(kGenerate, {"--count", "2", "--help"}).help);
    // For generate, any bare word is an unknown option, so "x.tsk" is the fault that comes before
    // --help.
    const auto word = ParseCommand(kGenerate, {"x.tsk", "--help"});
    EXPECT_FALSE(word.help);
    ASSERT_TRUE(word.problem);
    EXPECT_EQ(word.problem->value, "x.tsk");
}

// When an option repeats, the later one replaces the earlier. --max then --min leaves minimise
// true, and --method 2 then 4 leaves 4. Options may come before the file.
TEST(ParseCommand, TakesEveryOptionTheLastOneWinning) {
    const auto solve =
        ParseCommand(kSolve, {"--max", "a.tsk", "--min", "--method", "2", "--method", "4",
                              "--max-passes", "7", "--decimal-separator", ",", "--exact", "--brief",
                              "--verify", "--json", "--steps", "--explain"});
    ASSERT_FALSE(solve.problem);
    const ilp::cli::CommandOptions& o = solve.options;
    EXPECT_EQ(o.minimise, true);
    EXPECT_EQ(o.method, 4);
    EXPECT_EQ(o.maxPasses, 7);
    // The separator value "," arrives as a string and is stored as the single character ','.
    EXPECT_EQ(o.separator, ',');
    EXPECT_TRUE(o.exact && o.brief && o.verify && o.json && o.steps && o.explain);
    // No --format was given, so the default "text" remains.
    EXPECT_EQ(o.format, "text");

    // The same override runs the other way here: --min then --max leaves minimise false. --step 0
    // is accepted for plot, whereas --max-passes 0 is rejected for solve.
    const auto plot =
        ParseCommand(kPlot, {"a.tsk", "--min", "--max", "--step", "0", "--out", "p.svg"});
    ASSERT_FALSE(plot.problem);
    EXPECT_EQ(plot.options.minimise, false);
    EXPECT_EQ(plot.options.step, 0);
    EXPECT_EQ(plot.options.out, "p.svg");
    EXPECT_FALSE(plot.options.exact);
    // No --method was given, so method tests false.
    EXPECT_FALSE(plot.options.method);
}

// An empty list is taken for generate, and the values it was not given keep their defaults. count
// and cuts test false because nothing set them.
TEST(ParseCommand, GenerateTakesItsRequestAndKeepsItsDefaults) {
    const auto defaults = ParseCommand(kGenerate, {});
    ASSERT_FALSE(defaults.problem);
    EXPECT_EQ(defaults.options.format, "tsk");
    EXPECT_EQ(defaults.options.out, "variants");
    EXPECT_FALSE(defaults.options.count);
    EXPECT_FALSE(defaults.options.cuts);

    // Every generate option is given at once, with --cons written joined as "--cons=4". The seed
    // is the largest signed 64-bit value, so the parser must accept a number of that size.
    const auto all = ParseCommand(kGenerate, {"--vars",
                                              "3",
                                              "--cons=4",
                                              "--method",
                                              "4",
                                              "--cuts",
                                              "2-5",
                                              "--max-denominator",
                                              "20",
                                              "--max-coef",
                                              "1000",
                                              "--senses",
                                              "mixed",
                                              "--count",
                                              "999",
                                              "--seed",
                                              "9223372036854775807",
                                              "--time-limit",
                                              "0.5",
                                              "--tries",
                                              "7",
                                              "--out",
                                              "set",
                                              "--format",
                                              "txt"});
    // The streamed option name is evaluated only on failure, when the problem is present.
    ASSERT_FALSE(all.problem) << all.problem->option;
    const ilp::cli::CommandOptions& o = all.options;
    EXPECT_EQ(o.variables, 3);
    EXPECT_EQ(o.constraints, 4);
    EXPECT_EQ(o.method, 4);
    // A range "a-b" for --cuts becomes the pair {a, b}, so "2-5" gives {2, 5}.
    EXPECT_EQ(o.cuts, (std::pair{2, 5}));
    EXPECT_EQ(o.maxDenominator, 20);
    EXPECT_EQ(o.maxCoefficient, 1000);
    EXPECT_EQ(o.mixedSenses, true);
    EXPECT_EQ(o.count, 999);
    // The seed is compared as an unsigned 64-bit value, so the full digit string must come through
    // unchanged.
    EXPECT_EQ(o.seed, 9223372036854775807ULL);
    EXPECT_EQ(o.timeLimit, 0.5);
    EXPECT_EQ(o.tries, 7);
    EXPECT_EQ(o.out, "set");
    EXPECT_EQ(o.format, "txt");
    // One number of cuts: exactly that many.
    EXPECT_EQ(ParseCommand(kGenerate, {"--cuts", "4"}).options.cuts, (std::pair{4, 4}));
    // The last --senses wins. "le" after "mixed" leaves mixedSenses false.
    EXPECT_EQ(ParseCommand(kGenerate, {"--senses", "mixed", "--senses", "le"}).options.mixedSenses,
              false);
}

// sheet collects every file word in the order it appears, both between options and after "--".
// Words after "--" count as files even when they begin with dashes. The value "Week 3" is one
// argument, spaces and all.
TEST(ParseCommand, SheetKeepsItsFilesInOrderAcrossOptionsAndTheEnd) {
    const auto sheet = ParseCommand(kSheet, {"a.tsk", "--key", "b.lp", "--out", "s.html", "--title",
                                             "Week 3", "--", "--date", "-c.tsk"});
    ASSERT_FALSE(sheet.problem) << sheet.problem->value;
    // "b.lp" sits between --key and --out but is still a file, because --key takes no value.
    EXPECT_EQ(sheet.options.files, (std::vector<std::string>{"a.tsk", "b.lp", "--date", "-c.tsk"}));
    // file is the first entry of files.
    EXPECT_EQ(sheet.options.file, "a.tsk");
    EXPECT_TRUE(sheet.options.withKey);
    EXPECT_EQ(sheet.options.title, "Week 3");
    // Because "--date" came after "--", it is a file, so date stays false.
    EXPECT_FALSE(sheet.options.date);
    EXPECT_EQ(sheet.options.out, "s.html");
    // Without --out the reading is done; the command says that it is needed.
    const auto bare = ParseCommand(kSheet, {"a.tsk"});
    // The parser does not require --out for sheet; out simply stays empty.
    ASSERT_FALSE(bare.problem);
    EXPECT_TRUE(bare.options.out.empty());
}

// UsageText turns a problem into a message for one subcommand and language. A shared option gives
// the same text under every subcommand that has it.
TEST(UsageText, TheSharedOptionsSayTheSameInEveryCommand) {
    using ilp::cli::UsageProblem;
    using ilp::cli::UsageText;
    // The fields are kind, option, value and second, in that order; second is left empty.
    const UsageProblem passes{Usage::ValueBad, "--max-passes", "0", {}};
    // The English text puts the value in curly quotes, while the Russian texts further down use
    // guillemets.
    EXPECT_EQ(UsageText(kCompare, passes, ilp::Language::English),
              "--max-passes: “0” must be an integer of at least 1.");
    EXPECT_EQ(UsageText(kCompare, passes, ilp::Language::Russian),
              UsageText(kSolve, passes, ilp::Language::Russian));
    const UsageProblem time{Usage::ValueNeeded, "--time-limit", {}, {}};
    // A ValueNeeded for --time-limit has its own wording that names what kind of value is
    // expected, rather than the generic "needs a value" form.
    EXPECT_EQ(UsageText(kGenerate, time, ilp::Language::Russian),
              "после --time-limit нужно число секунд.");
    // Generate's method is one of four, and solve's --format message lists solve's kinds.
    EXPECT_EQ(UsageText(kGenerate, {Usage::ValueBad, "--method", "5", {}}, ilp::Language::English),
              "the option --method does not take the value “5”.");
    // compare's rejected --format value likewise gets the generic Russian text.
    EXPECT_EQ(
        UsageText(kCompare, {Usage::ValueBad, "--format", "latex", {}}, ilp::Language::Russian),
        "параметр --format не принимает значение «latex».");
    // --integer falls back to the generic ValueNeeded wording.
    EXPECT_EQ(UsageText(kSolve, {Usage::ValueNeeded, "--integer", {}, {}}, ilp::Language::English),
              "the option --integer needs a value.");
    // The teachers' commands name themselves when the file is missing.
    EXPECT_EQ(UsageText(kSheet, {Usage::NoFile, {}, {}, {}}, ilp::Language::English),
              "sheet: no problem file given.");
    EXPECT_EQ(UsageText(kSolve, {Usage::NoFile, {}, {}, {}}, ilp::Language::English),
              "no problem file is given.");
}

// ChooseLanguage takes argc and argv and looks at every --lang before "--", whether its value is
// separate or joined with "=". The last valid one wins. Each one it reads is left out of rest,
// while "--" and everything after it stay in rest untouched.
TEST(ChooseLanguage, TakesEveryLangBeforeTheEndOfTheOptions) {
    // args is the lambda's own copy, so the char pointers into its buffers stay valid for the
    // whole ChooseLanguage call.
    const auto choose = [](std::vector<std::string> args) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return ChooseLanguage(static_cast<int>(argv.size()), argv.data());
    };
    // "ru" is set first and then "en" replaces it. The "--lang ru" after "--" is neither read nor
    // removed.
    const auto english = choose(
        {"ilp-tutor", "--lang", "ru", "solve", "a.tsk", "--lang", "en", "--", "--lang", "ru"});
    EXPECT_FALSE(english.problem);
    EXPECT_EQ(english.language, ilp::Language::English);
    EXPECT_EQ(english.rest,
              (std::vector<std::string>{"ilp-tutor", "solve", "a.tsk", "--", "--lang", "ru"}));

    // The first bad one is reported, in the language chosen before it.
    const auto bad = choose({"ilp-tutor", "--lang", "en", "plot", "--lang", "de", "--lang", "ru"});
    // The scan stops at the first bad value, "de", so the "ru" after it is never applied. The
    // language stays at "en", the one chosen before the fault.
    ASSERT_TRUE(bad.problem);
    EXPECT_EQ(bad.problem->kind, Usage::LanguageBad);
    EXPECT_EQ(bad.problem->value, "de");
    EXPECT_EQ(bad.language, ilp::Language::English);
    // Written joined, as the window takes it, anywhere before the end of the options.
    for (const auto& args :
         {std::vector<std::string>{"ilp-tutor", "--lang=en", "solve", "a.tsk"},
          std::vector<std::string>{"ilp-tutor", "solve", "a.tsk", "--lang=en"}}) {
        // The joined form is removed whether it comes before or after the subcommand, leaving only
        // the program name, the subcommand and the file.
        const auto joined = choose(args);
        EXPECT_FALSE(joined.problem);
        EXPECT_EQ(joined.language, ilp::Language::English);
        EXPECT_EQ(joined.rest, (std::vector<std::string>{"ilp-tutor", "solve", "a.tsk"}));
    }
    // In the joined form, the value after "=" is checked and reported just as a separate value is.
    const auto joinedBad = choose({"ilp-tutor", "solve", "--lang=de"});
    ASSERT_TRUE(joinedBad.problem);
    EXPECT_EQ(joinedBad.problem->kind, Usage::LanguageBad);
    EXPECT_EQ(joinedBad.problem->value, "de");
    // A --lang that is the last argument has no value, which gives LanguageNeeded rather than
    // LanguageBad.
    const auto missing = choose({"ilp-tutor", "solve", "--lang"});
    ASSERT_TRUE(missing.problem);
    EXPECT_EQ(missing.problem->kind, Usage::LanguageNeeded);
}

}  // namespace
