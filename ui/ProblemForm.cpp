#include "ui/ProblemForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

#include "algorithm/methods.h"
#include "texts/method_names.h"
#include "texts/number_text.h"
#include "ui/MainTexts.h"
#include "ui/StringGrid.h"
#include "ui/Translation.h"

namespace ilp::ui {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The method whose name is exactly `text`, in Russian or in English; nullptr for any other text.
const ilp::MethodInfo* MethodNamed(const QString& text) {
    const std::string name = Utf8(text);
    for (const ilp::MethodInfo& method : ilp::AllMethods())
        if (name == method.name || name == method.englishName) return &method;
    return nullptr;
}

/// The place of `method` in the method choice, which lists the table in its order.
int ChoiceIndex(const ilp::MethodInfo& method) {
    return static_cast<int>(&method - ilp::AllMethods().data());
}

/// The memo's lines as the solver wants them: each line followed by CR LF; an empty memo has no
/// lines, and a final line break does not start another line.
std::string MemoLinesCrLf(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (text.isEmpty()) return {};
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Utf8(text);
}

}  // namespace

ProblemForm::ProblemForm(const Controls& controls) : c_(controls) {}

// ---- senses --------------------------------------------------------------------------------

QString ProblemForm::senseText(ilp::RowSense sense) {
    switch (sense) {
        case ilp::RowSense::GreaterEqual:
            return QStringLiteral("≥");
        case ilp::RowSense::Equal:
            return QStringLiteral("=");
        case ilp::RowSense::LessEqual:
            break;
    }
    return QStringLiteral("≤");
}

ilp::RowSense ProblemForm::senseOf(const QString& text) {
    if (text == senseText(ilp::RowSense::GreaterEqual)) return ilp::RowSense::GreaterEqual;
    if (text == senseText(ilp::RowSense::Equal)) return ilp::RowSense::Equal;
    return ilp::RowSense::LessEqual;
}

void ProblemForm::setUpSenseColumn(StringGrid* constraints) {
    // The order a click or Space steps through; < and > type ≤ and ≥ on any keyboard.
    constraints->setChoiceColumn(kSenseColumn,
                                 {{senseText(ilp::RowSense::LessEqual), QStringLiteral("<≤")},
                                  {senseText(ilp::RowSense::GreaterEqual), QStringLiteral(">≥")},
                                  {senseText(ilp::RowSense::Equal), QStringLiteral("=")}});
    constraints->horizontalHeader()->resizeSection(kSenseColumn - 1, 30);
}

// ---- variable names ------------------------------------------------------------------------

bool ProblemForm::namesInUse() const {
    return static_cast<std::int32_t>(variableNames_.size()) == n_ &&
           std::any_of(variableNames_.begin(), variableNames_.end(),
                       [](const std::string& name) { return !name.empty(); });
}

QString ProblemForm::columnTitle(std::int32_t j) const {
    QString title = QStringLiteral("x%1").arg(j);
    if (namesInUse() && j >= 1 && j <= n_) {
        const QString name = FromUtf8(variableNames_[static_cast<std::size_t>(j - 1)]);
        if (!name.isEmpty() && name != title) title += QStringLiteral(" (%1)").arg(name);
    }
    return title;
}

void ProblemForm::titleColumns() {
    for (std::int32_t j = 1; j <= n_; ++j) {
        const QString title = columnTitle(j);
        for (StringGrid* grid : {c_.objective, c_.constraints}) {
            grid->setCell(j, 0, title);
            // A name widens its column to show the whole caption; xj alone keeps the usual width.
            QHeaderView* header = grid->horizontalHeader();
            const int wanted = std::max(header->defaultSectionSize(),
                                        header->fontMetrics().horizontalAdvance(title) + 12);
            if (header->sectionSize(j - 1) != wanted) header->resizeSection(j - 1, wanted);
        }
    }
}

QString ProblemForm::choiceName(const ilp::MethodInfo& method) {
    return QString::fromUtf8(ilp::MethodName(method, CurrentLanguage()));
}

void ProblemForm::setDecimalSeparator(char separator) {
    separator_ = separator;
    for (StringGrid* grid : {c_.objective, c_.constraints})
        grid->setDecimalSeparator(QLatin1Char(separator));
}

