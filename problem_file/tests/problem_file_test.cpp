#include "problem_file/problem_file.h"

#include "texts/exact_text.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace ilp {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The problem of the two worked examples: max/min x1 + x2, 6 >= 2x1 + 3x2, 4 >= x1 - x2.
StoredProblem ExampleProblem(int code) {
    StoredProblem p;
    p.methodCode = code;
    p.n = 2;
    p.m = 2;
    p.objective = {1, 1};
    p.constraints = {{6, 2, 3}, {4, 1, -1}};
    return p;
}

const std::string kExample2 = "2\r\n2\r\n2\r\n1 1 \r\n6 2 3 \r\n4 1 -1 \r\n1 1 0 0 \r\n";
const std::string kExample5 =
    "5\r\n2\r\n2\r\n1 1 \r\n6 2 3 \r\n4 1 -1 \r\n\r\n"
    "x1: 1,2,3,4,5,6,10,15\r\r\nx2:1,7,9.\r\n.";

// The first lines of a file of two variables and two constraints, up to the objective.
const std::string kHead = "1\r\n2\r\n2\r\n";

StoredProblem ParseOk(std::string_view bytes, const ReadOptions& options = {}) {
    const ReadResult r = ParseProblemFile(bytes, options);
    EXPECT_FALSE(r.error) << (r.error ? r.error->message : "");
    EXPECT_TRUE(r.problem);
    return r.problem.value_or(StoredProblem{});
}

std::string ParseError(std::string_view bytes, const ReadOptions& options = {}) {
    const ReadResult r = ParseProblemFile(bytes, options);
    EXPECT_FALSE(r.problem) << "a faulty file must hand on no problem";
    EXPECT_TRUE(r.error);
    return r.error ? r.error->message : "";
}

// --- writing ---------------------------------------------------------------------------------

TEST(ProblemFileFormat, WorkedExamplesByteForByte) {
    StoredProblem gomory2 = ExampleProblem(2);
    gomory2.marks = {true, true, false, false};
    EXPECT_EQ(FormatProblemFile(gomory2), kExample2);

    StoredProblem dalton = ExampleProblem(5);
    dalton.valueSetText = "x1: 1,2,3,4,5,6,10,15\r\nx2:1,7,9.";
    EXPECT_EQ(FormatProblemFile(dalton), kExample5);
}

TEST(ProblemFileFormat, EndsOfFilePerMethod) {
    for (int code : {1, 3, 4})
        EXPECT_EQ(FormatProblemFile(ExampleProblem(code)),
                  std::to_string(code) + "\r\n2\r\n2\r\n1 1 \r\n6 2 3 \r\n4 1 -1 \r\n\r\n");
    // An empty memo: CR LF and the point.
    EXPECT_THAT(FormatProblemFile(ExampleProblem(5)), ::testing::EndsWith("-1 \r\n\r\n\r\n."));
    // The memo's own final line break stands as CR CR LF like every other.
    StoredProblem p = ExampleProblem(5);
    p.valueSetText = "x1:1\r\n";
    EXPECT_THAT(FormatProblemFile(p), ::testing::EndsWith("\r\n\r\nx1:1\r\r\n\r\n."));
}

// A maximisation's file is what it always was; a minimisation's has one more line, after the
// value sets where there are any, that reads back as the direction.
TEST(ProblemFileFormat, TheMinLineComesLastAndReadsBack) {
    for (int code : {1, 2, 3, 4, 5}) {
        StoredProblem p = ExampleProblem(code);
        if (code == 2) p.marks = {true, false, false, true};
        if (code == 5) p.valueSetText = "x1:1,2.";
        const std::string max = FormatProblemFile(p);
        EXPECT_FALSE(ParseOk(max).minimise) << code;
        p.minimise = true;
        const std::string min = FormatProblemFile(p);
        EXPECT_EQ(min, max + (code == 5 ? "\r\nmin\r\n" : "min\r\n")) << code;
        const StoredProblem back = ParseOk(min);
        EXPECT_TRUE(back.minimise) << code;
        EXPECT_EQ(back.constraints, p.constraints) << code;
        // Written again, the same bytes (the value-set words come back one a line, still with
        // the line last).
        if (code == 5)
            EXPECT_THAT(FormatProblemFile(back), ::testing::EndsWith("2.\r\r\n\r\n.\r\nmin\r\n"));
        else
            EXPECT_EQ(FormatProblemFile(back), min) << code;
    }
    // Anything else after the content keeps today's meaning: maximise.
    EXPECT_FALSE(ParseOk("1\r\n1\r\n1\r\n1 \r\n2 3 \r\n\r\nmax\r\n").minimise);
    EXPECT_FALSE(ParseOk("1\r\n1\r\n1\r\n1 \r\n2 3 \r\n\r\nminimum\r\n").minimise);
}

// Rows with senses: one more line after everything else (after "min" where there is one), which
// reads back to the same senses; a problem whose rows are all <= is written without it.
TEST(ProblemFileFormat, TheSensesLineComesLastAndReadsBack) {
    for (int code : {1, 2, 3, 4, 5}) {
        for (const bool minimise : {false, true}) {
            SCOPED_TRACE(std::to_string(code) + (minimise ? " min" : " max"));
            StoredProblem p = ExampleProblem(code);
            if (code == 2) p.marks = {true, false, false, true};
            if (code == 5) p.valueSetText = "x1:1,2.";
            p.minimise = minimise;
            const std::string without = FormatProblemFile(p);
            p.senses = {RowSense::LessEqual, RowSense::LessEqual};
            EXPECT_EQ(FormatProblemFile(p), without) << "all <= is today's file";
            p.senses = {RowSense::GreaterEqual, RowSense::Equal};
            const std::string with = FormatProblemFile(p);
            const bool blockLast = code == 5 && !minimise;
            EXPECT_EQ(with, without + (blockLast ? "\r\nsenses >= =\r\n" : "senses >= =\r\n"));
            ReadOptions keep;
            keep.keepSenses = true;
            const StoredProblem back = ParseOk(with, keep);
            EXPECT_EQ(back.senses, p.senses);
            EXPECT_EQ(back.minimise, minimise);
            EXPECT_EQ(back.constraints, p.constraints);
            EXPECT_TRUE(ParseOk(without).senses.empty());
        }
    }
    // A short list of senses leaves the other rows <=; a file without the line reads all <=.
    StoredProblem p = ExampleProblem(1);
    p.senses = {RowSense::Equal};
    ReadOptions keep;
    keep.keepSenses = true;
    EXPECT_EQ(ParseOk(FormatProblemFile(p), keep).senses,
              (std::vector<RowSense>{RowSense::Equal, RowSense::LessEqual}));
}

