// Explanations for learners ("Пояснения"): short sentences, in the solve's language, that say why the solve does
// what the report shows. An observer like the report writers: it turns the steps into sentences
// and hands each one to a sink as it is made. The report's composer (ReportComposer) owns them and
// hands the sentences to its backend: the text report writes lines starting with "» ", the HTML
// and LaTeX writers paragraphs. Their numbers are the table's: in exact mode fractions.
//
// What is explained: the problem as in a textbook and what must be integer (at the opening), the
// table's legend (after the first table), the bounding row, every pivot (only when every
// iteration is printed and the problem has at most kPivotLinesUpTo variables), every cut (its
// generating row and why, the fractional parts, the cut in the non-basic and in the original
// variables), and the end: the answer with its check, why a problem is unsolvable, or which
// limit ended the solve.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/messages.h"
#include "algorithm/steps.h"

namespace ilp {

/// "3x1 − x2 + 0.5x3" from coefficients of the variables `vars` (1-based numbers), each number
/// in its general form (a value within the methods' tolerance of an integer as that integer);
/// "0" when every coefficient is zero.
std::string LinearFormText(const std::vector<double>& coefficients,
                           const std::vector<std::int32_t>& vars, char separator);
/// The same in fractions: "(3/4)x4 − x5".
std::string LinearFormText(const std::vector<Rational>& coefficients,
                           const std::vector<std::int32_t>& vars);
/// A number of the explanations: the double in its general form (near-integers as integers).
std::string ShownNumberText(double value, char separator);

class Explanations : public SolveObserver {
public:
    /// Receives one sentence (or one line of a list) at a time, without a line break.
    using Sink = std::function<void(std::string_view)>;

    /// Pivots are explained only up to this many variables.
    static constexpr std::int32_t kPivotLinesUpTo = 10;

    /// `allIterations`: whether every pivot and cut is shown ("Выводить все итерации"); pivots
    /// are explained only then. The sentences come from the message catalogue in `language`.
    Explanations(Sink sink, char separator, bool allIterations,
                 Language language = Language::Russian)
        : sink_(std::move(sink)), separator_(separator), allIterations_(allIterations),
          language_(language) {}

    void OnOpening(const OpeningStep& step) override;
    void OnInitialTable(const TableView& table) override;
    void OnBoundingRow(const BoundingRowStep& step) override;
    void OnPivot(const PivotStep& step) override;
    void OnLNormalTable(const TableView& table) override;
    void OnCut(const CutStep& step) override;
    void OnUnsolvable(const UnsolvableStep& step) override;
    void OnClosing(const ClosingStep& step) override;
    bool WantsCutsInOriginalVariables() const override { return true; }

    /// "3x1 − x2 + 0.5x3" from coefficients of the variables `vars` (1-based numbers); "0" when
    /// every coefficient is zero.
    std::string LinearForm(const std::vector<double>& coefficients,
                           const std::vector<std::int32_t>& vars) const;

private:
    void ExplainConversion(const ProblemConversion& conversion);
    // Row `row` (1-based) of the methods' form as "a·x ≤ b".
    std::string MethodRowText(std::int32_t row) const;
    void Say(std::string_view text) { sink_(text); }
    void Say(Msg id, std::initializer_list<std::string_view> args = {}) {
        sink_(Message(id, language_, args));
    }
    // A number of the explanations: the double in its general form, or in exact mode (`exact`
    // not null) the fraction, as the table's cell shows it.
    std::string Num(double v, const Rational* exact = nullptr) const;
    template <class Number>
    std::string Form(const std::vector<Number>& coefficients, const std::vector<std::int32_t>& vars) const;

    Sink sink_;
    char separator_;
    bool allIterations_;
    Language language_;
    const MethodInfo* method_ = nullptr;
    bool maximise_ = true;
    const ProblemInput* problem_ = nullptr;
    std::vector<ValueSet> valueSets_;  // as the solve reads them, for Dalton and Llewellyn
    bool legendWritten_ = false;
    int cuts_ = 0;
    std::optional<UnsolvableStep> unsolvable_;
};

}  // namespace ilp
