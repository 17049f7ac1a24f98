/*
 * Runs a comparison of solving methods on a background QThread and shows the result as a status
 * line, a table with notes and a chart of bounds per cut. compareClick asks source_ for the input,
 * wires a cancel flag and a progress callback into the request, and starts a worker that writes
 * pending_ and seconds_. The thread's finished signal is queued to workerEnded, which joins the
 * thread and moves pending_ into comparison_. retranslate then rebuilds the status text, the table
 * and the chart from state_ and comparison_. Cancelling only sets cancel_, which the comparison
 * reads through request.cancel; the state changes once the worker has ended.
 */
#include "ui/ComparePage.h"

#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "formats/glpk_formats.h"
#include "teach/compare_table.h"
#include "texts/method_names.h"
#include "ui/CompareTexts.h"
#include "ui/Translation.h"

namespace ilp::ui {
namespace {

// Uses the explicit byte count instead of scanning for a terminator.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The status a row shows as data for scripts and tests: the compare's JSON name.
constexpr int kStatusRole = Qt::UserRole;

}  // namespace

// The widgets are created first; retranslate at the end sets every text and draws the table and
// chart for the current state.
ComparePage::ComparePage(Source source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    CompareButton = new QPushButton(this);
    CompareButton->setObjectName(QStringLiteral("CompareButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setEnabled(false);
    Busy = new QProgressBar(this);
    Busy->setObjectName(QStringLiteral("Busy"));
    Busy->setRange(0, 0);  // moving while the compare runs: a sign of life without a measure
    Busy->setTextVisible(false);
    Busy->setMaximumWidth(120);
    Busy->hide();
    Progress = new QLabel(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setWordWrap(true);

    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    // Rows as high as their text: the six rows fit above the chart.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->setWordWrap(true);
    Notes = new QLabel(this);
    Notes->setObjectName(QStringLiteral("Notes"));
    Notes->setWordWrap(true);
    Notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Notes->hide();

    // The chart is created without a parent because the QChartView constructed next takes
    // ownership of it.
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignRight);
    Chart = new QChartView(chart, this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->setMinimumHeight(200);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CompareButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(Busy);
    buttons->addWidget(Progress, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(buttons);
    // The table as high as its rows, its notes, and the chart in the rest.
    box->addWidget(Table);
    box->addWidget(Notes);
    // Stretch 1 gives the chart whatever height the buttons, table and notes leave.
    box->addWidget(Chart, 1);

    connect(CompareButton, &QPushButton::clicked, this, &ComparePage::compareClick);
    connect(CancelButton, &QPushButton::clicked, this, &ComparePage::cancelClick);
    retranslate();
}

// The worker's lambda uses this page's members, so the destructor raises the cancel flag and waits
// for the thread before those members are destroyed.
ComparePage::~ComparePage() {
    if (worker_) {
        cancel_ = true;
        worker_->wait();
    }
}

QChart* ComparePage::chart() const { return Chart->chart(); }

// A click while running is ignored, and a source that returns nothing starts nothing. exact_ and
// separator_ are kept because showTable formats the cells with them after the run.
void ComparePage::compareClick() {
    if (running()) return;
    std::optional<Input> input = source_();
    if (!input) return;
    exact_ = input->request.exact;
    separator_ = input->separator;
    cancel_ = false;
    pending_.reset();
    ilp::CompareRequest request = std::move(input->request);
    // The comparison reads this member from the worker thread; cancelClick and the destructor set
    // it from the page's thread.
    request.cancel = &cancel_;
    // From the worker: the method it starts, shown on the window's thread.
    request.progress = [this](int code) {
        QMetaObject::invokeMethod(
            this, [this, code] { showProgress(code); }, Qt::QueuedConnection);
    };
    // The timer is shared with the thread's lambda and started before the thread, so seconds_ also
    // counts the library release.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    worker_.reset(QThread::create([this, request = std::move(request), timer] {
        // pending_ and seconds_ are written only here and read only in workerEnded after wait(),
        // so the two threads never touch them at the same time.
        pending_ = ilp::CompareMethods(request);
        // GLPK keeps its state per thread.
        ilp::ReleaseThreadLibraryState();
        seconds_ = static_cast<double>(timer->elapsed()) / 1000.0;
    }));
    // finished is emitted on the worker thread; the queued connection runs workerEnded on the
    // page's thread.
    connect(worker_.get(), &QThread::finished, this, &ComparePage::workerEnded,
            Qt::QueuedConnection);
    state_ = State::Running;
    // Starting at 1 makes the status line name method 1 before the first progress call arrives.
    solvingCode_ = 1;
    CompareButton->setEnabled(false);
    CancelButton->setEnabled(true);
    Busy->show();
    // Shows the running status and clears nothing else; the table and chart keep the previous
    // comparison_ until the worker ends.
    retranslate();
    worker_->start();
}

// Only the flag is set; the buttons and state change when the worker finishes.
void ComparePage::cancelClick() {
    if (running()) cancel_ = true;
}

// Escape cancels only while running; otherwise the key goes on to QWidget.
void ComparePage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && running()) {
        cancelClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ComparePage::showProgress(int code) {
    // Drops queued progress calls that arrive after workerEnded has left the running state.
    if (!running()) return;
    solvingCode_ = code;
    retranslate();
}

void ComparePage::workerEnded() {
    // Returns when no worker is left. wait() makes sure the thread has fully stopped before reset
    // deletes it.
    if (!worker_) return;
    worker_->wait();
    worker_.reset();
    comparison_ = std::move(pending_);
    pending_.reset();
    // Cancelled only when a result exists and says so; a missing result counts as Done.
    state_ = comparison_ && comparison_->cancelled ? State::Cancelled : State::Done;
    CompareButton->setEnabled(true);
    CancelButton->setEnabled(false);
    Busy->hide();
    retranslate();
    // Emitted after the page shows the result.
    emit compareFinished();
}

void ComparePage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// Redraws the table and chart too, because their headers, cells and notes depend on the language.
void ComparePage::retranslate() {
    using texts::Tr;
    CompareButton->setText(Tr(texts::kCompareButton));
    CompareButton->setToolTip(Tr(texts::kCompareHint));
    CancelButton->setText(Tr(texts::kCancelSolve));
    CancelButton->setToolTip(Tr(texts::kCompareCancelHint));
    switch (state_) {
        case State::Idle:
            Progress->setText(Tr(texts::kCompareIdle));
            break;
        case State::Running:
            // A code that names no method shows the reference text instead.
            if (const ilp::MethodInfo* method = ilp::MethodByCode(solvingCode_))
                Progress->setText(
                    Tr(texts::kCompareRunning)
                        .arg(solvingCode_)
                        .arg(FromUtf8(std::string(ilp::MethodName(*method, CurrentLanguage())))));
            else
                Progress->setText(Tr(texts::kCompareReference));
            break;
        case State::Done:
            // The elapsed time is shown with two decimals, for example 1.5 s as 1.50.
            Progress->setText(Tr(texts::kCompareDone).arg(seconds_, 0, 'f', 2));
            break;
        case State::Cancelled:
            Progress->setText(Tr(texts::kCompareCancelled));
            break;
    }
    showTable();
    showChart();
}

// The headers are set even with no comparison, leaving an empty table. Otherwise there is one row
// per method plus a reference row unless cancelled; statuses and reasons stay parallel to rows,
// with an empty reason for the reference row.
void ComparePage::showTable() {
    using texts::Tr;
    const ilp::Language language = CurrentLanguage();
    std::vector<std::string> heads = ilp::CompareColumnHeads(language);
    Table->setColumnCount(static_cast<int>(heads.size()));
    QStringList labels;
    for (const std::string& head : heads) labels << FromUtf8(head);
    Table->setHorizontalHeaderLabels(labels);
    if (!comparison_) {
        Table->setRowCount(0);
        fitColumns();
        Notes->hide();
        return;
    }
    const ilp::Comparison& c = *comparison_;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> statuses;
    std::vector<std::string> reasons;
    for (const ilp::MethodComparison& e : c.methods) {
        rows.push_back(ilp::CompareCells(e, exact_, separator_, language));
        statuses.push_back(ilp::CompareStatusName(e));
        reasons.push_back(e.reason);
    }
    if (!c.cancelled) {
        rows.push_back(ilp::CompareReferenceCells(c, separator_, language));
        statuses.push_back(ilp::IndependentStatusName(c.independent.status));
        reasons.emplace_back();
    }
    Table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            auto* item = new QTableWidgetItem(FromUtf8(rows[r][k]));
            // Words to the left, numbers to the right, as the command line's table.
            item->setTextAlignment(k < 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
            // Every cell of a row carries the row's status under kStatusRole.
            item->setData(kStatusRole, FromUtf8(statuses[r]));
            // The reason appears as a tooltip only on column 1, and only when it is not empty.
            if (k == 1 && !reasons[r].empty()) item->setToolTip(FromUtf8(reasons[r]));
            Table->setItem(static_cast<int>(r), static_cast<int>(k), item);
        }
    }
    fitColumns();
    // Why a method did not run, in the window's words: marks are set on the input page.
    QStringList notes;
    for (const ilp::MethodComparison& e : c.methods) {
        // Methods that use value sets get the value-set wording; each note carries the method's
        // code.
        if (e.kind == ilp::CompareKind::NeedsMarks)
            notes << Tr(e.method->usesValueSets ? texts::kCompareNeedsValueSets
                                                : texts::kCompareNeedsMarks)
                         .arg(e.method->code);
        if (e.kind == ilp::CompareKind::NotApplicable)
            notes << Tr(texts::kCompareNotApplicable).arg(e.method->code).arg(FromUtf8(e.reason));
        // A method that solved another problem than GLPK's, in the command line's words.
        if (!e.integralSlackRows.empty())
            notes << FromUtf8(ilp::CompareIntegralSlackNote(e, language));
    }
    Notes->setText(notes.join(QLatin1Char('\n')));
    // The notes label is hidden when there is no note.
    Notes->setVisible(!notes.isEmpty());
}

void ComparePage::showChart() {
    using texts::Tr;
    // removeAxis does not delete the axis, so each one is deleted here before the chart is
    // rebuilt.
    QChart* chart = Chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(Tr(texts::kChartTitle));
    if (!comparison_) return;
    const ilp::Comparison& c = *comparison_;
    const ilp::Language language = CurrentLanguage();

    auto* cutAxis = new QValueAxis;
    cutAxis->setTitleText(Tr(texts::kChartCutAxis));
    cutAxis->setLabelFormat(QStringLiteral("%d"));
    auto* boundAxis = new QValueAxis;
    boundAxis->setTitleText(Tr(texts::kChartBoundAxis));
    chart->addAxis(cutAxis, Qt::AlignBottom);
    chart->addAxis(boundAxis, Qt::AlignLeft);

    // low and high start at the infinities so the first point taken sets both.
    double low = INFINITY, high = -INFINITY;
    // Starting at 1 keeps the cut axis at least 0..1 wide.
    int lastCut = 1;
    const auto take = [&](double x, double y, QLineSeries* series) {
        series->append(x, y);
        low = std::min(low, y);
        high = std::max(high, y);
    };
    for (const ilp::MethodComparison& e : c.methods) {
        // Only methods that ran and have a relaxation bound get a line: point 0 is that bound and
        // point k+1 the bound after cut k+1. Non-finite bounds are skipped, leaving a gap.
        if (e.kind != ilp::CompareKind::Ran || !e.relaxationBound) continue;
        auto* series = new QLineSeries;
        series->setName(QStringLiteral("%1 %2")
                            .arg(e.method->code)
                            .arg(FromUtf8(std::string(ilp::MethodName(*e.method, language)))));
        series->setObjectName(QStringLiteral("method%1").arg(e.method->code));
        series->setPointsVisible(true);
        take(0, *e.relaxationBound, series);
        for (std::size_t k = 0; k < e.bounds.size(); ++k)
            if (std::isfinite(e.bounds[k])) take(static_cast<double>(k + 1), e.bounds[k], series);
        lastCut = std::max(lastCut, static_cast<int>(e.bounds.size()));
        chart->addSeries(series);
        series->attachAxis(cutAxis);
        series->attachAxis(boundAxis);
    }
    const bool anyLine = !chart->series().isEmpty();
    // A flat dashed line at the reference objective, from cut 0 to lastCut, is drawn only beside
    // at least one method line, when not cancelled and the reference status is Optimal.
    if (anyLine && !c.cancelled && c.independent.status == ilp::IndependentStatus::Optimal) {
        auto* reference = new QLineSeries;
        reference->setName(Tr(texts::kChartReference));
        reference->setObjectName(QStringLiteral("reference"));
        QPen pen(Qt::darkGray);
        pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        reference->setPen(pen);
        take(0, c.independent.objective, reference);
        take(lastCut, c.independent.objective, reference);
        chart->addSeries(reference);
        reference->attachAxis(cutAxis);
        reference->attachAxis(boundAxis);
    }
    // With no line, the bound axis gets the range 0..1 instead of the infinities.
    if (!anyLine) {
        chart->setTitle(Tr(texts::kChartTitle) + QStringLiteral("<br>") + Tr(texts::kChartEmpty));
        low = 0;
        high = 1;
    }
    // Whole cut numbers on the axis, at most about ten of them.
    cutAxis->setRange(0, lastCut);
    cutAxis->setTickType(QValueAxis::TicksDynamic);
    cutAxis->setTickAnchor(0);
    // Example: lastCut 25 gives (25+9)/10=3, so ticks at 0, 3, 6 and so on; lastCut 5 gives an
    // interval of 1.
    cutAxis->setTickInterval(std::max(1, (lastCut + 9) / 10));
    // The margin is 5% of the spread, or 1 when all values are equal; values 10 to 30 give a range
    // of 9 to 31 before rounding.
    const double margin = high > low ? (high - low) * 0.05 : 1.0;
    boundAxis->setRange(low - margin, high + margin);
    boundAxis->applyNiceNumbers();  // round numbers at the ticks
}

}  // namespace ilp::ui

namespace ilp::ui {

// The columns as wide as their texts; when they do not all fit, a long method's name wraps, so
// that the numbers stay in sight at the window's first size. The table is as high as its rows.
void ComparePage::fitColumns() {
    // narrow is 22 widths of 'x'. Only column 0 is narrowed, and only when all columns together
    // are wider than the viewport and that column is wider than narrow; its text then wraps and
    // resizeRowsToContents makes the rows taller. The fixed height adds the header, both frames, a
    // scroll bar's height and every row.
    Table->resizeColumnsToContents();
    int total = 0;
    for (int k = 0; k < Table->columnCount(); ++k) total += Table->columnWidth(k);
    const int narrow = Table->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 22;
    if (total > Table->viewport()->width() && Table->columnWidth(0) > narrow)
        Table->setColumnWidth(0, narrow);
    Table->resizeRowsToContents();
    int height = Table->horizontalHeader()->sizeHint().height() + 2 * Table->frameWidth() +
                 Table->horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < Table->rowCount(); ++r) height += Table->rowHeight(r);
    Table->setFixedHeight(height);
}

// The viewport width changes with the page, so the columns are fitted again after each resize.
void ComparePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitColumns();
}

}  // namespace ilp::ui
