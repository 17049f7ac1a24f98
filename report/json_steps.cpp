/*
 * Writes the solve as JSON Lines: each observer callback builds one object and writes it at once
 * as a single line, so a reader can follow the solve while it runs. Every object opens with the
 * step's kind and its number from `ids_`, and `ordered_json` keeps that order and the order of the
 * keys added after it. Tables are written as column labels plus rows of doubles, and in exact mode
 * also as fraction strings. Enum values become lowercase hyphenated names, and doubles that are
 * not finite become null.
 */
#include "report/json_steps.h"
#include "texts/exact_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace ilp {
namespace {

using json = nlohmann::ordered_json;

// JSON has no literal for NaN or infinities, so those values, e.g. +inf, are written as null
// instead of making the output invalid.
json Number(double v) { return std::isfinite(v) ? json(v) : json(nullptr); }

// Reads exactly `count` values from `values`; callers pass the row width or the vector's size.
json Numbers(const double* values, std::size_t count) {
    json a = json::array();
    for (std::size_t k = 0; k < count; ++k) a.push_back(Number(values[k]));
    return a;
}

// Fractions are written as RationalText strings, so exact values keep their full numerator and
// denominator rather than being rounded to a double.
json Fractions(const Rational* values, std::size_t count) {
    json a = json::array();
    for (std::size_t k = 0; k < count; ++k) a.push_back(RationalText(values[k]));
    return a;
}

// A table: its column labels and rows of doubles, and in exact mode the same rows as fractions.
json Table(const TableView& t) {
    // Each row has n+1 entries: column 0 is the free column, then the n variable columns; e.g. n =
    // 3 gives 4 numbers per row.
    json rows = json::array();
    const auto width = static_cast<std::size_t>(t.n) + 1;
    for (std::int32_t i = 0; i < t.rows; ++i) rows.push_back(Numbers(t.Row(i), width));
    // "columns" holds only the n variable labels from colVar, one fewer than each row's width,
    // because the free column has no variable.
    json table{{"columns", json(std::vector<std::int32_t>(t.colVar.begin(), t.colVar.end()))},
               {"rows", std::move(rows)}};
    // "exact_rows" has the same shape as "rows" and appears only for an exact table, so readers
    // must treat it as optional.
    if (t.Exact()) {
        json exact = json::array();
        for (std::int32_t i = 0; i < t.rows; ++i) exact.push_back(Fractions(t.ExactRow(i), width));
        table["exact_rows"] = std::move(exact);
    }
    return table;
}

// The empty string after the switch is returned only for a value outside the listed kinds.
std::string_view KindName(PivotKind kind) {
    switch (kind) {
        case PivotKind::Normalising:
            return "normalising";
        case PivotKind::DualSimplex:
            return "dual-simplex";
        case PivotKind::Cut:
            return "cut";
    }
    return "";
}

std::string_view PlaceName(SolvePlace place) {
    switch (place) {
        case SolvePlace::AuxiliaryPhase1:
            return "auxiliary-phase-1";
        case SolvePlace::AuxiliaryPhase2:
            return "auxiliary-phase-2";
        case SolvePlace::DualSimplex:
            return "dual-simplex";
        case SolvePlace::CutLoop:
            return "cut-loop";
    }
    return "";
}

// dump() without an indent writes the object on one line; the added newline ends the record.
void Emit(std::ostream& out, const json& step) { out << step.dump() << '\n'; }

// A step's object: its kind, then its number.
json Head(std::string_view step, StepId id) { return json{{"step", step}, {"id", id.Text()}}; }

}  // namespace

std::string_view SolveEndName(SolveEnd end) {
    switch (end) {
        // A solve whose end is still Running when reported is named "finished", meaning no limit
        // or fault stopped it.
        case SolveEnd::Running:
            return "finished";
        case SolveEnd::Unsolvable:
            return "unsolvable";
        case SolveEnd::PassLimit:
            return "pass-limit";
        case SolveEnd::PivotLimit:
            return "pivot-limit";
        case SolveEnd::Cancelled:
            return "cancelled";
        case SolveEnd::OutOfRange:
            return "out-of-range";
        case SolveEnd::NumbersTooLong:
            return "numbers-too-long";
        case SolveEnd::WorkLimit:
            return "work-limit";
        case SolveEnd::TableTooLong:
            return "table-too-long";
        case SolveEnd::TimeLimit:
            return "time-limit";
    }
    return "";
}

