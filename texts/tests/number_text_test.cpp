// Number texts: typed cell and count texts, the report's cell and label numbers, the general
// number, the integer-part helpers and the user's decimal separator.

#include "texts/number_text.h"
#include "algorithm/exact.h"
#include "texts/exact_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace ilp {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Cases are written for either separator: '#' stands for the separator in use and '@' for the
// other one, so that "2@5" is "2.5" under the comma and "2,5" under the point.
std::string WithSeparator(std::string_view pattern, char separator) {
    const char other = separator == ',' ? '.' : ',';
    std::string text(pattern);
    for (char& c : text) {
        if (c == '#')
            c = separator;
        else if (c == '@')
            c = other;
    }
    return text;
}

// Exact comparison that tells -0.0 from +0.0.
void ExpectSameDouble(double expected, double actual) {
    EXPECT_EQ(expected, actual);
    EXPECT_EQ(std::signbit(expected), std::signbit(actual));
}

// ---------------------------------------------------------------------------------------------
// StrToFloat

struct FloatCase {
    const char* text;
    std::optional<double> value;  // nullopt: the text is refused
};

std::ostream& operator<<(std::ostream& os, const FloatCase& c) {
    return os << '"' << c.text << '"';
}

class StrToFloatTest : public testing::TestWithParam<std::tuple<FloatCase, char>> {};

TEST_P(StrToFloatTest, ConvertsOrRefuses) {
    const auto& [c, separator] = GetParam();
    const std::string text = WithSeparator(c.text, separator);
    if (c.value) {
        ExpectSameDouble(*c.value, StrToFloat(text, separator));
    } else {
        try {
            StrToFloat(text, separator);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const EConvertError& e) {
            EXPECT_EQ("'" + text + "' is not a valid floating point value", e.what());
        }
    }
}

