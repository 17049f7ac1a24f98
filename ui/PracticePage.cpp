/*
 * Runs an interactive practice of the solving method: the learner gives each decision (pivot row,
 * pivot column, the next table, generating row, cut, final value) and a practice::Session checks
 * it. The session's Next() decides what is asked. refresh() rebuilds every widget from the
 * session's state, and every answer handler calls a session Answer* method, passes its result to
 * showVerdict and then calls refresh. The page keeps session_ (empty until a restart or an open),
 * the verdict's HTML, the typed cut fields and the last folder used. Sessions can be saved as
 * JSON, reopened and exported as HTML. For two-variable problems the picture is rebuilt on each
 * refresh from the problem's rows and the cuts made so far.
 */
#include "ui/PracticePage.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "algorithm/methods.h"
#include "practice/history.h"
#include "practice/html.h"
#include "practice/steps.h"
#include "problem_file/problem_file.h"
#include "texts/exact_text.h"
#include "texts/json_input.h"
#include "texts/messages.h"
#include "ui/PlotPage.h"
#include "ui/PlotPicture.h"
#include "ui/PracticeTexts.h"
#include "ui/Translation.h"

namespace ilp::ui {

using practice::Decision;
using texts::Tr;

namespace {

// The explicit length means the text is taken byte for byte, not up to its first zero byte.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Number(const Rational& v) { return FromUtf8(practice::NumberText(v)); }

QString VariableTitle(std::int32_t v) { return FromUtf8(practice::VariableName(v)); }

// The fixed object name lets the button be found by name. With auto-default off, Qt never makes
// the button the default one that Enter presses when the page sits in a dialog.
QPushButton* Button(QWidget* page, const char* name) {
    auto* button = new QPushButton(page);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Word wrap keeps long verdicts and hints inside the page's width, and the interaction flag lets
// the learner select and copy the text.
QLabel* WrappedLabel(QWidget* page, const char* name) {
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A number typed by the learner: an integer, a fraction "-7/3", a decimal "2.5" / "2,5", "2.5e3".
std::optional<Rational> ReadTyped(const QString& text) {
    // Trimming first means surrounding spaces don't make a number unreadable. An empty optional
    // makes the callers show kPracticeNotNumber without asking the session.
    return ReadTypedNumber(text.trimmed().toStdString());
}

}  // namespace

// No session exists here; one is created only by restartClick, which calls source_ for the
// problem, or by openClick.
PracticePage::PracticePage(DialogSeam& dialogs, ProblemSource source, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), source_(std::move(source)) {
    setObjectName(QStringLiteral("PracticePage"));

    RestartButton = Button(this, "PracticeRestart");
    AskTables = new QCheckBox(this);
    AskTables->setObjectName(QStringLiteral("PracticeAskTables"));
    OpenButton = Button(this, "PracticeOpen");
    SaveButton = Button(this, "PracticeSave");
    ExportButton = Button(this, "PracticeExport");
    auto* top = new QHBoxLayout;
    top->addWidget(RestartButton);
    top->addWidget(AskTables);
    top->addStretch(1);
    // The files of a practice go under the picture: the top row stays short at the first size.
    auto* files = new QGridLayout;
    files->addWidget(OpenButton, 0, 0);
    files->addWidget(SaveButton, 0, 1);
    files->addWidget(ExportButton, 1, 0, 1, 2);

    Prompt = WrappedLabel(this, "PracticePrompt");
    QFont bold = Prompt->font();
    bold.setBold(true);
    Prompt->setFont(bold);

    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("PracticeTable"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows one line high, whatever the numbers (fractions made some rows taller).
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed height of one font line plus 4 pixels keeps every row the same height.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
    Table->horizontalHeader()->setSectionsClickable(true);
    Table->verticalHeader()->setSectionsClickable(true);
    connect(Table->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (!session_) return;
        // The cut row is below the table's rows: a click on it means the cut's variable.
        const practice::TableSnapshot t = session_->Table();
        // Example: with 3 table rows and a cut, section 3 is the cut row, so rowClicked receives
        // t.cutVariable rather than 3. Rows 0 to 2 are named after variables 0 to 2 (see refresh),
        // so a row index and its variable coincide.
        rowClicked(section < static_cast<int>(t.rows.size()) ? section : t.cutVariable);
    });
    connect(Table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { columnClicked(section); });
    // A cell click stands for its column or its row, depending on what the session is asking at
    // the moment. Under any other decision the click does nothing.
    connect(Table, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (!session_) return;
        const Decision d = session_->Next();
        if (d == Decision::PivotColumn)
            columnClicked(column);
        else if (d == Decision::PivotRow || d == Decision::GeneratingRow)
            rowClicked(row);
    });

    CutLabel = new QLabel(this);
    CutRow = new QWidget(this);
    CutRow->setObjectName(QStringLiteral("PracticeCutRow"));
    // The layout holds the cut's input fields, which refresh creates, one for each table column.
    cutLayout_ = new QHBoxLayout(CutRow);
    cutLayout_->setContentsMargins(0, 0, 0, 0);

    NextTableLabel = new QLabel(this);
    NextTable = new QTableWidget(this);
    NextTable->setObjectName(QStringLiteral("PracticeNextTable"));
    NextTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    ValueLabel = new QLabel(this);
    FinalValue = new QLineEdit(this);
    FinalValue->setObjectName(QStringLiteral("PracticeFinalValue"));
    FinalValue->setMaximumWidth(160);
    // Enter in the field checks the answer, as the Check button does.
    connect(FinalValue, &QLineEdit::returnPressed, this, &PracticePage::checkClick);
    CheckButton = Button(this, "PracticeCheck");
    UnsolvableButton = Button(this, "PracticeUnsolvable");
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(ValueLabel);
    answerRow->addWidget(FinalValue);
    answerRow->addWidget(CheckButton);
    answerRow->addWidget(UnsolvableButton);
    answerRow->addStretch(1);

    Verdict = WrappedLabel(this, "PracticeVerdict");
    // Rich text is needed because verdictHtml_ is coloured HTML built by showPlain.
    Verdict->setTextFormat(Qt::RichText);
    HintText = WrappedLabel(this, "PracticeHintText");
    HintText->setStyleSheet(QStringLiteral("color: #30507a;"));
    HintButton = Button(this, "PracticeHint");
    ShowAnswerButton = Button(this, "PracticeShowAnswer");
    CorrectedButton = Button(this, "PracticeCorrected");
    OwnButton = Button(this, "PracticeOwn");
    auto* helpRow = new QHBoxLayout;
    helpRow->addWidget(HintButton);
    helpRow->addWidget(ShowAnswerButton);
    helpRow->addStretch(1);
    // After a mistake: how to go on, on a row of its own so that the page stays narrow.
    auto* onRow = new QHBoxLayout;
    onRow->addWidget(CorrectedButton);
    onRow->addWidget(OwnButton);
    onRow->addStretch(1);
    Summary = WrappedLabel(this, "PracticeSummary");

    auto* left = new QVBoxLayout;
    left->addWidget(Prompt);
    left->addWidget(Table, 1);
    left->addWidget(CutLabel);
    left->addWidget(CutRow);
    left->addWidget(NextTableLabel);
    left->addWidget(NextTable, 2);
    left->addLayout(answerRow);
    left->addWidget(Verdict);
    left->addLayout(helpRow);
    left->addLayout(onRow);
    left->addWidget(HintText);
    left->addWidget(Summary);
    left->addStretch(0);

    // The canvas gets a scene or a message from refreshPicture, which refresh calls.
    Picture = new PlotCanvas(this);
    Picture->setObjectName(QStringLiteral("PracticePicture"));

    Picture->setMinimumSize(300, 240);
    auto* right = new QVBoxLayout;
    right->addWidget(Picture, 1);
    right->addLayout(files);
    auto* body = new QHBoxLayout;
    // Equal stretch factors split the width evenly between the exercise and the picture.
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(body, 1);

    connect(RestartButton, &QPushButton::clicked, this, &PracticePage::restartClick);
    // Without a session the box's state is only read when restartClick starts a new session. With
    // a session the option changes at once, and the page is redrawn so that the next decision can
    // change.
    connect(AskTables, &QCheckBox::toggled, this, [this](bool on) {
        if (!session_) return;
        session_->SetAskTables(on);
        refresh();
    });
    connect(OpenButton, &QPushButton::clicked, this, &PracticePage::openClick);
    connect(SaveButton, &QPushButton::clicked, this, &PracticePage::saveClick);
    connect(ExportButton, &QPushButton::clicked, this, &PracticePage::exportClick);
    connect(CheckButton, &QPushButton::clicked, this, &PracticePage::checkClick);
    connect(UnsolvableButton, &QPushButton::clicked, this, &PracticePage::unsolvableClick);
    connect(HintButton, &QPushButton::clicked, this, &PracticePage::hintClick);
    connect(ShowAnswerButton, &QPushButton::clicked, this, &PracticePage::showAnswerClick);
    connect(CorrectedButton, &QPushButton::clicked, this, &PracticePage::correctedClick);
    connect(OwnButton, &QPushButton::clicked, this, &PracticePage::ownClick);

    // retranslate sets the fixed captions and refresh the ones that depend on the state.
    // changeEvent runs both again after each language change.
    retranslate();
    refresh();
}

Language PracticePage::language() const { return CurrentLanguage(); }

QString PracticePage::verdictText() const {
    // Converting the stored HTML gives the verdict's words without markup or colour.
    return QTextDocumentFragment::fromHtml(verdictHtml_).toPlainText();
}

void PracticePage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refresh();
    }
    QWidget::changeEvent(event);
}

