// The report as HTML and LaTeX (`--format html|latex`), and the explanations (`--explain`) on the
// command line. The HTML of every sample is parsed by libxml2's xmllint, as XML and as HTML; the
// LaTeX of every sample is compiled by pdflatex. Either tool missing skips its tests (the test
// command of the README installs both).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "report/latex_report.h"

namespace ilp::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const fs::path kSamples = fs::path(ILP_SOURCE_DIR) / "tests";

struct SolveRun {
    int exit = -1;
    std::string out;
    std::string err;
};

SolveRun Solve(std::vector<std::string> args) {
    args.insert(args.begin(), {"ilp-tutor", "solve"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    SolveRun r;
    r.exit = SolveMain(static_cast<int>(args.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The first group of every match of `pattern` in `text`.
std::vector<std::string> All(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

bool HaveTool(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// A fresh temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "ilp_export_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Sample {
    const char* file;
    bool minimise;
};

const Sample kSampleTable[] = {
    {"gomory1_small.tsk", false},      {"gomory1_three.tsk", false},
    {"gomory1_infeasible.tsk", false}, {"gomory1_no_integer.tsk", false},
    {"gomory2_example.tsk", false},    {"gomory2_mixed.tsk", false},
    {"gomory2_integer.tsk", false},    {"gomory3_cover.tsk", true},
    {"gomory3_small.tsk", false},      {"dantzig_small.tsk", false},
    {"dantzig_two.tsk", false},        {"dalton_small.tsk", false},
    {"dalton_three.tsk", false},
};

class ExportSample : public ::testing::TestWithParam<Sample> {
protected:
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args{(kSamples / GetParam().file).string(), "--decimal-separator",
                                      "."};
        if (GetParam().minimise) args.push_back("--min");
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
};

TEST_P(ExportSample, FormatTextIsTheDefaultReport) {
    const SolveRun plain = Solve(Args({}));
    const SolveRun text = Solve(Args({"--format", "text"}));
    EXPECT_EQ(text.out, plain.out);
    EXPECT_EQ(text.exit, plain.exit);
}

TEST_P(ExportSample, ExplainAddsOnlyMarkedLinesWithTheAnswerOrTheReason) {
    const SolveRun plain = Solve(Args({}));
    const SolveRun explained = Solve(Args({"--explain"}));
    EXPECT_EQ(explained.exit, plain.exit);
    std::istringstream lines(explained.out);
    std::string line, rest, marked;
    while (std::getline(lines, line)) (line.rfind("» ", 0) == 0 ? marked : rest) += line + "\n";
    EXPECT_EQ(rest, plain.out);
    EXPECT_THAT(marked, HasSubstr("» Задача: "));
    if (plain.exit == 0) {
        EXPECT_THAT(marked, HasSubstr("» Ответ: x1 = "));
        EXPECT_THAT(marked, HasSubstr("» Проверка ответа: ограничения выполнены"));
    } else {
        EXPECT_THAT(marked, HasSubstr("» Задача неразрешима"));
    }
}

// Every table of the text report is one HTML table; the page is well-formed XML and parses as
// HTML without errors; it is self-contained.
TEST_P(ExportSample, HtmlIsOneWellFormedSelfContainedPage) {
    const SolveRun text = Solve(Args({}));
    const SolveRun html = Solve(Args({"--format", "html", "--explain"}));
    EXPECT_EQ(html.exit, text.exit);
    EXPECT_THAT(html.out, StartsWith("<!DOCTYPE html>\n<html lang=\"ru\">"));
    EXPECT_EQ(Count(html.out, "<table>"),
              Count(text.out, "      |       1   ") + Count(text.out, "Отсечение:\n"));
    EXPECT_GT(Count(html.out, "<p class=\"explain\">"), 3u);
    EXPECT_THAT(html.out, Not(HasSubstr("<script")));
    EXPECT_THAT(html.out, Not(HasSubstr("src=")));
    // The only links are the contents' links to the steps on the page.
    for (const std::string& target : All(html.out, std::regex("href=\"([^\"]*)\""))) {
        ASSERT_EQ(target.rfind("#step-", 0), 0u) << target;
        EXPECT_THAT(html.out, HasSubstr("id=\"" + target.substr(1) + "\"")) << target;
    }
    EXPECT_THAT(html.out, Not(HasSubstr("url(")));

    if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint is not installed";
    TempDir dir;
    const fs::path page = dir.path() / "report.html";
    Write(page, html.out);
    EXPECT_EQ(std::system(("xmllint --noout '" + page.string() + "'").c_str()), 0);
    const fs::path log = dir.path() / "html.log";
    EXPECT_EQ(
        std::system(
            ("xmllint --html --noout '" + page.string() + "' 2>'" + log.string() + "'").c_str()),
        0);
    EXPECT_EQ(Slurp(log), "");
}

// pdflatex compiles the document without an error and without an overfull box.
void ExpectCompiles(const std::string& latex) {
    TempDir dir;
    Write(dir.path() / "report.tex", latex);
    const std::string command = "cd '" + dir.path().string() +
                                "' && pdflatex -interaction=nonstopmode -halt-on-error report.tex "
                                ">/dev/null 2>&1";
    // Twice, as longtable asks, so that the column widths settle.
    EXPECT_EQ(std::system(command.c_str()), 0) << Slurp(dir.path() / "report.log");
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string log = Slurp(dir.path() / "report.log");
    EXPECT_THAT(log, Not(HasSubstr("Overfull \\hbox"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("\n! ")));
    EXPECT_TRUE(fs::exists(dir.path() / "report.pdf"));
}

TEST_P(ExportSample, LatexCompilesWithoutOverfullBoxes) {
    const SolveRun latex = Solve(Args({"--format", "latex", "--explain"}));
    EXPECT_THAT(latex.out, StartsWith("\\documentclass"));
    EXPECT_THAT(latex.out, HasSubstr("\\end{document}\n"));
    EXPECT_GT(Count(latex.out, "\\begin{longtable}"), 0u);
    // The indices of the explanations' formulas are set as formulas, not as underscores.
    EXPECT_THAT(latex.out, Not(HasSubstr("\\_")));
    // In exact arithmetic the tables' fractions as \frac, the explanations' as a/b.
    const SolveRun exact = Solve(Args({"--format", "latex", "--explain", "--exact"}));
    EXPECT_THAT(exact.out, HasSubstr("(точная арифметика)"));
    if (!HaveTool("pdflatex")) GTEST_SKIP() << "pdflatex is not installed";
    ExpectCompiles(latex.out);
    ExpectCompiles(exact.out);
}

// In exact arithmetic the explanations take their numbers from the table's exact cells: the
// fractions the table shows, in every writer, and no decimals rounded from them.
TEST(Export, ExactExplanationsShowTheTablesFractions) {
    const auto solve = [](std::vector<std::string> more) {
        std::vector<std::string> args{(kSamples / "gomory1_small.tsk").string(),
                                      "--decimal-separator", ".", "--explain"};
        args.insert(args.end(), more.begin(), more.end());
        return Solve(args).out;
    };
    const std::string text = solve({"--exact"});
    EXPECT_THAT(
        text,
        HasSubstr("» Отсечение 1: производящая строка x2 — первая строка с дробным значением "
                  "среди строк x1, x2, … (строка целевой функции x0 не проверяется): x2 = 3/2;"));
    EXPECT_THAT(text, HasSubstr("» Дробные части её элементов: {3/2} = 1/2; при −x4: {3/4} = 3/4; "
                                "при −x3: {-1/8} = 7/8."));
    EXPECT_THAT(text, HasSubstr("» Отсечение в переменных вне базиса: (3/4)x4 + (7/8)x3 ≥ 1/2 "));
    EXPECT_THAT(text, HasSubstr("» Число 9/2 выше — это S, "));
    // No explanation holds a number with more decimals than the report's values (9/2 = 4.5).
    const std::regex longDecimal("\\d\\.\\d{4,}");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("» ", 0) == 0) {
            EXPECT_FALSE(std::regex_search(line, longDecimal)) << line;
        }
    }
    // The double report explains with decimals: the same sentence, rounded.
    EXPECT_THAT(solve({}),
                HasSubstr("» Дробные части её элементов: {1.5} = 0.5; при −x4: {0.75} = 0.75; "
                          "при −x3: {-0.125} = 0.875."));

    const std::string html = solve({"--exact", "--format", "html"});
    EXPECT_THAT(
        html,
        HasSubstr("<h1>Решение задачи по первому алгоритму Гомори (точная арифметика):</h1>"));
    EXPECT_THAT(html, HasSubstr("<td>1/2</td>"));
    EXPECT_THAT(html, HasSubstr("<td>\u22121/8</td>"));
    EXPECT_THAT(html, HasSubstr("<p class=\"explain\">Дробные части её элементов: {3/2} = 1/2; "));
    const std::string latex = solve({"--exact", "--format", "latex"});
    EXPECT_THAT(latex, HasSubstr("$\\frac{1}{2}$"));
    EXPECT_THAT(latex, HasSubstr("$-\\frac{1}{8}$"));
}

// The page and the document in English: the page says so, the document takes English babel and
// no Cyrillic fonts, neither has a Russian word left, the page parses and the document compiles.
TEST_P(ExportSample, EnglishHtmlAndLatex) {
    const auto cyrillic = [](const std::string& text) {
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3)
                return true;
        return false;
    };
    const SolveRun russian = Solve(Args({"--format", "html", "--explain"}));
    const SolveRun html = Solve(Args({"--format", "html", "--explain", "--lang", "en"}));
    EXPECT_EQ(html.exit, russian.exit);
    EXPECT_THAT(html.out, StartsWith("<!DOCTYPE html>\n<html lang=\"en\">"));
    EXPECT_THAT(html.out,
                HasSubstr(html.exit == 0 ? "<p class=\"result\">Objective function value: "
                                         : "<p class=\"result\">The problem is unsolvable: "));
    EXPECT_EQ(Count(html.out, "<table>"), Count(russian.out, "<table>"));
    EXPECT_EQ(Count(html.out, "<p class=\"explain\">"),
              Count(russian.out, "<p class=\"explain\">"));
    EXPECT_FALSE(cyrillic(html.out));

    const SolveRun latex = Solve(Args({"--format", "latex", "--explain", "--lang", "en"}));
    EXPECT_THAT(latex.out, HasSubstr("\\usepackage[english]{babel}\n"));
    EXPECT_THAT(latex.out, Not(HasSubstr("T2A")));
    EXPECT_THAT(latex.out, Not(HasSubstr("russian")));
    EXPECT_FALSE(cyrillic(latex.out));

    if (HaveTool("xmllint")) {
        TempDir dir;
        const fs::path page = dir.path() / "report.html";
        Write(page, html.out);
        EXPECT_EQ(std::system(("xmllint --noout '" + page.string() + "'").c_str()), 0);
    }
    if (!HaveTool("pdflatex")) GTEST_SKIP() << "pdflatex is not installed";
    ExpectCompiles(latex.out);
}

INSTANTIATE_TEST_SUITE_P(Samples, ExportSample, ::testing::ValuesIn(kSampleTable),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// A problem of 15 variables with numbers in scientific notation and a decimal comma: its tables
// are set in parts of at most seven number columns, and the document still compiles cleanly.
TEST(Export, WideTablesAreSplitAndCompile) {
    TempDir dir;
    std::string file = "1\n15\n2\n";
    for (int j = 1; j <= 15; ++j) file += std::to_string(j) + " ";
    file += "\n1234567.5 ";
    for (int j = 1; j <= 15; ++j) file += (j % 2 ? "1.5 " : "2.25 ");
    file += "\n7.5 ";
    for (int j = 1; j <= 15; ++j) file += (j == 3 ? "0.0000001 " : "1 ");
    file += "\n";
    Write(dir.path() / "wide.tsk", file);
    const SolveRun latex = Solve({(dir.path() / "wide.tsk").string(), "--decimal-separator", ",",
                                  "--max-passes", "2", "--format", "latex", "--explain"});
    EXPECT_THAT(latex.out, HasSubstr("(столбцы 3 из 3)"));
    EXPECT_THAT(latex.out, HasSubstr("\\cdot 10^{"));
    EXPECT_THAT(latex.out, HasSubstr("{,}"));
    const SolveRun html = Solve({(dir.path() / "wide.tsk").string(), "--decimal-separator", ",",
                                 "--max-passes", "2", "--format", "html"});
    EXPECT_THAT(html.out, HasSubstr("·10<sup>"));
    EXPECT_THAT(html.out, HasSubstr("</html>\n"));
    if (!HaveTool("pdflatex")) GTEST_SKIP() << "pdflatex is not installed";
    ExpectCompiles(latex.out);
}

// Names an MPS file gives its variables reach the page and the document only as text: the
// legend is a paragraph before the page or the document ends, every special sign escaped. The
// text report keeps the names as they are, on its last line.
TEST(Export, HostileVariableNamesAreEscapedInsideTheDocument) {
    TempDir dir;
    const fs::path mps = dir.path() / "hostile.mps";
    Write(mps,
          "NAME t\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\nCOLUMNS\n"
          " <script>alert(1)</script> obj 1 c1 1\n a&b obj 1 c1 2\n x_1{} obj 1 c1 3\n"
          " p\"q\\r%s#t$u^v~w|y obj 1 c1 4\nRHS\n rhs c1 5\nENDATA\n");
    const std::string names =
        "<script>alert(1)</script>), x2 (a&b), x3 (x_1{}), x4 (p\"q\\r%s#t$u^v~w|y)";

    const SolveRun text = Solve({mps.string(), "--brief"});
    ASSERT_EQ(text.exit, 0) << text.err;
    EXPECT_THAT(text.out, ::testing::EndsWith("\nПеременные: x1 (" + names + "\n"));

    for (const char* language : {"ru", "en"}) {
        SCOPED_TRACE(language);
        const SolveRun html =
            Solve({mps.string(), "--brief", "--format", "html", "--lang", language});
        EXPECT_EQ(html.exit, 0);
        EXPECT_THAT(html.out, Not(HasSubstr("<script")));
        EXPECT_THAT(html.out, Not(HasSubstr("a&b")));
        EXPECT_THAT(html.out, HasSubstr("x1 (&lt;script&gt;alert(1)&lt;/script&gt;), x2 (a&amp;b), "
                                        "x3 (x_1{}), x4 (p&quot;q\\r%s#t$u^v~w|y)</p>\n"
                                        "</div>\n"));
        EXPECT_THAT(html.out, ::testing::EndsWith("</html>\n"));
        if (HaveTool("xmllint")) {
            TempDir pageDir;
            const fs::path page = pageDir.path() / "report.html";
            Write(page, html.out);
            EXPECT_EQ(std::system(("xmllint --noout '" + page.string() + "'").c_str()), 0);
            // Parsed as a browser would: the page has no element but its own.
            const fs::path count = pageDir.path() / "count.txt";
            EXPECT_EQ(std::system(
                          ("xmllint --html --xpath 'count(//script)+count(//body/*[not(self::div "
                           "or self::h2)])+count(//body/div/*[not(self::h1 or self::h2 or self::p "
                           "or self::table or self::ul)])' '" +
                           page.string() + "' >'" + count.string() + "' 2>&1")
                              .c_str()),
                      0);
            EXPECT_EQ(Slurp(count), "0\n");
        }

        const SolveRun latex =
            Solve({mps.string(), "--brief", "--format", "latex", "--lang", language});
        EXPECT_EQ(latex.exit, 0);
        EXPECT_THAT(latex.out,
                    HasSubstr("(a\\&b), $x_{3}$ ($x_{1}$\\{\\}), $x_{4}$ (p\\textquotedbl{}q"
                              "\\textbackslash{}r\\%s\\#t\\$u\\^{}v\\~{}w$|$y)\n\n"
                              "\\mbox{}\n\\end{document}\n"));
        EXPECT_THAT(latex.out, ::testing::EndsWith("\\end{document}\n"));
        if (HaveTool("pdflatex")) ExpectCompiles(latex.out);
    }
}

// Every name the formula grammar takes — Greek (with accents, and letters TeX has no sign for),
// Cyrillic beyond Russian's, Latin with marks and from Latin Extended, indexed names — gives a
// report and a sheet that pdflatex compiles, in either language.
TEST(Export, EveryNameOfTheFormulaGrammarCompiles) {
    if (!HaveTool("pdflatex")) GTEST_SKIP() << "pdflatex is not installed";
    const std::vector<std::vector<std::string>> names{
        {"α", "Ω", "ς", "ϗ"}, {"ά", "ΰ", "ϐ", "Ͱ"}, {"ж", "Щ", "ѣ", "ӿ"},
        {"ß", "þ", "Ð", "ŋ"}, {"ƀ", "ǆ", "ȸ", "ſ"}, {"a_1", "b_c", "x_0", "Ÿ_α"},
    };
    TempDir dir;
    std::vector<std::string> files;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const auto& v = names[k];
        const fs::path file = dir.path() / ("names" + std::to_string(k) + ".txt");
        Write(file, "max 5" + v[0] + " + 4" + v[1] + " + " + v[2] + " + " + v[3] + "\n6" + v[0] +
                        " + 4" + v[1] + " + " + v[2] + " + " + v[3] + " <= 24\n" + v[0] + " + 2" +
                        v[1] + " <= 6\n");
        files.push_back(file.string());
    }
    // pdflatex ends the document NAME.tex without an error.
    const auto compiles = [&](const std::string& name) {
        const std::string command = "cd '" + dir.path().string() +
                                    "' && pdflatex -interaction=nonstopmode -halt-on-error '" +
                                    name + ".tex' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << Slurp(dir.path() / (name + ".log"));
        EXPECT_TRUE(fs::exists(dir.path() / (name + ".pdf")));
    };
    for (const char* language : {"ru", "en"}) {
        SCOPED_TRACE(language);
        for (std::size_t k = 0; k < files.size(); ++k) {
            SCOPED_TRACE(files[k]);
            const SolveRun latex =
                Solve({files[k], "--brief", "--format", "latex", "--lang", language});
            ASSERT_EQ(latex.exit, 0) << latex.err;
            const std::string name = std::string("report-") + language + std::to_string(k);
            Write(dir.path() / (name + ".tex"), latex.out);
            compiles(name);
        }
        std::vector<std::string> args{"ilp-tutor", "--lang", language, "sheet"};
        args.insert(args.end(), files.begin(), files.end());
        const std::string sheet =
            (dir.path() / (std::string("sheet-") + language + ".tex")).string();
        args.insert(args.end(), {"--key", "--out", sheet});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::ostringstream out, err;
        ASSERT_EQ(Main(static_cast<int>(args.size()), argv.data(), out, err), 0) << err.str();
        compiles(std::string("sheet-") + language);
        compiles(std::string("sheet-") + language + "-key");
    }
}

// The letters of names in LaTeX: as they are where the fonts have them, Greek as mathematics,
// the rest by their code; an English document with Cyrillic names takes the T2A fonts.
TEST(Export, NameLettersInLatex) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"жук", "жук"},
        {"é", "é"},
        {"α1", "$\\alpha$1"},
        {"ά", "$\\alpha$"},
        {"Α", "$\\mathrm{A}$"},
        {"ϗ", "\\texttt{U+03D7}"},
        {"ѣ", "\\texttt{U+0463}"},
        {"þ", "\\texttt{U+00FE}"},
        {"ƀ", "\\texttt{U+0180}"},
        {"Σ", "$\\Sigma$"},
    };
    for (const auto& [name, latex] : cases) EXPECT_EQ(LatexText(name), latex) << name;
    EXPECT_THAT(std::string(LatexPackages(Language::English, "a (ж)")),
                HasSubstr("[T1,T2A]{fontenc}"));
    EXPECT_THAT(std::string(LatexPackages(Language::English, "a (é)")), HasSubstr("[T1]{fontenc}"));
    EXPECT_THAT(std::string(LatexPackages(Language::Russian, "a")), HasSubstr("[T2A]{fontenc}"));
}

TEST(Export, FormatOptionsAreChecked) {
    const std::string sample = (kSamples / "gomory1_small.tsk").string();
    EXPECT_EQ(Solve({sample, "--format", "pdf"}).exit, 2);
    EXPECT_EQ(Solve({sample, "--format"}).exit, 2);
    EXPECT_EQ(Solve({sample, "--format", "html", "--json"}).exit, 2);
    EXPECT_EQ(Solve({sample, "--format", "latex", "--steps"}).exit, 2);
}

}  // namespace
}  // namespace ilp::cli