std::string_view UnsolvableReasonName(UnsolvableReason reason) {
    switch (reason) {
        case UnsolvableReason::NoFeasiblePoint:
            return "no-feasible-point";
        case UnsolvableReason::NoPointAfterCuts:
            return "no-point-after-cuts";
        case UnsolvableReason::SumUnbounded:
            return "sum-unbounded";
        case UnsolvableReason::CutWithoutPivotColumn:
            return "cut-without-pivot-column";
    }
    return "";
}

std::string_view UnsolvableVerdictName(UnsolvableVerdict verdict) {
    switch (verdict) {
        case UnsolvableVerdict::NoFeasiblePoint:
            return "no-feasible-point";
        case UnsolvableVerdict::NoAdmittedPoint:
            return "no-admitted-point";
        case UnsolvableVerdict::ObjectiveUnbounded:
            return "objective-unbounded";
        case UnsolvableVerdict::SumUnbounded:
            return "sum-unbounded";
    }
    return "";
}

// Unlike the other name functions, an unlisted status falls back to "unknown" rather than an empty
// string.
std::string_view SolveStatusName(SolveStatus status) {
    switch (status) {
        case SolveStatus::Finished:
            // A finished solve is reported as "optimal" in the closing object.
            return "optimal";
        case SolveStatus::Unsolvable:
            return "unsolvable";
        case SolveStatus::PassLimit:
            return "pass-limit";
        case SolveStatus::Cancelled:
            return "cancelled";
        case SolveStatus::NotRun:
            return "not-run";
        case SolveStatus::TooLarge:
            return "too-large";
        case SolveStatus::OutOfRange:
            return "out-of-range";
        case SolveStatus::TimeLimit:
            return "time-limit";
    }
    return "unknown";
}

void JsonStepsWriter::OnOpening(const OpeningStep& step) {
    json j = Head("opening", ids_.Next(StepEvent::Opening));
    // Without a method the code is written as 0, so the key is present on every opening object.
    j["method"] = step.method != nullptr ? step.method->code : 0;
    j["direction"] = step.maximise ? "max" : "min";
    // The problem's size, objective and constraints are written only when the step carries a
    // problem.
    if (const ProblemInput* p = step.problem) {
        j["n"] = p->n;
        // "m" is taken from m0.
        j["m"] = p->m0;
        j["objective"] = Numbers(p->objective.data(), p->objective.size());
        json rows = json::array();
        for (const auto& row : p->constraints) rows.push_back(Numbers(row.data(), row.size()));
        j["constraints"] = std::move(rows);
    }
    Emit(out_, j);
}

void JsonStepsWriter::OnInitialTable(const TableView& table) {
    json j = Head("initial-table", ids_.Next(StepEvent::InitialTable));
    j["table"] = Table(table);
    Emit(out_, j);
}

void JsonStepsWriter::OnBoundingRow(const BoundingRowStep& step) {
    json line = Head("bounding-row", ids_.Next(StepEvent::BoundingRow));
    line["sum"] = Number(step.sum);
    line["bound"] = Number(step.bound);
    line["row"] = step.row;
    line["table"] = Table(step.table);
    // "left-out" is added only when some entries were left out, so its absence means an empty
    // list.
    if (!step.leftOut.empty()) line["left-out"] = step.leftOut;
    Emit(out_, line);
}

void JsonStepsWriter::OnPivot(const PivotStep& step) {
    json j = Head("pivot", ids_.Next(StepEvent::Pivot));
    j["kind"] = KindName(step.kind);
    j["row"] = step.row;
    j["column"] = step.col;
    j["leaving"] = step.leaving;
    j["entering"] = step.entering;
    j["table"] = Table(step.table);
    Emit(out_, j);
}

void JsonStepsWriter::OnLNormalTable(const TableView& table) {
    json j = Head("l-normal-table", ids_.Next(StepEvent::LNormalTable));
    j["table"] = Table(table);
    Emit(out_, j);
}

