// The report as a standalone LaTeX document for pdflatex (T2A fonts, UTF-8 input, Russian
// babel, from Debian's TeX Live): the same parts as the text report, each table a longtable
// (split across pages), numbers in math mode, the explanations as text when they are on. A table
// wider than kColumnsPerPart number columns is set as several parts of that many columns, each
// with the row labels, so that no table runs off the page. Written to a stream as the steps
// arrive; nothing holds the document.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "algorithm/steps.h"
#include "report/document_backend.h"

namespace ilp {

/// Text for LaTeX: its special characters escaped, the mathematical signs of the explanations
/// (≤ ≥ − · ∈ Σ λ) in math mode, variable names such as x12 as $x_{12}$ and indexed letters such
/// as a_j or x_0 as $a_{j}$.
std::string LatexText(std::string_view text);

/// The font, input and language packages of a document in `language` whose texts include
/// `text`: English text with Cyrillic letters is set in T2A fonts.
std::string_view LatexPackages(Language language, std::string_view text);

class LatexReport : public DocumentReport {
public:
    /// Number columns (the column "1" included) of one part of a table.
    static constexpr std::int32_t kColumnsPerPart = 7;

    /// `allIterations` as "Выводить все итерации"; `explain` adds the explanations; every text
    /// comes in `language`.
    LatexReport(std::ostream& out, char separator, bool allIterations, bool explain,
                Language language = Language::Russian);
};

}  // namespace ilp
