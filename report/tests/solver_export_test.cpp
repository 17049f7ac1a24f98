// The pieces of the HTML and LaTeX writers that a compiler or a parser would not catch: the
// escaping of text and the short numbers of the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algorithm/steps.h"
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

// The escapes made a character at a time, as plainly as they can be said: the writers copy runs
// of characters that need nothing in one piece, and must give the same text.
std::string LatexTextByCharacter(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"≤", "$\\le$"}, {"≥", "$\\ge$"}, {"−", "$-$"}, {"·", "$\\cdot$"},
        {"∈", "$\\in$"}, {"Σ", "$\\Sigma$"}, {"λ", "$\\lambda$"}, {"…", "\\ldots{}"},
    };
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [sign, latex] : kSigns)
            if (!replaced && text.substr(i, sign.size()) == sign) {
                out += latex;
                i += sign.size();
                replaced = true;
            }
        if (replaced) continue;
        const char c = text[i];
        const bool wordStart = i == 0 || !letter(text[i - 1]);
        if (c == 'x' && i + 1 < text.size() && digit(text[i + 1]) && wordStart) {
            std::size_t k = i + 1;
            while (k < text.size() && digit(text[k])) ++k;
            out += "$x_{" + std::string(text.substr(i + 1, k - i - 1)) + "}$";
            i = k;
            continue;
        }
        if (letter(c) && i + 2 < text.size() && text[i + 1] == '_' &&
            (letter(text[i + 2]) || digit(text[i + 2])) && wordStart) {
            std::size_t k = i + 2;
            while (k < text.size() && (letter(text[k]) || digit(text[k]))) ++k;
            out += "$" + std::string(1, c) + "_{" + std::string(text.substr(i + 2, k - i - 2)) + "}$";
            i = k;
            continue;
        }
        static const std::map<char, std::string> kEscapes = {
            {'\\', "\\textbackslash{}"}, {'{', "\\{"}, {'}', "\\}"}, {'_', "\\_"},
            {'%', "\\%"}, {'&', "\\&"}, {'#', "\\#"}, {'$', "\\$"}, {'^', "\\^{}"},
            {'~', "\\~{}"}, {'<', "$<$"}, {'>', "$>$"}, {'|', "$|$"}, {'"', "\\textquotedbl{}"},
        };
        const auto escape = kEscapes.find(c);
        out += escape != kEscapes.end() ? escape->second : std::string(1, c);
        ++i;
    }
    std::string merged;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '$' && i + 1 < out.size() && out[i + 1] == '$' && (i == 0 || out[i - 1] != '\\')) {
            if (i > 0 && letter(out[i - 1]) && i + 2 < out.size() && letter(out[i + 2])) merged += ' ';
            ++i;
            continue;
        }
        merged += out[i];
    }
    return merged;
}

// Random texts of the pieces where a run must end or a formula begins: signs, Cyrillic (whose
// bytes are beyond ASCII but no sign's), underscores after letters and digits, "x" and digits,
// every escaped character, blanks.
TEST(ExportText, EscapesAgreeWithCharacterByCharacter) {
    const std::vector<std::string> pieces = {
        "≤", "≥", "−", "·", "∈", "Σ", "λ", "…", "Ж", "я", "é", "_", "x", "x", "a", "Bc", "j",
        "0", "12", " ", ".", ",", "\\", "{", "}", "%", "&", "#", "$", "^", "~", "<", ">", "|", "\"",
    };
    std::mt19937 rng(11);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(0, 14);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (std::size_t k = length(rng); k > 0; --k) text += pieces[piece(rng)];
        ASSERT_EQ(LatexText(text), LatexTextByCharacter(text)) << text;
        std::string html;
        for (char c : text)
            html += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
        ASSERT_EQ(HtmlEscape(text), html) << text;
    }
}

TEST(ExportText, HtmlEscape) {
    EXPECT_EQ(HtmlEscape("a < b && \"c\" > d"), "a &lt; b &amp;&amp; &quot;c&quot; &gt; d");
    EXPECT_EQ(HtmlEscape("x ≤ 1"), "x ≤ 1");
}

