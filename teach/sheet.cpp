/*
 * Builds a class problem sheet, or its answer key, as one HTML page or one LaTeX document held in
 * a string. Each stored problem becomes a Statement: its formula rows, a separate list of integer
 * variables, and value sets for methods that use them. Both writers print each Statement in order,
 * with a number and a line naming the method. Below it goes either an empty work area or the
 * answer at the same index in the request's answers. SolveForKey produces those answers by running
 * the problem's own method exactly behind a silent host, with a trace measure that counts the cuts
 * and rewrites them in x1..xn.
 */
#include "teach/sheet.h"

#include <cctype>
#include <sstream>

#include "algorithm/methods.h"
#include "problem_file/formula.h"
#include "report/html_report.h"
#include "report/latex_report.h"
#include "runner/solve_runner.h"
#include "teach/silent_host.h"
#include "teach/trace_measure.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/method_names.h"

namespace ilp {
namespace {

// Drops a trailing carriage return so CRLF text splits the same as LF text, and skips empty lines;
// "a\r\n\nb" gives {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The statement's lines: the formula without its "int" line, then the signs and the integer
// variables in words; a value-set method's sets as the file gives them.
struct Statement {
    std::vector<std::string> rows;  ///< the objective, then one row a line
    std::string integers;           ///< "x1, x2" or empty
    // Each value-set word except "." in the file's order, filled only when the method uses value
    // sets.
    std::vector<std::string> valueSets;
};

Statement StatementOf(const StoredProblem& problem) {
    Statement s;
    // The formula writer's "int " line becomes the integer list ("int x1, x2" leaves "x1, x2");
    // every other line is a row, in the writer's order.
    for (const std::string& line : Lines(FormatFormula(problem))) {
        if (line.rfind("int ", 0) == 0)
            s.integers = line.substr(4);
        else
            s.rows.push_back(line);
    }
    // For a value-set method the integer list is cleared and the sets take its place; an unknown
    // method code keeps the list and has no sets.
    const MethodInfo* method = MethodByCode(problem.methodCode);
    if (method != nullptr && method->usesValueSets) {
        s.integers.clear();
        if (problem.valueSetWords)
            for (const std::string& w : *problem.valueSetWords)
                if (w != ".") s.valueSets.push_back(w);
    }
    return s;
}

// Names(3) gives "x1, x2, x3"; an n below 1 gives an empty string.
std::string Names(int n) {
    std::string names;
    for (int j = 1; j <= n; ++j) names += (j > 1 ? ", x" : "x") + std::to_string(j);
    return names;
}

std::string SignsLine(const StoredProblem& p) { return Names(p.n) + " >= 0"; }

std::string IntegersLine(const Statement& s, Language language) {
    // The Russian form joins with an em dash, giving "x1, x2 — целые".
    return s.integers + (language == Language::English ? " integer" : " — целые");
}

std::string Title(const SheetRequest& r) {
    const std::string title =
        r.title.empty() ? std::string(Text(Msg::SheetDefaultTitle, r.language)) : r.title;
    // An empty request title falls back to the default text; the key wraps whichever title was
    // chosen in its own message.
    return r.key ? Message(Msg::SheetKeyTitle, r.language, {title}) : title;
}

std::string XText(const std::vector<Rational>& x) {
    std::string text;
    // Each value goes through RationalText and they are joined by "; " with no trailing separator;
    // an empty vector gives an empty string.
    for (std::size_t j = 0; j < x.size(); ++j) text += (j > 0 ? "; " : "") + RationalText(x[j]);
    return text;
}

std::string TaskLine(const StoredProblem& p, Language language) {
    const MethodInfo* method = MethodByCode(p.methodCode);
    // An unknown method code gives an empty task line, and both writers then leave that line out.
    return method == nullptr ? std::string()
                             : Message(Msg::SheetTask, language, {MethodName(*method, language)});
}

// --- LaTeX: the formula's lines in mathematics -------------------------------------------------

// "7x1 + 10x2 <= 35" as "7x_{1} + 10x_{2} \le 35"; a name that is not xj stays upright.
std::string MathOf(std::string_view line) {
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // Relations are tested before letters; a space after them is consumed because "\le "
        // already ends in one, so "<= 35" becomes "\le 35" with one space.
        if (line.compare(i, 2, "<=") == 0) {
            out += "\\le ";
            i += line.compare(i, 3, "<= ") == 0 ? 3 : 2;
        } else if (line.compare(i, 2, ">=") == 0) {
            out += "\\ge ";
            i += line.compare(i, 3, ">= ") == 0 ? 3 : 2;
        } else if (std::isalpha(c) || c >= 0x80 || c == '_') {
            std::size_t end = i;
            while (end < line.size() &&
                   (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_' ||
                    static_cast<unsigned char>(line[end]) >= 0x80))
                ++end;
            const std::string_view word = line.substr(i, end - i);
            // digits ends as the word's length without its trailing digits: "x12" gives 1, "x"
            // gives 1, "max" gives 3.
            std::size_t digits = word.size();
            while (digits > 0 && std::isdigit(static_cast<unsigned char>(word[digits - 1])))
                --digits;
            // max and min become operators followed by a forced space, since LaTeX would otherwise
            // run them into the next symbol.
            if (word == "max" || word == "min") {
                out += "\\" + std::string(word) + "\\ ";
            } else if (digits == 1 && word[0] == 'x' && digits < word.size()) {
                out += "x_{" + std::string(word.substr(1)) + "}";
            } else {
                out += "\\text{" + LatexText(word) + "}";
            }
            i = end;
        } else if (std::isdigit(c)) {
            // A number; "5/4" as a fraction.
            std::size_t end = i;
            while (end < line.size() &&
                   (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.'))
                ++end;
            std::size_t below = end;
            // A slash is a fraction bar only when a digit follows it: "5/4" becomes
            // "\tfrac{5}{4}", while in "5/x1" the slash is copied as a plain character.
            if (below + 1 < line.size() && line[below] == '/' &&
                std::isdigit(static_cast<unsigned char>(line[below + 1]))) {
                ++below;
                while (
                    below < line.size() &&
                    (std::isdigit(static_cast<unsigned char>(line[below])) || line[below] == '.'))
                    ++below;
                // The denominator is the text between the slash at end and the position below.
                out += "\\tfrac{" + std::string(line.substr(i, end - i)) + "}{" +
                       std::string(line.substr(end + 1, below - end - 1)) + "}";
                i = below;
            } else {
                out += line.substr(i, end - i);
                i = end;
            }
        } else {
            // Spaces, signs, parentheses and any other byte are copied unchanged.
            out += static_cast<char>(c);
            ++i;
        }
    }
    return out;
}

// The preamble for a document whose body is `body` (its fonts follow the letters it holds).
std::string LatexPreamble(const SheetRequest& r, std::string_view body) {
    // body is only passed on to LatexPackages; the caller prepends the result to it.
    std::string s = "\\documentclass[a4paper,11pt]{article}\n";
    s += LatexPackages(r.language, body);
    s += "\\usepackage[margin=2cm]{geometry}\n\\usepackage{amsmath}\n\\pagestyle{empty}\n"
         "\\begin{document}\n";
    return s;
}

std::string LatexTitle(const SheetRequest& r) {
    std::string s = "\\begin{center}{\\Large " + LatexText(Title(r)) + "}";
    // The date goes on a second centred line after a forced break with 4pt of space.
    if (!r.date.empty()) s += "\\\\[4pt]" + LatexText(r.date);
    s += "\\end{center}\n\n";
    return s;
}

// --- the answers ------------------------------------------------------------------------------

std::string AnswerStatus(const SheetAnswer& a, Language language) {
    // A runner error takes precedence over the status; any status not listed, including Finished
    // and NotRun, gets the not-applicable text.
    if (!a.error.empty()) return a.error;
    switch (a.status) {
        case SolveStatus::Unsolvable:
            return Text(Msg::CompareStatusUnsolvable, language);
        case SolveStatus::PassLimit:
            return Text(Msg::CompareStatusPassLimit, language);
        case SolveStatus::TimeLimit:
            return Text(Msg::CompareStatusTimeLimit, language);
        case SolveStatus::OutOfRange:
            return Text(Msg::CompareStatusOutOfRange, language);
        default:
            return Text(Msg::CompareNotApplicable, language);
    }
}

}  // namespace

// row[0] is b and row[j] is the coefficient of xj; zero terms are skipped and a size of 1 is not
// written, so {14, 3, -1, 0} gives "3x1 - x2 <= 14", and a row of zeros gives "0 <= b".
std::string CutText(const std::vector<Rational>& row) {
    std::string text;
    for (std::size_t j = 1; j < row.size(); ++j) {
        const Rational& a = row[j];
        if (sgn(a) == 0) continue;
        const Rational size = abs(a);
        if (text.empty())
            text += sgn(a) < 0 ? "-" : "";
        else
            text += sgn(a) < 0 ? " - " : " + ";
        if (size != 1) text += RationalText(size);
        text += "x" + std::to_string(j);
    }
    if (text.empty()) text = "0";
    return text + " <= " + RationalText(row.front());
}

SheetAnswer SolveForKey(const StoredProblem& problem, Language language) {
    SheetAnswer answer;
    const MethodInfo* method = MethodByCode(problem.methodCode);
    // An unknown method code returns an answer still in NotRun, which the writers show as no
    // answer with the not-applicable text.
    if (method == nullptr) return answer;
    SolveRequest solve;
    // The stored problem's own direction is kept, so a minimisation is solved as a minimisation.
    solve.problem = ToProblemInput(problem, problem.minimise);
    solve.method = method->method;
    solve.options.exact = true;
    solve.options.language = language;
    solve.options.timeLimit = 30;
    SilentHost host(*method);
    TraceMeasure measure(true);
    const SolveResult r = RunSolve(solve, host, &measure);
    answer.status = r.outcome.status;
    answer.error = r.outcome.error;
    // The cut count and cut rows come from the measure and are filled whatever the status, but the
    // writers print them only for a finished answer.
    answer.cuts = measure.Cuts();
    answer.cutRows = measure.CutsInOriginalVariables();
    // The optimum and x are set only for a finished solve that has an exact result; otherwise they
    // keep their defaults.
    if (r.outcome.status == SolveStatus::Finished && r.outcome.exact) {
        answer.optimum = r.outcome.exact->value;
        answer.x = r.outcome.exact->x;
    }
    return answer;
}

std::string SheetHtml(const SheetRequest& r) {
    const Language language = r.language;
    std::string s = "<!DOCTYPE html>\n<html lang=\"";
    s += language == Language::English ? "en" : "ru";
    // The dashed .work box is the room to work, and in print a problem's section is kept from
    // breaking across pages.
    s += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscape(Title(r)) +
         "</title>\n<style>\nbody{font-family:serif;max-width:48em;margin:2em auto}\n"
         ".statement{font-family:serif;margin:.5em 0 .5em 2em;line-height:1.5}\n"
         ".work{border:1px dashed #999;height:14em;margin:.5em 0 1.5em}\n"
         ".answer{margin:.5em 0 1.5em 2em}\n"
         "@media print{section.problem{break-inside:avoid}}\n</style>\n</head>\n<body>\n";
    s += "<h1>" + HtmlEscape(Title(r)) + "</h1>\n";
    if (!r.date.empty()) s += "<p class=\"date\">" + HtmlEscape(r.date) + "</p>\n";
    // Escapes first, then turns the escaped "&lt;=" and "&gt;=" into ≤ and ≥; the search resumes
    // at the replacement, which holds no '&', so it never re-matches.
    const auto math = [](std::string line) {
        std::string out = HtmlEscape(line);
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"&lt;=", "≤"}, {"&gt;=", "≥"}})
            for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at))
                out.replace(at, from.size(), to);
        return out;
    };
    for (std::size_t k = 0; k < r.problems.size(); ++k) {
        const StoredProblem& p = r.problems[k];
        const Statement st = StatementOf(p);
        // Problems are numbered from 1, and each section's id follows that number: problem-1,
        // problem-2, and so on.
        s += "<section class=\"problem\" id=\"problem-" + std::to_string(k + 1) + "\">\n<h2>" +
             HtmlEscape(Message(Msg::SheetProblem, language, {std::to_string(k + 1)})) + "</h2>\n";
        const std::string task = TaskLine(p, language);
        if (!task.empty()) s += "<p>" + HtmlEscape(task) + "</p>\n";
        s += "<div class=\"statement\">\n";
        for (const std::string& line : st.rows) s += math(line) + "<br>\n";
        s += math(SignsLine(p)) + "<br>\n";
        // The integer line is only escaped, not passed through math, because it holds no relation
        // sign.
        if (!st.integers.empty()) s += HtmlEscape(IntegersLine(st, language)) + "<br>\n";
        for (const std::string& set : st.valueSets) s += HtmlEscape(set) + "<br>\n";
        s += "</div>\n";
        if (!r.key) {
            s += "<p>" + HtmlEscape(Text(Msg::SheetSolution, language)) +
                 "</p>\n<div class=\"work\"></div>\n";
        } else if (k < r.answers.size()) {
            const SheetAnswer& a = r.answers[k];
            if (a.status == SolveStatus::Finished) {
                // The data- attributes repeat the optimum, x and cut count as plain values,
                // without HTML escaping.
                s += "<div class=\"answer\" data-objective=\"" + RationalText(a.optimum) +
                     "\" data-x=\"" + XText(a.x) + "\" data-cuts=\"" + std::to_string(a.cuts) +
                     "\">\n<p>" +
                     HtmlEscape(Message(Msg::SheetOptimum, language,
                                        {RationalText(a.optimum), XText(a.x)})) +
                     "</p>\n<p>" +
                     HtmlEscape(Message(Msg::SheetCutCount, language, {std::to_string(a.cuts)})) +
                     "</p>\n";
                if (!a.cutRows.empty()) {
                    s += "<ol class=\"cuts\">\n";
                    for (const auto& cut : a.cutRows) s += "<li>" + math(CutText(cut)) + "</li>\n";
                    s += "</ol>\n";
                }
                s += "</div>\n";
            } else {
                // An answer that did not finish still gets an answer div, with an empty
                // data-objective.
                s +=
                    "<div class=\"answer\" data-objective=\"\">\n<p>" +
                    HtmlEscape(Message(Msg::SheetNoAnswer, language, {AnswerStatus(a, language)})) +
                    "</p>\n</div>\n";
            }
        }
        s += "</section>\n";
    }
    s += "</body>\n</html>\n";
    return s;
}

