/*
 * Tests for the formula reader and writer. ParseFormula turns a textbook-style text into either a
 * StoredProblem or a list of located faults. FormatFormula writes a StoredProblem back as such a
 * text, and IsFormulaPath and ReadFormulaFile bring files into the same reader. Two helpers,
 * Located and Parsed, reduce results to strings or to a problem that must have parsed cleanly. The
 * tests pin the character columns of faults, the limits on variables, constraints, tokens, bytes
 * and kept faults, linear reading time, and that writing and reading again give the same problem.
 */
#include "problem_file/formula.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "texts/exact_text.h"

namespace ilp {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The errors as "LINE:COLUMN: message" lines, for whole-list comparisons.
std::vector<std::string> Located(const FormulaResult& r) {
    // The faults keep the order of r.errors, so ElementsAre checks both their order and their
    // count; moreErrors is left out and is checked separately where it matters.
    std::vector<std::string> out;
    for (const LocatedError& e : r.errors)
        out.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message);
    return out;
}

StoredProblem Parsed(const std::string& text) {
    const FormulaResult r = ParseFormula(text);
    // A non-fatal expectation: a faulty text fails the current test and prints the text, but the
    // test carries on.
    EXPECT_THAT(Located(r), IsEmpty()) << text;
    // An empty default problem is returned on failure, so the comparisons that follow fail instead
    // of dereferencing an empty optional.
    return r.problem.value_or(StoredProblem{});
}

// Reading goes on past a faulty line, so all three faults are listed and no problem is handed on.
TEST(Formula, EveryMistakeIsListedWithItsLineAndCharacterColumn) {
    // Three faulty lines among good ones; "≤" is one character of three bytes, so the column of
    // the fault after it counts characters.
    const std::string text =
        "max 7x1 + 10x2\n"
        "-x1 + 3x2 ≤ 6 +\n"
        "7x1 + x2 < 35\n"
        "2x1 x2 >= 1\n"
        "x1 + x2 <= 9\n";
    // Without a language argument the messages come out in Russian; the English call below must
    // place each fault at the same line and column.
    const FormulaResult r = ParseFormula(text);
    EXPECT_FALSE(r.problem);
    EXPECT_THAT(Located(r),
                ElementsAre("2:16: после «+» ожидалось число или переменная",
                            "3:10: строгое неравенство «<» не поддерживается: напишите «<=»",
                            "4:5: после «x1» ожидался знак «+», «-» или сравнение"));
    const FormulaResult english = ParseFormula(text, Language::English);
    EXPECT_THAT(Located(english),
                ElementsAre("2:16: a number or a variable was expected after “+”",
                            "3:10: the strict inequality “<” is not supported: write “<=”",
                            "4:5: “+”, “-” or a comparison was expected after “x1”"));
}

