// One table of typed numbers read by every front end's reader: a reader that takes a text gives
// the one value of the table, a reader whose grammar has no such form refuses it (never reads a
// different number).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "practice/steps.h"
#include "problem_file/formula.h"
#include "problem_file/problem_file.h"
#include "texts/exact_text.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// A value, or nothing where the reader refuses the text.
using Read = std::optional<Rational>;

// Cells: the cell grammar with the separator the text uses.
Read Cell(const std::string& text) {
    try {
        return StrToRational(text, text.find(',') != std::string::npos ? ',' : '.');
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// The problem file: the text as the objective's coefficient, the value the exact solve takes.
Read ProblemFile(const std::string& text) {
    const ReadResult r = ParseProblemFile("1\r\n1\r\n1\r\n" + text + " \r\n1 1 \r\n\r\n");
    if (!r.problem) return std::nullopt;
    return EnteredRational(r.problem->objective, &r.problem->objectiveTexts, 0, '.');
}

// A formula: the text as the coefficient of x1.
Read Formula(const std::string& text) {
    const FormulaResult r = ParseFormula("max " + text + " x1\nx1 <= 1\n");
    if (!r.problem) return std::nullopt;
    return EnteredRational(r.problem->objective, &r.problem->objectiveTexts, 0, '.');
}

// A practice answer: typed in the window or on the command line, or a string of an answer file.
Read Typed(const std::string& text) { return ReadTypedNumber(text); }
Read AnswerFile(const std::string& text) { return practice::ReadNumber(nlohmann::json(text)); }

Rational Q(const char* text) { return Rational(mpq_class(text)); }

TEST(NumberReaders, EveryFrontEndReadsATypedNumberToOneValue) {
    const std::string big = "129" + std::string(398, '0') + "/1" + std::string(399, '0');
    const std::string tiny = "1/1" + std::string(330, '0');
    mpz_class tinyDenominator;
    mpz_ui_pow_ui(tinyDenominator.get_mpz_t(), 10, 330);
    // How a formula takes the text: its numbers have no exponent, and a letter after a number
    // starts a name, so "1.5E-1 x1" is the sum 1.5·E − 1·x1, no number at all.
    enum FormulaReading { kReads, kRefuses, kNames };
    struct Case {
        std::string text;
        Rational value;
        bool file;  // the problem file's grammar has the form
        FormulaReading formula;
    };
    const std::vector<Case> cases{
        {"12", Q("12"), true, kReads},
        {"-2.5", Q("-5/2"), true, kReads},
        {"0.1", Q("1/10"), true, kReads},
        {"-7/3", Q("-7/3"), true, kReads},
        {"2.5e3", Q("2500"), true, kRefuses},
        {"1.5E-1", Q("3/20"), true, kNames},
        {"1e-5", Q("1/100000"), true, kNames},
        {"1,5", Q("3/2"), false, kReads},
        {"1,5/4", Q("3/8"), false, kReads},
        {"2.5/0.5", Q("5"), true, kReads},
        {big, Q("129/10"), true, kReads},
        {tiny, Rational(mpz_class(1), tinyDenominator), true, kReads},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(Typed(c.text), c.value);
        EXPECT_EQ(AnswerFile(c.text), c.value);
        EXPECT_EQ(Cell(c.text), c.value);
        EXPECT_EQ(ProblemFile(c.text), c.file ? Read(c.value) : std::nullopt);
        if (c.formula != kNames) {
            EXPECT_EQ(Formula(c.text), c.formula == kReads ? Read(c.value) : std::nullopt);
        }
    }
    // What a person types around a number: blanks and the typographic minus.
    for (const char* text : {" 3 ", "\t3\n", "+3"}) EXPECT_EQ(Typed(text), Q("3")) << text;
    EXPECT_EQ(Typed("\xE2\x88\x92"
                    "4,5"),
              Q("-9/2"));
    EXPECT_EQ(AnswerFile("\xE2\x88\x92"
                         "4.5"),
              Q("-9/2"));
    // Not numbers for any of them.
    for (const char* text : {"", "abc", "1/0", "1.2.3", "2/-3", "1e999", "1/3/4"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Typed(text));
        EXPECT_FALSE(AnswerFile(text));
        EXPECT_FALSE(Cell(text));
    }
}

}  // namespace
}  // namespace ilp
