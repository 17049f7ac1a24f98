/*
 * Picks a reader by path: formula files go to the formula reader, and every other path goes to the
 * general reader.
 */
#include "runner/problem_reader.h"

#include "formats/glpk_formats.h"
#include "problem_file/formula.h"

namespace ilp {

ReadResult ReadProblemByExtension(const std::string& path, const ReadOptions& options,
                                  Language language) {
    // The formula reader is not given `options`; they reach only the general reader.
    if (IsFormulaPath(path)) return ReadFormulaFile(path, language);
    return ReadAnyProblemFile(path, options, language);
}

}  // namespace ilp
