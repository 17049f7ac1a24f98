// The comparison of the methods as the rows of a table, in words of either language: the same
// cells for the command line's text and HTML tables and for the window's "Сравнение" tab.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "teach/compare.h"
#include "texts/language.h"

namespace ilp {

/// The headings of the table's columns: method, status, value, cuts, pivots, bits, time (ms).
std::vector<std::string> CompareColumnHeads(Language language);
/// The cells of a method's row; "—" where the method has nothing to show.
std::vector<std::string> CompareCells(const MethodComparison& entry, bool exact, char separator,
                                      Language language);
/// The cells of the reference's row (GLPK's branch and bound).
std::vector<std::string> CompareReferenceCells(const Comparison& comparison, char separator,
                                               Language language);
/// A sentence for each method that did not run — why it needs marks or value sets, or why it
/// does not apply — and for each that solved a stronger problem than the reference
/// (CompareIntegralSlackNote).
std::vector<std::string> CompareNotes(const Comparison& comparison, Language language);
/// The sentence for a method that demanded integral slacks of fractional rows
/// (MethodComparison::integralSlackRows): which, why, and the switch that mends it; empty when
/// it demanded none.
std::string CompareIntegralSlackNote(const MethodComparison& entry, Language language);

}  // namespace ilp
