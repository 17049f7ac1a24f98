// The problem file (.tsk): a small text file holding the method, the counts, the coefficients and,
// depending on the method, the integrality marks or the value-set text. A minimisation problem
// has one more line, "min", after all of that (a maximisation problem's file has none, and is
// byte for byte what it was before the direction was stored): readers that stop after the value
// sets never reach it. A problem with a row that is not a·x <= b has one more line after that,
// "senses" and one word per row, "<=", ">=" or "=" (e.g. "senses >= = <="); a file whose rows
// are all <= has none and is byte for byte what it was before senses were stored, and a reader
// that knows only "min" still reads the direction right. Numbers are written with the point,
// whatever the user's setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algorithm/problem.h"
#include "texts/language.h"

namespace ilp {

/// A problem as a file holds it.
struct StoredProblem {
    /// The method code, as the method table (algorithm/methods.h) gives it: 1..5 for the five
    /// methods in their list order. When writing, a code the table does not know (0, say) writes no
    /// method line (callers refuse that; see WriteProblemFile). When reading, whatever integer the
    /// file holds; a code the table does not know is left to the caller.
    std::int32_t methodCode = 1;
    std::int32_t n = 0;
    std::int32_t m = 0;
    std::vector<double> objective;                 ///< n numbers
    std::vector<std::vector<double>> constraints;  ///< m rows of n + 1 numbers, b first
    /// Reading: the tokens the numbers were read from, for their exact values (exact mode).
    std::vector<std::string> objectiveTexts;
    std::vector<std::vector<std::string>> constraintTexts;
    /// A method that uses marks (the second Gomory algorithm): n + m marks for x1..x(n+m)
    /// (true = integer). Empty otherwise.
    std::vector<bool> marks;
    /// Writing, a method that uses value sets (Dalton and Llewellyn's): the memo's text, its lines
    /// separated by CR LF (and ended by one only when the memo's text ends with one). Reading:
    /// when the block was read, its words each followed by CR LF, which is the memo's text after
    /// Open; writing that back gives an equivalent file.
    std::string valueSetText;
    /// Reading: the words of the value-set block, one memo line each. Present only when the block
    /// was read.
    std::optional<std::vector<std::string>> valueSetWords;
    /// The sense of each row; an empty list (or missing entries) means every row reads b >= a·x.
    /// Reading: filled (m entries) only when the file has a senses line.
    std::vector<RowSense> senses;
    /// The direction: a "min" line after the content minimises; a file without it maximises.
    bool minimise = false;
    /// Names of x1..xn and of the constraint rows as an LP or MPS file gave them (empty where a
    /// file gave none; .tsk files store no names).
    std::vector<std::string> variableNames;
    std::vector<std::string> rowNames;
    /// Reading: the file states only its variables' integrality (a formula, an LP or MPS file),
    /// so that fractional rows are multiplied into integers where a method would demand integral
    /// slacks (ProblemInput::scaleRows). A .tsk file never sets it and does not store it.
    bool scaleRows = false;
};

/// The problem input the window holds after opening `stored` (the value-set words one memo line
/// each, every line followed by CR LF; without words read, the value-set text as it is),
/// maximising unless `minimise`; the number texts, the senses and the variables' names come along.
ProblemInput ToProblemInput(const StoredProblem& stored, bool minimise);
/// ToProblemInput without copying the numbers: the objective, the rows and their texts are moved
/// out of `stored` (left empty there); its counts, marks, senses and names stay.
ProblemInput TakeProblemInput(StoredProblem& stored, bool minimise);

/// What went wrong with a file, with its place, for the user in the caller's language, e.g.
/// "Файл «a.tsk», строка 4: коэффициент целевой функции c2: «abc» не является числом."
/// (ParseProblemFile's messages begin "Строка 4: ..."; ReadProblemFile's name the file.)
struct ProblemFileError {
    std::string message;
};

/// One fault of a text with its place: the line and the column (in characters, not bytes), both
/// counted from 1, and what is wrong, in the caller's language.
struct LocatedError {
    int line = 0;
    int column = 0;
    std::string message;
};

struct ReadOptions {
    /// Whether the method currently chosen in the caller is Dalton and Llewellyn's (the one that
    /// uses value sets): decides whether the value-set block is read when the method table does
    /// not know the file's method code.
    bool callerMethodIsDaltonLlewellyn = false;
    /// Whether the caller takes rows with their senses (StoredProblem::senses). A caller that
    /// does not gets a problem with senses in the methods' form b >= a·x, as files were read
    /// before senses were kept: a >= row negated, an = row as itself and its negation (LP and
    /// MPS: the two rows together, as before; .tsk: the negation after all rows, its slack's mark
    /// copied from the row's).
    bool keepSenses = false;
};

/// Reads a whole file's bytes. On any fault returns the error and nothing else: no value that
/// was not read is ever handed on. Faults: the file cannot be read, or is not a regular file (a
/// pipe, a device or a socket is refused at once, never waited on); it ends (or meets byte 26)
/// before a value; a token is not wholly a number of its kind (integer for the code, the counts
/// and the marks; a real number with "." otherwise, or a fraction "2/9" of two such numbers, the
/// second without a sign and not zero, their exact quotient rounded once) or is out of range; a
/// count outside 1..100; a mark other than 0 or 1; a value-set word longer than 99 bytes; a
/// value-set block without its terminating word; a senses line with fewer words than rows or a word
/// other than <=, >=, =. A real number is out of range also when the window, which shows 15
/// significant digits, could not read its own text of it back: that is the magnitudes from
/// 1.7976931348623151e308 up (they show as 1.79769313486232E308, above the largest double). A
/// method code outside 1..5 is no fault: it is handed on as read. A UTF-8 byte-order mark at the
/// very start of the file is skipped.
struct ReadResult {
    ReadResult() = default;
    ReadResult(std::optional<StoredProblem> read, std::optional<ProblemFileError> fault,
               std::vector<LocatedError> faults = {})
        : problem(std::move(read)), error(std::move(fault)), located(std::move(faults)) {}

