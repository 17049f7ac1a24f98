// The input page read as a problem and written from one. It holds no widgets of its own: the main
// window builds the page and hands over its controls. A solve reads them into an
// ilp::SolveRequest, Open writes an ilp::StoredProblem into them and Save reads one back.
//
// The grids keep the texts of all cells up to 100 variables and 100 constraints whatever the
// current counts (StringGrid); the counts are the sizes the grids show, changed only through
// resize.
//
// The constraint grid reads as a textbook writes a row, a·x ≤ b: the coefficients of x1..x100 in
// columns 1..100 (those beyond the count hidden), then the row's sense ("≤", "≥" or "=") and b in
// two columns that stay shown after the last coefficient. Each column keeps its meaning at every
// count, so a cell's text stays in its place when the counts change.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "problem_file/problem_file.h"
#include "runner/solve_runner.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace ilp {
struct MethodInfo;
}

namespace ilp::ui {

class StringGrid;

class ProblemForm {
public:
    /// The controls of the input page the problem lives in.
    struct Controls {
        StringGrid* objective;      ///< CFun: x1..xn in row 0, the coefficients in row 1
        StringGrid* constraints;    ///< LFun: row r holds a_r1..a_rn, the sense and b of row r
        QLineEdit* variables;       ///< Var
        QLineEdit* limits;          ///< Lim
        QListWidget* marks;         ///< CheckVar: the integer marks of x1..x(n+m)
        QPushButton* direction;     ///< mmax: "max>" or "min>"
        QComboBox* method;          ///< Metod
        QPlainTextEdit* valueSets;  ///< DLVar
        QCheckBox* allIterations;   ///< CIter
        QCheckBox* exact;           ///< Exact
        QCheckBox* explain;         ///< CExplain
        /// The switch "scale fractional rows" (ilp::ProblemInput::scaleRows); none: off.
        QAction* scaleRows = nullptr;
    };

    static constexpr int kMaxCount = 100;  ///< the most variables or constraints
    /// The constraint grid's columns: x_j's coefficients in column j, then the sense, then b.
    static constexpr int kSenseColumn = kMaxCount + 1;
    static constexpr int kRightSideColumn = kMaxCount + 2;
    static constexpr int kConstraintColumns = kMaxCount + 3;  ///< the header column included

    /// A sense as its cell shows it: "≤", "≥" or "=".
    static QString senseText(ilp::RowSense sense);
    /// The sense a cell's text shows; any other text reads as ≤.
    static ilp::RowSense senseOf(const QString& text);
    /// Sets up the constraint grid's sense column: the choices and what keys pick them.
    static void setUpSenseColumn(StringGrid* constraints);

    explicit ProblemForm(const Controls& controls);

    /// The decimal separator of cell texts; the grids show it as well.
    void setDecimalSeparator(char separator);
    char decimalSeparator() const { return separator_; }

    /// The counts the grids are sized to.
    std::int32_t variables() const { return n_; }
    std::int32_t constraints() const { return m_; }
    /// Sizes the grids and the mark list to n variables and m constraints; a count equal to the
    /// current one or outside 1..100 is passed over. No cell text is erased, and the marks of the
    /// variables and slacks that stay are kept.
    void resize(std::int32_t n, std::int32_t m);
    /// Lists x1..x(n+m) for the marks, keeping the marks of the variables and slacks that stay;
    /// `oldN` is the count of variables the list was made for.
    void rebuildMarks(std::int32_t oldN);

    /// The counts and the integer marks of x1..x(n+m), as one state of the page.
    struct Sizes {
        std::int32_t n = 0;
        std::int32_t m = 0;
        QList<bool> marks;
        bool operator==(const Sizes&) const = default;
    };
    Sizes sizes() const;
    /// Shows `sizes`: the count fields, the grids and the marks.
    void setSizes(const Sizes& sizes);
    /// Shows the counts n and m in the count fields and sizes the grids to them (the marks of
    /// what stays are kept).
    void setCounts(std::int32_t n, std::int32_t m);
    /// Called after each resize that changed a count, with the sizes before it.
    void setResizeObserver(std::function<void(const Sizes& before)> observer) {
        resized_ = std::move(observer);
    }

    /// The cell filter of both grids: whether a text typed into a cell may stand.
    bool cellTextAllowed(const QString& text) const;
    /// Empties the coefficient cells up to the counts the count fields show, and sets those rows'
    /// senses back to ≤ (ilp::EConvertError for a count text that is not a number).
    void clearCells();

    /// A method's name in the method choice, in the window's language.
    static QString choiceName(const ilp::MethodInfo& method);
    /// The method the choice names, in either language; nullptr for any other text.
    const ilp::MethodInfo* chosenMethod() const;
    /// Whether the chosen method has the user list value sets (rather than mark variables).
    bool usesValueSets() const;
    /// Shows the marks or the value sets, as the chosen method wants.
    void methodChanged();
    /// Lists the methods' names in the current language, keeping the chosen method (a text that
    /// names no method stays as typed).
    void relistMethods();
    /// The method text the solver reads: a method's Russian name, or the text as typed.
    std::string_view solverMethodText();
    bool allIterations() const;

    /// The solve of what the page shows (ilp::EConvertError for a text that is not a number).
    ilp::SolveRequest request() const;
    /// Shows a problem read from a file; its counts are within 1..100. The integrality marks it
    /// holds are shown whatever its method (a formula or an LP file marks its integer variables
    /// for the methods that read marks), and the switch "scale fractional rows" follows it.
    void show(const ilp::StoredProblem& problem);
    /// The problem to save under `method`; the count fields show the saved counts again
    /// (ilp::EConvertError for a cell that is not a number).
    ilp::StoredProblem stored(const ilp::MethodInfo& method);

    /// Names of x1..xn from the LP or MPS file opened last (empty otherwise).
    const std::vector<std::string>& variableNames() const { return variableNames_; }
    /// The caption of x_j's column: "xj", or "xj (name)" while the names fit the count.
    QString columnTitle(std::int32_t j) const;

private:
    /// A cell's number: the empty text is 0, anything else goes through StrToFloat.
    double cellValue(const StringGrid* grid, int column, int row) const;
    void chooseQuietly(const ilp::MethodInfo& method);
    /// The names, when there is one for each of the n variables (else none).
    bool namesInUse() const;
    /// Writes the captions of x1..xn in both grids, each column wide enough for its caption.
    void titleColumns();

    Controls c_;
    char separator_ = '.';
    std::int32_t n_ = 2;
    std::int32_t m_ = 2;
    std::vector<std::string> variableNames_;
    std::function<void(const Sizes& before)> resized_;
    QString methodText_;
    std::string methodUtf8_;
};

}  // namespace ilp::ui