std::string SheetLatex(const SheetRequest& r) {
    const Language language = r.language;
    // The body is built first, title included, because the preamble is chosen from it at the end.
    std::string s = LatexTitle(r);
    for (std::size_t k = 0; k < r.problems.size(); ++k) {
        const StoredProblem& p = r.problems[k];
        const Statement st = StatementOf(p);
        s += "\\noindent\\textbf{" +
             LatexText(Message(Msg::SheetProblem, language, {std::to_string(k + 1)})) + ".} ";
        const std::string task = TaskLine(p, language);
        if (!task.empty()) s += LatexText(task);
        s += "\n\\begin{align*}\n";
        for (std::size_t i = 0; i < st.rows.size(); ++i) {
            s += "&" + MathOf(st.rows[i]) + "\\\\\n";
        }
        // The signs row carries no trailing \\, so the align ends without an empty row, and the
        // integer list joins it after \quad.
        s += "&" + MathOf(SignsLine(p));
        // The integer list goes through MathOf, so "x1, x2" becomes "x_{1}, x_{2}".
        if (!st.integers.empty())
            s += ",\\quad " + MathOf(st.integers) + "\\ \\text{" +
                 (language == Language::English ? std::string("integer") : std::string("целые")) +
                 "}";
        s += "\n\\end{align*}\n";
        for (const std::string& set : st.valueSets) s += "\\texttt{" + LatexText(set) + "}\\\\\n";
        if (!r.key) {
            // On the sheet, 7cm of vertical space follows the prompt as room to work.
            s += "\\noindent " + LatexText(Text(Msg::SheetSolution, language)) +
                 "\n\\vspace{7cm}\n\n";
        } else if (k < r.answers.size()) {
            const SheetAnswer& a = r.answers[k];
            if (a.status == SolveStatus::Finished) {
                s += "\\noindent " +
                     LatexText(Message(Msg::SheetOptimum, language,
                                       {RationalText(a.optimum), XText(a.x)})) +
                     "\\\\\n" +
                     LatexText(Message(Msg::SheetCutCount, language, {std::to_string(a.cuts)})) +
                     "\n";
                if (!a.cutRows.empty()) {
                    s += "\\begin{enumerate}\n";
                    for (const auto& cut : a.cutRows)
                        s += "\\item $" + MathOf(CutText(cut)) + "$\n";
                    s += "\\end{enumerate}\n";
                }
            } else {
                s += "\\noindent " +
                     LatexText(Message(Msg::SheetNoAnswer, language, {AnswerStatus(a, language)})) +
                     "\n";
            }
            // \bigskip is added only after an answer; the sheet's \vspace already separates
            // problems.
            s += "\\bigskip\n\n";
        }
    }
    s += "\\end{document}\n";
    // LatexPackages reads the finished body to pick fonts for the letters it holds, so the
    // preamble is made last and prepended.
    return LatexPreamble(r, s) + s;
}

}  // namespace ilp