void PracticePage::retranslate() {
    // Pairing each button with its text lets one loop set every caption.
    const std::tuple<QPushButton*, const char*> buttons[] = {
        {RestartButton, texts::kPracticeRestart},
        {OpenButton, texts::kPracticeOpen},
        {SaveButton, texts::kPracticeSave},
        {ExportButton, texts::kPracticeExport},
        {CheckButton, texts::kPracticeCheck},
        {UnsolvableButton, texts::kPracticeUnsolvable},
        {HintButton, texts::kPracticeHint},
        {ShowAnswerButton, texts::kPracticeShowAnswer},
        {CorrectedButton, texts::kPracticeCorrected},
        {OwnButton, texts::kPracticeOwn}};
    for (const auto& [button, caption] : buttons) button->setText(Tr(caption));
    RestartButton->setToolTip(Tr(texts::kPracticeRestartHint));
    AskTables->setText(Tr(texts::kPracticeAskTables));
    AskTables->setToolTip(Tr(texts::kPracticeAskTablesHint));
    ValueLabel->setText(Tr(texts::kPracticeValueLabel));
    CutLabel->setText(Tr(texts::kPracticeCutLabel));
    NextTableLabel->setText(Tr(texts::kPracticeNextTableLabel));
}

// ---- the session's state on the page -------------------------------------------------------