const FloatCase kFloatCases[] = {
    // The everyday examples.
    {"2#5", 2.5},
    {"-3", -3.0},
    {" 4 ", 4.0},
    {"   4", 4.0},
    {"4   ", 4.0},
    {"1e3", 1000.0},
    {"1E-2", 0.01},
    {"#5", 0.5},
    {"5#", 5.0},
    {"#", 0.0},
    {"1e", 1.0},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"2@5", std::nullopt},
    {"1 000", std::nullopt},
    {"1e3x", std::nullopt},
    // More of the grammar.
    {"+7", 7.0},
    {"-0", -0.0},
    {"-#", -0.0},
    {"007#500", 7.5},
    {"1#5e1", 15.0},
    {"1e+", 1.0},
    {"1e-", 1.0},
    {"#e5", 0.0},
    {"5#E+2", 500.0},
    {"   ", std::nullopt},
    {"e5", std::nullopt},
    {"-e5", std::nullopt},
    {"1##5", std::nullopt},
    {"1#2#3", std::nullopt},
    {"1e3#5", std::nullopt},
    {"1 e3", std::nullopt},
    {"1e 3", std::nullopt},
    {"1e--3", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"\t1", std::nullopt},
    {"1\t", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"1d3", std::nullopt},
    // Exponent digits are taken while their value is below 500.
    {"1e0000000000000000001", 10.0},
    {"1e-0000000000000000002", 0.01},
    {"0e499", 0.0},
    {"0e500", 0.0},
    {"0e4999", 0.0},  // 499 is below 500, so one more digit is taken
    {"0e49999", std::nullopt},
    {"1e4999", std::nullopt},
    {"1e-4999", 0.0},
    {"1e5000", std::nullopt},
    {"1e-5000", std::nullopt},
    {"0e5000", std::nullopt},
    {"1e-499", 0.0},
    {"1e-500", 0.0},
    {"-1e-500", -0.0},
    // A value must fit a finite double.
    {"1e400", std::nullopt},
    {"-1e400", std::nullopt},
    {"1e499", std::nullopt},
    {"1e500", std::nullopt},
    {"1#8e308", std::nullopt},
    {"1#7976931348623159e308", std::nullopt},
    {"1#7976931348623157e308", std::numeric_limits<double>::max()},
    {"-1#7976931348623157e308", -std::numeric_limits<double>::max()},
    // Underflow gives subnormals and zeros, not errors.
    {"2#2250738585072014e-308", std::numeric_limits<double>::min()},
    {"1e-320", 1e-320},
    {"4#9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    {"3e-324", std::numeric_limits<double>::denorm_min()},
    {"2e-324", 0.0},
    // Correctly rounded, however many digits are typed.
    {"0#1", 0.1},
    {"0#3", 0.3},
    {"9007199254740993", 9007199254740992.0},  // a tie, to even
    {"9007199254740993#00000000000000000000001", 9007199254740994.0},
    {"2#2250738585072011e-308", 2.2250738585072011e-308},
    // Fractions: the exact quotient of two decimals, rounded once.
    {"2/9", 2.0 / 9.0},
    {"-1/3", -1.0 / 3.0},
    {" 1 / 3 ", 1.0 / 3.0},
    {"1#5/4", 0.375},
    {"-0/5", -0.0},
    {"1e2/3", 100.0 / 3.0},
    {"0#1/0#3", 1.0 / 3.0},
    {"2/0", std::nullopt},
    {"2/0#0", std::nullopt},
    {"2/-9", std::nullopt},
    {"2/+9", std::nullopt},
    {"1 2/3", std::nullopt},
    {"2/9/3", std::nullopt},
    {"/9", std::nullopt},
    {"2/", std::nullopt},
    {"2@5/3", std::nullopt},
    {"1e300/1e-300", std::nullopt},
    // Parts beyond a double's range: only the quotient has to fit.
    {"1/1e330", 0.0},
    {"-1/1e330", -0.0},
    {"1e400/1e399", 10.0},
    {"1e400/1", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatTest,
                         testing::Combine(testing::ValuesIn(kFloatCases),
                                          testing::Values(',', '.')));

TEST(StrToFloat, TakesLongDigitRuns) {
    for (char separator : {',', '.'}) {
        // DBL_MAX written out in full, and 10^-351 × 10^499.
        EXPECT_EQ(std::numeric_limits<double>::max(),
                  StrToFloat("17976931348623157" + std::string(292, '0'), separator));
        EXPECT_EQ(1e148, StrToFloat(std::string("0") + separator + std::string(350, '0') + "1e499",
                                    separator));
        // A thousand digits whose tail decides the rounding of 2^53 + 1.
        EXPECT_EQ(9007199254740994.0, StrToFloat("9007199254740993" + std::string(1, separator) +
                                                     std::string(1000, '0') + "1",
                                                 separator));
        EXPECT_EQ(9007199254740992.0, StrToFloat("9007199254740993" + std::string(1, separator) +
                                                     std::string(1000, '0'),
                                                 separator));
        EXPECT_THROW(StrToFloat("1" + std::string(309, '0'), separator), EConvertError);
        EXPECT_EQ(1e308, StrToFloat("1" + std::string(308, '0'), separator));
    }
}

TEST(StrToFloat, FractionsAreTheNearestDoubleOfTheirExactQuotient) {
    // Quotients of integers below 2^53 are exact operands of the correctly rounded division.
    std::mt19937_64 random(20261217);
    for (int k = 0; k < 2000; ++k) {
        const std::uint64_t p = random() >> (11 + random() % 40),
                            q = (random() >> (11 + random() % 40)) | 1;
        const std::string text = std::to_string(p) + "/" + std::to_string(q);
        EXPECT_EQ(static_cast<double>(p) / static_cast<double>(q), StrToFloat(text, '.')) << text;
    }
    // A quotient among the subnormal numbers.
    EXPECT_EQ(1e-320, StrToFloat("1e-300/1e20", '.'));
    // Four hundred digits over as many: 12.9, no refusal for the size of its parts.
    EXPECT_EQ(12.9, StrToFloat("129" + std::string(398, '0') + "/1" + std::string(399, '0'), '.'));
}

TEST(NearestDouble, RoundsOnceToNearestWithTiesToEven) {
    const auto power = [](long e) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 2, static_cast<unsigned long>(e < 0 ? -e : e));
        return e < 0 ? Rational(mpz_class(1), p) : Rational(p);
    };
    const double smallest = std::numeric_limits<double>::denorm_min();
    const double largest = std::numeric_limits<double>::max();
    // GMP's own conversion truncates 1/3; rounding gives the correctly rounded quotient.
    EXPECT_EQ(1.0 / 3.0, NearestDouble(Rational(1, 3)));
    EXPECT_EQ(-2.0 / 3.0, NearestDouble(Rational(-2, 3)));
    EXPECT_EQ(0.0, NearestDouble(Rational(0)));
    // Ties go to the even last bit: 2^53 + 1 and 2^53 + 3, and among the subnormal numbers.
    EXPECT_EQ(9007199254740992.0, NearestDouble(power(53) + 1));
    EXPECT_EQ(9007199254740996.0, NearestDouble(power(53) + 3));
    EXPECT_EQ(0.0, NearestDouble(power(-1075)));
    EXPECT_EQ(2 * smallest, NearestDouble(3 * power(-1075)));
    EXPECT_EQ(smallest, NearestDouble(power(-1075) + power(-1200)));
    EXPECT_EQ(std::numeric_limits<double>::min(), NearestDouble(power(-1022)));
    // The top: just below the midpoint to 2^1024 stays the largest double; from it on, infinity.
    EXPECT_EQ(largest, NearestDouble(power(1024) - power(970) - 1));
    EXPECT_EQ(kInf, NearestDouble(power(1024) - power(970)));
    EXPECT_EQ(-kInf, NearestDouble(-power(1100)));
}