// ---- counts and cells ----------------------------------------------------------------------

void ProblemForm::resize(std::int32_t n, std::int32_t m) {
    const Sizes before = resized_ ? sizes() : Sizes{};
    if (n != n_ && n >= 1 && n <= kMaxCount) {
        const std::int32_t oldN = n_;
        n_ = n;
        c_.objective->setColCount(n + 1);
        c_.constraints->setColCount(n + 3);  // the sense and b after the coefficients
        titleColumns();
        rebuildMarks(oldN);
    }
    if (m != m_ && m >= 1 && m <= kMaxCount) {
        m_ = m;
        c_.constraints->setRowCnt(m + 1);
        for (std::int32_t r = 1; r <= m; ++r) c_.constraints->setCell(0, r, QString::number(r));
        rebuildMarks(n_);
    }
    if (resized_ && (before.n != n_ || before.m != m_)) resized_(before);
}

ProblemForm::Sizes ProblemForm::sizes() const {
    Sizes sizes{n_, m_, {}};
    for (int k = 0; k < c_.marks->count(); ++k)
        sizes.marks << (c_.marks->item(k)->checkState() == Qt::Checked);
    return sizes;
}

void ProblemForm::setCounts(std::int32_t n, std::int32_t m) {
    // The count fields' own handling sizes the grids as well; a count field not wired to it
    // still shows the count the grids have.
    if (c_.variables->text() != QString::number(n)) c_.variables->setText(QString::number(n));
    if (c_.limits->text() != QString::number(m)) c_.limits->setText(QString::number(m));
    resize(n, m);
}

void ProblemForm::setSizes(const Sizes& sizes) {
    setCounts(sizes.n, sizes.m);
    QListWidget* list = c_.marks;
    for (int k = 0; k < list->count() && k < sizes.marks.size(); ++k) {
        const Qt::CheckState state = sizes.marks[k] ? Qt::Checked : Qt::Unchecked;
        if (list->item(k)->checkState() != state) list->item(k)->setCheckState(state);
    }
}

void ProblemForm::rebuildMarks(std::int32_t oldN) {
    // The marks of the variables that are still there stay: x1..xn, then the slacks of the
    // constraints in order, which move with the count of variables.
    QListWidget* list = c_.marks;
    QList<bool> marks;
    for (int k = 0; k < list->count(); ++k) marks << (list->item(k)->checkState() == Qt::Checked);
    const auto marked = [&](std::int32_t variable, std::int32_t slack) {
        const qsizetype k = variable > 0 ? variable - 1 : qsizetype{oldN} + slack - 1;
        if (variable > oldN || k >= marks.size()) return false;
        return marks[k];
    };
    list->clear();
    for (std::int32_t i = 1; i <= n_ + m_; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("x%1").arg(i), list);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool mark = i <= n_ ? marked(i, 0) : marked(0, i - n_);
        item->setCheckState(mark ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(QSize(0, 13));
    }
}

bool ProblemForm::cellTextAllowed(const QString& text) const {
    // A number being typed: empty, a lone minus, or a text StrToFloat reads.
    if (text.isEmpty() || text == QLatin1String("-")) return true;
    const auto reads = [this](const QString& number) {
        try {
            (void)ilp::StrToFloat(Utf8(number), separator_);
            return true;
        } catch (const ilp::EConvertError&) {
            return false;
        }
    };
    if (reads(text)) return true;
    // A fraction on its way: a number and the bar, then nothing yet or the start of an unsigned
    // denominator, a zero one too ("2/0" on the way to "2/0,5"). Solving refuses it until done.
    const qsizetype bar = text.indexOf(QLatin1Char('/'));
    if (bar < 0 || text.indexOf(QLatin1Char('/'), bar + 1) >= 0 || !reads(text.left(bar)))
        return false;
    const QString denominator = text.mid(bar + 1).trimmed();
    if (denominator.isEmpty()) return true;
    if (denominator.startsWith(QLatin1Char('-')) || denominator.startsWith(QLatin1Char('+')))
        return false;
    return reads(denominator);
}

double ProblemForm::cellValue(const StringGrid* grid, int column, int row) const {
    const QString text = grid->cell(column, row);
    if (text.isEmpty()) return 0.0;
    return ilp::StrToFloat(Utf8(text), separator_);
}