void PracticePage::refresh() {
    // With no session the decision counts as Finished, so every question widget hides and the
    // prompt says the practice has not started.
    const bool on = session_.has_value();
    const Decision d = on ? session_->Next() : Decision::Finished;
    SaveButton->setEnabled(on);
    ExportButton->setEnabled(on);

    // The table, the pivot row or the generating row tinted, the cut row under it.
    Table->clear();
    if (on) {
        const practice::TableSnapshot t = session_->Table();
        // One extra row is added when the snapshot holds a cut, which is drawn below the table's
        // own rows.
        const int rows = static_cast<int>(t.rows.size()) + (t.cut ? 1 : 0);
        Table->setRowCount(rows);
        // Column 0 holds the constant terms, headed "1". Columns 1 to t.n are headed by the
        // variables in t.columns.
        Table->setColumnCount(t.n + 1);
        QStringList columns{QStringLiteral("1")};
        for (std::int32_t v : t.columns) columns << VariableTitle(v);
        Table->setHorizontalHeaderLabels(columns);
        QStringList names;
        for (int i = 0; i < static_cast<int>(t.rows.size()); ++i) names << VariableTitle(i);
        if (t.cut) names << VariableTitle(t.cutVariable);
        Table->setVerticalHeaderLabels(names);
        // The row to tint is the chosen pivot row while the pivot column is asked for, or the
        // generating row while the cut is asked for. -1 tints nothing.
        const std::int32_t marked = d == Decision::PivotColumn ? session_->PivotRowVariable()
                                    : d == Decision::Cut       ? session_->GeneratingRow()
                                                               : -1;
        for (int i = 0; i < rows; ++i) {
            const bool cutRow = i >= static_cast<int>(t.rows.size());
            const std::vector<Rational>& numbers =
                cutRow ? *t.cut : t.rows[static_cast<std::size_t>(i)];
            // While a cut row is shown and the pivot column is asked for, only the cut row can be
            // tinted. An ordinary row whose index equals the marked variable stays plain.
            const bool tint = cutRow ? marked == t.cutVariable
                                     : (marked == i && !(t.cut && d == Decision::PivotColumn));
            for (int j = 0; j <= t.n; ++j) {
                auto* item = new QTableWidgetItem(Number(numbers[static_cast<std::size_t>(j)]));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (tint) item->setBackground(QColor(255, 243, 196));
                Table->setItem(i, j, item);
            }
        }
    } else {
        Table->setRowCount(0);
        Table->setColumnCount(0);
    }

    // What is asked.
    QString prompt;
    switch (d) {
        case Decision::PivotRow:
            prompt = Tr(texts::kPracticeAskPivotRow);
            break;
        case Decision::PivotColumn:
            prompt =
                Tr(texts::kPracticeAskPivotColumn).arg(VariableTitle(session_->PivotRowVariable()));
            break;
        case Decision::NextTable:
            prompt = Tr(texts::kPracticeAskNextTable);
            break;
        case Decision::GeneratingRow:
            prompt = Tr(texts::kPracticeAskGeneratingRow);
            break;
        case Decision::Cut:
            prompt = Tr(texts::kPracticeAskCut).arg(VariableTitle(session_->GeneratingRow()));
            break;
        case Decision::FinalValue:
            prompt = Tr(texts::kPracticeAskFinal);
            break;
        case Decision::Finished:
            prompt = Tr(on ? texts::kPracticeFinished : texts::kPracticeNotStarted);
            break;
    }
    // Once the learner has left the method's path, every question carries the off-path note.
    if (on && session_->OffPath() && d != Decision::Finished)
        prompt += QLatin1Char('\n') + Tr(texts::kPracticeOffPathNote);
    Prompt->setText(prompt);

    // The cut's fields: one a column, kept while the same cut is asked for.
    const bool cut = d == Decision::Cut;
    CutLabel->setVisible(cut);
    CutRow->setVisible(cut);
    if (cut) {
        const practice::TableSnapshot t = session_->Table();
        // The fields are rebuilt only when their count differs from t.n + 1, so typed numbers
        // survive refreshes after hints and wrong answers. Example: t.n = 2 gives three fields,
        // the first for the constant term. restartClick and openClick delete them so that a new
        // session starts empty.
        if (cutFields_.size() != t.n + 1) {
            qDeleteAll(cutFields_);
            cutFields_.clear();
            for (int j = 0; j <= t.n; ++j) {
                auto* field = new QLineEdit(CutRow);
                field->setObjectName(QStringLiteral("PracticeCut%1").arg(j));
                field->setMaximumWidth(90);
                connect(field, &QLineEdit::returnPressed, this, &PracticePage::checkClick);
                cutLayout_->addWidget(field);
                field->show();
                cutFields_ << field;
            }
        }
        // The placeholders are set on every refresh, because the column variables change after
        // each pivot.
        for (int j = 0; j <= t.n; ++j)
            cutFields_[j]->setPlaceholderText(
                j == 0 ? QStringLiteral("1")
                       : VariableTitle(t.columns[static_cast<std::size_t>(j - 1)]));
    }

    // The table after the pivot, typed cell by cell.
    const bool next = d == Decision::NextTable;
    NextTableLabel->setVisible(next);
    NextTable->setVisible(next);
    // The table is set up only while it is empty, so cells the learner has typed survive refreshes
    // for as long as the next table is asked for. It is emptied again once another decision comes.
    if (next && NextTable->rowCount() == 0) {
        const practice::TableSnapshot t = session_->Table();
        NextTable->setRowCount(static_cast<int>(t.rows.size()));
        NextTable->setColumnCount(t.n + 1);
        // The columns after the pivot: the pivot column's variable and the row's trade places.
        QStringList columns{QStringLiteral("1")};
        for (std::int32_t v : session_->Columns()) columns << VariableTitle(v);
        NextTable->setHorizontalHeaderLabels(columns);
        QStringList names;
        for (int i = 0; i < static_cast<int>(t.rows.size()); ++i) names << VariableTitle(i);
        NextTable->setVerticalHeaderLabels(names);
    }
    if (!next) {
        NextTable->clear();
        NextTable->setRowCount(0);
    }

    const bool final = d == Decision::FinalValue;
    ValueLabel->setVisible(final);
    FinalValue->setVisible(final);
    UnsolvableButton->setVisible(final);
    // Check is shown for the three typed answers: the final value, the cut and the next table.
    CheckButton->setVisible(final || cut || next);

    const bool asking = on && d != Decision::Finished;
    HintButton->setEnabled(asking);
    ShowAnswerButton->setEnabled(asking);
    // The two ways on appear only while a wrong answer is pending. Going on with the learner's own
    // answer is enabled only when the session allows it.
    CorrectedButton->setVisible(on && session_->WrongPending());
    OwnButton->setVisible(on && session_->WrongPending());
    OwnButton->setEnabled(on && session_->CanContinueWithOwn());
    // Blocking signals keeps the toggled handler from calling SetAskTables and refresh again while
    // the box only mirrors the session.
    AskTables->blockSignals(true);
    AskTables->setChecked(on && session_->GetOptions().askTables);
    AskTables->blockSignals(false);

    Verdict->setText(verdictHtml_);
    Summary->setText(on && d == Decision::Finished ? FromUtf8(session_->SummaryText(language()))
                                                   : QString());
    Summary->setVisible(!Summary->text().isEmpty());
    // The picture is rebuilt on every refresh, so it always follows the cuts made so far.
    refreshPicture();
}