TEST(StrToFloat, MessageQuotesTheTextAsTyped) {
    try {
        StrToFloat(" 1 000 ", ',');
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_STREQ("' 1 000 ' is not a valid floating point value", e.what());
    }
    try {
        StrToFloat("", ',');
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_STREQ("'' is not a valid floating point value", e.what());
    }
}

TEST(StrToFloat, ReadsBackTheShortestTextOfAnyDouble) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        double x;
        do {
            x = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        } while (!std::isfinite(x));
        char text[64];
        char* end = std::to_chars(text, text + sizeof text, x).ptr;
        std::string point(text, end);
        ExpectSameDouble(x, StrToFloat(point, '.'));
        std::string comma = point;
        for (char& c : comma)
            if (c == '.') c = ',';
        ASSERT_EQ(std::bit_cast<std::uint64_t>(x),
                  std::bit_cast<std::uint64_t>(StrToFloat(comma, ',')))
            << point;
    }
}

// ---------------------------------------------------------------------------------------------
// StrToInt

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
};

std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << '"' << c.text << '"'; }

class StrToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, ConvertsOrRefuses) {
    const IntCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(*c.value, StrToInt(c.text));
    } else {
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "accepted \"" << c.text << '"';
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string("'") + c.text + "' is not a valid integer value", e.what());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    testing::Values(IntCase{"0", 0}, IntCase{"42", 42}, IntCase{"007", 7},
                    IntCase{"000000000000000000000000000001", 1}, IntCase{"2147483647", kMax},
                    IntCase{"02147483647", kMax}, IntCase{"2147483648", std::nullopt},
                    IntCase{"99999999999999999999999", std::nullopt}, IntCase{"-2147483648", kMin},
                    IntCase{"-2147483649", std::nullopt}, IntCase{"+5", 5}, IntCase{"-5", -5},
                    IntCase{"  12", 12}, IntCase{"", std::nullopt}, IntCase{" ", std::nullopt},
                    IntCase{"-", std::nullopt}, IntCase{"12 ", std::nullopt},
                    IntCase{"1 2", std::nullopt}, IntCase{"1.5", std::nullopt},
                    IntCase{"1e3", std::nullopt}, IntCase{"abc", std::nullopt},
                    IntCase{"--1", std::nullopt}));

// ---------------------------------------------------------------------------------------------
// The general number, the cell number and the label number

struct TextCase {
    double value;
    const char* text;  // '#' stands for the separator
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", c.value);
    return os << buffer << " -> \"" << c.text << '"';
}

class FloatToStrTest : public testing::TestWithParam<std::tuple<TextCase, char>> {};

TEST_P(FloatToStrTest, Writes) {
    const auto& [c, separator] = GetParam();
    EXPECT_EQ(WithSeparator(c.text, separator), FloatToStr(c.value, separator));
}