void ProblemForm::clearCells() {
    StringGrid* objective = c_.objective;
    StringGrid* constraints = c_.constraints;
    // The bounds come from the count texts; cells beyond the largest grid do not exist.
    const std::int64_t n = ilp::StrToInt(Utf8(c_.variables->text()));
    for (std::int64_t j = 1; j <= std::min<std::int64_t>(n, objective->maxColumns() - 1); ++j)
        objective->setCell(static_cast<int>(j), 1, QString());
    const std::int64_t m = ilp::StrToInt(Utf8(c_.limits->text()));
    const std::int64_t lastColumn = std::min<std::int64_t>(n, kMaxCount);
    const std::int64_t lastRow = std::min<std::int64_t>(m + 1, constraints->maxRows() - 1);
    const QString lessEqual = senseText(ilp::RowSense::LessEqual);
    for (std::int64_t r = 1; r <= lastRow; ++r) {
        const int row = static_cast<int>(r);
        for (std::int64_t j = 1; j <= lastColumn; ++j)
            constraints->setCell(static_cast<int>(j), row, QString());
        // b goes with the coefficients; a count of 0 variables still empties it.
        if (n >= 0) constraints->setCell(kRightSideColumn, row, QString());
        constraints->setCell(kSenseColumn, row, lessEqual);
    }
}

// ---- the method ----------------------------------------------------------------------------

const ilp::MethodInfo* ProblemForm::chosenMethod() const {
    return MethodNamed(c_.method->currentText());
}

bool ProblemForm::usesValueSets() const {
    const ilp::MethodInfo* method = chosenMethod();
    return method != nullptr && method->usesValueSets;
}

void ProblemForm::methodChanged() {
    const ilp::MethodInfo* method = chosenMethod();
    c_.marks->setEnabled(method != nullptr && method->usesMarks);
    const bool valueSets = usesValueSets();
    c_.marks->setVisible(!valueSets);
    c_.valueSets->setVisible(valueSets);
}

void ProblemForm::chooseQuietly(const ilp::MethodInfo& method) {
    // Set without the method-change handling; the caller does its work.
    const QSignalBlocker quiet(c_.method);
    c_.method->setCurrentIndex(ChoiceIndex(method));
    c_.method->setEditText(choiceName(method));
}

void ProblemForm::relistMethods() {
    QComboBox* choice = c_.method;
    const QString typed = choice->currentText();
    const ilp::MethodInfo* chosen = MethodNamed(typed);
    {
        const QSignalBlocker quiet(choice);
        for (const ilp::MethodInfo& method : ilp::AllMethods())
            choice->setItemText(ChoiceIndex(method), choiceName(method));
    }
    if (chosen != nullptr) {
        chooseQuietly(*chosen);
    } else {
        const QSignalBlocker quiet(choice);
        choice->setEditText(typed);
    }
}

std::string_view ProblemForm::solverMethodText() {
    // A method's name in either language becomes its Russian name (the one the method table
    // knows); any other text goes as it is.
    const QString text = c_.method->currentText();
    if (text != methodText_ || methodUtf8_.empty()) {
        methodText_ = text;
        const ilp::MethodInfo* method = MethodNamed(text);
        methodUtf8_ = method != nullptr ? std::string(method->name) : Utf8(text);
    }
    return methodUtf8_;
}

bool ProblemForm::allIterations() const { return c_.allIterations->isChecked(); }

// ---- the problem as data -------------------------------------------------------------------