void PracticePage::showPlain(const QString& text, bool right) {
    verdictRight_ = right;
    const QString colour = right ? QStringLiteral("#1a7a1a") : QStringLiteral("#b01818");
    // Escaping keeps characters such as < and & in messages from being read as markup, and each
    // newline becomes a line break. Only the stored HTML changes; the caller's refresh shows it.
    verdictHtml_ =
        QStringLiteral("<span style=\"color:%1\">%2</span>")
            .arg(colour, text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

void PracticePage::showVerdict(const practice::Verdict& verdict) {
    const Language lang = language();
    if (!verdict.right && verdict.mistakes.empty()) return;  // not this decision's answer
    QString text = Tr(verdict.right ? texts::kPracticeRight : texts::kPracticeWrong);
    // The mistakes are listed first and the additional notes after them, each on its own line.
    for (const practice::Note& note : verdict.mistakes)
        text += QLatin1Char('\n') + FromUtf8(practice::Explain(note, lang));
    for (const practice::Note& note : verdict.notes)
        text += QLatin1Char('\n') + FromUtf8(practice::Explain(note, lang));
    showPlain(text, verdict.right);
    // A hint from before a right answer is cleared once that answer is accepted.
    if (verdict.right) HintText->clear();
}

// ---- the answers ---------------------------------------------------------------------------

void PracticePage::rowClicked(int row) {
    if (!session_) return;
    const Decision d = session_->Next();
    if (d == Decision::PivotRow)
        showVerdict(session_->AnswerPivotRow(row));
    else if (d == Decision::GeneratingRow)
        showVerdict(session_->AnswerGeneratingRow(row));
    else
        return;
    refresh();
}

void PracticePage::columnClicked(int column) {
    // Column 0 holds the constant terms and can't be a pivot column, so a click on it is ignored.
    if (!session_ || session_->Next() != Decision::PivotColumn || column < 1) return;
    showVerdict(session_->AnswerPivotColumn(column));
    refresh();
}

void PracticePage::checkClick() {
    if (!session_) return;
    const Decision d = session_->Next();
    if (d == Decision::Cut) {
        std::vector<Rational> numbers;
        for (QLineEdit* field : cutFields_) {
            const std::optional<Rational> v = ReadTyped(field->text());
            // One unreadable field stops the check before the session sees any number.
            if (!v) {
                showPlain(Tr(texts::kPracticeNotNumber).arg(field->text()), false);
                return refresh();
            }
            numbers.push_back(*v);
        }
        showVerdict(session_->AnswerCut(numbers));
        // After a wrong cut the session still asks for the cut, so the typed numbers stay for
        // correction. They are cleared only once the session has moved on.
        if (session_->Next() != Decision::Cut)
            for (QLineEdit* field : cutFields_) field->clear();
    } else if (d == Decision::NextTable) {
        std::vector<practice::Cell> cells;
        for (int i = 0; i < NextTable->rowCount(); ++i)
            for (int j = 0; j < NextTable->columnCount(); ++j) {
                QTableWidgetItem* item = NextTable->item(i, j);
                // Empty cells are skipped, so a partly filled table can be checked; only the typed
                // cells go to the session.
                if (item == nullptr || item->text().trimmed().isEmpty()) continue;
                const std::optional<Rational> v = ReadTyped(item->text());
                if (!v) {
                    showPlain(Tr(texts::kPracticeNotNumber).arg(item->text()), false);
                    return refresh();
                }
                cells.push_back({i, j, *v});
                // The marks from an earlier check are removed before the new verdict marks the
                // wrong cells again.
                item->setBackground(QBrush());
                item->setToolTip(QString());
            }
        if (cells.empty()) {
            showPlain(Tr(texts::kPracticeNothingEntered), false);
            return refresh();
        }
        const practice::Verdict v = session_->AnswerTable(cells);
        showVerdict(v);
        // Each wrong cell red, its formula with the numbers as its tip.
        for (const practice::Cell& c : v.wrongCells)
            if (QTableWidgetItem* item = NextTable->item(c.row, c.column)) {
                // This shade is the same as plot_colours::kRemoved.
                item->setBackground(QColor(250, 200, 190));
                item->setToolTip(FromUtf8(session_->CellFormula(c.row, c.column)));
            }
    } else if (d == Decision::FinalValue) {
        const std::optional<Rational> v = ReadTyped(FinalValue->text());
        if (!v) {
            showPlain(Tr(texts::kPracticeNotNumber).arg(FinalValue->text()), false);
            return refresh();
        }
        // A number goes to AnswerFinal here, while unsolvableClick passes an empty optional to
        // mean "no solution".
        showVerdict(session_->AnswerFinal(v));
    } else {
        return;
    }
    refresh();
}

void PracticePage::unsolvableClick() {
    if (!session_ || session_->Next() != Decision::FinalValue) return;
    showVerdict(session_->AnswerFinal(std::nullopt));
    refresh();
}

void PracticePage::hintClick() {
    if (!session_ || session_->Next() == Decision::Finished) return;
    // The hint's text is produced before HintLevel is read, so the label shows the level as the
    // session counts it after giving this hint.
    const std::string hint = session_->Hint(language());
    HintText->setText(QStringLiteral("%1 %2: %3")
                          .arg(Tr(texts::kPracticeHint))
                          .arg(session_->HintLevel())
                          .arg(FromUtf8(hint)));
    refresh();
}

void PracticePage::showAnswerClick() {
    if (!session_ || session_->Next() == Decision::Finished) return;
    // The text is read before ShowAnswer is called, so it answers the decision asked at the click.
    // It is shown in the "right" colour, but verdictRight_ is then set to false because the
    // learner did not find it.
    showPlain(FromUtf8(session_->AnswerText(language())), true);
    verdictRight_ = false;
    session_->ShowAnswer();
    HintText->clear();
    refresh();
}

void PracticePage::correctedClick() {
    if (!session_ || !session_->WrongPending()) return;
    // Going on with the corrected answer shows and applies the method's answer, as Show answer
    // does, but only while a wrong answer is pending.
    showAnswerClick();
}

void PracticePage::ownClick() {
    // When the session refuses to go on with the learner's answer, nothing on the page changes.
    if (!session_ || !session_->ContinueWithOwn()) return;
    // The prompt says from now on that the line has left the method's path.
    verdictHtml_.clear();
    verdictRight_ = false;
    HintText->clear();
    refresh();
}

void PracticePage::restartClick() {
    SolveRequest request;
    try {
        // Getting the problem may throw; the error's text then goes into the "cannot start"
        // message and the current session stays.
        request = source_();
    } catch (const std::exception& e) {
        dialogs_.message(this, MessageKind::Error, Tr(texts::kAppTitle),
                         Tr(texts::kPracticeCannotStart).arg(FromUtf8(e.what())));
        return;
    }
    practice::Options options;
    options.askTables = AskTables->isChecked();
    // The pass limit is copied only when it is positive; otherwise practice::Options keeps its own
    // default.
    if (request.options.maxPasses > 0) options.maxPasses = request.options.maxPasses;
    std::string error;
    std::optional<practice::Session> started =
        practice::Session::Start(request.problem, request.method, options, error, language());
    if (!started) {
        dialogs_.message(this, MessageKind::Error, Tr(texts::kAppTitle),
                         Tr(texts::kPracticeCannotStart).arg(FromUtf8(error)));
        return;
    }
    session_ = std::move(started);
    verdictHtml_.clear();
    HintText->clear();
    qDeleteAll(cutFields_);
    cutFields_.clear();
    refresh();
}

// ---- files ---------------------------------------------------------------------------------

QString PracticePage::startFolder() const { return folder_.isEmpty() ? QDir::homePath() : folder_; }

void PracticePage::saveClick() {
    if (!session_) return;
    QString type;
    QString name = dialogs_.getSaveFileName(this, Tr(texts::kPracticeSaveTitle), startFolder(),
                                            Tr(texts::kPracticeFileFilter), &type);
    if (name.isEmpty()) return;
    // When the dialog reports no chosen filter, the first entry of the filter list before ";;"
    // decides the default suffix.
    name = AddDefaultSuffix(
        name,
        type.isEmpty() ? Tr(texts::kPracticeFileFilter).section(QStringLiteral(";;"), 0, 0) : type);
    if (!MayReplace(dialogs_, this, Tr(texts::kPracticeSaveTitle), name)) return;
    // The folder is remembered before writing, so it is kept even when the write fails.
    folder_ = QFileInfo(name).absolutePath();
    const std::string bytes = session_->Save().dump(1) + "\n";
    // A result that converts to true is treated as a failed write and reported with the file's
    // name.
    if (ilp::WriteFileAtomically(QFile::encodeName(name).toStdString(), bytes, language()))
        dialogs_.message(this, MessageKind::Error, Tr(texts::kAppTitle),
                         Tr(texts::kPracticeWriteFailed).arg(name));
}

void PracticePage::openClick() {
    const QString name = dialogs_.getOpenFileName(this, Tr(texts::kPracticeOpenTitle),
                                                  startFolder(), Tr(texts::kPracticeFileFilter));
    if (name.isEmpty()) return;
    folder_ = QFileInfo(name).absolutePath();
    std::string error;
    std::optional<practice::Session> resumed;
    JsonFault fault;
    bool opened = true;
    std::istringstream none;
    const std::optional<nlohmann::json> saved =
        ReadJsonInput(QFile::encodeName(name).toStdString(), none, fault, opened, language());
    // When the file could not be opened, opening it again with QFile supplies the system's reason;
    // the reason stays empty if that second open succeeds.
    if (!opened) {
        QFile file(name);
        error = file.open(QIODevice::ReadOnly) ? std::string() : file.errorString().toStdString();
    } else if (!saved) {
        // A JSON fault with a known line is reported with its line and column; otherwise only its
        // description is shown.
        error =
            fault.line > 0
                ? Message(Msg::JsonFaultAt, language(),
                          {std::to_string(fault.line), std::to_string(fault.column), fault.what})
                : fault.what;
    } else {
        try {
            // Resume reports failure through an empty result and `error`, but it may also throw;
            // both cases end in the same message.
            resumed = practice::Session::Resume(*saved, error, language());
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!resumed) {
        dialogs_.message(this, MessageKind::Error, Tr(texts::kAppTitle),
                         Tr(texts::kPracticeReadFailed).arg(name, FromUtf8(error)));
        return;
    }
    session_ = std::move(resumed);
    verdictHtml_.clear();
    HintText->clear();
    qDeleteAll(cutFields_);
    cutFields_.clear();
    refresh();
}

void PracticePage::exportClick() {
    if (!session_) return;
    QString type;
    QString name = dialogs_.getSaveFileName(this, Tr(texts::kPracticeExportTitle), startFolder(),
                                            Tr(texts::kPracticeHtmlFilter), &type);
    if (name.isEmpty()) return;
    name = AddDefaultSuffix(
        name,
        type.isEmpty() ? Tr(texts::kPracticeHtmlFilter).section(QStringLiteral(";;"), 0, 0) : type);
    if (!MayReplace(dialogs_, this, Tr(texts::kPracticeExportTitle), name)) return;
    folder_ = QFileInfo(name).absolutePath();
    std::string error;
    const std::string page = practice::PracticeHtml(session_->Save(), language(), error);
    // An empty page, for which no HTML could be built, is reported in the same way as a failed
    // write.
    if (page.empty() ||
        ilp::WriteFileAtomically(QFile::encodeName(name).toStdString(), page, language()))
        dialogs_.message(this, MessageKind::Error, Tr(texts::kAppTitle),
                         Tr(texts::kPracticeWriteFailed).arg(name));
}

// ---- the picture ---------------------------------------------------------------------------

void PracticePage::refreshPicture() {
    // Resetting first means a stale scene is never shown for a session that has changed.
    scene_.reset();
    if (!session_ || session_->Problem().n != 2) {
        // The message differs between having no session at all and having a session whose problem
        // does not have exactly two variables.
        Picture->show(nullptr, QString(),
                      Tr(session_ ? texts::kPracticeNoPicture : texts::kPracticePictureLater));
        return;
    }
    // The problem's region from its rows as entered, and the cuts the practice made.
    const ProblemInput& problem = session_->Problem();
    const ExactEntries exact = ReadExactEntries(problem);
    plot::PlotData data;
    data.recorded = true;
    data.method = FindMethod(session_->GetMethod());
    data.maximise = problem.maximise;
    // A missing objective coefficient counts as 0. For a minimisation the direction is negated, so
    // `improving` always points where the objective gets better.
    const double c1 = exact.objective.size() > 0 ? exact.objective[0].get_d() : 0;
    const double c2 = exact.objective.size() > 1 ? exact.objective[1].get_d() : 0;
    data.improving = problem.maximise ? plot::Point{c1, c2} : plot::Point{-c1, -c2};
    for (std::size_t i = 0; i < exact.rows.size(); ++i) {
        const auto& row = exact.rows[i];
        const auto at = [&](std::size_t k) { return k < row.size() ? row[k].get_d() : 0.0; };
        // Each row stores its right-hand side at index 0 and its coefficients at 1 and 2. A
        // missing sense counts as ≤. A ≥ row is stored negated as a ≤ half-plane, and an equality
        // gives both: x1 + 2x2 = 4 yields {1, 2, 4} and {-1, -2, -4}.
        const RowSense sense = i < problem.senses.size() ? problem.senses[i] : RowSense::LessEqual;
        if (sense != RowSense::GreaterEqual) data.constraints.push_back({at(1), at(2), at(0)});
        if (sense != RowSense::LessEqual) data.constraints.push_back({-at(1), -at(2), -at(0)});
    }
    // The count includes the doubled equalities and is taken before any cut is appended.
    data.entered = static_cast<std::int32_t>(data.constraints.size());
    std::string error;
    const std::optional<practice::History> history =
        practice::ReadHistory(session_->Save(), error, language());
    // When the saved session's history can't be read, the picture shows the region without cuts
    // and the error is not shown.
    if (history)
        for (const practice::MadeCut& cut : history->cuts) {
            // A cut whose coefficients or point aren't exactly two numbers can't be drawn on the
            // plane and is skipped.
            if (cut.a.size() != 2 || cut.point.size() != 2) continue;
            data.cuts.push_back({cut.number,
                                 {cut.a[0].get_d(), cut.a[1].get_d(), cut.b.get_d()},
                                 {cut.point[0].get_d(), cut.point[1].get_d()}});
        }
    plotData_ = std::move(data);
    // The step passed is the number of cuts recorded, and the same separator, '.', is used for the
    // scene and for its caption.
    scene_ = plot::BuildScene(plotData_, static_cast<int>(plotData_.cuts.size()), '.');
    pictureCaption_ = StepCaption(plotData_, *scene_, '.');
    // scene_ is a member, so the pointer handed to the canvas stays valid until the next
    // refreshPicture resets it.
    Picture->show(&*scene_, pictureCaption_, QString());
}

}  // namespace ilp::ui
