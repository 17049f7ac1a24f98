// A problem typed as a textbook writes it (a ".txt" file, later the window's formula field):
//
//   max 7x1 + 10x2          # or: min …, max z = …, z = 7x1 + 10x2 -> max
//   -x1 + 3x2 <= 6          # one row a line: <=, =<, ≤, >=, =>, ≥, =
//   7x1 + x2 <= 35
//   int x1, x2              # optional; also "x1, x2 integer", "x1, x2 целые"
//   x1, x2 >= 0             # optional; every variable is non-negative anyway
//
// The grammar, line by line (blanks anywhere between tokens; "#" or "//" starts a comment that
// runs to the end of the line; blank lines and a heading line "s.t.", "subject to", "при
// ограничениях" or "ограничения", with or without a colon, are skipped):
//
//   objective  = [label "="] direction [":"] [label "="] sum
//              | [label "="] sum ("->" | "→") direction
//   direction  = "max" | "min" | "maximize" | "minimize" | "maximise" | "minimise"  (any case)
//   row        = sum relation number | number relation sum
//   relation   = "<=" | "=<" | "≤" | "⩽" | ">=" | "=>" | "≥" | "⩾" | "=" | "=="
//   integers   = intword [":"] names | names ["-"] intword
//   intword    = "int" | "integer" | "integers" | "general" | "целые" | "целое" | "целочисленные"
//   signs      = names (">=" | "≥") "0"
//   names      = name {[","] name}
//   sum        = [sign] term {sign term}
//   sign       = "+" | "-" | "−" | "–" | "—"
//   term       = number [["*" | "·" | "⋅" | "×"] name] | name
//   number     = decimal ["/" decimal]          (a fraction, "2/9"; no mixed numbers)
//   decimal    = digits [("." | ",") digits] | ("." | ",") digits        (no exponents)
//   name       = letter {letter | digit | "_"}   (letters: Latin, Cyrillic, Greek, "_")
//
// Variables stand on one side of a row and a single number on the other: "x1 + 2 <= 5" and
// "x1 <= x2" are refused with what to do. "number relation sum" is the same row turned round
// ("6 >= x1 + x2" is "x1 + x2 <= 6"). A variable occurs at most once in a row or the objective.
// Names: when every name is "x" and an index from 1 (x1, x7; a Cyrillic "х" counts as x), xj is
// column j and n is the largest index; otherwise the names are the columns in the order they first
// occur, and StoredProblem::variableNames keeps them. At most 100 variables (or an index up to
// 100) and 100 rows. In an integers or signs line, "x" alone means every variable when no variable
// is called x.
//
// Integrality: with no integers line, or one that names every variable, all variables are
// integer and the method is Gomory's first algorithm (code 1); an integers line that names only
// some makes it the second (code 2). Either way the marks of the second algorithm (n + m) mark
// exactly the variables the problem declares integer and no slack: a slack's integrality follows
// from the method and the data, it is not the user's to ask for. The problem is the one typed:
// StoredProblem::scaleRows is set, so a method that demands integral slacks (Gomory's first and
// third algorithms, Dantzig's) solves it with its fractional rows multiplied into integers.
//
// Numbers keep their texts (with the point: "3,5" becomes "3.5", "-2/9" stays a fraction) for
// exact mode; their doubles are the nearest to the exact values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problem_file/problem_file.h"
#include "texts/language.h"

namespace ilp {

/// The most bytes of a formula (a file or the window's field): a 100 × 100 problem with numbers
/// of twenty digits takes some 300 KB.
inline constexpr std::size_t kMaxFormulaBytes = 1u << 20;
/// The most faults a formula lists; the rest are counted.
inline constexpr std::size_t kMaxFormulaFaults = 20;

/// What a formula gave: the problem when the text has no fault, otherwise its faults (at most
/// one a line, and those of the whole text: no objective, no row, too many variables, a declared
/// variable that occurs nowhere), in the order of their places: the first kMaxFormulaFaults, and
/// how many more there are.
struct FormulaResult {
    std::optional<StoredProblem> problem;
    std::vector<LocatedError> errors;
    std::size_t moreErrors = 0;
};

/// Reads a problem written as a formula. Time and memory grow linearly with the text; a text
/// longer than kMaxFormulaBytes is refused at once, and a line of more than 10,000 tokens is a
/// fault of its own.
FormulaResult ParseFormula(std::string_view text, Language language = Language::Russian);

/// The formula of `problem`, which ParseFormula reads back to the same rows, senses, objective,
/// direction and integrality: "max 7x1 + 10x2", a line a row ("-x1 + 3x2 <= 6"; a row of zeros
/// as "0x1 <= 6"), then "int x1, x2" for the variables integer (every one unless the method uses
/// marks; under marks, those marked — none marked cannot be said and reads back as all). The
/// user's names stand for x1..xn when every one is a name of the grammar, distinct, no keyword
/// and not itself of the form xj. A number is its text where that is one of the grammar's
/// ("2/9", "3.5"), else the shortest decimal without exponent that reads back to its double.
/// What a formula has no words for is left out: the method, slack marks, value sets.
std::string FormatFormula(const StoredProblem& problem);

/// Whether `path` names a formula file: its name ends in ".txt" (any case).
bool IsFormulaPath(const std::string& path);

/// Reads the formula file `path` (see ReadFileBytes for what can go wrong with the file itself;
/// a file of more than kMaxFormulaBytes is refused before it is read).
/// With faults in the text, ReadResult::located holds them and ReadResult::error holds them as
/// lines "PATH:LINE:COLUMN: message", one a fault.
ReadResult ReadFormulaFile(const std::string& path, Language language = Language::Russian);

/// The lines "PATH:LINE:COLUMN: message" of `errors`, each ended by a line break, then, with
/// `more` faults left out, a line "PATH: and K more".
std::string LocatedErrorLines(const std::string& path, const std::vector<LocatedError>& errors,
                              std::size_t more = 0, Language language = Language::Russian);

}  // namespace ilp
