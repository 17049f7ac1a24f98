// A problem sheet for a class and its answer key, as an HTML page or a LaTeX document (for
// pdflatex). Each problem is stated as a textbook writes it (the formula writer's lines, with
// x >= 0 and which variables are integer) and numbered, with room to work below it; the key
// gives each problem's optimum, x, the number of cuts and each cut in x1..xn, from an exact
// solve by the problem's own method.
#pragma once

#include <string>
#include <vector>

#include "algorithm/exact.h"
#include "algorithm/problem.h"
#include "problem_file/problem_file.h"
#include "texts/language.h"

namespace ilp {

/// A problem's answer for the key.
struct SheetAnswer {
    SolveStatus status = SolveStatus::NotRun;
    Rational optimum;
    std::vector<Rational> x;
    int cuts = 0;
    /// Each cut a·x <= b as b then a1..an.
    std::vector<std::vector<Rational>> cutRows;
    std::string error;  ///< why there is no answer, when the runner said so
};

/// Solves `problem` exactly by its own method (its direction, its marks or value sets).
SheetAnswer SolveForKey(const StoredProblem& problem, Language language = Language::Russian);

struct SheetRequest {
    std::vector<StoredProblem> problems;
    std::string title;  ///< empty: the catalogue's
    std::string date;   ///< empty: none
    Language language = Language::Russian;
    /// The key: each statement followed by its answer. Without it, room to work.
    bool key = false;
    /// The key's answers, one a problem (SolveForKey), when `key`.
    std::vector<SheetAnswer> answers;
};

std::string SheetHtml(const SheetRequest& request);
std::string SheetLatex(const SheetRequest& request);

/// A cut b >= a·x written "3x1 + 2/3x2 <= 14" (plain text; for HTML after escaping).
std::string CutText(const std::vector<Rational>& row);

}  // namespace ilp