ilp::SolveRequest ProblemForm::request() const {
    const StringGrid* objective = c_.objective;
    const StringGrid* constraints = c_.constraints;
    ilp::ProblemInput input;
    input.n = ilp::StrToInt(Utf8(c_.variables->text()));
    input.m0 = ilp::StrToInt(Utf8(c_.limits->text()));
    // Cells beyond the largest grid read as empty, that is as 0: the lists stop there.
    const std::int64_t n = std::max<std::int32_t>(input.n, 0);
    const std::int64_t m0 = std::max<std::int32_t>(input.m0, 0);
    const std::int64_t objectiveCells = std::min<std::int64_t>(n, objective->maxColumns() - 1);
    input.objective.reserve(static_cast<std::size_t>(objectiveCells));
    for (std::int64_t j = 1; j <= objectiveCells; ++j) {
        input.objective.push_back(cellValue(objective, static_cast<int>(j), 1));
        input.objectiveTexts.push_back(Utf8(objective->cell(static_cast<int>(j), 1)));
    }
    const std::int64_t rows = std::min<std::int64_t>(m0, constraints->maxRows() - 1);
    const std::int64_t coefficients = std::min<std::int64_t>(n, kMaxCount);
    input.constraints.resize(static_cast<std::size_t>(rows));
    input.constraintTexts.resize(static_cast<std::size_t>(rows));
    std::vector<ilp::RowSense> senses;
    for (std::int64_t i = 1; i <= rows; ++i) {
        const int r = static_cast<int>(i);
        auto& row = input.constraints[static_cast<std::size_t>(i - 1)];
        auto& texts = input.constraintTexts[static_cast<std::size_t>(i - 1)];
        // b first, then a_i1..a_in, as the solver reads a row.
        row.reserve(static_cast<std::size_t>(coefficients + 1));
        row.push_back(cellValue(constraints, kRightSideColumn, r));
        texts.push_back(Utf8(constraints->cell(kRightSideColumn, r)));
        for (std::int64_t j = 1; j <= coefficients; ++j) {
            row.push_back(cellValue(constraints, static_cast<int>(j), r));
            texts.push_back(Utf8(constraints->cell(static_cast<int>(j), r)));
        }
        senses.push_back(senseOf(constraints->cell(kSenseColumn, r)));
    }
    // Rows that are all ≤ hand over no senses: the problem is the one it always was.
    if (std::any_of(senses.begin(), senses.end(),
                    [](ilp::RowSense sense) { return sense != ilp::RowSense::LessEqual; }))
        input.senses = std::move(senses);
    if (namesInUse() && input.n == n_) input.variableNames = variableNames_;
    input.textSeparator = separator_;
    input.maximise = c_.direction->text() == QLatin1String(texts::kMax);
    const std::int64_t marks =
        std::min<std::int64_t>(std::int64_t{input.n} + input.m0, c_.marks->count());
    for (std::int64_t k = 0; k < marks; ++k)
        input.intMarks.push_back(c_.marks->item(static_cast<int>(k))->checkState() == Qt::Checked);
    input.valueSets = MemoLinesCrLf(c_.valueSets);
    input.scaleRows = c_.scaleRows != nullptr && c_.scaleRows->isChecked();

    ilp::SolveRequest request;
    const ilp::MethodInfo* chosen = chosenMethod();
    request.method = chosen != nullptr ? chosen->method : ilp::Method::None;
    ilp::SolveOptions& options = request.options;
    options.method = request.method;
    options.decimalSeparator = separator_;
    options.exact = c_.exact->isChecked();
    options.explain = c_.explain->isChecked();
    options.language = CurrentLanguage();
    // Every solve that reaches a verdict or a limit is compared with the independent optimum.
    request.independent = true;
    request.problem = std::move(input);
    return request;
}

