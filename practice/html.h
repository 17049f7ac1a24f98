// The HTML page of a practice, finished or not: the problem, then each decision with the table it
// was about and what the learner did — every answer in order, the wrong ones marked with the
// session's explanation, the hints asked for, the answers shown and the own steps followed
// through — and the summary. One self-contained UTF-8 page (inline CSS, no scripts); every text
// is escaped.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "practice/history.h"

namespace ilp::practice {

/// The page of a practice's history, its texts in `language`.
std::string PracticeHtml(const History& history, Language language);

/// The page of a saved practice (Session::Save); empty, with `error` set, when `saved` is not one.
std::string PracticeHtml(const nlohmann::json& saved, Language language, std::string& error);

}  // namespace ilp::practice