    std::optional<StoredProblem> problem;
    std::optional<ProblemFileError> error;
    /// A problem typed as a formula (problem_file/formula.h): every fault with its place, when
    /// the text was read and had faults (`error` then holds them too, one a line).
    std::vector<LocatedError> located;
};
ReadResult ParseProblemFile(std::string_view bytes, const ReadOptions& options = {},
                            Language language = Language::Russian);
ReadResult ReadProblemFile(const std::string& path, const ReadOptions& options = {},
                           Language language = Language::Russian);
/// Reads a problem in this program's format from an open descriptor — standard input, which may
/// be a pipe or a terminal — to its end, with the faults of ReadProblemFile except that any kind
/// of file is read; as much as a file may hold is read at most. The errors name it "стандартный
/// ввод". The descriptor stays open.
ReadResult ReadProblemStream(int fd, const ReadOptions& options = {},
                             Language language = Language::Russian);

/// The most bytes of a problem file (.tsk, LP, MPS) or of a problem on standard input. A 100 × 100
/// problem takes some 300 KB even with numbers of twenty digits; the bound keeps a reader's peak
/// memory within a few hundred megabytes.
inline constexpr std::size_t kMaxProblemFileBytes = 8u << 20;

/// The whole content of the regular file `path` (at most `limit` bytes, refused by its size before
/// it is read), or why it cannot be read, with the faults and words of ReadProblemFile ("Файл
/// «a.txt» не удаётся прочитать: …").
std::optional<ProblemFileError> ReadFileBytes(const std::string& path, std::string& bytes,
                                              Language language = Language::Russian,
                                              std::size_t limit = kMaxProblemFileBytes);

/// The exact bytes of the file for `problem` (CR LF line breaks, 6 significant digits). Missing
/// coefficients and marks are written as 0; a method code outside 1..5 writes no method line.
std::string FormatProblemFile(const StoredProblem& problem);

/// Writes the file atomically: a temporary file in the same folder (a short name of its own, so
/// any name the folder takes can be saved to), renamed over the target only when everything was
/// written and synced; on any failure the target is untouched and the temporary file removed.
/// A symbolic link is written through: the file at the end of its chain of links (at most 40) is
/// replaced, or created when the chain ends at a name that does not exist yet; the links stay.
/// The new file keeps the old one's permissions and, as far as the user saving may give them,
/// its owner and group. Refuses (writing nothing) a method code outside 1..5, counts outside
/// 1..100, a number that is not finite, and a value-set text that could not be read back (a word
/// longer than 99 bytes, byte 26); refuses to replace a folder, a pipe, a device or a read-only
/// file, and a loop of links. Returns an error or nothing; the error says that the old content is
/// unchanged only when there was a file.
std::optional<ProblemFileError> WriteProblemFile(const std::string& path,
                                                 const StoredProblem& problem,
                                                 Language language = Language::Russian);

/// The refusals of WriteProblemFile that concern the problem itself (method, counts, numbers,
/// value-set text), for writers of other formats.
std::optional<ProblemFileError> CheckProblemForSaving(const StoredProblem& problem,
                                                      Language language = Language::Russian);

/// Writes `content` to `path` the way WriteProblemFile writes a problem's bytes (atomically,
/// through links, keeping permissions, owner and group), for files of any format.
std::optional<ProblemFileError> WriteFileAtomically(const std::string& path,
                                                    const std::string& content,
                                                    Language language = Language::Russian);

/// For tests: the writers behave as on a disk with room for `bytes` more bytes (a write beyond
/// them fails with ENOSPC), until called again; nothing lifts the limit.
void SetWriteRoomForTesting(std::optional<std::size_t> bytes);

/// A system error (an errno value) in the words this program's file messages use, in
/// `language`; the system's own text only for errors that files hardly ever meet.
std::string SystemErrorText(int error, Language language = Language::Russian);

}  // namespace ilp
