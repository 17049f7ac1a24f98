/*
 * Renders a History as a standalone HTML page: inline style, the problem as entered, then one
 * section per entry with its decision title, table, any cut made there and the learner's events,
 * ending with a note if the practice is still open and the summary text. All inserted text goes
 * through E, which escapes it for HTML. Cuts from the history are used in order, one for each
 * PivotColumn entry whose table has a cut row. The JSON overload reads the history first and
 * returns an empty string, with `error` set, when that fails.
 */
#include "practice/html.h"

#include <cstddef>
#include <optional>

#include "algorithm/methods.h"
#include "report/html_report.h"
#include "texts/exact_text.h"
#include "texts/messages.h"
#include "texts/method_names.h"

namespace ilp::practice {
namespace {

std::string E(std::string_view text) { return HtmlEscape(text); }

// "5x1 + 4x2", "−x1 + 2/3x2": the terms of a row whose coefficients are not 0.
std::string Terms(const std::vector<Rational>& a, const ProblemInput& problem) {
    std::string text;
    // Names come from problem.variableNames where set and non-empty, otherwise xj. A leading minus
    // sticks to the term and later signs are spaced, so {5, −1, 0} gives "5x1 − x2"; all zeros
    // give "0".
    for (std::size_t j = 0; j < a.size(); ++j) {
        if (a[j] == 0) continue;
        std::string name = VariableName(static_cast<std::int32_t>(j + 1));
        if (j < problem.variableNames.size() && !problem.variableNames[j].empty())
            name = problem.variableNames[j];
        const bool negative = sgn(a[j]) < 0;
        const Rational magnitude = negative ? Rational(-a[j]) : a[j];
        if (text.empty())
            text += negative ? "−" : "";
        else
            text += negative ? " − " : " + ";
        // A magnitude of 1 is omitted, giving "x2" rather than "1x2".
        if (magnitude != 1) text += NumberText(magnitude);
        text += name;
    }
    return text.empty() ? "0" : text;
}

// Each exact row holds the right-hand side first and the coefficients after it, so a row {25, 6,
// 5} with sense ≤ becomes "6x1 + 5x2 ≤ 25". Empty rows are skipped, and a row without a sense is
// treated as ≤.
std::string ProblemText(const ProblemInput& problem) {
    const ExactEntries exact = ReadExactEntries(problem);
    std::string text = std::string(problem.maximise ? "max " : "min ") + Terms(exact.objective, problem) + "\n";
    for (std::size_t i = 0; i < exact.rows.size(); ++i) {
        const auto& row = exact.rows[i];
        if (row.empty()) continue;
        const std::vector<Rational> a(row.begin() + 1, row.end());
        const RowSense sense = i < problem.senses.size() ? problem.senses[i] : RowSense::LessEqual;
        const char* op = sense == RowSense::LessEqual ? " ≤ " : sense == RowSense::GreaterEqual ? " ≥ " : " = ";
        text += Terms(a, problem) + op + NumberText(row[0]) + "\n";
    }
    return text;
}

std::string DecisionTitle(const HistoryEntry& entry, Language language) {
    // PivotColumn and Cut titles name entry.row; Finished gets an empty title.
    switch (entry.decision) {
        case Decision::PivotRow: return Text(Msg::PracticeStepPivotRow, language);
        case Decision::PivotColumn:
            return Message(Msg::PracticeHtmlPivotColumnFor, language, {VariableName(entry.row)});
        case Decision::NextTable: return Text(Msg::PracticeStepTable, language);
        case Decision::GeneratingRow: return Text(Msg::PracticeStepGeneratingRow, language);
        case Decision::Cut: return Message(Msg::PracticeHtmlCutFrom, language, {VariableName(entry.row)});
        case Decision::FinalValue: return Text(Msg::PracticeStepFinal, language);
        case Decision::Finished: break;
    }
    return {};
}

// Row i is labelled with VariableName(i), starting at 0. Any cut row is appended last, under its
// own variable.
std::string TableHtml(const HistoryEntry& entry) {
    const TableSnapshot& t = entry.table;
    std::string out = "<table class=\"t\"><tr><th></th><th>1</th>";
    for (std::int32_t v : t.columns) out += "<th>" + E(VariableName(v)) + "</th>";
    out += "</tr>\n";
    const auto row = [&](const std::string& name, const std::vector<Rational>& numbers, bool mark) {
        out += mark ? "<tr class=\"pivot\">" : "<tr>";
        out += "<th>" + E(name) + "</th>";
        for (const Rational& x : numbers) out += "<td>" + E(NumberText(x)) + "</td>";
        out += "</tr>\n";
    };
    // The pivot row is highlighted only when the table has no cut row; with a cut, the cut row is
    // highlighted instead (see below). A Cut decision highlights its generating row.
    const bool markRow = entry.decision == Decision::PivotColumn && !t.cut;
    const bool markGen = entry.decision == Decision::Cut;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const auto variable = static_cast<std::int32_t>(i);
        row(VariableName(variable), t.rows[i],
            (markRow && variable == entry.row) || (markGen && variable == entry.row));
    }
    if (t.cut) row(VariableName(t.cutVariable), *t.cut, entry.decision == Decision::PivotColumn);
    return out + "</table>\n";
}

// "6x1 + 5x2 ≤ 25".
std::string CutText(const std::vector<Rational>& a, const Rational& b, const ProblemInput& problem) {
    return Terms(a, problem) + " ≤ " + NumberText(b);
}

// The class names here match those emitted below: highlighted rows, right and wrong events,
// off-path and open notes, and a cross after the heading of any section holding a wrong answer.
constexpr const char* kStyle =
    "body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em;color:#222}"
    "h1{font-size:1.4em}h2{font-size:1.1em;margin:1.2em 0 .4em}"
    "pre.problem{background:#f6f6f6;padding:.5em 1em}"
    "table.t{border-collapse:collapse;margin:.3em 0}"
    "table.t td,table.t th{border:1px solid #bbb;padding:2px 8px;text-align:right}"
    "table.t th{background:#eee}tr.pivot td{background:#fff3c4}"
    "ul.events{list-style:none;padding-left:0}ul.events li{margin:.25em 0;padding:.2em .5em}"
    "li.right{border-left:4px solid #2a8a2a}li.wrong{border-left:4px solid #c02020;background:#fdeeee}"
    "li.hint,li.shown,li.own,li.switch{border-left:4px solid #999;color:#444}"
    ".verdict-right{color:#1a7a1a;font-weight:bold}.verdict-wrong{color:#b01818;font-weight:bold}"
    "p.offpath,p.open{color:#8a5a00}p.cut{font-style:italic}"
    "section.step.wrong h2::after{content:' \\2717';color:#b01818}";

}  // namespace