TEST(Formula, ACorrectFormulaGivesTheProblemWithTextsSensesAndMarks) {
    // Comment lines starting with "#", trailing "//" remarks and blank lines are skipped, and "x1,
    // x2 >= 0" is a declaration rather than a row, so m is 2.
    const StoredProblem p = Parsed(
        "# a textbook example\n"
        "max 7x1 + 10x2\n"
        "\n"
        "-x1 + 3x2 <= 6    // the first row\n"
        "7x1 + x2 <= 35\n"
        "x1, x2 >= 0\n");
    // Method code 1 goes with every variable being integer.
    EXPECT_EQ(p.methodCode, 1);
    EXPECT_EQ(p.n, 2);
    EXPECT_EQ(p.m, 2);
    EXPECT_FALSE(p.minimise);
    EXPECT_EQ(p.objective, (std::vector<double>{7, 10}));
    EXPECT_EQ(p.objectiveTexts, (std::vector<std::string>{"7", "10"}));
    // Each row stores its right-hand side first: -x1 + 3x2 <= 6 becomes {6, -1, 3}.
    EXPECT_EQ(p.constraints, (std::vector<std::vector<double>>{{6, -1, 3}, {35, 7, 1}}));
    EXPECT_EQ(p.constraintTexts,
              (std::vector<std::vector<std::string>>{{"6", "-1", "3"}, {"35", "7", "1"}}));
    EXPECT_EQ(p.senses, (std::vector<RowSense>{RowSense::LessEqual, RowSense::LessEqual}));
    // Every variable integer by default; no slack is marked, and none is to be demanded: rows
    // with fractional data are scaled for the methods that would.
    EXPECT_EQ(p.marks, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(p.scaleRows);
    EXPECT_THAT(p.variableNames, IsEmpty());
}

TEST(Formula, TheHomeworkProblemKeepsItsSensesAndDecimals) {
    const StoredProblem p = Parsed(
        "min 2x1 + 3x2\n"
        "x1 + x2 >= 3.5\n"
        "x1 + 2x2 = 5\n"
        "x1 <= 4\n"
        "int x1, x2\n");
    EXPECT_TRUE(p.minimise);
    EXPECT_EQ(p.methodCode, 1);
    EXPECT_EQ(p.objective, (std::vector<double>{2, 3}));
    // The row x1 <= 4 has no x2, so its x2 cell is 0.
    EXPECT_EQ(p.constraints, (std::vector<std::vector<double>>{{3.5, 1, 1}, {5, 1, 2}, {4, 1, 0}}));
    EXPECT_EQ(p.constraintTexts[0], (std::vector<std::string>{"3.5", "1", "1"}));
    EXPECT_EQ(p.senses, (std::vector<RowSense>{RowSense::GreaterEqual, RowSense::Equal,
                                               RowSense::LessEqual}));
    // With three rows the marks have 2 + 3 entries.
    EXPECT_EQ(p.marks, (std::vector<bool>{true, true, false, false, false}));
}

TEST(Formula, NamedVariablesAreColumnsInOrderOfFirstOccurrence) {
    const StoredProblem p = Parsed(
        "max 30 chairs + 50*tables\n"
        "2 tables + chairs <= 40\n"
        "стулья + chairs <= 25\n"
        "int tables\n");
    // In order of first occurrence, "chairs" and "tables" come from the objective and "стулья"
    // from the second row, so "стулья" gets the third column and a zero objective coefficient.
    EXPECT_EQ(p.variableNames, (std::vector<std::string>{"chairs", "tables", "стулья"}));
    EXPECT_EQ(p.objective, (std::vector<double>{30, 50, 0}));
    // "50*tables" and "2 tables" both read as a coefficient times a name, with or without the "*".
    EXPECT_EQ(p.constraints, (std::vector<std::vector<double>>{{40, 1, 2, 0}, {25, 1, 0, 1}}));
    // Only some variables integer: Gomory's second algorithm with exactly those marked.
    EXPECT_EQ(p.methodCode, 2);
    EXPECT_EQ(p.marks, (std::vector<bool>{false, true, false, false, false}));
}

TEST(Formula, IndexedVariablesAreColumnsByIndex) {
    // x2 never occurs: its column is zero; a Cyrillic "х" before an index is the Latin x.
    const StoredProblem p = Parsed("max х3 + x1\nx3 <= 4\nx1 + 2х3 <= 7\n");
    // n is the largest index used (3), not the number of distinct variables (2).
    EXPECT_EQ(p.n, 3);
    EXPECT_THAT(p.variableNames, IsEmpty());
    EXPECT_EQ(p.objective, (std::vector<double>{1, 0, 1}));
    EXPECT_EQ(p.constraints, (std::vector<std::vector<double>>{{4, 0, 0, 1}, {7, 1, 0, 2}}));
}

TEST(Formula, FractionsAreExactInTheirTextsAndNearestAsDoubles) {
    const StoredProblem p = Parsed("max 2/9 x1 + 1,5/4x2\n-1/3x1 + x2 <= 10/3\n");
    // The comma decimal in "1,5/4" is kept in the text with a point, so StrToRational with '.'
    // reads it back.
    EXPECT_EQ(p.objectiveTexts, (std::vector<std::string>{"2/9", "1.5/4"}));
    EXPECT_EQ(p.constraintTexts[0], (std::vector<std::string>{"10/3", "-1/3", "1"}));
    EXPECT_EQ(StrToRational(p.objectiveTexts[0], '.'), Rational(2, 9));
    EXPECT_EQ(StrToRational(p.objectiveTexts[1], '.'), Rational(3, 8));
    EXPECT_EQ(StrToRational(p.constraintTexts[0][1], '.'), Rational(-1, 3));
    EXPECT_EQ(p.objective[0], 2.0 / 9.0);
    // 1.5/4 is exactly 0.375, while 2/9 and 10/3 can only match the division of the nearest
    // doubles.
    EXPECT_EQ(p.objective[1], 0.375);
    EXPECT_EQ(p.constraints[0][0], 10.0 / 3.0);
    EXPECT_EQ(p.constraints[0][1], -1.0 / 3.0);
}

// The ways a textbook writes the same lines all give the same problem.
TEST(Formula, TheWrittenFormsOfObjectivesRowsAndDeclarations) {
    // The reference has no integer line; the form with "x1, x2 integer" must still give the same
    // marks, because every variable is integer by default.
    const StoredProblem reference = Parsed("max 3x1 + 2x2\nx1 + x2 <= 4\nx1 - x2 >= -2\nx1 = 1\n");
    // The forms cover "z =" prefixes, "-> max" suffixes, reversed sides such as "4 >= x1 + x2",
    // Unicode and doubled comparisons, section headings, comma decimals, a byte-order mark with
    // CRLF line ends, and Russian integer declarations.
    const std::vector<std::string> forms = {
        "max z = 3x1 + 2x2\nx1 + x2 ≤ 4\nx1 - x2 ≥ -2\nx1 = 1\n",
        "z = max 3x1 + 2x2\nx1 + x2 =< 4\nx1 − x2 => -2\nx1 == 1\n",
        "z = 3x1 + 2x2 -> max\n4 >= x1 + x2\n-2 <= x1 - x2\n1 = x1\n",
        "F = 3·x1 + 2*x2 → MAX\ns.t.\nx1+x2<=4\nx1 -x2 >= -2\nx1 = 1\nx1, x2 >= 0\n",
        "Maximize: 3 x1 + 2 x2\nsubject to:\n1x1 + 1x2 <= 4.0\n1,0x1 - 1x2 >= -2\nx1 = 1,0\n",
        "max 3x1 + 2x2   # profit\nПри ограничениях:\nx1 + x2 <= 4\nx1 - x2 >= -2\nx1 = 1\n"
        "x1, x2 integer\n",
        "\xEF\xBB\xBFmax 3x1 + 2x2\r\nx1 + x2 <= 4\r\nx1 - x2 >= -2\r\nx1 = 1\r\nx целые\r\n",
    };
    for (const std::string& text : forms) {
        const StoredProblem p = Parsed(text);
        EXPECT_EQ(p.objective, reference.objective) << text;
        EXPECT_EQ(p.constraints, reference.constraints) << text;
        EXPECT_EQ(p.senses, reference.senses) << text;
        EXPECT_EQ(p.minimise, reference.minimise) << text;
        // Texts are not compared, since "1,0" and "4.0" keep their own spelling.
        EXPECT_EQ(p.marks, reference.marks) << text;
    }
    EXPECT_TRUE(Parsed("min: x1\nx1 >= 1\n").minimise);
    EXPECT_TRUE(Parsed("z = x1 → min\nx1 >= 1\n").minimise);
}

struct LineCase {
    const char* text;
    // The expected fault, always in English.
    const char* located;  // "LINE:COLUMN: message" (English)
};

// One fault each, with the hint a learner gets.
TEST(Formula, EachFaultHasItsPlaceAndHint) {
    // Each text holds exactly one fault. For example, "max x1 +" is 8 characters long, so the
    // missing operand is placed at column 9; the control byte \x01 is shown as "?".
    const LineCase cases[] = {
        {"max x1 +\nx1 <= 1", "1:9: a number or a variable was expected after “+”"},
        {"max\nx1 <= 1", "1:4: a number or a variable was expected after “max”"},
        {"max x1\n<= 4", "2:1: a number or a variable was expected here"},
        {"max x1\nx1 + x2", "2:8: the constraint has no comparison (<=, >= or =)"},
        {"max x1\nx1 <= 2 <= 3", "2:9: a second comparison “<=”: a row has only one"},
        {"max x1\nx1 > 2", "2:4: the strict inequality “>” is not supported: write “>=”"},
        {"max x1\nx1 + 2 <= 5",
         "2:6: the number “2” without a variable among the variables: move it to the other side "
         "of the comparison"},
        {"max x1\nx1 <= x2",
         "2:7: variables on both sides of the comparison: gather them on one side and the number "
         "on the other"},
        {"max x1\nx1 <= 2 + 3", "2:11: the side without variables must be a single number"},
        {"max x1\n2 <= 3", "2:1: the constraint has no variable"},
        {"max x1\nx1 + 2x1 <= 3",
         "2:6: the variable x1 already occurs in this line: add its coefficients up"},
        {"max x1\n2/0 x1 <= 3", "2:1: division by zero in “2/0”"},
        {"max x1\nx1 <= 2/", "2:9: a number was expected after “/”"},
        {"max x1\n2* <= 3", "2:4: a variable name was expected after “*”"},
        {"max x1\n1 2/3 x1 <= 3", "2:3: “+”, “-” or a comparison was expected after “1”"},
        {"max x1 + 5\nx1 <= 1",
         "1:10: the number “5” without a variable in the objective: a constant term is not "
         "supported"},
        {"z = 3x1\nx1 <= 1",
         "1:1: the objective has no direction: write “max” or “min” at the start of the line"},
        {"max x1\nmin x1\nx1 <= 1", "2:1: the objective was already given on line 1"},
        {"x1 <= 1",
         "1:1: there is no objective: a line such as “max 3x1 + 2x2” or “min …” is "
         "needed"},
        {"max x1", "1:1: there is no constraint"},
        {"max x1\nx1 <= 1\nint x2",
         "3:5: the variable “x2” occurs neither in the objective nor in a constraint"},
        {"max x1\nx1 <= 1\nx1, x2 <= 5",
         "3:8: a list of variables is allowed only in lines such as “x1, x2 >= 0” and “int x1, "
         "x2”"},
        {"max x1\nx1 <= 1\nint", "3:4: a variable name was expected after “int”"},
        {"max x1\nx1 <= (1)", "2:7: a number or a variable was expected after “<=”"},
        {"max x1\nx1 <= 1 ;", "2:9: unexpected “;”"},
        {"max x1\nx1 <= 1 \x01", "2:9: unexpected “?”"},
        {"max x1\nx1 <= \xFF", "2:7: an invalid byte: the text is not in UTF-8"},
        {"max x1\nx1 + x101 <= 1", "2:6: the index of the variable x101 is above 100"},
    };
    for (const LineCase& c : cases) {
        const FormulaResult r = ParseFormula(c.text, Language::English);
        EXPECT_FALSE(r.problem) << c.text;
        // Exactly one fault, so a later line is not also blamed for the first fault.
        EXPECT_THAT(Located(r), ElementsAre(c.located)) << c.text;
    }
}

TEST(Formula, CountsBeyondAHundredAreFaultsAtTheFirstOneTooMany) {
    std::string named = "max a0";
    // Names a0 to a100 make 101 variables, and the fault falls on "a100", the first one too many.
    for (int k = 1; k <= 100; ++k) named += " + a" + std::to_string(k);
    named += "\na0 <= 1\n";
    EXPECT_THAT(
        Located(ParseFormula(named, Language::English)),
        ElementsAre("1:" + std::to_string(named.find("a100") + 1) + ": more than 100 variables"));

    std::string rows = "max x1\n";
    for (int k = 0; k < 150; ++k) rows += "x1 <= " + std::to_string(k) + "\n";
    EXPECT_THAT(Located(ParseFormula(rows, Language::English)),
                ElementsAre("102:1: more than 100 constraints"));

    std::string hundred = "max x100\n";
    // Exactly 100 variables and 100 rows are accepted, and "max x100" alone sets n to 100.
    for (int k = 0; k < 100; ++k) hundred += "x" + std::to_string(k + 1) + " <= 1\n";
    const StoredProblem p = Parsed(hundred);
    EXPECT_EQ(p.n, 100);
    EXPECT_EQ(p.m, 100);
}

TEST(Formula, LongTextsAreReadInLinearTime) {
    // A number of half a million digits and twenty thousand faulty lines: each is read once (a
    // reading quadratic in the line or the text would not end within the test's time). The first
    // faults are kept, the others counted.
    std::string text = "max x1\nx1 <= " + std::string(500000, '7') + "\n";
    for (int k = 0; k < 20000; ++k) text += "x1 + <= 1\n";
    const FormulaResult r = ParseFormula(text, Language::English);
    ASSERT_EQ(r.errors.size(), kMaxFormulaFaults);
    EXPECT_EQ(r.moreErrors, 20001u - kMaxFormulaFaults);
    EXPECT_EQ(r.errors.back().line, static_cast<int>(kMaxFormulaFaults) + 1);
    EXPECT_EQ(r.errors[0].message,
              "the number “7777777777777777777777777777777777777777…” is too large "
              "in absolute value");
    EXPECT_EQ(r.errors[1].line, 3);
    // In "x1 + <= 1" the "<=" starts at character 6, right after the dangling "+".
    EXPECT_EQ(r.errors[1].column, 6);
}

// The column of byte `at` of `line`, in characters from 1.
int CharacterColumn(const std::string& line, std::size_t at) {
    int column = 1;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. In "б1", "б" takes two
    // bytes, so byte 2 ("1") is column 2.
    for (std::size_t k = 0; k < at; ++k)
        if ((static_cast<unsigned char>(line[k]) & 0xC0) != 0x80) ++column;
    return column;
}

TEST(Formula, HostileTextsEndInFewFaultsWithTheirPlaces) {
    // Thousands of distinct Cyrillic names on one line: each name's place is counted once along
    // the line (a count from the line's start for every name made such a line quadratic).
    std::string row = "б1";
    for (int k = 2; k <= 4000; ++k) row += " + б" + std::to_string(k);
    row += " <= 1 2";
    // Only two faults are expected: the 101st distinct name "б101" and the stray "2" at the last
    // byte; moreErrors stays 0.
    const FormulaResult wide = ParseFormula("max б1\n" + row + "\n", Language::English);
    EXPECT_THAT(Located(wide),
                ElementsAre("2:" + std::to_string(CharacterColumn(row, row.find("б101 "))) +
                                ": more than 100 variables",
                            "2:" + std::to_string(CharacterColumn(row, row.size() - 1)) +
                                ": “+”, “-” or a comparison was expected after “1”"));
    EXPECT_EQ(wide.moreErrors, 0u);

    // A line of more tokens than any row of a hundred terms takes.
    std::string tokens = "max x1\nx1 <= 1\nint";
    for (int k = 0; k < 6000; ++k) tokens += " x1,";
    // The line "int" followed by 6000 copies of " x1," reaches 10000 tokens at the 5000th "x1" (1
    // + 2·4999 + 1). The next token, the 5000th comma, is the first one too many, at character 3 +
    // 4·5000 = 20003.
    EXPECT_THAT(Located(ParseFormula(tokens, Language::English)),
                ElementsAre("3:20003: the line has more than 10000 tokens"));  // the 5000th comma

    // Faults of every line, the names of an integers line unknown: the first few, then a count.
    std::string many = "max x1\nx1 <= 1\n";
    for (int k = 0; k < 500; ++k) many += "int y" + std::to_string(k) + "\n";
    const FormulaResult counted = ParseFormula(many, Language::English);
    ASSERT_EQ(counted.errors.size(), kMaxFormulaFaults);
    EXPECT_EQ(counted.errors.front().line, 3);
    EXPECT_EQ(counted.errors.back().line, 2 + static_cast<int>(kMaxFormulaFaults));
    EXPECT_EQ(counted.moreErrors, 500 - kMaxFormulaFaults);
    const std::string lines =
        LocatedErrorLines("f.txt", counted.errors, counted.moreErrors, Language::English);
    // The expected "and 480 more" from 500 faults means kMaxFormulaFaults is 20.
    EXPECT_NE(lines.find("\nf.txt: and 480 more\n"), std::string::npos) << lines;

    // A text past the bound is refused before any of it is read.
    EXPECT_THAT(Located(ParseFormula(std::string(kMaxFormulaBytes + 1, ' '), Language::English)),
                ElementsAre("1:1: the text is longer than 1048576 bytes"));
    EXPECT_THAT(
        Located(ParseFormula("max x1\nx1 <= 1\n" + std::string(kMaxFormulaBytes - 16, ' '))),
        IsEmpty());
}

TEST(FormatFormula, WritesTheProblemAsATextbookDoes) {
    StoredProblem p;
    p.methodCode = 2;
    p.n = 3;
    p.m = 3;
    p.minimise = true;
    p.objective = {2, -1, 0.5};
    p.objectiveTexts = {"2", "-1", "1/2"};
    p.constraints = {{3.5, 1, 1, 0}, {0.1, -2, 0, 1}, {4, 0, 0, 0}};
    // The third row has no texts, so it is written from its doubles, and the "1e-1" text is
    // replaced by its double's decimal.
    p.constraintTexts = {{"3.5", "1", "1", "0"}, {"1e-1", "-2", "0", "1"}, {}};
    // Only two senses are given, so the third row is written as "<=".
    p.senses = {RowSense::GreaterEqual, RowSense::Equal};
    p.marks = {true, false, true, false, true, false};
    EXPECT_EQ(FormatFormula(p),
              "min 2x1 - x2 + 1/2x3\n"
              "x1 + x2 >= 3.5\n"
              "-2x1 + x3 = 0.1\n"  // "1e-1" is no number of a formula: its double's decimal
              "0x1 <= 4\n"
              "int x1, x3\n");
    p.variableNames = {"chairs", "tables", "стулья"};
    const auto firstLine = [&p] {
        const std::string text = FormatFormula(p);
        return text.substr(0, text.find('\n'));
    };
    // A coefficient of 1 is written with no number, and a negative one as " - ", as on the line
    // "min 2x1 - x2 + 1/2x3".
    EXPECT_EQ(firstLine(), "min 2 chairs - tables + 1/2 стулья");
    // Names a formula would read otherwise are not used: a keyword, an xj, a repeated name.
    for (const auto& names : std::vector<std::vector<std::string>>{{"max", "b", "c"},
                                                                   {"x2", "b", "c"},
                                                                   {"a", "a", "c"},
                                                                   {"a b", "b", "c"},
                                                                   {"", "b", "c"}}) {
        p.variableNames = names;
        // Each list here has a name the reader would take differently (a keyword, an "xj", a
        // repeat, a space, an empty name), so all the names fall back to x1 to x3.
        EXPECT_EQ(firstLine(), "min 2x1 - x2 + 1/2x3") << names[0] << names[1];
    }
}

// Whatever a formula reads, written again it reads back to the same problem.
TEST(FormatFormula, ReadsBackToTheSameProblem) {
    const std::vector<std::string> formulas = {
        "max 7x1 + 10x2\n-x1 + 3x2 <= 6\n7x1 + x2 <= 35\n",
        "min 2x1 + 3x2\nx1 + x2 >= 3,5\nx1 + 2x2 = 5\nx1 <= 4\nint x1, x2\n",
        "max 30 chairs + 50 tables\n2 tables + chairs <= 40\nстулья + chairs <= 25\nint tables\n",
        "max x3 + 2/9 x1\n-1/3 x1 <= 10/3\n6 >= x3\n",
        "max x1 + x5\nx1 + x5 <= 0.000001\nx1 - 0,25 x5 >= -1000000\n",
    };
    for (const std::string& text : formulas) {
        const StoredProblem p = Parsed(text);
        const std::string written = FormatFormula(p);
        const StoredProblem q = Parsed(written);
        EXPECT_EQ(q.n, p.n) << written;
        EXPECT_EQ(q.objective, p.objective) << written;
        EXPECT_EQ(q.constraints, p.constraints) << written;
        EXPECT_EQ(q.senses, p.senses) << written;
        EXPECT_EQ(q.minimise, p.minimise) << written;
        EXPECT_EQ(q.marks, p.marks) << written;
        EXPECT_EQ(q.methodCode, p.methodCode) << written;
        EXPECT_EQ(q.variableNames, p.variableNames) << written;
        // A second writing must give the same bytes as the first, so after one pass the written
        // text no longer changes.
        EXPECT_EQ(FormatFormula(q), written);
    }
}

TEST(Formula, AFileIsReadByItsExtensionAndItsFaultsNameIt) {
    EXPECT_TRUE(IsFormulaPath("hw.txt"));
    EXPECT_TRUE(IsFormulaPath("dir/HW.TXT"));
    EXPECT_FALSE(IsFormulaPath("hw.tsk"));
    // The extension is compared without regard to case, and a bare "txt" with no dot does not
    // count as one.
    EXPECT_FALSE(IsFormulaPath("txt"));

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "formula_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "hw.txt").string();
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(path) << "max x1 +\nx1 <= 1\nx1 >= \n";
    const ReadResult bad = ReadFormulaFile(path, Language::English);
    EXPECT_FALSE(bad.problem);
    ASSERT_EQ(bad.located.size(), 2u);
    ASSERT_TRUE(bad.error);
    // Each located fault becomes one line prefixed by the path, and the lines are joined with "\n"
    // into a single error message.
    EXPECT_EQ(bad.error->message, path + ":1:9: a number or a variable was expected after “+”\n" +
                                      path +
                                      ":3:7: a number or a variable was expected after “>=”");

    std::ofstream(path) << "max x1\nx1 <= 1\n";
    const ReadResult good = ReadFormulaFile(path, Language::English);
    ASSERT_TRUE(good.problem);
    EXPECT_EQ(good.problem->constraints, (std::vector<std::vector<double>>{{1, 1}}));

    // A file past the formulas' bound is refused by its size, its text unread.
    std::ofstream(path) << "max x1\nx1 <= 1\n" << std::string(kMaxFormulaBytes, '#');
    const ReadResult large = ReadFormulaFile(path, Language::English);
    ASSERT_TRUE(large.error);
    EXPECT_EQ(large.error->message,
              "Cannot read the file “" + path + "”: the file is too large for a problem file.");

    const ReadResult missing = ReadFormulaFile((dir / "none.txt").string(), Language::English);
    EXPECT_FALSE(missing.problem);
    // A file that cannot be opened has no located faults, only the error, whose message names the
    // file.
    EXPECT_TRUE(missing.located.empty());
    ASSERT_TRUE(missing.error);
    EXPECT_NE(missing.error->message.find("none.txt"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ilp