void ProblemForm::show(const ilp::StoredProblem& problem) {
    // A code the table does not know leaves the chosen method as it is.
    const ilp::MethodInfo* fileMethod = ilp::MethodByCode(problem.methodCode);
    if (fileMethod != nullptr) chooseQuietly(*fileMethod);  // the steps below do its work
    const char sep = separator_;
    for (std::int32_t j = 1; j <= problem.n; ++j) {
        const double value = j <= static_cast<std::int32_t>(problem.objective.size())
                                 ? problem.objective[static_cast<std::size_t>(j - 1)]
                                 : 0.0;
        c_.objective->setCell(j, 1, FromUtf8(ilp::FloatToStr(value, sep)));
    }
    for (std::int32_t r = 1; r <= problem.m; ++r) {
        const std::vector<double>* row = r <= static_cast<std::int32_t>(problem.constraints.size())
                                             ? &problem.constraints[static_cast<std::size_t>(r - 1)]
                                             : nullptr;
        // The row holds b, then a_r1..a_rn.
        const auto entry = [&](std::int32_t k) {
            const double value = row != nullptr && k < static_cast<std::int32_t>(row->size())
                                     ? (*row)[static_cast<std::size_t>(k)]
                                     : 0.0;
            return FromUtf8(ilp::FloatToStr(value, sep));
        };
        for (std::int32_t j = 1; j <= problem.n; ++j) c_.constraints->setCell(j, r, entry(j));
        c_.constraints->setCell(kRightSideColumn, r, entry(0));
        const ilp::RowSense sense = r <= static_cast<std::int32_t>(problem.senses.size())
                                        ? problem.senses[static_cast<std::size_t>(r - 1)]
                                        : ilp::RowSense::LessEqual;
        c_.constraints->setCell(kSenseColumn, r, senseText(sense));
    }
    // The count fields' own handling sizes the grids as well.
    c_.variables->setText(QString::number(problem.n));
    c_.limits->setText(QString::number(problem.m));
    resize(problem.n, problem.m);
    // The direction is the file's: an LP or MPS file states it, a .tsk file minimises with its
    // min line and maximises without one.
    c_.direction->setText(QString::fromLatin1(problem.minimise ? texts::kMin : texts::kMax));
    variableNames_ = problem.variableNames;
    titleColumns();

    QListWidget* list = c_.marks;
    // The marks a problem holds are its integer variables whatever its method: the list keeps
    // them (disabled under a method that reads none), so that the methods reading marks find them.
    const std::int64_t count = std::min<std::int64_t>(
        {std::int64_t{n_} + m_, list->count(), static_cast<std::int64_t>(problem.marks.size())});
    for (std::int64_t k = 0; k < count; ++k)
        list->item(static_cast<int>(k))
            ->setCheckState(problem.marks[static_cast<std::size_t>(k)] ? Qt::Checked
                                                                       : Qt::Unchecked);
    list->setEnabled(fileMethod != nullptr && fileMethod->usesMarks);
    if (c_.scaleRows != nullptr) c_.scaleRows->setChecked(problem.scaleRows);
    if (usesValueSets()) {
        QStringList lines;
        if (problem.valueSetWords)
            for (const std::string& word : *problem.valueSetWords) lines << FromUtf8(word);
        c_.valueSets->setPlainText(lines.join(QLatin1Char('\n')));
        list->hide();
        c_.valueSets->show();
    } else {
        list->show();
        c_.valueSets->hide();
    }
}

ilp::StoredProblem ProblemForm::stored(const ilp::MethodInfo& method) {
    ilp::StoredProblem problem;
    problem.methodCode = method.code;
    problem.n = n_;
    problem.m = m_;
    // The count fields show the saved counts again.
    c_.variables->setText(QString::number(n_));
    c_.limits->setText(QString::number(m_));
    for (std::int32_t j = 1; j <= n_; ++j)
        problem.objective.push_back(cellValue(c_.objective, j, 1));
    for (std::int32_t r = 1; r <= m_; ++r) {
        std::vector<double> row{cellValue(c_.constraints, kRightSideColumn, r)};
        for (std::int32_t j = 1; j <= n_; ++j) row.push_back(cellValue(c_.constraints, j, r));
        problem.constraints.push_back(std::move(row));
        problem.senses.push_back(senseOf(c_.constraints->cell(kSenseColumn, r)));
    }
    // A problem of ≤ rows only is stored without senses, as it always was.
    if (std::all_of(problem.senses.begin(), problem.senses.end(),
                    [](ilp::RowSense sense) { return sense == ilp::RowSense::LessEqual; }))
        problem.senses.clear();
    if (method.usesMarks) {
        for (std::int32_t k = 0; k < n_ + m_; ++k)
            problem.marks.push_back(k < c_.marks->count() &&
                                    c_.marks->item(k)->checkState() == Qt::Checked);
    }
    if (method.usesValueSets) {
        QString text = c_.valueSets->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        problem.valueSetText = Utf8(text);
    }
    problem.minimise = c_.direction->text() != QLatin1String(texts::kMax);
    if (static_cast<std::int32_t>(variableNames_.size()) == n_)
        problem.variableNames = variableNames_;
    problem.scaleRows = c_.scaleRows != nullptr && c_.scaleRows->isChecked();
    return problem;
}

}  // namespace ilp::ui
