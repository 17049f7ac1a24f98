/*
 * Turns a method comparison into rows of text for a table. CompareCells builds one row per method,
 * CompareReferenceCells one row for the independent reference solve, and CompareColumnHeads splits
 * the headings out of one bar-separated message. Both row builders return seven cells in the order
 * of those headings. CompareNotes gathers the explanatory sentences that go under the table. Words
 * come from Text, Message and MethodName in the chosen language, numbers are formatted here, and
 * the helpers in the unnamed namespace give the cells and the notes the same variable names,
 * statuses and times.
 */
#include "teach/compare_table.h"

#include <cstdint>
#include <cstdio>

#include "formats/glpk_formats.h"
#include "texts/messages.h"
#include "texts/method_names.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// Splits on every '|' and keeps empty pieces: "a||b" gives {"a", "", "b"}, and an empty text gives
// one empty string. The loop runs up to i == size so that the piece after the last bar is pushed
// too.
std::vector<std::string> SplitBars(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '|') {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// A method that did not run is described by its kind alone; only CompareKind::Ran goes on to the
// solver's status.
std::string StatusText(const MethodComparison& e, Language language) {
    switch (e.kind) {
        case CompareKind::NeedsMarks:
            return Text(Msg::CompareNeedsMarks, language);
        case CompareKind::NotApplicable:
            return Text(Msg::CompareNotApplicable, language);
        case CompareKind::Ran:
            break;
    }
    switch (e.status) {
        case SolveStatus::Finished:
            return Text(Msg::CompareStatusOptimal, language);
        case SolveStatus::Unsolvable:
            return Text(Msg::CompareStatusUnsolvable, language);
        case SolveStatus::PassLimit:
            return Text(Msg::CompareStatusPassLimit, language);
        case SolveStatus::Cancelled:
            return Text(Msg::CompareStatusCancelled, language);
        case SolveStatus::OutOfRange:
            return Text(Msg::CompareStatusOutOfRange, language);
        case SolveStatus::TimeLimit:
            return Text(Msg::CompareStatusTimeLimit, language);
        // NotRun and TooLarge share the not-applicable text, the same as a method that was never
        // tried.
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            return Text(Msg::CompareNotApplicable, language);
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

std::string IndependentStatusText(const IndependentResult& r, Language language) {
    switch (r.status) {
        case IndependentStatus::Optimal:
            return Text(Msg::CompareStatusOptimal, language);
        case IndependentStatus::NoInteger:
            return Text(Msg::CompareStatusNoInteger, language);
        case IndependentStatus::Unbounded:
            return Text(Msg::CompareStatusUnbounded, language);
        case IndependentStatus::TimeLimit:
            return Text(Msg::CompareStatusTimeLimit, language);
        default:
            // Statuses without a message of their own get a generic sentence that embeds
            // IndependentStatusName, so every status prints something.
            return Message(Msg::CompareStatusOther, language, {IndependentStatusName(r.status)});
    }
}

// "x1, x4" for 0-based variable numbers.
std::string VariableList(const std::vector<std::int32_t>& variables) {
    // The first item gets no leading separator because text is still empty then; an empty list
    // yields an empty string.
    std::string text;
    for (const std::int32_t k : variables)
        text += (text.empty() ? "x" : ", x") + std::to_string(k + 1);
    return text;
}

// The slack variables x(n+i) of 1-based rows i.
std::vector<std::int32_t> SlackVariables(const std::vector<std::int32_t>& rows, std::int32_t n) {
    std::vector<std::int32_t> variables;
    // Row i of n variables has slack number n + i, 0-based n + i − 1: with n = 3, rows {1, 2} give
    // {3, 4}, printed as "x4, x5".
    for (const std::int32_t r : rows) variables.push_back(n + r - 1);
    return variables;
}

// What the reference solves for: "целые x1, x2", "множества значений x1, x3", or no integrality.
std::string ReferenceIntegrality(const Comparison& c, Language language) {
    std::vector<std::int32_t> integer, sets;
    // Position k of referenceDemands is the 0-based variable index; Integer and ValueSet demands
    // go to separate lists, and every other demand is left out.
    for (std::size_t k = 0; k < c.referenceDemands.size(); ++k) {
        if (c.referenceDemands[k] == Demand::Integer)
            integer.push_back(static_cast<std::int32_t>(k));
        if (c.referenceDemands[k] == Demand::ValueSet) sets.push_back(static_cast<std::int32_t>(k));
    }
    std::string text;
    if (!integer.empty())
        text = Message(Msg::CompareIntegerVariables, language, {VariableList(integer)});
    // When both lists exist their clauses are joined by "; "; when neither does, the
    // no-integrality message stands instead.
    if (!sets.empty())
        text += (text.empty() ? "" : "; ") +
                Message(Msg::CompareValueSetVariables, language, {VariableList(sets)});
    return text.empty() ? Text(Msg::CompareNoIntegrality, language) : text;
}

std::string Milliseconds(double ms) {
    char buffer[32];
    // One decimal place: 12.345 ms prints as "12.3".
    std::snprintf(buffer, sizeof buffer, "%.1f", ms);
    return buffer;
}

}  // namespace

std::vector<std::string> CompareCells(const MethodComparison& e, bool exact, char separator,
                                      Language language) {
    const bool ran = e.kind == CompareKind::Ran;
    // The value cell stays "—" unless the method both ran and finished.
    std::string value = "—";
    // In exact mode the exact objective text is preferred when non-empty; otherwise the double is
    // printed with the given decimal separator.
    if (ran && e.status == SolveStatus::Finished)
        value = exact && !e.exactObjective.empty() ? e.exactObjective
                                                   : FloatToStr(e.objective, separator);
    // A method that demanded integral slacks the problem does not state says so beside its name:
    // it solved another problem than the reference.
    std::string name = std::to_string(e.method->code) + " " + MethodName(*e.method, language);
    if (!e.integralSlackRows.empty())
        name += Message(Msg::CompareIntegralSlacksTag, language,
                        {VariableList(SlackVariables(e.integralSlackRows, e.variables))});
    // Cuts, pivots and time show only for a run; the numerator/denominator bits show only for a
    // run in exact mode.
    return {name,
            StatusText(e, language),
            value,
            ran ? std::to_string(e.cuts) : "—",
            ran ? std::to_string(e.pivots) : "—",
            ran && exact ? std::to_string(e.numeratorBits) + "/" + std::to_string(e.denominatorBits)
                         : "—",
            ran ? Milliseconds(e.milliseconds) : "—"};
}

std::vector<std::string> CompareReferenceCells(const Comparison& c, char separator,
                                               Language language) {
    const IndependentResult& r = c.independent;
    // The reference has no cuts, pivots or bits, so those cells are always "—". Its value shows
    // only at an optimum, and its time is always shown.
    const bool optimum = r.status == IndependentStatus::Optimal;
    return {Message(Msg::CompareReference, language, {ReferenceIntegrality(c, language)}),
            IndependentStatusText(r, language),
            optimum ? FloatToStr(r.objective, separator) : "—",
            "—",
            "—",
            "—",
            Milliseconds(c.independentMilliseconds)};
}

std::string CompareIntegralSlackNote(const MethodComparison& e, Language language) {
    if (e.integralSlackRows.empty()) return {};
    std::string rows;
    // Row numbers stay 1-based as stored, joined with ", "; the message gets the method code, the
    // slack variables and these rows.
    for (const std::int32_t r : e.integralSlackRows)
        rows += (rows.empty() ? "" : ", ") + std::to_string(r);
    return Message(Msg::CompareNoteIntegralSlacks, language,
                   {std::to_string(e.method->code),
                    VariableList(SlackVariables(e.integralSlackRows, e.variables)), rows});
}

std::vector<std::string> CompareNotes(const Comparison& c, Language language) {
    std::vector<std::string> notes;
    // Notes follow the order of c.methods. Since the kind is either NeedsMarks or NotApplicable, a
    // method gives at most two notes: that one, plus the integral-slack note.
    for (const MethodComparison& e : c.methods) {
        const std::string code = std::to_string(e.method->code);
        if (e.kind == CompareKind::NeedsMarks && e.method->usesValueSets) {
            notes.push_back(Message(Msg::CompareNoteNeedsValueSets, language, {code}));
        } else if (e.kind == CompareKind::NeedsMarks) {
            // Every variable, as --integer reads them: the user keeps the ones meant.
            std::string all;
            // With 3 variables this builds "x1,x2,x3", joined by commas without blanks.
            for (std::int32_t j = 1; j <= c.variables; ++j)
                all += (j > 1 ? ",x" : "x") + std::to_string(j);
            notes.push_back(Message(Msg::CompareNoteNeedsMarks, language, {code, all}));
        }
        if (!e.integralSlackRows.empty()) notes.push_back(CompareIntegralSlackNote(e, language));
        if (e.kind == CompareKind::NotApplicable)
            notes.push_back(Message(Msg::CompareNoteNotApplicable, language,
                                    {std::to_string(e.method->code), e.reason}));
    }
    return notes;
}

std::vector<std::string> CompareColumnHeads(Language language) {
    // The number of columns is the number of '|'-separated parts in the message text of the
    // language.
    return SplitBars(Text(Msg::CompareColumns, language));
}

}  // namespace ilp
