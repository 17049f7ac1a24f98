// Reading the value-set text of Dalton and Llewellyn's method.
#pragma once

#include <string_view>

#include "algorithm/solver_state.h"

namespace ilp {

/// Fills `sets` (already sized n + m0, each set holding slot 0 = 1 and slot 1 = 0) from the
/// value-set text, e.g. "x1:1,2,3\r\nx2:0,4." Each variable's number and values are read the
/// way the C library's atol reads them, saturated to the 32-bit range. The first character is
/// taken for the x of the first variable. The scan ends at the first full stop at the head of a
/// variable or of a value, or at the end of the text. Numbers outside 1..n+m0 and values beyond
/// the 39 a set holds are ignored.
void ReadValueSets(std::vector<ValueSet>& sets, std::string_view text);
/// The same, into s.DLSets.
template <class T>
void ReadValueSets(BasicSolverState<T>& s, std::string_view text) {
    ReadValueSets(s.DLSets, text);
}

}  // namespace ilp