// The direction and the senses lines are read in either order: a hand-written file that puts
// "min" after the senses is minimised, not quietly maximised.
TEST(ProblemFileRead, MinAndSensesInEitherOrder) {
    struct Case {
        const char* tail;
        bool minimise;
        std::vector<RowSense> senses;
    };
    const std::vector<RowSense> geEq{RowSense::GreaterEqual, RowSense::Equal};
    const std::vector<Case> cases{
        {"min\r\nsenses >= =\r\n", true, geEq}, {"senses >= =\r\nmin\r\n", true, geEq},
        {"senses >= =\r\n", false, geEq},       {"min\r\n", true, {}},
        {"senses >= = min\r\n", true, geEq},
    };
    ReadOptions keep;
    keep.keepSenses = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        const StoredProblem p = ParseOk(kExample2 + c.tail, keep);
        EXPECT_EQ(p.minimise, c.minimise);
        EXPECT_EQ(p.senses, c.senses);
    }
    // A fault in the senses after "min" is still located.
    const ReadResult bad = ParseProblemFile(kExample2 + "senses >= ~\r\nmin\r\n", keep);
    EXPECT_TRUE(bad.error);
}

// A caller that takes no senses (the window, until it shows them) gets the rows b >= a·x: the
// >= row negated in place, the = row in place and its negation after all rows, its slack's
// mark copied; the texts follow the numbers.
TEST(ProblemFileRead, WithoutSensesTheRowsComeInTheMethodsForm) {
    StoredProblem p = ExampleProblem(2);  // 6 >= 2x1 + 3x2, 4 >= x1 - x2
    p.senses = {RowSense::GreaterEqual, RowSense::Equal};
    p.marks = {true, false, false, true};
    const StoredProblem flat = ParseOk(FormatProblemFile(p));
    EXPECT_TRUE(flat.senses.empty());
    EXPECT_EQ(flat.m, 3);
    EXPECT_EQ(flat.constraints,
              (std::vector<std::vector<double>>{{-6, -2, -3}, {4, 1, -1}, {-4, -1, 1}}));
    EXPECT_EQ(flat.constraintTexts, (std::vector<std::vector<std::string>>{
                                        {"-6", "-2", "-3"}, {"4", "1", "-1"}, {"-4", "-1", "1"}}));
    EXPECT_EQ(flat.marks, (std::vector<bool>{true, false, false, true, true}));
}

TEST(ProblemFileFormat, MissingCellsAndMarksAreZero) {
    StoredProblem p = ExampleProblem(2);
    p.objective = {7};
    p.constraints = {{1}};
    p.marks = {true};
    EXPECT_EQ(FormatProblemFile(p), "2\r\n2\r\n2\r\n7 0 \r\n1 0 0 \r\n0 0 0 \r\n1 0 0 0 \r\n");
}

struct NumberCase {
    double value;
    const char* text;
};

class ProblemFileNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ProblemFileNumber, WrittenInGeneralFormAndReadBack) {
    StoredProblem p;
    p.methodCode = 1;
    p.n = 1;
    p.m = 1;
    p.objective = {GetParam().value};
    p.constraints = {{1, 1}};
    const std::string expected = std::string("1\r\n1\r\n1\r\n") + GetParam().text + " \r\n";
    const std::string bytes = FormatProblemFile(p);
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
    // Reading gives what stands in the file, to the last bit.
    const StoredProblem back = ParseOk(bytes);
    ASSERT_EQ(back.objective.size(), 1u);
    EXPECT_EQ(back.objective[0], std::strtod(GetParam().text, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProblemFileNumber,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{-0.0, "0"}, NumberCase{3, "3"},
                      NumberCase{-2.5, "-2.5"}, NumberCase{1.0 / 3, "0.333333"},
                      NumberCase{0.0001, "0.0001"}, NumberCase{0.00001, "1e-05"},
                      NumberCase{100000, "100000"}, NumberCase{1234567, "1.23457e+06"},
                      NumberCase{999999.7, "1e+06"}, NumberCase{0.333333333333333, "0.333333"},
                      NumberCase{-1e100, "-1e+100"}, NumberCase{123.456789, "123.457"},
                      NumberCase{0.1 + 0.2, "0.3"}, NumberCase{2e-310, "2e-310"},
                      NumberCase{1.7976931348623157e308, "1.79769e+308"}));

// Whole numbers are read by a shortcut up to 15 digits; on both sides of that length, with
// signs and leading zeros, a token reads as the C library reads it, to the last bit.
TEST(ProblemFileRead, WholeNumbersReadAsTheCLibraryReadsThem) {
    const char* tokens[] = {"0",
                            "-0",
                            "+0",
                            "7",
                            "-7",
                            "+7",
                            "007",
                            "-000",
                            "999999999999999",
                            "-999999999999999",
                            "000000000000001",
                            "9007199254740993",
                            "-9007199254740993",
                            "0000000000000012",
                            "1234567890123456789",
                            "99999999999999999999"};
    for (const char* token : tokens) {
        const StoredProblem p =
            ParseOk(kHead + std::string(token) + " 1 \r\n6 2 3 \r\n4 1 -1 \r\n");
        ASSERT_EQ(p.objective.size(), 2u) << token;
        const double expected = std::strtod(token, nullptr);
        EXPECT_EQ(p.objective[0], expected) << token;
        EXPECT_EQ(std::signbit(p.objective[0]), std::signbit(expected)) << token;
    }
}

TEST(ProblemFileFormat, DoesNotDependOnTheGlobalLocale) {
    // A decimal-comma locale, if the machine has one; the file keeps the point regardless.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    bool switched = false;
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    StoredProblem p = ExampleProblem(1);
    p.objective = {2.5, -0.125};
    const std::string bytes = FormatProblemFile(p);
    const ReadResult back = ParseProblemFile(bytes);
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no decimal-comma locale installed";
    EXPECT_THAT(bytes, HasSubstr("2.5 -0.125 \r\n"));
    ASSERT_TRUE(back.problem);
    EXPECT_EQ(back.problem->objective, (std::vector<double>{2.5, -0.125}));
}

// --- reading ---------------------------------------------------------------------------------

TEST(ProblemFileRead, WorkedExamples) {
    const StoredProblem g = ParseOk(kExample2);
    EXPECT_EQ(g.methodCode, 2);
    EXPECT_EQ(g.n, 2);
    EXPECT_EQ(g.m, 2);
    EXPECT_EQ(g.objective, (std::vector<double>{1, 1}));
    EXPECT_EQ(g.constraints, (std::vector<std::vector<double>>{{6, 2, 3}, {4, 1, -1}}));
    EXPECT_EQ(g.marks, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(g.valueSetWords);

    const StoredProblem d = ParseOk(kExample5);
    EXPECT_EQ(d.methodCode, 5);
    EXPECT_TRUE(d.marks.empty());
    ASSERT_TRUE(d.valueSetWords);
    EXPECT_EQ(*d.valueSetWords,
              (std::vector<std::string>{"x1:", "1,2,3,4,5,6,10,15", "x2:1,7,9."}));
    EXPECT_EQ(d.valueSetText, "x1:\r\n1,2,3,4,5,6,10,15\r\nx2:1,7,9.\r\n");
}

TEST(ProblemFileRead, RoundTripKeepsTheProblem) {
    StoredProblem p;
    p.methodCode = 2;
    p.n = 3;
    p.m = 2;
    p.objective = {1.5, -2, 1e-7};
    p.constraints = {{10, 1, 2, 3}, {-4.25, 0.1, 1234567.8, -0.000123456789}};
    p.marks = {true, false, true, false, true};
    const StoredProblem back = ParseOk(FormatProblemFile(p));
    EXPECT_EQ(back.methodCode, 2);
    EXPECT_EQ(back.marks, p.marks);
    EXPECT_EQ(back.objective, (std::vector<double>{1.5, -2, 1e-7}));
    EXPECT_EQ(back.constraints, (std::vector<std::vector<double>>{
                                    {10, 1, 2, 3}, {-4.25, 0.1, 1234570, -0.000123457}}));

    // Read, written again and read again: the same words (the memo's layout is not kept).
    const StoredProblem d = ParseOk(kExample5);
    const StoredProblem again = ParseOk(FormatProblemFile(d));
    EXPECT_EQ(again.valueSetWords, d.valueSetWords);
    EXPECT_EQ(FormatProblemFile(again), FormatProblemFile(d));
}

TEST(ProblemFileRead, AnyWhiteSpaceSeparatesTokens) {
    // Everything on one line, tabs, vertical tabs, form feeds, lone CR and LF-only breaks.
    const StoredProblem p = ParseOk("  2\t2\v2\f1 1\r6 2 3\n4 1 -1\r\n\r\n 1\t1 0 0");
    EXPECT_EQ(p.constraints, (std::vector<std::vector<double>>{{6, 2, 3}, {4, 1, -1}}));
    EXPECT_EQ(p.marks, (std::vector<bool>{true, true, false, false}));
}

TEST(ProblemFileRead, AcceptsEveryFormOfTheStreamInput) {
    const StoredProblem p = ParseOk("+1 02 +1\r\n.5 5. \r\n-1E2 +1e+2 1e-400 \r\n-0 \r\n");
    EXPECT_EQ(p.methodCode, 1);
    EXPECT_EQ(p.n, 2);
    EXPECT_EQ(p.objective, (std::vector<double>{0.5, 5}));
    EXPECT_EQ(p.constraints[0], (std::vector<double>{-100, 100, 0}));
}

TEST(ProblemFileRead, FractionsAreNumbersExactlyAndAsTheirNearestDouble) {
    const StoredProblem p = ParseOk(kHead + "2/9 -1/3 \r\n10/3 1.5/4 1 \r\n1 1 0 \r\n");
    EXPECT_EQ(p.objective, (std::vector<double>{2.0 / 9.0, -1.0 / 3.0}));
    EXPECT_EQ(p.constraints[0], (std::vector<double>{10.0 / 3.0, 0.375, 1}));
    // The tokens are kept: exact mode reads them as the fractions they are.
    EXPECT_EQ(p.objectiveTexts, (std::vector<std::string>{"2/9", "-1/3"}));
    EXPECT_EQ(p.constraintTexts[0][1], "1.5/4");
    EXPECT_EQ(RationalText(StrToRational(p.objectiveTexts[0], '.')), "2/9");
    EXPECT_EQ(RationalText(StrToRational(p.constraintTexts[0][1], '.')), "3/8");
}

TEST(ProblemFileRead, NothingAfterTheLastFieldIsRead) {
    // The empty integrality line is white space; what follows the last field is never looked at.
    EXPECT_EQ(ParseOk("1\r\n1\r\n1\r\n1 \r\n2 3 \r\n\r\nrubbish 1.5abc").objective[0], 1);
    EXPECT_EQ(ParseOk(kExample5 + "\r\nx9:1.\r\nrubbish").valueSetWords->size(), 3u);
    // Ctrl-Z ends the readable content; the rest may be anything.
    EXPECT_EQ(ParseOk(std::string("1 1 1 4 2 3 \x1A 7 8 9")).objective[0], 4);
}

TEST(ProblemFileRead, ValueSetBlockWords) {
    const std::string head = "5\r\n1\r\n1\r\n1 \r\n2 1 \r\n\r\n";
    // An empty memo comes back empty.
    EXPECT_TRUE(ParseOk(head + "\r\n.").valueSetWords->empty());
    // Blank lines and leading blanks are dropped, every word stands on a line of its own.
    EXPECT_EQ(*ParseOk(head + "\r\r\n   x1:  1,2\r\r\n\r\r\nx2:3.\r\n.").valueSetWords,
              (std::vector<std::string>{"x1:", "1,2", "x2:3."}));
    // A word that begins with "." ends the block early: it and everything after it are lost.
    EXPECT_EQ(*ParseOk(head + "x1:1,2 .\r\r\nx2:3\r\n.").valueSetWords,
              (std::vector<std::string>{"x1:1,2"}));
    EXPECT_EQ(*ParseOk(head + "x1:1\r\n.tail").valueSetWords, (std::vector<std::string>{"x1:1"}));
    // 99 characters is the longest word that fits.
    const std::string word(99, '7');
    EXPECT_EQ(ParseOk(head + word + "\r\n.").valueSetWords->at(0), word);
}

TEST(ProblemFileRead, ValueSetBlockOnlyForDaltonLlewellyn) {
    const std::string body = "1\r\n1\r\n1 \r\n2 1 \r\n\r\nx1:1\r\n.";
    ReadOptions callerDalton;
    callerDalton.callerMethodIsDaltonLlewellyn = true;
    // Code 5 always reads the block; codes 1 to 4 never, whatever the caller has.
    EXPECT_TRUE(ParseOk("5\r\n" + body).valueSetWords);
    EXPECT_FALSE(ParseOk("4\r\n" + body, callerDalton).valueSetWords);
    // An unknown code is handed on as it stands; the block is read when the caller's method,
    // which then stays, is Dalton and Llewellyn.
    const StoredProblem unknown = ParseOk("9\r\n" + body);
    EXPECT_EQ(unknown.methodCode, 9);
    EXPECT_FALSE(unknown.valueSetWords);
    const StoredProblem kept = ParseOk("-3\r\n" + body, callerDalton);
    ASSERT_TRUE(kept.valueSetWords);
    EXPECT_EQ(*kept.valueSetWords, std::vector<std::string>{"x1:1"});
    EXPECT_TRUE(kept.marks.empty());
}

// Files written before the method line was always present, or by hand: the fields are tokens,
// wherever the lines break.
TEST(ProblemFileRead, OlderFilesReadTheSame) {
    const StoredProblem p = ParseOk("3\r\n2\r\n1\r\n1 2\r\n4 1 1\r\n");
    EXPECT_EQ(p.methodCode, 3);
    EXPECT_EQ(p.constraints[0], (std::vector<double>{4, 1, 1}));
    // Marks may be written 0 and 1 with signs or leading zeros, as the stream reads them.
    EXPECT_EQ(ParseOk("2 1 1 1 2 1 +1 00").marks, (std::vector<bool>{true, false}));
}

// The window shows a value with 15 significant digits and must be able to read that text back;
// only the four largest doubles show as a text above the largest double.
TEST(ProblemFileRead, TakesTheLargestValuesTheWindowCanShow) {
    const StoredProblem p =
        ParseOk(kHead + "1.79769313486231e308 -1.7976931348623149e308 \r\n6 2 3 \r\n4 1 -1 \r\n");
    EXPECT_EQ(p.objective, (std::vector<double>{1.79769313486231e308, -1.7976931348623149e308}));
}

TEST(ProblemFileRead, SkipsAByteOrderMarkAtTheStart) {
    const StoredProblem plain = ParseOk(kExample5);
    const StoredProblem marked = ParseOk("\xEF\xBB\xBF" + kExample5);
    EXPECT_EQ(marked.methodCode, plain.methodCode);
    EXPECT_EQ(marked.objective, plain.objective);
    EXPECT_EQ(marked.constraints, plain.constraints);
    EXPECT_EQ(marked.valueSetWords, plain.valueSetWords);
    EXPECT_EQ(ParseOk("\xEF\xBB\xBF" + kExample2).marks, ParseOk(kExample2).marks);
}

struct BadFile {
    const char* name;
    std::string bytes;
    std::string message;
};

class ProblemFileBad : public ::testing::TestWithParam<BadFile> {};

TEST_P(ProblemFileBad, SaysWhatAndWhereAndHandsOnNothing) {
    ReadOptions options;
    options.callerMethodIsDaltonLlewellyn = true;
    EXPECT_EQ(ParseError(GetParam().bytes, options), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProblemFileBad,
    ::testing::Values(
        BadFile{"Empty", "", "Строка 1: файл кончился, не прочитано значение: код метода."},
        BadFile{"OnlyBlanks", "  \r\n\r\n",
                "Строка 3: файл кончился, не прочитано значение: код метода."},
        BadFile{"Letters", kHead + "1 abc \r\n",
                "Строка 4: коэффициент целевой функции c2: «abc» не является числом."},
        BadFile{"TrailingLetters", kHead + "1.5abc 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «1.5abc» не является числом."},
        BadFile{"DecimalComma", kHead + "1 1 \r\n6 2,5 3 \r\n",
                "Строка 5: ограничение 1, коэффициент при x1: «2,5» не является числом."},
        BadFile{"TwoPoints", kHead + "1 1 \r\n1.2.3 2 3 \r\n",
                "Строка 5: ограничение 1, правая часть b1: «1.2.3» не является числом."},
        BadFile{"NoExponentDigits", kHead + "1e 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «1e» не является числом."},
        BadFile{"ZeroDenominator", kHead + "1/0 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «1/0» не является числом."},
        BadFile{"SignedDenominator", kHead + "1/-2 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «1/-2» не является числом."},
        BadFile{"MixedNumber", kHead + "1/2/3 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «1/2/3» не является числом."},
        BadFile{"FractionCommaDecimal", kHead + "1,5/2 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «1,5/2» не является числом."},
        BadFile{"FractionTooLarge", kHead + "1e300/1e-300 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: число «1e300/1e-300» слишком велико по "
                "модулю."},
        BadFile{"Infinity", kHead + "inf 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «inf» не является числом."},
        BadFile{"Hexadecimal", kHead + "0x10 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «0x10» не является числом."},
        BadFile{"LoneSign", kHead + "- 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: «-» не является числом."},
        BadFile{"Overflow", kHead + "1e400 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: число «1e400» слишком велико по "
                "модулю."},
        BadFile{"LargestDouble", kHead + "1.7976931348623157e308 1 \r\n",
                "Строка 4: коэффициент целевой функции c1: число «1.7976931348623157e308» "
                "слишком велико по модулю."},
        BadFile{"LargestDoubleNegative", kHead + "1 1 \r\n6 2 3 \r\n-1.7976931348623157e308",
                "Строка 6: ограничение 2, правая часть b2: число «-1.7976931348623157e308» "
                "слишком велико по модулю."},
        BadFile{"SmallestValueShownTooLarge", kHead + "1 1 \r\n6 1.7976931348623151e308",
                "Строка 5: ограничение 1, коэффициент при x1: число «1.7976931348623151e308» "
                "слишком велико по модулю."},
        BadFile{"RealMethodCode", "1.0\r\n",
                "Строка 1: код метода: «1.0» не является целым числом."},
        BadFile{"HugeMethodCode", "99999999999\r\n",
                "Строка 1: код метода: число «99999999999» слишком велико по модулю."},
        BadFile{"ZeroVariables", "1\r\n0\r\n",
                "Строка 2: число переменных 0 вне допустимых пределов (от 1 до 100)."},
        BadFile{"TooManyConstraints", "1\r\n2\r\n101\r\n",
                "Строка 3: число ограничений 101 вне допустимых пределов (от 1 до 100)."},
        BadFile{"NegativeCount", "1\r\n-2\r\n",
                "Строка 2: число переменных -2 вне допустимых пределов (от 1 до 100)."},
        BadFile{"EndsInARow", kHead + "1 1 \r\n6 2 3 \r\n4 1 ",
                "Строка 6: файл кончился, не прочитано значение: ограничение 2, коэффициент "
                "при x2."},
        BadFile{"EndsBeforeMarks", "2\r\n2\r\n2\r\n1 1 \r\n6 2 3 \r\n4 1 -1 \r\n1 1 0 \r\n",
                "Строка 8: файл кончился, не прочитано значение: признак целочисленности x4."},
        BadFile{"MarkTwo", "2\r\n2\r\n2\r\n1 1 \r\n6 2 3 \r\n4 1 -1 \r\n1 2 0 0 \r\n",
                "Строка 7: признак целочисленности x2: 2 — допустимы только 0 (не целая) и 1 "
                "(целая)."},
        BadFile{"MarkWord", "2\r\n2\r\n2\r\n1 1 \r\n6 2 3 \r\n4 1 -1 \r\ntrue 1 0 0 \r\n",
                "Строка 7: признак целочисленности x1: «true» не является целым числом."},
        BadFile{"CtrlZInsideTheNumbers", kHead + "1 1 \r\n6 2\x1A 3 \r\n",
                "Строка 5: файл кончился (знак Ctrl-Z завершает его), не прочитано значение: "
                "ограничение 1, коэффициент при x2."},
        BadFile{"SetsWithoutTheirPoint", "5\r\n1\r\n1\r\n1 \r\n2 1 \r\n\r\nx1:1,2\r\n",
                "Строка 8: список множеств значений: файл кончился до завершающей точки "
                "(отдельного слова, начинающегося с «.»)."},
        BadFile{"SetsWordTooLong",
                "5\r\n1\r\n1\r\n1 \r\n2 1 \r\n\r\nx1:\r\r\n" + std::string(100, '1') + "\r\n.",
                "Строка 8: список множеств значений: слово «" + std::string(40, '1') +
                    "…» длиннее 99 знаков; разделите его пробелом или переводом строки."},
        BadFile{"UnknownCodeSetsForDaltonCaller", "0\r\n1\r\n1\r\n1 \r\n2 1 \r\n\r\nx1:1",
                "Строка 7: список множеств значений: файл кончился до завершающей точки "
                "(отдельного слова, начинающегося с «.»)."},
        // Only the very first bytes may be a byte-order mark.
        BadFile{"ByteOrderMarkAfterBlanks", "\r\n\xEF\xBB\xBF" + kExample2,
                "Строка 2: код метода: «\xEF\xBB\xBF"
                "2» не является целым числом."},
        BadFile{"ByteOrderMarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBF" + kExample2,
                "Строка 1: код метода: «\xEF\xBB\xBF"
                "2» не является целым числом."},
        BadFile{"ByteOrderMarkBeforeACount",
                "1\r\n\xEF\xBB\xBF"
                "2\r\n",
                "Строка 2: число переменных: «\xEF\xBB\xBF"
                "2» не является целым числом."},
        BadFile{"SenseUnknown", kExample2 + "senses <= =<\r\n",
                "Строка 8: ограничение 2, знак отношения: «=<» — допустимы только <=, >= и =."},
        BadFile{"SensesTooFew", kExample2 + "min\r\nsenses >=\r\n",
                "Строка 10: файл кончился, не прочитано значение: ограничение 2, знак отношения."},
        // Bytes that are not text are shown as "?", so the message stays readable.
        BadFile{"BinaryToken", kHead + std::string("\x01\xff\xd0\x96 1"),
                "Строка 4: коэффициент целевой функции c1: «??Ж» не является числом."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- files on disk ---------------------------------------------------------------------------

class ProblemFileDisk : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/problem_file_test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(ProblemFileDisk, SavesAndReadsBack) {
    StoredProblem p = ExampleProblem(2);
    p.marks = {true, true, false, false};
    const fs::path file = dir_ / "example.tsk";
    Put(file, "an older, longer content that must go entirely\r\n");
    ASSERT_FALSE(WriteProblemFile(file, p));
    EXPECT_EQ(Slurp(file), kExample2);
    EXPECT_EQ(Entries(), std::vector<std::string>{"example.tsk"}) << "temporary file left";
    const ReadResult back = ReadProblemFile(file);
    ASSERT_TRUE(back.problem);
    EXPECT_EQ(back.problem->marks, p.marks);
}

TEST_F(ProblemFileDisk, KeepsPermissionsAndLinks) {
    const fs::path real = dir_ / "real.tsk";
    const fs::path link = dir_ / "link.tsk";
    Put(real, "old");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);
    ASSERT_FALSE(WriteProblemFile(link, ExampleProblem(1)));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Slurp(real), FormatProblemFile(ExampleProblem(1)));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ProblemFileDisk, RefusalsLeaveTheFileAlone) {
    const fs::path file = dir_ / "keep.tsk";
    Put(file, kExample2);
    const auto refused = [&](const StoredProblem& p, const std::string& text) {
        const auto error = WriteProblemFile(file, p);
        ASSERT_TRUE(error);
        EXPECT_THAT(error->message, StartsWith("Файл не сохранён: "));
        EXPECT_THAT(error->message, HasSubstr(text));
        EXPECT_EQ(Slurp(file), kExample2);
        EXPECT_EQ(Entries(), std::vector<std::string>{"keep.tsk"});
    };
    refused(ExampleProblem(0), "метод не выбран из списка");
    refused(ExampleProblem(6), "метод не выбран из списка");
    StoredProblem p = ExampleProblem(1);
    p.n = 101;
    refused(p, "число переменных 101");
    p = ExampleProblem(1);
    p.m = 0;
    refused(p, "число ограничений 0");
    p = ExampleProblem(1);
    p.constraints[1][2] = std::nan("");
    refused(p, "ограничение 2, коэффициент при x2, не является конечным числом");
    p = ExampleProblem(1);
    p.objective[0] = INFINITY;
    refused(p, "коэффициент целевой функции c1 не является конечным числом");
    p = ExampleProblem(5);
    p.valueSetText = "x1:" + std::string(97, '1') + "\r\nx2:1.";
    refused(p, "длиннее 99 знаков");
    p.valueSetText = "x1:1\x1A.";
    refused(p, "Ctrl-Z");
    // A text that reads back fits: 99 characters, and any other method ignores the text.
    p.valueSetText = "x1:" + std::string(96, '1');
    EXPECT_FALSE(WriteProblemFile(file, p));
    p.methodCode = 1;
    p.valueSetText = std::string(500, 'x');
    EXPECT_FALSE(WriteProblemFile(file, p));
}

TEST_F(ProblemFileDisk, FailuresAreReportedAndChangeNothing) {
    // A folder that does not exist.
    const auto missing = WriteProblemFile(dir_ / "no" / "such.tsk", ExampleProblem(1));
    ASSERT_TRUE(missing);
    EXPECT_THAT(missing->message, StartsWith("Не удаётся сохранить файл «"));
    EXPECT_THAT(missing->message, HasSubstr("нет такой папки или файла"));
    EXPECT_THAT(missing->message, Not(HasSubstr("Прежнее содержимое")));
    // A folder in place of the file.
    fs::create_directory(dir_ / "folder.tsk");
    const auto folder = WriteProblemFile(dir_ / "folder.tsk", ExampleProblem(1));
    ASSERT_TRUE(folder);
    EXPECT_THAT(folder->message, HasSubstr("это папка"));
    EXPECT_THAT(folder->message, Not(HasSubstr("Прежнее содержимое")));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.tsk"));

    // A folder without write permission (root may write anyway; then there is nothing to see).
    const fs::path file = dir_ / "locked.tsk";
    Put(file, kExample2);
    // A read-only file in a writable folder (root may write anyway).
    const fs::path readOnly = dir_ / "readonly.tsk";
    Put(readOnly, kExample2);
    fs::permissions(readOnly, fs::perms::owner_read);
    const auto refusedReadOnly = WriteProblemFile(readOnly, ExampleProblem(1));
    if (::geteuid() != 0) {
        ASSERT_TRUE(refusedReadOnly);
        EXPECT_THAT(refusedReadOnly->message, HasSubstr("нет прав доступа"));
        EXPECT_EQ(Slurp(readOnly), kExample2);
    }
    fs::remove(readOnly);

    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const auto locked = WriteProblemFile(file, ExampleProblem(1));
    fs::permissions(dir_, fs::perms::owner_all);
    if (::geteuid() != 0) {
        ASSERT_TRUE(locked);
        EXPECT_THAT(locked->message, HasSubstr("нет прав доступа"));
        EXPECT_THAT(locked->message, HasSubstr("Прежнее содержимое файла не изменено."));
        EXPECT_EQ(Slurp(file), kExample2);
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"folder.tsk", "locked.tsk"}));
}

TEST_F(ProblemFileDisk, AWriteThatFailsHalfwayChangesNothing) {
    // A file size limit makes the write itself fail after the temporary file was created; this
    // works for every user, root included.
    const fs::path file = dir_ / "full.tsk";
    Put(file, kExample2);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = WriteProblemFile(file, ExampleProblem(1));
    const auto errorForNewFile = WriteProblemFile(dir_ / "new.tsk", ExampleProblem(1));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("файл слишком велик"));
    EXPECT_THAT(error->message, HasSubstr("Прежнее содержимое файла не изменено."));
    EXPECT_EQ(Slurp(file), kExample2);
    // Where there was no file, there is no old content to speak of.
    ASSERT_TRUE(errorForNewFile);
    EXPECT_EQ(errorForNewFile->message, "Не удаётся сохранить файл «" +
                                            (dir_ / "new.tsk").string() + "»: файл слишком велик.");
    EXPECT_EQ(Entries(), std::vector<std::string>{"full.tsk"});

    // A file where a folder should be.
    const auto notFolder = WriteProblemFile(dir_ / "full.tsk" / "x.tsk", ExampleProblem(1));
    ASSERT_TRUE(notFolder);
    EXPECT_THAT(notFolder->message, HasSubstr("часть пути не является папкой"));
}

// A disk that fills up while the temporary file is written: the message says so, the old file
// keeps its bytes and no temporary file is left; as much room as the file needs writes it whole.
TEST_F(ProblemFileDisk, AFullDiskKeepsTheOldFile) {
    const fs::path file = dir_ / "kept.txt";
    const std::string content(10000, 'n');
    for (const std::size_t room :
         {std::size_t{0}, std::size_t{1}, std::size_t{4096}, content.size() - 1}) {
        SCOPED_TRACE(room);
        Put(file, "old");
        SetWriteRoomForTesting(room);
        const auto error = WriteFileAtomically(file, content, Language::English);
        SetWriteRoomForTesting(std::nullopt);
        ASSERT_TRUE(error);
        EXPECT_THAT(error->message, HasSubstr("no space left on the disk"));
        EXPECT_THAT(error->message, HasSubstr(file.string()));
        EXPECT_EQ(Slurp(file), "old");
        EXPECT_EQ(Entries(), std::vector<std::string>{"kept.txt"});
    }
    SetWriteRoomForTesting(content.size());
    const auto error = WriteFileAtomically(file, content, Language::English);
    SetWriteRoomForTesting(std::nullopt);
    EXPECT_FALSE(error);
    EXPECT_EQ(Slurp(file), content);
}

// Several writers of one name at once: every reader in between and the end see one writer's
// whole content, never a mixture or a cut; no temporary file is left.
TEST_F(ProblemFileDisk, ConcurrentWritersLeaveOneWholeFile) {
    const fs::path file = dir_ / "shared.json";
    constexpr int kWriters = 8;
    constexpr int kRounds = 25;
    std::vector<std::string> contents;
    for (int w = 0; w < kWriters; ++w)
        contents.push_back("{\"writer\": " + std::to_string(w) + ", \"pad\": \"" +
                           std::string(static_cast<std::size_t>(3000 + 1500 * w), 'a' + w) +
                           "\"}\n");
    Put(file, contents[0]);
    std::atomic<bool> writing{true};
    std::atomic<int> failures{0};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    const auto whole = [&](const std::string& bytes) {
        return std::find(contents.begin(), contents.end(), bytes) != contents.end();
    };
    std::thread reader([&] {
        while (writing.load() || reads.load() == 0) {
            if (!whole(Slurp(file))) ++torn;
            ++reads;
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int k = 0; k < kRounds; ++k)
                if (WriteFileAtomically(file, contents[static_cast<std::size_t>(w)])) ++failures;
        });
    for (std::thread& t : writers) t.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
    EXPECT_TRUE(whole(Slurp(file)));
    EXPECT_EQ(Entries(), std::vector<std::string>{"shared.json"});
}

TEST_F(ProblemFileDisk, ReadFailuresNameTheFile) {
    const ReadResult missing = ReadProblemFile(dir_ / "absent.tsk");
    EXPECT_FALSE(missing.problem);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->message, "Не удаётся прочитать файл «" +
                                          (dir_ / "absent.tsk").string() +
                                          "»: нет такой папки или файла.");