void JsonStepsWriter::OnDualSimplexEnd(const DualSimplexEndStep& step) {
    json j = Head("dual-simplex-end", ids_.Next(StepEvent::DualSimplexEnd));
    j["feasible"] = step.feasible;
    j["pivots"] = step.pivots;
    j["noise_cleared"] = step.noiseCleared;
    j["table"] = Table(step.table);
    Emit(out_, j);
}

void JsonStepsWriter::OnPassStarted(int pass) {
    // The pass number also goes into the id, unlike the other steps, which are numbered by event
    // alone.
    json j = Head("pass-started", ids_.Next(StepEvent::PassStarted, pass));
    j["pass"] = pass;
    Emit(out_, j);
}

void JsonStepsWriter::OnCut(const CutStep& step) {
    json j = Head("cut", ids_.Next(StepEvent::Cut));
    j["pass"] = step.pass;
    j["generating_row"] = step.generatingRow;
    j["generating_variable"] = step.generatingVariable;
    j["cut_row"] = step.cutRow;
    j["cut_variable"] = step.cutVariable;
    // The cut row has the table's width n+1: its free term followed by one coefficient for each
    // column.
    j["cut"] = Numbers(step.cut, static_cast<std::size_t>(step.table.n) + 1);
    j["table"] = Table(step.table);
    if (step.exactCut != nullptr)
        j["exact_cut"] = Fractions(step.exactCut, static_cast<std::size_t>(step.table.n) + 1);
    // The cut in the original variables (coefficients `a`, right side `b`) is written only when
    // the step provides it.
    if (step.original != nullptr) {
        j["original"] = json{{"a", Numbers(step.original->a.data(), step.original->a.size())},
                             {"b", Number(step.original->b)}};
    }
    Emit(out_, j);
}

void JsonStepsWriter::OnCutRowDropped(const TableView& table) {
    json j = Head("cut-row-dropped", ids_.Next(StepEvent::CutRowDropped));
    j["table"] = Table(table);
    Emit(out_, j);
}

void JsonStepsWriter::OnPassEnd(int pass) {
    json j = Head("pass-end", ids_.Next(StepEvent::PassEnd));
    j["pass"] = pass;
    Emit(out_, j);
}

void JsonStepsWriter::OnUnsolvable(const UnsolvableStep& step) {
    json j = Head("unsolvable", ids_.Next(StepEvent::Unsolvable));
    j["reason"] = UnsolvableReasonName(step.reason);
    j["place"] = PlaceName(step.place);
    j["row"] = step.row;
    Emit(out_, j);
}

void JsonStepsWriter::OnStopped(const StoppedStep& step) {
    json j = Head("stopped", ids_.Next(StepEvent::Stopped));
    j["end"] = SolveEndName(step.end);
    j["limit"] = step.limit;
    // The elapsed seconds are meaningful only for a time limit, so only that end carries them.
    if (step.end == SolveEnd::TimeLimit) j["seconds"] = step.seconds;
    Emit(out_, j);
}

void JsonStepsWriter::OnClosing(const ClosingStep& step) {
    // Only a finished solve has an answer; for any other status "objective" and "x" are written as
    // null, so both keys are still present.
    const bool answer = step.status == SolveStatus::Finished;
    json j = Head("closing", ids_.Next(StepEvent::Closing));
    j["status"] = SolveStatusName(step.status);
    j["end"] = SolveEndName(step.end);
    // "verdict" appears only for an unsolvable status, naming which kind of unsolvability was
    // found.
    if (step.status == SolveStatus::Unsolvable) j["verdict"] = UnsolvableVerdictName(step.verdict);
    j["objective"] = answer ? Number(step.value) : json(nullptr);
    j["x"] = answer ? Numbers(step.x.data(), step.x.size()) : json(nullptr);
    j["table"] = Table(step.table);
    // "objective_exact" is present only in exact mode, and even then it is null unless the solve
    // finished.
    if (step.exactValue != nullptr)
        j["objective_exact"] = answer ? json(RationalText(*step.exactValue)) : json(nullptr);
    Emit(out_, j);
}

}  // namespace ilp
