// The map of the solve beside the report on the result page: a tree of the solve's steps (the
// opening, the l-normal table, each pass with its cut, pivots and tables, the closing), each row
// the step's number and its one-line summary (report/solve_map.h). A click on a row scrolls the
// report to the step's first line and highlights its lines; "Только отсечения" leaves the cuts
// alone in the map; goToCut steps from cut to cut (the window's F8 and Shift+F8).
//
// The map takes its entries as plain data, one at a time as the solve makes them (setEntry), so
// that they may come from wherever the solve runs. The entries count the text report's lines as
// the solve wrote them; the window's report keeps its head and its last lines only when it is
// very long, so a locator turns a report line into the line the view shows, or none when the
// line was dropped: such a step says that it is not in the report.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "report/solve_map.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace ilp::ui {

class ReportView;

class SolveMap : public QWidget {
    Q_OBJECT

public:
    /// Steers `view`, which shows the report the entries count the lines of.
    explicit SolveMap(ReportView* view, QWidget* parent = nullptr);

    /// Where the view shows line `line` of the report as the solve wrote it; empty when it does
    /// not. Without a locator the lines are taken as they are.
    using LineLocator = std::function<std::optional<std::int64_t>(std::int64_t line)>;
    void setLineLocator(LineLocator locator) { locator_ = std::move(locator); }

    /// Empties the map (a new solve).
    void clear();
    /// Adds the entry, or changes the one with its index.
    void setEntry(const ilp::MapEntry& entry);
    /// Asks the locator again for every entry (once the report is complete) and marks the steps
    /// whose lines are not shown.
    void refreshLines();

    const std::vector<ilp::MapEntry>& entries() const { return entries_; }
    /// The lines of the view that entry `index` covers; empty when it has none there.
    std::optional<std::pair<std::int64_t, std::int64_t>> shownLines(std::size_t index) const;

    /// Shows the step of entry `index`: selects its row, scrolls the report to its first line and
    /// highlights its lines. False when its lines are not in the report (the row is selected).
    bool showEntry(std::size_t index);
    /// Goes to the next cut after the selected row (the first cut when none is), or the previous
    /// one (the last when none is); false when there is none that way.
    bool goToCut(bool forward);

    bool cutsOnly() const;
    void setCutsOnly(bool on);

    /// The row of entry `index`; null when the filter hides it.
    QTreeWidgetItem* itemOf(std::size_t index) const;
    QTreeWidget* tree() const { return tree_; }
    QCheckBox* cutsOnlyBox() const { return cutsOnly_; }

    /// The captions in the window's language.
    void retranslate();

private:
    // Whether entry `index` has a row with the filter as it is.
    bool shown(const ilp::MapEntry& entry) const;
    void addItem(const ilp::MapEntry& entry);
    void setTexts(QTreeWidgetItem* item, const ilp::MapEntry& entry) const;
    void rebuild();
    std::optional<std::size_t> currentIndex() const;

    ReportView* view_;
    QCheckBox* cutsOnly_;
    QTreeWidget* tree_;
    LineLocator locator_;
    std::vector<ilp::MapEntry> entries_;
    std::vector<QTreeWidgetItem*> items_;  // per entry; null when it has no row
    bool showing_ = false;                 // a row is being selected by showEntry
};

}  // namespace ilp::ui