    const ReadResult folder = ReadProblemFile(dir_);
    ASSERT_TRUE(folder.error);
    EXPECT_THAT(folder.error->message, HasSubstr("это папка, а не файл"));

    // Past the bound a file is refused by its size: this one is sparse, and never read.
    const fs::path large = dir_ / "large.tsk";
    Put(large, kHead);
    fs::resize_file(large, kMaxProblemFileBytes + 1);
    const ReadResult refused = ReadProblemFile(large);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->message, "Не удаётся прочитать файл «" + large.string() +
                                          "»: файл слишком велик для файла задачи.");
    fs::resize_file(large, 1u << 30);
    EXPECT_TRUE(ReadProblemFile(large).error);

    const fs::path bad = dir_ / "bad.tsk";
    Put(bad, kHead + "1 abc \r\n");
    const ReadResult parsed = ReadProblemFile(bad);
    EXPECT_FALSE(parsed.problem);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->message,
              "Файл «" + bad.string() +
                  "», строка 4: коэффициент целевой функции c2: «abc» не является числом.");
}

// Standard input: a pipe is read to its end as the file would be, its faults name it, and no more
// is taken than a file may hold.
TEST_F(ProblemFileDisk, ReadsAProblemFromAPipe) {
    const auto throughPipe = [](const std::string& bytes) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        // A writer on its own thread, so that more than the pipe's buffer can be offered.
        auto writer = std::async(std::launch::async, [&bytes, fd = ends[1]] {
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0) break;  // the reader has gone
                done += static_cast<std::size_t>(n);
            }
            ::close(fd);
        });
        ReadResult read = ReadProblemStream(ends[0]);
        ::close(ends[0]);
        writer.get();
        return read;
    };
    const fs::path sample = fs::path(ILP_SOURCE_DIR) / "tests" / "gomory2_mixed.tsk";
    const ReadResult piped = throughPipe(Slurp(sample));
    ASSERT_TRUE(piped.problem) << piped.error->message;
    const ReadResult file = ReadProblemFile(sample);
    ASSERT_TRUE(file.problem);
    EXPECT_EQ(FormatProblemFile(*piped.problem), FormatProblemFile(*file.problem));
    EXPECT_EQ(piped.problem->marks, file.problem->marks);

    const ReadResult bad = throughPipe(kHead + "1 abc \r\n");
    EXPECT_FALSE(bad.problem);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->message,
              "Стандартный ввод, строка 4: коэффициент целевой функции c2: «abc» не является "
              "числом.");
    const ReadResult empty = throughPipe("");
    EXPECT_FALSE(empty.problem);
    ASSERT_TRUE(empty.error);
    EXPECT_THAT(empty.error->message, StartsWith("Стандартный ввод"));

    // The reader stops early: the writer then meets a closed pipe, an error rather than a signal.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const ReadResult huge = throughPipe(std::string(kMaxProblemFileBytes + 1, ' '));
    std::signal(SIGPIPE, previous);
    EXPECT_FALSE(huge.problem);
    ASSERT_TRUE(huge.error);
    EXPECT_EQ(huge.error->message,
              "Не удаётся прочитать стандартный ввод: файл слишком велик для файла задачи.");
}

