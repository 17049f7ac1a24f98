// The map of a solve: its steps as a tree with one line each, to find a step in a long report.
//
// The top of the tree is the opening (with the steps up to the l-normal table under it), the
// l-normal table (with the dual simplex run that follows it), each pass (its cut, its pivots and
// its tables under it) and the closing. Every entry has the step's number (report/step_ids.h),
// a one-line summary in the report's language ("Отсечение 3: из строки x4, 2x1 + 3x2 ≤ 19;
// z = 133/2 → 64", "Поворот (x3, x5)", "Проход 2") and the lines of the text report its step
// wrote, counted from the report's first line.
//
// The builder is an observer that runs after the text report: at every step it asks how many
// lines the report has, and what came since the step before is that step's. The map is plain
// data: each entry, when it is added or changes, is handed to a callback by value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "algorithm/steps.h"
#include "report/step_ids.h"
#include "texts/language.h"

namespace ilp {

enum class MapKind { Opening, Table, Pivot, LNormalisation, Pass, Cut, Unsolvable, Closing };

struct MapEntry {
    std::size_t index = 0;  ///< its place in the map, from 0
    std::string id;         ///< the step's number, "2.3"
    MapKind kind = MapKind::Opening;
    int pass = 0;           ///< the group of its number: 0 before the first pass, P in pass P
    int parent = -1;        ///< the index of the entry it sits under; -1 at the top
    std::string summary;
    /// The first and the last line of the text report the step covers (from 0); -1 when it
    /// wrote none (a step the report leaves out, or one held back once the report's head was
    /// full). A pass covers the lines of all its steps.
    std::int64_t firstLine = -1;
    std::int64_t lastLine = -1;

    bool HasLines() const { return firstLine >= 0; }
};

class SolveMapBuilder : public SolveObserver {
public:
    /// How many lines the text report has so far.
    using LineCount = std::function<std::int64_t()>;
    /// An entry was added or changed (a cut learns the objective after its pass at the pass's
    /// end; a pass grows with its steps).
    using Changed = std::function<void(const MapEntry&)>;

    SolveMapBuilder(LineCount lines, char separator, Language language, Changed changed = {})
        : lines_(std::move(lines)), changed_(std::move(changed)), separator_(separator),
          language_(language) {}

    const std::vector<MapEntry>& Entries() const { return entries_; }

    void OnOpening(const OpeningStep& step) override;
    void OnInitialTable(const TableView& table) override;
    void OnBoundingRow(const BoundingRowStep& step) override;
    void OnPivot(const PivotStep& step) override;
    void OnLNormalTable(const TableView& table) override;
    void OnDualSimplexEnd(const DualSimplexEndStep& step) override;
    void OnPassStarted(int pass) override;
    void OnCut(const CutStep& step) override;
    void OnCutRowDropped(const TableView& table) override;
    void OnPassEnd(int pass) override;
    void OnUnsolvable(const UnsolvableStep& step) override;
    void OnStopped(const StoppedStep& step) override;
    void OnClosing(const ClosingStep& step) override;
    bool WantsCutsInOriginalVariables() const override { return true; }

private:
    // Adds the entry of a step numbered `id` with the lines written since the last step.
    MapEntry& Add(StepId id, MapKind kind, std::string summary);
    // The lines written since the last step go to no entry (or to the pass they end).
    void Skip(StepEvent event, int pass = 0);
    void Emit(const MapEntry& entry) {
        if (changed_) changed_(entry);
    }
    // The objective of a table as the problem states it: z of a maximisation, −z of a
    // minimisation's table.
    std::string Objective(const TableView& table) const;

    LineCount lines_;
    Changed changed_;
    char separator_;
    Language language_;
    std::vector<MapEntry> entries_;
    StepNumbering ids_;
    std::int64_t mark_ = 0;  // the report's lines when the last step was done
    bool maximise_ = true;
    int top_ = -1;           // the entry the steps of the moment sit under
    int pass_ = -1;          // the entry of the pass under way
    int cut_ = -1;           // the entry of its cut
    // The parts of the cut's summary: its number, its row, the cut itself and z before it.
    std::string cutNumber_, cutRow_, cutText_, cutBefore_;
    std::string lastObjective_;  // of the last table seen
};

}  // namespace ilp
