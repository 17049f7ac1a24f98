#include "teach/compare_table.h"

#include <cstdio>

#include "formats/glpk_formats.h"
#include "texts/messages.h"
#include "texts/method_names.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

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
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            return Text(Msg::CompareNotApplicable, language);
    }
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
            return Message(Msg::CompareStatusOther, language, {IndependentStatusName(r.status)});
    }
}

std::string Milliseconds(double ms) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", ms);
    return buffer;
}

}  // namespace

std::vector<std::string> CompareCells(const MethodComparison& e, bool exact, char separator,
                                      Language language) {
    const bool ran = e.kind == CompareKind::Ran;
    std::string value = "—";
    if (ran && e.status == SolveStatus::Finished)
        value = exact && !e.exactObjective.empty() ? e.exactObjective
                                                   : FloatToStr(e.objective, separator);
    return {std::to_string(e.method->code) + " " + MethodName(*e.method, language),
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
    const bool optimum = r.status == IndependentStatus::Optimal;
    return {Message(Msg::CompareReference, language, {std::to_string(c.referenceMethod->code)}),
            IndependentStatusText(r, language),
            optimum ? FloatToStr(r.objective, separator) : "—",
            "—",
            "—",
            "—",
            Milliseconds(c.independentMilliseconds)};
}

std::vector<std::string> CompareNotes(const Comparison& c, Language language) {
    std::vector<std::string> notes;
    for (const MethodComparison& e : c.methods) {
        if (e.kind == CompareKind::NeedsMarks)
            notes.push_back(
                Message(Msg::CompareNoteNeedsMarks, language, {std::to_string(e.method->code)}));
        if (e.kind == CompareKind::NotApplicable)
            notes.push_back(Message(Msg::CompareNoteNotApplicable, language,
                                    {std::to_string(e.method->code), e.reason}));
    }
    return notes;
}

std::vector<std::string> CompareColumnHeads(Language language) {
    return SplitBars(Text(Msg::CompareColumns, language));
}

}  // namespace ilp