const TextCase kGeneralCases[] = {
    {12.0, "12"},
    {-12.0, "-12"},
    {2.5, "2#5"},
    {12.5, "12#5"},
    {100.0, "100"},
    {123.456, "123#456"},
    {0.0001, "0#0001"},
    {0.001, "0#001"},
    {0.00015, "0#00015"},
    {-0.0001, "-0#0001"},
    {1.0 / 3.0, "0#333333333333333"},
    {2.0 / 3.0, "0#666666666666667"},
    {-2.0 / 3.0, "-0#666666666666667"},
    {2.9999999999999996, "3"},
    {0.1 + 0.2, "0#3"},
    {0.0, "0"},
    {-0.0, "0"},
    {1e14, "100000000000000"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1E15"},
    {-1e15, "-1E15"},
    {999999999999999.5, "1E15"},  // the carry moves the value into scientific notation
    {9999999999999999.0, "1E16"},
    {1e-5, "1E-5"},
    {1.5e-5, "1#5E-5"},
    {-1.5e-5, "-1#5E-5"},
    {0.00009999999999999999, "0#0001"},  // the carry moves it back to plain notation
    {123456789012345678.0, "1#23456789012346E17"},
    {1e100, "1E100"},
    {1.7976931348623157e308, "1#79769313486232E308"},
    {4.9406564584124654e-324, "4#94065645841247E-324"},
    // Half up on the 16th digit: exactly 10000000000000.25.
    {10000000000000.25, "10000000000000#3"},
    // The 18-digit step first: 1.00000000000014499951… reads 1.00000000000014500 there.
    {1.000000000000145, "1#00000000000015"},
    {kNaN, "NAN"},
    {kInf, "INF"},
    {-kInf, "-INF"},
};

INSTANTIATE_TEST_SUITE_P(Values, FloatToStrTest,
                         testing::Combine(testing::ValuesIn(kGeneralCases),
                                          testing::Values(',', '.')));

// Away from ties the 15 digits are the correctly rounded ones, which the C library also gives.
TEST(FloatToStr, AgreesWithFifteenCorrectlyRoundedDigits) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double x = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        char exact[64];
        std::snprintf(exact, sizeof exact, "%.30e", std::fabs(x));
        // Skip values within reach of a tie at the 16th digit.
        const std::string tail(exact + 16, exact + 19);
        if (tail == "499" || tail == "500") continue;
        char reference[40];
        std::snprintf(reference, sizeof reference, "%.14e", x);
        double expected = 0;
        std::from_chars(reference, reference + std::strlen(reference), expected);
        ASSERT_EQ(expected, StrToFloat(FloatToStr(x, '.'), '.')) << exact;
    }
}

class CellNumberTest : public testing::TestWithParam<std::tuple<TextCase, char>> {};

TEST_P(CellNumberTest, Writes) {
    const auto& [c, separator] = GetParam();
    EXPECT_EQ(WithSeparator(c.text, separator), CellNumber(c.value, separator));
}

const TextCase kCellCases[] = {
    {0.1, "1#0000E-001"},
    {1.0 / 3.0, "3#3333E-001"},
    {2.0 / 3.0, "6#6667E-001"},
    {123456.0, "1#2346E+005"},
    {-2.5e-7, "-2#5000E-007"},
    {12.5, "1#2500E+001"},
    {6.0, "6#0000E+000"},
    {1.0, "1#0000E+000"},
    {-1.0, "-1#0000E+000"},
    {-0.5, "-5#0000E-001"},
    {0.0, "0#0000E+000"},
    {-0.0, "0#0000E+000"},
    {99999.5, "1#0000E+005"},
    {-99999.5, "-1#0000E+005"},
    {99999.4, "9#9999E+004"},
    {123455.0, "1#2346E+005"},  // half up, not to even
    {123445.0, "1#2345E+005"},
    {1e-5, "1#0000E-005"},
    {123456789.0, "1#2346E+008"},
    {1e100, "1#0000E+100"},
    {-1e-100, "-1#0000E-100"},
    {1.7976931348623157e308, "1#7977E+308"},
    {4.9406564584124654e-324, "4#9407E-324"},
    // The 18-digit step first: 1.00104999999999999538… reads 1.00105000000000000 there.
    {1.00105, "1#0011E+000"},
    {0.00100015, "1#0002E-003"},
    // Not a number or infinite: in the width of a number, never a crash.
    {kNaN, "NAN         "},
    {kInf, "INF        "},
    {-kInf, "-INF        "},
};

