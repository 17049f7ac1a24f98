// The pieces of the HTML and LaTeX writers that a compiler or a parser would not catch: the
// escaping of text and the short numbers of the tables.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/html_report.h"
#include "report/latex_report.h"
#include "texts/number_text.h"

namespace ilp::testing {
namespace {

TEST(ExportText, LatexTextEscapesAndSetsFormulas) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"100% & #1 $5 a_j ^ ~ \\", "100\\% \\& \\#1 \\$5 $a_{j}$ \\^{} \\~{} \\textbackslash{}"},
        {"{a_0}", "\\{$a_{0}$\\}"},                     // indexed letters as formulas
        {"Σ {a_j}·x_j ≥ {a_0}", "$\\Sigma$ \\{$a_{j}$\\}$\\cdot x_{j}$ $\\ge$ \\{$a_{0}$\\}"},
        {"file_name snake_case_x", "file\\_name snake\\_case\\_x"},  // underscores inside words stay text
        {"x12 ≤ 3", "$x_{12}$ $\\le$ 3"},
        {"(−x4)", "($-x_{4}$)"},                    // neighbouring formulas merged, no "$$"
        {"0.5x3 + x10 ≥ 1", "0.5$x_{3}$ + $x_{10}$ $\\ge$ 1"},
        {"max3 xk -x1", "max3 xk -$x_{1}$"},         // x only where it starts a name
        {"x1, …, x40 ∈ {0, 2}", "$x_{1}$, \\ldots{}, $x_{40}$ $\\in$ \\{0, 2\\}"},
        {"Σ λ·2 <>|", "$\\Sigma$ $\\lambda\\cdot$2 $<>|$"},
        {"Задача", "Задача"},
    };
    for (const auto& c : cases) EXPECT_EQ(LatexText(c.in), c.out) << c.in;
}

TEST(ExportText, HtmlEscape) {
    EXPECT_EQ(HtmlEscape("a < b && \"c\" > d"), "a &lt; b &amp;&amp; &quot;c&quot; &gt; d");
    EXPECT_EQ(HtmlEscape("x ≤ 1"), "x ≤ 1");
}

TEST(ExportText, ShortNumbers) {
    const struct {
        double value;
        char separator;
        const char* mantissa;
        bool scientific;
        int exponent;
    } cases[] = {
        {0.0, '.', "0", false, 0},
        {-0.0, '.', "0", false, 0},
        {2.5, ',', "2,5", false, 0},
        {-1.0 / 3, '.', "-0.333333", false, 0},
        {123456, '.', "123456", false, 0},
        {1234567, '.', "1.23457", true, 6},
        {0.0001, '.', "0.0001", false, 0},
        {-0.00001234, '.', "-1.234", true, -5},
        {std::numeric_limits<double>::infinity(), '.', "INF", false, 0},
        {-std::numeric_limits<double>::infinity(), '.', "-INF", false, 0},
        {std::numeric_limits<double>::quiet_NaN(), '.', "NAN", false, 0},
    };
    for (const auto& c : cases) {
        std::string mantissa = "junk";
        int exponent = 99;
        EXPECT_EQ(ShortNumber(c.value, c.separator, mantissa, exponent), c.scientific) << c.value;
        EXPECT_EQ(mantissa, c.mantissa) << c.value;
        EXPECT_EQ(exponent, c.exponent) << c.value;
    }
}

}  // namespace
}  // namespace ilp::testing