TEST_F(ProblemFileDisk, ReadsAFileWithAByteOrderMark) {
    const fs::path file = dir_ / "marked.tsk";
    Put(file, "\xEF\xBB\xBF" + kExample2);
    const ReadResult read = ReadProblemFile(file);
    ASSERT_TRUE(read.problem) << (read.error ? read.error->message : "");
    EXPECT_EQ(FormatProblemFile(*read.problem), kExample2);
}

// The message for a failure that has the given reason.
std::string ReadFailure(const fs::path& path, const std::string& reason) {
    return "Не удаётся прочитать файл «" + path.string() + "»: " + reason + ".";
}

TEST_F(ProblemFileDisk, ReadsOnlyRegularFilesAndNeverWaits) {
    const std::string reason = "это не обычный файл (канал, устройство или сокет)";

    // A named pipe without a writer: opening it for reading the ordinary way waits forever.
    const fs::path pipe = dir_ / "pipe.tsk";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, [&pipe] { return ReadProblemFile(pipe); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // A writer that comes and goes lets the stuck reader finish (with an empty file).
        const int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        FAIL() << "reading a pipe waited for a writer";
    }
    const ReadResult fromPipe = reading.get();
    EXPECT_FALSE(fromPipe.problem);
    ASSERT_TRUE(fromPipe.error);
    EXPECT_EQ(fromPipe.error->message, ReadFailure(pipe, reason));

    // A socket cannot be opened at all; the system's reason is put the same way.
    const fs::path socketPath = dir_ / "socket.tsk";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    const int bound = ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    const ReadResult fromSocket = ReadProblemFile(socketPath);
    ::close(listener);
    ASSERT_EQ(bound, 0);
    ASSERT_TRUE(fromSocket.error);
    EXPECT_EQ(fromSocket.error->message, ReadFailure(socketPath, reason));

    // A device, read as an empty file before.
    struct stat device {};
    if (::stat("/dev/null", &device) == 0 && S_ISCHR(device.st_mode)) {
        const ReadResult fromDevice = ReadProblemFile("/dev/null");
        ASSERT_TRUE(fromDevice.error);
        EXPECT_EQ(fromDevice.error->message, ReadFailure("/dev/null", reason));
    }
}

