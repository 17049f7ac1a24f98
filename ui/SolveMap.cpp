/*
 * Keeps a tree of the solve's steps in step with entries that arrive one at a time by index, and
 * steers the report view to the lines of the step the user picks. setEntry stores each entry in
 * entries_ and, when the filter lets it, makes a row under its parent entry's row; items_ holds,
 * index for index, each entry's row or null. Selecting or clicking a row calls showEntry, which
 * maps the entry's report lines through the locator and highlights them in the view. showing_
 * stops the grid's own selections from running showEntry again, and a filter change rebuilds every
 * row from entries_.
 */
#include "ui/SolveMap.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/MainTexts.h"
#include "ui/ReportView.h"
#include "ui/SolveMapTexts.h"

namespace ilp::ui {

using texts::Tr;

namespace {

// The row's entry index is kept under this role in column 0, and is read back by currentIndex and
// by the row signals.
constexpr int kIndexRole = Qt::UserRole;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

SolveMap::SolveMap(ReportView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("SolveMap"));
    cutsOnly_ = new QCheckBox(this);
    cutsOnly_->setObjectName(QStringLiteral("CutsOnly"));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("MapTree"));
    tree_->setColumnCount(2);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Both columns size to their contents and the last does not stretch, so a long summary widens
    // its column and the horizontal scroll bar shows instead of the text being cut.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    box->addWidget(cutsOnly_);
    box->addWidget(tree_);
    retranslate();

    connect(cutsOnly_, &QCheckBox::toggled, this, [this] { rebuild(); });
    // Both signals lead here: itemClicked covers a click on the row that is already current, which
    // sends no currentItemChanged, and shows its step again. A null item comes when the tree is
    // emptied; showing_ is set while showEntry or rebuild select a row themselves.
    const auto chosen = [this](QTreeWidgetItem* item) {
        if (item == nullptr || showing_) return;
        showEntry(static_cast<std::size_t>(item->data(0, kIndexRole).toULongLong()));
    };
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [chosen](QTreeWidgetItem* item, QTreeWidgetItem*) { chosen(item); });
    connect(tree_, &QTreeWidget::itemClicked, this, [chosen](QTreeWidgetItem* item, int) { chosen(item); });
}

void SolveMap::retranslate() {
    cutsOnly_->setText(Tr(texts::kCutsOnly));
    cutsOnly_->setToolTip(Tr(texts::kCutsOnlyHint));
    tree_->setHeaderLabels({Tr(texts::kMapStep), Tr(texts::kMapSummary)});
    tree_->setToolTip(Tr(texts::kMapHint));
    // The rows' texts are set again too, as the not-in-report suffix and its tooltip are
    // translated texts.
    for (std::size_t k = 0; k < entries_.size(); ++k)
        if (items_[k] != nullptr) setTexts(items_[k], entries_[k]);
}

void SolveMap::clear() {
    tree_->clear();
    entries_.clear();
    items_.clear();
    if (view_ != nullptr) view_->clearHighlight();
}

// Without a locator the entry's own report lines are taken as view lines; with one, the first and
// last of its lines that the view keeps are found, and then both are mapped to view lines.
std::optional<std::pair<std::int64_t, std::int64_t>> SolveMap::shownLines(std::size_t index) const {
    if (index >= entries_.size() || !entries_[index].HasLines()) return std::nullopt;
    const ilp::MapEntry& entry = entries_[index];
    if (!locator_) return std::pair{entry.firstLine, entry.lastLine};
    // The view shows the report's head and its last lines: of one step's lines, a first part, a
    // last part, both or none. The first and the last of them shown are looked for by halves.
    const auto shown = [this](std::int64_t line) { return locator_(line).has_value(); };
    std::int64_t first = entry.firstLine;
    if (!shown(first)) {
        std::int64_t low = entry.firstLine + 1, high = entry.lastLine + 1;  // the first shown in [low, high)
        while (low < high) {
            const std::int64_t middle = low + (high - low) / 2;
            if (shown(middle))
                high = middle;
            else
                low = middle + 1;
        }
        if (low > entry.lastLine) return std::nullopt;
        first = low;
    }
    std::int64_t last = entry.lastLine;
    if (!shown(last)) {
        // Here first is kept and last is not, so the kept lines are a first part: low stays on a
        // kept line and high on a dropped one. Example: first 100, last 120, head ending at 107:
        // the search ends with low at 107.
        std::int64_t low = first, high = entry.lastLine;  // the last shown in [low, high)
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            if (shown(middle))
                low = middle;
            else
                high = middle;
        }
        last = low;
    }
    return std::pair{*locator_(first), *locator_(last)};
}