// A table's row as the documents write it, for separators of one character, of several once
// escaped, and a digit (left as it is): the cells are made in place, the separator put into the
// mantissa, the exponent after it.
TEST(ExportText, TableRowCells) {
    SimplexTable cells(1, 4);
    const double values[] = {2.5, -1234567, 0.0, -0.00001234};
    for (std::int32_t j = 0; j < 4; ++j) cells[0][j] = values[j];
    const std::vector<std::int32_t> colVar = {1, 2, 3};
    const TableView view{&cells, 1, 3, colVar, nullptr};
    const auto latex = [&](char separator) {
        std::ostringstream out;
        LatexReport report(out, separator, true, false);
        report.OnInitialTable(view);
        report.Finish();
        return out.str();
    };
    const struct {
        char separator;
        const char* row;
    } cases[] = {
        {'.', "$x_{0}$ & $2{.}5$ & $-1{.}23457\\cdot 10^{6}$ & $0$ & $-1{.}234\\cdot 10^{-5}$\\\\ \\hline\n"},
        {'%', "$x_{0}$ & $2{\\%}5$ & $-1{\\%}23457\\cdot 10^{6}$ & $0$ & $-1{\\%}234\\cdot 10^{-5}$\\\\ \\hline\n"},
        {'"', "$x_{0}$ & $2{\\textquotedbl{}}5$ & $-1{\\textquotedbl{}}23457\\cdot 10^{6}$ & $0$ & "
              "$-1{\\textquotedbl{}}234\\cdot 10^{-5}$\\\\ \\hline\n"},
        {'5', "$x_{0}$ & $255$ & $-1523457\\cdot 10^{6}$ & $0$ & $-15234\\cdot 10^{-5}$\\\\ \\hline\n"},
    };
    for (const auto& c : cases) EXPECT_NE(latex(c.separator).find(c.row), std::string::npos) << c.separator;

    std::ostringstream out;
    HtmlReport html(out, ',', true, false);
    html.OnInitialTable(view);
    html.Finish();
    EXPECT_NE(out.str().find("<tr><th>x0</th><td>2,5</td><td>\u22121,23457·10<sup>6</sup></td><td>0</td>"
                             "<td>\u22121,234·10<sup>\u22125</sup></td></tr>\n"),
              std::string::npos)
        << out.str();
}

// The documents' table cells, most of them written by the quick way for numbers without an
// exponent, are the short number, its separator in LaTeX's text or as it is in HTML, its minus
// HTML's: on a solve's usual values, ties of the sixth digit, every scale, zeros and no numbers,
// for separators that are escaped, put in braces or left as they are.
TEST(ExportText, DocumentCellsAreTheShortNumbers) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> numerator(-999, 999), denominator(1, 40), scale(-9, 9),
        sixDigits(100000, 999999);
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 1e-4, 9.999996, 999999.5, 1e6, 0.00009999996,
                                  1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int k = 0; k < 2000; ++k) {
        const double fraction = static_cast<double>(numerator(rng)) / denominator(rng);
        values.push_back(fraction * std::pow(10.0, scale(rng)));
        const double tie = (sixDigits(rng) + 0.5) * std::pow(10.0, scale(rng) - 5);
        values.push_back(k % 2 == 0 ? tie : -std::nextafter(tie, 0.0));
    }
    constexpr std::int32_t kColumns = 7;  // one part of the table
    const auto rows = static_cast<std::int32_t>((values.size() + kColumns - 1) / kColumns);
    values.resize(static_cast<std::size_t>(rows * kColumns), 0.5);
    SimplexTable cells(rows, kColumns);
    for (std::int32_t i = 0; i < rows; ++i)
        for (std::int32_t j = 0; j < kColumns; ++j) cells[i][j] = values[static_cast<std::size_t>(i * kColumns + j)];
    std::vector<std::int32_t> colVar;
    for (std::int32_t j = 1; j < kColumns; ++j) colVar.push_back(j);
    const TableView view{&cells, rows, kColumns - 1, colVar, nullptr};

    for (const char separator : {'.', ',', '%', '\\', '_', '5', '-'}) {
        std::ostringstream out;
        LatexReport report(out, separator, true, false);
        report.OnInitialTable(view);
        report.Finish();
        const std::string document = out.str();
        // A digit or a minus as the separator is left as it is: braces would not tell it apart.
        const std::string separatorText = (separator >= '0' && separator <= '9') || separator == '-'
                                              ? std::string(1, separator)
                                              : '{' + LatexText(std::string(1, separator)) + '}';
        std::size_t from = 0;
        for (std::int32_t i = 0; i < rows; ++i) {
            std::string line = "$x_{" + std::to_string(i) + "}$";
            for (std::int32_t j = 0; j < kColumns; ++j) {
                std::string mantissa;
                int exponent = 0;
                const bool scientific = ShortNumber(cells[i][j], '.', mantissa, exponent);
                if (const std::size_t point = mantissa.find('.'); point != std::string::npos)
                    mantissa.replace(point, 1, separatorText);
                line += " & $" + mantissa;
                if (scientific) line += "\\cdot 10^{" + std::to_string(exponent) + "}";
                line += "$";
            }
            line += "\\\\ \\hline\n";
            const std::size_t at = document.find(line, from);
            ASSERT_NE(at, std::string::npos) << separator << " " << line;
            from = at + line.size();
        }

        std::ostringstream html;
        HtmlReport page(html, separator, true, false);
        page.OnInitialTable(view);
        page.Finish();
        const std::string pageText = html.str();
        from = 0;
        for (std::int32_t i = 0; i < rows; ++i) {
            std::string line = "<tr><th>x" + std::to_string(i) + "</th>";
            for (std::int32_t j = 0; j < kColumns; ++j) {
                std::string mantissa;
                int exponent = 0;
                const bool scientific = ShortNumber(cells[i][j], separator, mantissa, exponent);
                line += "<td>";
                if (mantissa.starts_with('-')) mantissa.replace(0, 1, "\u2212");
                line += mantissa;
                if (scientific)
                    line += "·10<sup>" + std::string(exponent < 0 ? "\u2212" : "") + std::to_string(std::abs(exponent)) + "</sup>";
                line += "</td>";
            }
            const std::size_t at = pageText.find(line, from);
            ASSERT_NE(at, std::string::npos) << separator << " " << line;
            from = at + line.size();
        }
    }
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
