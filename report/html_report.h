// The report as one self-contained HTML page (inline CSS, no scripts, no outside resources,
// UTF-8): the same parts as the text report, each table an HTML table with its column and row
// labels, pivots and cuts as the tables' captions, and the explanations as paragraphs when they
// are on. Written to a stream as the steps arrive; nothing holds the page.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "report/document_backend.h"
#include "algorithm/steps.h"

namespace ilp {

/// `text` with &, <, > and " written as entities.
std::string HtmlEscape(std::string_view text);

class HtmlReport : public DocumentReport {
public:
    /// `allIterations` as "Выводить все итерации"; `explain` adds the explanations; every text
    /// comes in `language`.
    HtmlReport(std::ostream& out, char separator, bool allIterations, bool explain,
               Language language = Language::Russian);
};

}  // namespace ilp