TEST_F(ProblemFileDisk, SystemErrorsAreSaidInRussian) {
    const fs::path file = dir_ / "file.tsk";
    Put(file, kExample2);
    fs::create_symlink(dir_ / "loop2.tsk", dir_ / "loop1.tsk");
    fs::create_symlink(dir_ / "loop1.tsk", dir_ / "loop2.tsk");
    struct Case {
        fs::path path;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {dir_ / "absent.tsk", "нет такой папки или файла"},
        {dir_ / "absent" / "file.tsk", "нет такой папки или файла"},
        {file / "file.tsk", "часть пути не является папкой"},
        {dir_, "это папка, а не файл"},
        {dir_ / "loop1.tsk",
         "слишком много символических ссылок (возможно, ссылки образуют петлю)"},
        {dir_ / (std::string(300, 'x') + ".tsk"), "слишком длинное имя"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const ReadResult read = ReadProblemFile(c.path);
        EXPECT_FALSE(read.problem);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->message, ReadFailure(c.path, c.reason));
    }

    // No descriptor left: the limit on open files is set to the lowest free descriptor.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct rlimit few = saved;
    few.rlim_cur = static_cast<rlim_t>(lowest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    const ReadResult crowded = ReadProblemFile(file);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(crowded.error);
    EXPECT_EQ(crowded.error->message, ReadFailure(file, "открыто слишком много файлов"));

    // A file without read permission (root reads it anyway).
    if (::geteuid() != 0) {
        fs::permissions(file, fs::perms::none);
        const ReadResult locked = ReadProblemFile(file);
        ASSERT_TRUE(locked.error);
        EXPECT_EQ(locked.error->message, ReadFailure(file, "нет прав доступа"));
    }
}

// --- saving: names and links -----------------------------------------------------------------

TEST_F(ProblemFileDisk, SavesUnderTheLongestNamesTheFolderTakes) {
    std::string cyrillic;
    for (int k = 0; k < 120; ++k) cyrillic += "ж";
    // 244 and 255 bytes; the system's limit is 255.
    for (const std::string& name : {cyrillic + ".tsk", std::string(251, 'a') + ".tsk"}) {
        SCOPED_TRACE(name.size());
        const fs::path file = dir_ / name;
        const auto error = WriteProblemFile(file, ExampleProblem(3));
        ASSERT_FALSE(error) << error->message;
        EXPECT_EQ(Entries(), std::vector<std::string>{name});
        const ReadResult back = ReadProblemFile(file);
        ASSERT_TRUE(back.problem) << (back.error ? back.error->message : "");
        EXPECT_EQ(FormatProblemFile(*back.problem), FormatProblemFile(ExampleProblem(3)));
        fs::remove(file);
    }
}

TEST_F(ProblemFileDisk, ADanglingLinkGetsItsFileCreated) {
    // sub/link.tsk -> ../chain.tsk (relative to the link's folder) -> <dir>/made.tsk (absent).
    fs::create_directory(dir_ / "sub");
    fs::create_symlink("../chain.tsk", dir_ / "sub" / "link.tsk");
    fs::create_symlink(dir_ / "made.tsk", dir_ / "chain.tsk");
    ASSERT_FALSE(WriteProblemFile(dir_ / "sub" / "link.tsk", ExampleProblem(4)));
    EXPECT_TRUE(fs::is_symlink(dir_ / "sub" / "link.tsk"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "chain.tsk"));
    EXPECT_EQ(fs::read_symlink(dir_ / "sub" / "link.tsk"), "../chain.tsk");
    EXPECT_EQ(Slurp(dir_ / "made.tsk"), FormatProblemFile(ExampleProblem(4)));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"chain.tsk", "made.tsk", "sub"}));
    EXPECT_EQ(fs::directory_iterator(dir_ / "sub")->path().filename(), "link.tsk");
}