INSTANTIATE_TEST_SUITE_P(Values, CellNumberTest,
                         testing::Combine(testing::ValuesIn(kCellCases),
                                          testing::Values(',', '.')));

TEST(CellNumber, AppendsToWhatIsThere) {
    std::string line = " x1   |  ";
    AppendCellNumber(line, 6.0, '.');
    line += " |";
    AppendCellNumber(line, -2.0, ',');
    EXPECT_EQ(" x1   |  6.0000E+000 |-2,0000E+000", line);
}

// Away from ties the five digits are the correctly rounded ones, which the C library also gives.
TEST(CellNumber, AgreesWithTheCLibraryAwayFromTies) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        double x;
        do {
            x = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        } while (!std::isfinite(x) || x == 0.0);
        char exact[64];
        std::snprintf(exact, sizeof exact, "%.30e", std::fabs(x));
        const std::string tail(exact + 6, exact + 9);
        if (tail == "499" || tail == "500") continue;
        char reference[40];
        std::snprintf(reference, sizeof reference, "%.4E", x);
        // The C library writes at least two exponent digits, the report at least three.
        std::string expected(reference);
        const std::size_t e = expected.find('E');
        const std::string digits = expected.substr(e + 2);
        expected = expected.substr(0, e + 2) +
                   std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
        ASSERT_EQ(expected, CellNumber(x, '.')) << exact;
    }
}

class LabelNumberTest : public testing::TestWithParam<std::tuple<std::int32_t, const char*>> {};

TEST_P(LabelNumberTest, Writes) {
    const auto& [value, text] = GetParam();
    EXPECT_EQ(text, LabelNumber(value));
    std::string line = " x";
    AppendLabelNumber(line, value);
    EXPECT_EQ(std::string(" x") + text, line);
}

INSTANTIATE_TEST_SUITE_P(Values, LabelNumberTest,
                         testing::Values(std::make_tuple(0, "0  "), std::make_tuple(5, "5  "),
                                         std::make_tuple(42, "42 "), std::make_tuple(100, "100"),
                                         std::make_tuple(1000, "1000"), std::make_tuple(-1, "-1 "),
                                         std::make_tuple(-10, "-10"), std::make_tuple(-100, "-100"),
                                         std::make_tuple(kMax, "2147483647"),
                                         std::make_tuple(kMin, "-2147483648")));

// ---------------------------------------------------------------------------------------------
// Integer parts

class IntegerPartTest
    : public testing::TestWithParam<std::tuple<double, std::int32_t, std::int32_t>> {};

TEST_P(IntegerPartTest, TruncatesAndFloorsWithSaturation) {
    const auto& [x, truncated, floored] = GetParam();
    EXPECT_EQ(truncated, TruncToInt32(x));
    EXPECT_EQ(floored, FloorToInt32(x));
}

INSTANTIATE_TEST_SUITE_P(
    Values, IntegerPartTest,
    testing::Values(
        std::make_tuple(2.7, 2, 2), std::make_tuple(-2.7, -2, -3), std::make_tuple(3.0, 3, 3),
        std::make_tuple(-3.0, -3, -3), std::make_tuple(-0.0, 0, 0), std::make_tuple(-0.5, 0, -1),
        std::make_tuple(5e-324, 0, 0), std::make_tuple(-5e-324, 0, -1),
        std::make_tuple(2147483647.0, kMax, kMax), std::make_tuple(2147483647.9, kMax, kMax),
        std::make_tuple(2147483648.0, kMax, kMax), std::make_tuple(1e300, kMax, kMax),
        std::make_tuple(-2147483648.0, kMin, kMin), std::make_tuple(-2147483648.5, kMin, kMin),
        std::make_tuple(-2147483647.5, -2147483647, kMin),
        std::make_tuple(-2147483649.0, kMin, kMin), std::make_tuple(-1e300, kMin, kMin),
        std::make_tuple(kInf, kMax, kMax), std::make_tuple(-kInf, kMin, kMin),
        std::make_tuple(kNaN, 0, 0), std::make_tuple(-kNaN, 0, 0)));

// ---------------------------------------------------------------------------------------------
// The user's decimal separator

struct LocaleCase {
    const char* lcAll;  // nullptr: unset
    const char* lcNumeric;
    const char* lang;
    char separator;
};