// shownLines reads entries_[entry.index], so the entry must be stored before its row's texts are
// set, as setEntry does. A step with no kept lines gets the suffix, the hint as its tooltip and
// the placeholder colour in both columns.
void SolveMap::setTexts(QTreeWidgetItem* item, const ilp::MapEntry& entry) const {
    item->setText(0, FromUtf8(entry.id));
    const bool inReport = shownLines(entry.index).has_value();
    QString summary = FromUtf8(entry.summary);
    if (!inReport) summary += Tr(texts::kNotInReport);
    item->setText(1, summary);
    item->setToolTip(1, inReport ? FromUtf8(entry.summary) : Tr(texts::kNotInReportHint));
    const QPalette::ColorRole role = inReport ? QPalette::Text : QPalette::PlaceholderText;
    for (int column = 0; column < 2; ++column) item->setForeground(column, palette().brush(role));
}

bool SolveMap::shown(const ilp::MapEntry& entry) const {
    return !cutsOnly() || entry.kind == ilp::MapKind::Cut;
}

void SolveMap::addItem(const ilp::MapEntry& entry) {
    // The parent's row is used only with the filter off and when that row already exists;
    // otherwise, and always under the cuts filter, the row is a top-level one.
    QTreeWidgetItem* parent = nullptr;
    if (!cutsOnly() && entry.parent >= 0 && static_cast<std::size_t>(entry.parent) < items_.size())
        parent = items_[static_cast<std::size_t>(entry.parent)];
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setData(0, kIndexRole, QVariant::fromValue<qulonglong>(entry.index));
    setTexts(item, entry);
    // A pass opens as its steps come: its cut shows without a click.
    if (parent != nullptr && entry.kind == ilp::MapKind::Cut) parent->setExpanded(true);
    // items_ already has room for this index: setEntry grows it first, and rebuild keeps its size.
    items_[entry.index] = item;
}

void SolveMap::setEntry(const ilp::MapEntry& entry) {
    // entries_ and items_ grow together, so an index valid in one is valid in the other; the
    // indices skipped over hold default entries with no row.
    if (entry.index >= entries_.size()) {
        entries_.resize(entry.index + 1);
        items_.resize(entry.index + 1, nullptr);
    }
    entries_[entry.index] = entry;
    // An entry that already has a row only has its texts renewed; the row keeps its place under
    // its parent.
    if (QTreeWidgetItem* item = items_[entry.index])
        setTexts(item, entry);
    else if (shown(entry))
        addItem(entry);
}

void SolveMap::refreshLines() {
    for (std::size_t k = 0; k < entries_.size(); ++k)
        if (items_[k] != nullptr) setTexts(items_[k], entries_[k]);
}

bool SolveMap::cutsOnly() const { return cutsOnly_->isChecked(); }

void SolveMap::setCutsOnly(bool on) { cutsOnly_->setChecked(on); }

void SolveMap::rebuild() {
    // The current entry is remembered by index, as clearing the tree deletes every row. showing_
    // keeps the reselection from scrolling the report, and an entry with no row under the new
    // filter leaves no row selected.
    const std::optional<std::size_t> current = currentIndex();
    showing_ = true;
    tree_->clear();
    std::fill(items_.begin(), items_.end(), nullptr);
    for (const ilp::MapEntry& entry : entries_)
        if (shown(entry)) addItem(entry);
    if (current && items_[*current] != nullptr) tree_->setCurrentItem(items_[*current]);
    showing_ = false;
}

QTreeWidgetItem* SolveMap::itemOf(std::size_t index) const {
    return index < items_.size() ? items_[index] : nullptr;
}

std::optional<std::size_t> SolveMap::currentIndex() const {
    const QTreeWidgetItem* item = tree_->currentItem();
    if (item == nullptr) return std::nullopt;
    return static_cast<std::size_t>(item->data(0, kIndexRole).toULongLong());
}

bool SolveMap::showEntry(std::size_t index) {
    if (index >= entries_.size()) return false;
    // The row is selected only if it is not current already, with showing_ set so that the
    // currentItemChanged this causes does not call showEntry again.
    if (QTreeWidgetItem* item = items_[index]; item != nullptr && tree_->currentItem() != item) {
        showing_ = true;
        tree_->setCurrentItem(item);
        tree_->scrollToItem(item);
        showing_ = false;
    }
    const auto lines = shownLines(index);
    // Without a view the result only tells whether the step has lines in the report.
    if (view_ == nullptr) return lines.has_value();
    if (!lines) {
        view_->clearHighlight();
        return false;
    }
    view_->scrollToLine(lines->first);
    view_->highlightLines(lines->first, lines->second);
    return true;
}

bool SolveMap::goToCut(bool forward) {
    const std::optional<std::size_t> current = currentIndex();
    // The walk goes over entries_ by index, not over the tree's rows. With no row selected it
    // starts at the first entry going forward or the last going back, and an empty map finds
    // nothing.
    const auto n = static_cast<std::ptrdiff_t>(entries_.size());
    std::ptrdiff_t k = current ? static_cast<std::ptrdiff_t>(*current) + (forward ? 1 : -1)
                               : (forward ? 0 : n - 1);
    for (; k >= 0 && k < n; k += forward ? 1 : -1) {
        if (entries_[static_cast<std::size_t>(k)].kind == ilp::MapKind::Cut) {
            showEntry(static_cast<std::size_t>(k));
            return true;
        }
    }
    return false;
}

}  // namespace ilp::ui
