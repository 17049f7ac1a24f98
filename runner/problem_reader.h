// Reading a problem from a file named on the command line or chosen in the window: the format by
// the name's extension — a formula (.txt, problem_file/formula.h), LP or MPS (formats/), this
// program's own .tsk otherwise.
#pragma once

#include <string>

#include "problem_file/problem_file.h"
#include "texts/language.h"

namespace ilp {

/// Reads `path` by its extension. A formula's faults come back located (ReadResult::located),
/// and in ReadResult::error as lines "PATH:LINE:COLUMN: message".
ReadResult ReadProblemByExtension(const std::string& path, const ReadOptions& options = {},
                                  Language language = Language::Russian);

}  // namespace ilp
