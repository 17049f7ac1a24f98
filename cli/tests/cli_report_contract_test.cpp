// One report in three markups: for every sample, in double and in exact arithmetic, with and
// without the explanations and every iteration, the text report, the HTML page and the LaTeX
// document say the same things: the heading, the largest sum S, the pivots and their captions,
// the cuts, the fractions of the tables, the unfinished line, the objective function's value and
// the explanations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "report/html_report.h"
#include "report/latex_report.h"
#include "report/report_composer.h"
#include "texts/language.h"

namespace ilp::cli {
namespace {

namespace fs = std::filesystem;

// Runs `solve` through SolveMain and returns only its standard output; the exit status and the
// error stream are dropped.
std::string SolveOutput(std::vector<std::string> args) {
    args.insert(args.begin(), {"ilp-tutor", "solve"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    SolveMain(static_cast<int>(args.size()), argv.data(), out, err);
    return out.str();
}

// Splits on newlines; a last line without a newline is kept, and a final newline adds no empty
// entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every match of `pattern`'s first group in `text`, in order.
std::vector<std::string> All(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return "<none>";
    const std::size_t begin = start + from.size();
    return text.substr(begin, text.find(to, begin) - begin);
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // The next search starts after the inserted text, so a replacement containing `what` is not
    // replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// What a report says, read out of one markup.
struct Said {
    std::string heading;
    std::vector<std::string> sums;
    std::vector<std::string> pivots;    // "a,b" for each pivot trace
    std::vector<std::string> captions;  // the documents' pivot captions, as plain text
    std::size_t cuts = 0;
    std::set<std::string> fractions;  // every fraction in a table cell, "-63/22"
    std::string unfinished;
    std::string closing;      // the report's last word: the value with its title, or the verdict
    bool unsolvable = false;  // "Задача неразрешима" anywhere in the report
    std::vector<std::string> explanations;
};

// The reports are read in Russian, the language the solve runs produce and PivotCaption is asked
// for below.
const std::string kValue = "Значение целевой функции:";
const std::string kUnfinished = "Решение не завершено";
const std::string kUnsolvable = "Задача неразрешима";
// The titles of an unfinished solve's last value.
const std::string kBoundTitles[] = {"Верхняя граница", "Нижняя граница",
                                    "Значение целевой функции в последней таблице"};

// Reads the text report line by line. The first line is the heading; `at` throws on an empty
// output, which gtest reports. Pivot traces are whole lines like "(x3 , x2)", with a space before
// the comma.
Said FromText(const std::string& out) {
    Said s;
    const std::vector<std::string> lines = Lines(out);
    s.heading = lines.at(0);
    static const std::regex trace(R"(^\(x(\d+) , x(\d+)\)$)");
    static const std::regex fraction(R"((-?\d+/\d+) \|)");
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        std::smatch m;
        if (std::regex_match(line, m, trace)) s.pivots.push_back(m[1].str() + "," + m[2].str());
        if (line == "Отсечение:") ++s.cuts;
        // Fractions are taken only from table rows, which begin with " x" or " -", and only where
        // a fraction is followed by " |".
        if (line.rfind(" x", 0) == 0 || line.rfind(" -", 0) == 0)
            for (const std::string& f : All(line, fraction)) s.fractions.insert(f);
        if (line.rfind(kUnfinished, 0) == 0) s.unfinished = line;
        const bool boundTitle =
            std::any_of(std::begin(kBoundTitles), std::end(kBoundTitles),
                        [&](const std::string& t) { return line.rfind(t, 0) == 0; });
        // A value or bound title is joined with the line after it. Later matches overwrite earlier
        // ones, so the last title in the report, or an unsolvable verdict, becomes the closing.
        if ((line == kValue || boundTitle) && k + 1 < lines.size())
            s.closing = line + " " + lines[k + 1];
        if (line.rfind(kUnsolvable, 0) == 0) s.closing = line;
        // `unsolvable` is set wherever the phrase occurs, while the closing is taken only from a
        // line that starts with it.
        if (line.find(kUnsolvable) != std::string::npos) s.unsolvable = true;
        if (line.rfind("» ", 0) == 0)
            s.explanations.push_back(line.substr(std::string("» ").size()));
    }
    return s;
}

// The HTML page has no separate trace lines, so the pivots are read back from the captions' "(xN,
// xM)".
Said FromHtml(const std::string& out) {
    Said s;
    s.heading = Between(out, "<h1>", "</h1>");
    s.sums = All(out, std::regex("<p>S = ([^<]*)</p>"));
    static const std::regex caption("(Поворот \\(x\\d+, x\\d+\\)[^<]*)<");
    s.captions = All(out, caption);
    for (const std::string& c : s.captions) {
        std::smatch m;
        // The caption pattern already required "(xN, xM)", so this search always matches.
        std::regex_search(c, m, std::regex(R"(\(x(\d+), x(\d+)\))"));
        s.pivots.push_back(m[1].str() + "," + m[2].str());
    }
    s.cuts = All(out, std::regex("<caption>(Отсечение \\d+)")).size();
    for (const std::string& f : All(out, std::regex("<td>([^<]*/[^<]*)</td>")))
        s.fractions.insert(Replace(f, "\u2212", "-"));
    const std::vector<std::string> warnings =
        All(out, std::regex("<p class=\"warning\">([^<]*)</p>"));
    for (const std::string& w : warnings)
        if (w.rfind(kUnfinished, 0) == 0) s.unfinished = w;
    const std::vector<std::string> results =
        All(out, std::regex("<p class=\"result\">([^<]*)</p>"));
    if (!results.empty()) s.closing = results.back();
    s.unsolvable = out.find(kUnsolvable) != std::string::npos;
    // Explanation paragraphs are matched up to the end of the line rather than up to `<`, so
    // markup inside a sentence is kept.
    s.explanations = All(out, std::regex("<p class=\"explain\">([^\\n]*)</p>\\n"));
    return s;
}

// A wide table is set in several parts, each repeating its caption with a part suffix. Only part 1
// is kept, with the suffix cut off, so captions and cuts are counted once per table, as in the
// text.
Said FromLatex(const std::string& out) {
    Said s;
    // A wide table is set in parts, each with the caption and the part's number: the first counts.
    static const std::regex part(R"( \(столбцы (\d+) из \d+\)$)");
    s.heading = Between(out, "\\section*{", "}\n\n");
    s.sums = All(out, std::regex("\\nS = ([^\\n]*)\\n\\n"));
    // A caption ends either in `}\\` or in `}` followed by a blank line; the lazy match stops at
    // the first of these.
    static const std::regex caption(
        R"((Поворот \(\$x_\{\d+\}\$, \$x_\{\d+\}\$\)[^\n]*?)(\}\\\\|\}\n\n))");
    for (std::string c : All(out, caption)) {
        std::smatch m;
        if (std::regex_search(c, m, part)) {
            if (m[1].str() != "1") continue;
            // Erasing from the start of the suffix leaves the caption as the text report would
            // give it.
            c.erase(static_cast<std::size_t>(m.position(0)));
        }
        s.captions.push_back(c);
    }
    for (const std::string& c : s.captions) {
        std::smatch m;
        std::regex_search(c, m, std::regex(R"(\(\$x_\{(\d+)\}\$, \$x_\{(\d+)\}\$\))"));
        s.pivots.push_back(m[1].str() + "," + m[2].str());
    }
    for (const std::string& cut :
         All(out,
             std::regex(R"(\\caption\*\{\\normalsize\\bfseries (Отсечение \d+[^\n]*)\}\\\\)"))) {
        std::smatch m;
        // The bool adds 1 for a cut caption with no part suffix or with part 1, and 0 for the
        // later parts.
        s.cuts += !std::regex_search(cut, m, part) || m[1].str() == "1";
    }
    // `$-\frac{63}{22}$` is rebuilt as "-63/22", the form the text report uses.
    static const std::regex fraction(R"(\$(-?)\\frac\{(\d+)\}\{(\d+)\}\$)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), fraction);
         it != std::sregex_iterator(); ++it)
        s.fractions.insert((*it)[1].str() + (*it)[2].str() + "/" + (*it)[3].str());
    s.unfinished = Between(out, "\\textbf{" + kUnfinished, "}\n\n");
    if (s.unfinished != "<none>") s.unfinished = kUnfinished + s.unfinished;
    const std::vector<std::string> bold = All(out, std::regex("\\\\textbf\\{([^\\n]*)\\}\\n\\n"));
    if (!bold.empty()) s.closing = bold.back();
    s.unsolvable = out.find(kUnsolvable) != std::string::npos;
    return s;
}

// One combination of a sample and the three flags; Name turns it into the label shown on a
// failure.
struct Case {
    std::string sample;
    bool exact;
    bool explain;
    bool brief;
};

std::string Name(const Case& c) {
    return c.sample + (c.exact ? " exact" : " double") + (c.explain ? " explained" : "") +
           (c.brief ? " brief" : "");
}

TEST(ReportContract, TextHtmlAndLatexSayTheSameInEveryMode) {
    std::vector<std::string> samples;
    // Every `.tsk` file under the tests directory is used, sorted so the order of runs is stable.
    // There must be at least 13.
    for (const auto& entry : fs::directory_iterator(fs::path(ILP_SOURCE_DIR) / "tests"))
        if (entry.path().extension() == ".tsk") samples.push_back(entry.path().string());
    std::sort(samples.begin(), samples.end());
    ASSERT_GE(samples.size(), 13u);

    std::size_t exactWithFractions = 0, withPivots = 0, withCuts = 0;
    // The three flags give 8 combinations per sample, and each combination is solved three times,
    // once for each format.
    for (const std::string& sample : samples)
        for (bool exact : {false, true})
            for (bool explain : {false, true})
                for (bool brief : {false, true}) {
                    const Case c{fs::path(sample).filename().string(), exact, explain, brief};
                    SCOPED_TRACE(Name(c));
                    // The decimal separator is fixed to `.` so that numbers read the same in every
                    // format.
                    std::vector<std::string> args{sample, "--decimal-separator", "."};
                    if (exact) args.push_back("--exact");
                    if (explain) args.push_back("--explain");
                    if (brief) args.push_back("--brief");
                    const auto with = [&](const char* format) {
                        std::vector<std::string> more = args;
                        more.insert(more.end(), {"--format", format});
                        return SolveOutput(more);
                    };
                    const std::string textOut = with("text");
                    const std::string latexOut = with("latex");
                    const std::vector<std::string> textLines = Lines(textOut);
                    const Said text = FromText(textOut);
                    const Said html = FromHtml(with("html"));
                    const Said latex = FromLatex(latexOut);

                    // The heading, the exact one in exact mode.
                    EXPECT_EQ(exact, text.heading.find("(точная арифметика)") != std::string::npos);
                    // The HTML and LaTeX headings must equal the text heading passed through each
                    // markup's escaper.
                    EXPECT_EQ(html.heading, HtmlEscape(text.heading));
                    EXPECT_EQ(latex.heading, LatexText(text.heading));

                    // The sum S (where there is a bounding row): the text report's line.
                    EXPECT_EQ(html.sums, latex.sums);
                    // The text report is not parsed for sums; each sum from the documents must be
                    // a whole line of it.
                    for (const std::string& sum : html.sums)
                        EXPECT_NE(std::find(textLines.begin(), textLines.end(), sum),
                                  textLines.end())
                            << sum;

                    // The pivots, and one caption for each in both documents.
                    EXPECT_EQ(html.pivots, text.pivots);
                    EXPECT_EQ(latex.pivots, text.pivots);
                    // Bounded by both sizes, so a count mismatch, already reported above, cannot
                    // index past the end.
                    for (std::size_t k = 0; k < html.captions.size() && k < text.pivots.size();
                         ++k) {
                        const std::string& pair = text.pivots[k];
                        const auto comma = pair.find(',');
                        // The expected caption is rebuilt from the text report's two pivot
                        // indices.
                        const std::string caption =
                            PivotCaption(std::stoi(pair.substr(0, comma)),
                                         std::stoi(pair.substr(comma + 1)), Language::Russian);
                        EXPECT_EQ(html.captions[k], HtmlEscape(caption));
                        EXPECT_EQ(latex.captions[k], LatexText(caption));
                    }
                    EXPECT_EQ(html.cuts, text.cuts);
                    EXPECT_EQ(latex.cuts, text.cuts);

                    // The same fractions in every table; none in double arithmetic.
                    EXPECT_EQ(html.fractions, text.fractions);
                    EXPECT_EQ(latex.fractions, text.fractions);
                    // Double arithmetic shows decimals, so no fraction may appear in its tables.
                    if (!exact) {
                        EXPECT_TRUE(text.fractions.empty());
                    }

                    EXPECT_EQ(html.unfinished,
                              text.unfinished.empty() ? "" : HtmlEscape(text.unfinished));
                    EXPECT_EQ(latex.unfinished,
                              text.unfinished.empty() ? "<none>" : LatexText(text.unfinished));
                    // One closing in every markup; a value under "Значение целевой функции:" only
                    // where the solve neither stopped unfinished nor found the problem unsolvable.
                    EXPECT_FALSE(text.closing.empty());
                    EXPECT_EQ(html.closing, HtmlEscape(text.closing));
                    EXPECT_EQ(latex.closing, LatexText(text.closing));
                    // The closing starts with the value title exactly when the solve finished and
                    // the problem was solvable.
                    EXPECT_EQ(text.closing.rfind(kValue + " ", 0) == 0,
                              text.unfinished.empty() && !text.unsolvable)
                        << text.closing;
                    EXPECT_EQ(html.unsolvable, text.unsolvable);
                    EXPECT_EQ(latex.unsolvable, text.unsolvable);

                    // The same explanations, sentence for sentence.
                    EXPECT_EQ(explain, !text.explanations.empty());
                    // ASSERT stops this case before the loop below would index past the end of the
                    // shorter list.
                    ASSERT_EQ(html.explanations.size(), text.explanations.size());
                    for (std::size_t k = 0; k < text.explanations.size(); ++k)
                        EXPECT_EQ(html.explanations[k], HtmlEscape(text.explanations[k]));
                    // In LaTeX, each escaped sentence is looked for as a paragraph, followed by a
                    // blank line.
                    for (const std::string& sentence : text.explanations)
                        EXPECT_NE(latexOut.find(LatexText(sentence) + "\n\n"), std::string::npos)
                            << sentence;

                    // A bool adds 0 or 1. The counters show that the samples reach fractions,
                    // pivots and cuts, so the comparisons above are not met only because those
                    // lists are empty.
                    exactWithFractions += exact && !text.fractions.empty();
                    withPivots += !text.pivots.empty();
                    withCuts += text.cuts > 0;
                }
    // The samples reach every part compared above.
    EXPECT_GT(exactWithFractions, 0u);
    EXPECT_GT(withPivots, 0u);
    EXPECT_GT(withCuts, 0u);
}

}  // namespace
}  // namespace ilp::cli