std::ostream& operator<<(std::ostream& os, const LocaleCase& c) {
    auto show = [&](const char* s) -> std::ostream& {
        return s ? os << '"' << s << '"' : os << "unset";
    };
    os << "LC_ALL=";
    show(c.lcAll) << " LC_NUMERIC=";
    show(c.lcNumeric) << " LANG=";
    return show(c.lang);
}

class DecimalSeparatorTest : public testing::TestWithParam<LocaleCase> {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kVariables[i]);
            if (value) saved_[i] = value;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(const char* variable, const char* value) {
        if (value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    }

private:
    std::optional<std::string> saved_[3];
};

TEST_P(DecimalSeparatorTest, FollowsTheFirstSetVariable) {
    const LocaleCase& c = GetParam();
    Set("LC_ALL", c.lcAll);
    Set("LC_NUMERIC", c.lcNumeric);
    Set("LANG", c.lang);
    EXPECT_EQ(c.separator, DecimalSeparatorFromEnvironment());
}

INSTANTIATE_TEST_SUITE_P(Environments, DecimalSeparatorTest,
                         testing::Values(LocaleCase{nullptr, nullptr, nullptr, '.'},
                                         LocaleCase{"", "", "", '.'},
                                         LocaleCase{nullptr, nullptr, "ru_RU.UTF-8", ','},
                                         LocaleCase{nullptr, nullptr, "ru", ','},
                                         LocaleCase{nullptr, nullptr, "en_US.UTF-8", '.'},
                                         LocaleCase{nullptr, nullptr, "ja_JP", '.'},
                                         LocaleCase{nullptr, nullptr, "pt_BR.UTF-8", ','},
                                         LocaleCase{nullptr, nullptr, "sr_RS@latin", ','},
                                         LocaleCase{nullptr, nullptr, "C", '.'},
                                         LocaleCase{nullptr, nullptr, "C.UTF-8", '.'},
                                         LocaleCase{nullptr, nullptr, "POSIX", '.'},
                                         LocaleCase{"", "de_DE.UTF-8", "en_US.UTF-8", ','},
                                         LocaleCase{nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", '.'},
                                         LocaleCase{"C", "ru_RU.UTF-8", "ru_RU.UTF-8", '.'},
                                         LocaleCase{"en_US.UTF-8", "ru_RU.UTF-8", nullptr, '.'},
                                         LocaleCase{"fr_FR.UTF-8", nullptr, "en_US.UTF-8", ','},
                                         LocaleCase{nullptr, "POSIX", "ru_RU.UTF-8", '.'}));

// The cell number by its definition, through the C library's digits: |x| to 18 significant
// digits, cut half up to five.
std::string CellByDefinition(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17e", std::fabs(x));
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
    int exponent = std::atoi(text + 20);
    std::string five = digits.substr(0, 5);
    if (digits[5] >= '5') {
        int i = 4;
        while (i >= 0 && five[i] == '9') five[i--] = '0';
        if (i >= 0) {
            ++five[i];
        } else {
            five[0] = '1';
            ++exponent;
        }
    }
    char out[40];
    std::snprintf(out, sizeof out, "%s%c.%sE%c%03d", x < 0 ? "-" : "", five[0],
                  five.substr(1).c_str(), exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

// Table values across the exponents the quick way serves and beyond it, with the values that
// sit on a tie of the sixth digit, their neighbours, and fractions as a solve makes them.
TEST(CellNumber, AgreesWithItsDefinitionOnTiesAndAcrossExponents) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> fiveDigits(10000, 99999);
    std::vector<double> values;
    for (int e = -22; e <= 30; ++e) {
        const double scale = std::pow(10.0, e);
        for (int k = 0; k < 300; ++k) values.push_back(mantissa(random) * scale);
        for (int k = 0; k < 100; ++k) {
            const double tie = (fiveDigits(random) + 0.5) * std::pow(10.0, e - 4);
            values.insert(values.end(),
                          {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
        }
        values.push_back(9.99995 * scale);
        values.push_back(99999.5 * scale);
        values.push_back(scale);
        values.push_back(std::nextafter(scale, 0.0));
    }
    for (int num = 1; num < 200; ++num)
        for (int den = 1; den < 40; ++den) values.push_back(static_cast<double>(num) / den);
    for (const double v : values)
        for (const double x : {v, -v}) ASSERT_EQ(CellByDefinition(x), CellNumber(x, '.')) << x;
}

// The documents' number as printf's "%.6g" writes it, split into its mantissa (with `separator`)
// and its exponent.
struct ShortText {
    std::string mantissa;
    int exponent = 0;
    bool scientific = false;
    bool operator==(const ShortText&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShortText& t) {
    return out << t.mantissa << (t.scientific ? " e" + std::to_string(t.exponent) : std::string());
}

ShortText ShortByPrintf(double x, char separator) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", x);
    ShortText t;
    t.mantissa = text;
    if (const std::size_t e = t.mantissa.find('e'); e != std::string::npos) {
        t.scientific = true;
        t.exponent = std::atoi(t.mantissa.c_str() + e + 1);
        t.mantissa.resize(e);
    }
    std::replace(t.mantissa.begin(), t.mantissa.end(), '.', separator);
    return t;
}

ShortText ShortOf(double x, char separator) {
    ShortText t;
    t.scientific = ShortNumber(x, separator, t.mantissa, t.exponent);
    return t;
}

// Values where printf's six digits are hard to get right, positive: across the exponents the
// quick way serves and beyond, the ties of the sixth digit and their neighbours, the values that
// round up to the next power of ten, the integers and powers of ten, fractions as a solve makes
// them, and any bits.
std::vector<double> ValuesAtSixDigitEdges() {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> sixDigits(100000, 999999);
    std::vector<double> values;
    for (int e = -25; e <= 32; ++e) {
        const double scale = std::pow(10.0, e);
        for (int k = 0; k < 300; ++k) values.push_back(mantissa(random) * scale);
        for (int k = 0; k < 100; ++k) {
            const double tie = (sixDigits(random) + 0.5) * std::pow(10.0, e - 5);
            values.insert(values.end(),
                          {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
        }
        for (const double v : {9.999995, 99999.95, 999999.5, 1.0, 1.000005, 1.5})
            values.insert(values.end(), {v * scale, std::nextafter(v * scale, 0.0),
                                         std::nextafter(v * scale, 1e300)});
    }
    for (int k = 1; k <= 3000; ++k) values.push_back(k);
    for (const int k : {1234565, 1234575, 9999995, 100000, 999999, 1000000, 99999})
        values.push_back(k);
    for (int num = 1; num < 300; ++num)
        for (int den = 1; den < 60; ++den) values.push_back(static_cast<double>(num) / den);
    for (int k = 0; k < 20000; ++k) {
        double x;
        do {
            x = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        } while (!std::isfinite(x) || x == 0.0);
        values.push_back(std::fabs(x));
    }
    values.push_back(std::numeric_limits<double>::denorm_min());
    values.push_back(std::numeric_limits<double>::max());
    return values;
}

// The six digits are the correctly rounded ones (exact ties to even) in printf's form.
TEST(ShortNumber, AgreesWithPrintfsSixSignificantDigits) {
    for (const double v : ValuesAtSixDigitEdges())
        for (const double x : {v, -v}) {
            ASSERT_EQ(ShortByPrintf(x, '.'), ShortOf(x, '.')) << x;
            ASSERT_EQ(ShortByPrintf(x, ','), ShortOf(x, ',')) << x;
        }
    // Both zeros are "0", and the values that are no number have no exponent.
    EXPECT_EQ((ShortText{"0", 0, false}), ShortOf(-0.0, '.'));
    EXPECT_EQ((ShortText{"0", 0, false}), ShortOf(0.0, '.'));
    EXPECT_EQ((ShortText{"-INF", 0, false}), ShortOf(-kInf, '.'));
    EXPECT_EQ((ShortText{"NAN", 0, false}), ShortOf(kNaN, '.'));
}

// The separator's texts WriteFixedShortMagnitude is tried with, each in kSeparatorTextRoom bytes.
struct SeparatorText {
    std::string room;
    std::size_t length;
};

std::vector<SeparatorText> SeparatorTexts() {
    std::vector<SeparatorText> separators;
    for (const std::string_view text :
         {".", ",", "{,}", "{\\textbackslash{}}", "<span>.</span>-+-+-+-+-+-+-+"}) {
        std::string room(text);
        room.resize(kSeparatorTextRoom, '?');
        separators.push_back({room, text.size()});
    }
    return separators;
}

// WriteFixedShortMagnitude of `x` with each separator text: printf's "%.6g" with that text for
// the point wherever it writes one, nothing beyond kFixedShortRoom, and null alike for all of
// them for the values it leaves to WriteShortNumber (only values printf writes with an
// exponent, zeros, negative ones and no numbers, and rare ones). Returns whether it wrote `x`.
bool FixedMagnitudeAgreesWithPrintf(double x) {
    static const std::vector<SeparatorText> separators = SeparatorTexts();
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.6g", x);
    const std::string_view byPrintf(expected);
    bool wrote = false;
    for (std::size_t s = 0; s < separators.size(); ++s) {
        const SeparatorText& separator = separators[s];
        char text[kFixedShortRoom + 8];
        std::memset(text, '#', sizeof text);
        const char* end =
            WriteFixedShortMagnitude(text, x, separator.room.data(), separator.length);
        for (std::size_t k = kFixedShortRoom; k < sizeof text; ++k) {
            EXPECT_EQ('#', text[k]) << x;
        }
        if (s > 0) {
            EXPECT_EQ(wrote, end != nullptr) << x;
        }
        if (end == nullptr) continue;
        wrote = true;
        EXPECT_TRUE(std::isfinite(x) && x > 0 && byPrintf.find('e') == std::string_view::npos)
            << x << " " << byPrintf;
        std::string withSeparator(byPrintf);
        if (const std::size_t point = withSeparator.find('.'); point != std::string::npos)
            withSeparator.replace(point, 1, separator.room.substr(0, separator.length));
        EXPECT_EQ(withSeparator, std::string_view(text, static_cast<std::size_t>(end - text))) << x;
    }
    return wrote;
}

// The magnitude written without an exponent agrees with printf on the hard values, on no number,
// zeros and negative values, and writes a table's usual values itself.
TEST(ShortNumber, FixedMagnitudeAgreesWithPrintf) {
    for (const double x : ValuesAtSixDigitEdges()) {
        FixedMagnitudeAgreesWithPrintf(x);
        if (testing::Test::HasFailure()) return;
    }
    for (const double x : {0.0, -0.0, -1.0, -0.5, -1e-300, kInf, -kInf, kNaN, -kNaN, 1e6, 999999.6,
                           999999.5, 0.00009999996, 0.0000999995})
        EXPECT_FALSE(FixedMagnitudeAgreesWithPrintf(x)) << x;
    // A table's usual values: integers, fractions, a carry into one more place before the point
    // and a value just above 1e-4 and 1, all written here.
    for (int num = 1; num < 100; ++num)
        for (int den = 1; den < 13; ++den)
            EXPECT_TRUE(FixedMagnitudeAgreesWithPrintf(static_cast<double>(num) / den))
                << num << "/" << den;
    for (const double x : {1.0, 2.5, 7.0, 0.0001, 0.000123456, 123456.0, 99999.9, 999999.0,
                           9.999996, 99.99996, 0.3333333333333333, 1.0000000000000002,
                           0.9999999999999999, 1e5, 0.001, 0.01, 0.1, 10.0, 100.0})
        EXPECT_TRUE(FixedMagnitudeAgreesWithPrintf(x)) << x;
    // Random values of every fixed form: all but those within a millionth of a tie of the sixth
    // digit (a share of about 2e-6).
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    int written = 0;
    int count = 0;
    for (int e = -4; e <= 5; ++e)
        for (int k = 0; k < 2000; ++k, ++count)
            written += FixedMagnitudeAgreesWithPrintf(mantissa(random) * std::pow(10.0, e)) ? 1 : 0;
    EXPECT_GE(written, count - 2);
}

TEST(CellNumber, WritesInPlaceWhatItAppends) {
    for (const double x : {0.0, -0.0, 2.5, -1e-300, 1e300, kNaN, kInf, -kInf}) {
        char text[kCellNumberMaxLength + 1];
        std::memset(text, '#', sizeof text);
        char* end = WriteCellNumber(text, x, ',');
        EXPECT_EQ(CellNumber(x, ','), std::string(text + 0, end));
        EXPECT_EQ('#', text[kCellNumberMaxLength]);
    }
}

}  // namespace
}  // namespace ilp