std::string PracticeHtml(const History& history, Language language) {
    const MethodInfo* method = FindMethod(history.method);
    const std::string methodName = method != nullptr ? MethodName(*method, language) : "";
    const std::string title = Message(Msg::PracticeHtmlTitle, language, {methodName});
    std::string out = "<!DOCTYPE html>\n<html lang=\"";
    // Any language other than English is marked "ru".
    out += language == Language::English ? "en" : "ru";
    out += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + E(title) + "</title>\n<style>";
    out += kStyle;
    out += "</style>\n</head>\n<body>\n<h1>" + E(title) + "</h1>\n";
    out += "<h2>" + E(Text(Msg::PracticeHtmlProblem, language)) + "</h2>\n<pre class=\"problem\">" +
           E(ProblemText(history.problem)) + "</pre>\n";

    // Index of the next unused cut; it advances only at entries that show one. Extra such entries
    // beyond history.cuts get no cut line.
    std::size_t cut = 0;
    for (std::size_t k = 0; k < history.entries.size(); ++k) {
        const HistoryEntry& entry = history.entries[k];
        bool wrong = false;
        // A section is marked wrong if any of its answers was judged wrong, even when a later
        // answer was right.
        for (const HistoryEvent& e : entry.events)
            wrong = wrong || (e.kind == HistoryEvent::Kind::Answer && !e.verdict.right);
        out += wrong ? "<section class=\"step wrong\">\n" : "<section class=\"step\">\n";
        out += "<h2>" + E(Message(Msg::PracticeHtmlDecision, language,
                                  {std::to_string(k + 1), DecisionTitle(entry, language)})) + "</h2>\n";
        if (entry.offPath) out += "<p class=\"offpath\">" + E(Text(Msg::PracticeOffPath, language)) + "</p>\n";
        out += TableHtml(entry);
        if (entry.decision == Decision::PivotColumn && entry.table.cut && cut < history.cuts.size()) {
            const MadeCut& c = history.cuts[cut++];
            out += "<p class=\"cut\">" + E(Message(Msg::PracticeHtmlCut, language, {CutText(c.a, c.b, history.problem)})) + "</p>\n";
        }
        out += "<ul class=\"events\">\n";
        for (const HistoryEvent& e : entry.events) {
            switch (e.kind) {
                case HistoryEvent::Kind::Answer: {
                    const bool right = e.verdict.right;
                    out += right ? "<li class=\"right\">" : "<li class=\"wrong\">";
                    out += E(Message(Msg::PracticeHtmlAnswer, language, {e.answer})) + " — ";
                    out += right ? "<span class=\"verdict-right\">" + E(Text(Msg::PracticeHtmlRight, language))
                                 : "<span class=\"verdict-wrong\">" + E(Text(Msg::PracticeHtmlWrong, language));
                    out += "</span>";
                    // Mistakes are listed before the other notes, each on its own line.
                    for (const Note& note : e.verdict.mistakes) out += "<br>" + E(Explain(note, language));
                    for (const Note& note : e.verdict.notes) out += "<br>" + E(Explain(note, language));
                    out += "</li>\n";
                    break;
                }
                case HistoryEvent::Kind::Hint:
                    out += "<li class=\"hint\">" + E(Message(Msg::PracticeHtmlHint, language, {std::to_string(e.hintLevel)})) +
                           ": " + E(e.text) + "</li>\n";
                    break;
                case HistoryEvent::Kind::ShowAnswer:
                    out += "<li class=\"shown\">" + E(Message(Msg::PracticeHtmlShown, language, {e.text})) + "</li>\n";
                    break;
                case HistoryEvent::Kind::Own:
                    out += "<li class=\"own\">" + E(Text(Msg::PracticeHtmlOwn, language)) + "</li>\n";
                    break;
                case HistoryEvent::Kind::AskTables: break;  // the switch, not a step of the learner's
            }
        }
        // An entry whose events are only table switches, or none, gets a "no answer" item, as the
        // last entry of an unfinished practice does.
        bool acted = false;
        for (const HistoryEvent& e : entry.events) acted = acted || e.kind != HistoryEvent::Kind::AskTables;
        if (!acted) out += "<li>" + E(Text(Msg::PracticeHtmlNoAnswer, language)) + "</li>\n";
        out += "</ul>\n</section>\n";
    }
    // `next` is still a decision only when the saved practice stopped before the method finished.
    if (history.next != Decision::Finished) out += "<p class=\"open\">" + E(Text(Msg::PracticeHtmlOpen, language)) + "</p>\n";
    out += "<h2>" + E(Text(Msg::PracticeHtmlSummary, language)) + "</h2>\n<p class=\"summary\">" +
           E(history.summaryText) + "</p>\n</body>\n</html>\n";
    return out;
}

// Returns an empty page when the saved JSON cannot be read; ReadHistory has then filled `error`.
std::string PracticeHtml(const nlohmann::json& saved, Language language, std::string& error) {
    const std::optional<History> history = ReadHistory(saved, error, language);
    return history ? PracticeHtml(*history, language) : std::string();
}

}  // namespace ilp::practice