TEST_F(ProblemFileDisk, ALinkLoopIsRefused) {
    fs::create_symlink("b.tsk", dir_ / "a.tsk");
    fs::create_symlink("a.tsk", dir_ / "b.tsk");
    const auto error = WriteProblemFile(dir_ / "a.tsk", ExampleProblem(1));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Не удаётся сохранить файл «" + (dir_ / "a.tsk").string() +
                                  "»: слишком много символических ссылок (возможно, ссылки "
                                  "образуют петлю).");
    EXPECT_EQ(fs::read_symlink(dir_ / "a.tsk"), "b.tsk");
    EXPECT_EQ(fs::read_symlink(dir_ / "b.tsk"), "a.tsk");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tsk", "b.tsk"}));
}

TEST_F(ProblemFileDisk, APipeOrDeviceIsNotReplaced) {
    const fs::path pipe = dir_ / "pipe.tsk";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto error = WriteProblemFile(pipe, ExampleProblem(1));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Не удаётся сохранить файл «" + pipe.string() +
                                  "»: это не обычный файл (канал, устройство или сокет).");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Entries(), std::vector<std::string>{"pipe.tsk"});
}

TEST_F(ProblemFileDisk, SavingKeepsTheOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const fs::path file = dir_ / "theirs.tsk";
    Put(file, kExample2);
    ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0);
    ASSERT_EQ(::chmod(file.c_str(), 06750), 0);
    ASSERT_FALSE(WriteProblemFile(file, ExampleProblem(1)));
    EXPECT_EQ(Slurp(file), FormatProblemFile(ExampleProblem(1)));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 12345u);
    // Changing the owner clears the set-id bits; the mode is set after it.
    EXPECT_EQ(info.st_mode & 07777, 06750u);
}

}  // namespace
}  // namespace ilp
