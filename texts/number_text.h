// Number texts: every conversion between numbers and the texts a user reads or types.
//
// The same rules serve the window's cells, the count fields and the solution report, so they
// live in the core and take the decimal separator as an argument. The separator of the user's
// regional setting is read once at start-up (DecimalSeparatorFromEnvironment) and passed down.
// None of these functions depends on the C library's locale.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ilp {

/// A text that does not convert. The message is the one the user sees in the error box, e.g.
/// "'abc' is not a valid floating point value".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Converts a cell text to a number.
///
/// Grammar: blanks; an optional "+" or "-"; digits; optionally `decimalSeparator` and digits (at
/// least one digit or the separator after the sign); optionally "E"/"e", an optional sign and
/// digits (which may be missing: "1e" is 1; exponent digits are taken while their value is below
/// 500, a further digit makes the text invalid); blanks; the end. Only the blank character counts
/// as a blank. A value that does not fit a finite double is refused as well (an infinite
/// coefficient would spoil a solve); one too small for a double gives a subnormal or a zero of its
/// sign. The result is correctly rounded, however many digits the text has.
/// A fraction is such a text, "/" and another such text without a sign ("2/9", "-1,5/4",
/// "1 / 3"): the two exact decimals divided and rounded once to the nearest double; a zero
/// denominator, or a quotient beyond the largest double, is refused. No mixed numbers.
/// Throws EConvertError("'<text>' is not a valid floating point value").
double StrToFloat(std::string_view text, char decimalSeparator);

/// Whether `text` is a whole number and nothing else: an optional sign and 1 to 15 decimal digits
/// (nearly every entry of a problem). Its magnitude is below 2^53, a double exactly, and StrToFloat
/// takes the text; `negative` tells the sign (so that "-0" stays a zero of its sign).
bool ShortWholeNumber(std::string_view text, bool& negative, std::int64_t& magnitude);

/// Converts a count text to a 32-bit signed integer: optional blanks and sign, decimal digits
/// (leading zeros allowed). Throws EConvertError("'<text>' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);

/// The general number: up to 15 significant digits, plain or scientific notation ("12", "2.5",
/// "0.333333333333333", "1E15", "1.5E-5"), "0" for both zeros. The digits are the magnitude to 18
/// significant digits, then cut to 15 adding one when the 16th is 5 or more. Writing the value as
/// 0.d1d2…dk × 10^E, scientific notation is used when E > 15 or E < -3. A value that is not a number
/// or infinite (never met in a sound solve) gives "NAN", "INF" or "-INF".
std::string FloatToStr(double value, char decimalSeparator);

/// The report's cell number: "d.ddddE+xxx" (five significant digits, rounded half up on the
/// sixth after an 18-digit step, exponent sign always, at least three exponent digits), with a
/// leading "-" for negative values; no sign for either zero. Appends to `out`, allocating nothing
/// once `out` has room. A value that is not a number or infinite gives "NAN", "INF" or "-INF"
/// padded with blanks to the width of a number whose table fragment it takes (12 characters for
/// NaN and -INF, which fail the test "≥ 0", 11 for INF), so the columns of a table stay aligned.
void AppendCellNumber(std::string& out, double value, char decimalSeparator);
/// The longest cell number: "-d.ddddE-xxx", and NaN and -INF padded to it.
inline constexpr std::size_t kCellNumberMaxLength = 12;
/// AppendCellNumber into `out`, which has room for kCellNumberMaxLength characters; returns the
/// end of what was written.
char* WriteCellNumber(char* out, double value, char decimalSeparator);
std::string CellNumber(double value, char decimalSeparator);

/// The label number "%-3d": the integer left-justified and padded with blanks to 3 characters.
void AppendLabelNumber(std::string& out, std::int32_t value);
std::string LabelNumber(std::int32_t value);

/// A number of the HTML and LaTeX reports' tables: six significant digits in the shortest
/// form, the decimal separator `decimalSeparator`, "0" for both zeros. `mantissa` receives the
/// digits (with a "-" for negative values) and `exponent` the power of ten when the number is
/// written in scientific notation (below 1e-4 or from 1e6 on); returns whether it is.
/// Not a number and infinities give "NAN", "INF" and "-INF" without an exponent.
bool ShortNumber(double value, char decimalSeparator, std::string& mantissa, int& exponent);
/// ShortNumber written in place: the mantissa at `out` (at most kShortNumberMaxLength
/// characters; `out` has room for that many, which may all be written over), returning its end; `scientific` and `exponent` as ShortNumber's result and
/// exponent.
inline constexpr std::size_t kShortNumberMaxLength = 24;
char* WriteShortNumber(char* out, double value, char decimalSeparator, bool& scientific, int& exponent);
/// The same, `separatorAt` set to the separator's place in the mantissa, or to null when it has none.
char* WriteShortNumber(char* out, double value, char decimalSeparator, bool& scientific, int& exponent,
                       char*& separatorAt);

/// The room of WriteFixedShortMagnitude's separator text, and of what it writes: it moves pieces
/// of a fixed length, which may reach that far beyond the number's end.
inline constexpr std::size_t kSeparatorTextRoom = 32;
inline constexpr std::size_t kFixedShortRoom = 64;
/// ShortNumber's mantissa of a magnitude it writes without an exponent (its six digits lie from
/// 1e-4 to below 1e6), the decimal separator as `separatorText` (kSeparatorTextRoom bytes, of
/// which the first `separatorLength`, at most kSeparatorTextRoom, are the text), at `out` (room
/// for kFixedShortRoom bytes, which may all be written over); returns its end. Made without a
/// branch on the digits, as a document's table cell needs it most. Returns null for any other
/// value (a zero, a negative value, one written with an exponent, no number or infinite) and for
/// the rare ones whose sixth digit only printf's own digits decide: WriteShortNumber writes them.
char* WriteFixedShortMagnitude(char* out, double magnitude, const char* separatorText,
                               std::size_t separatorLength);

/// The decimal separator of the user's regional setting, from the standard locale environment
/// (LC_ALL, then LC_NUMERIC, then LANG; the first one set and not empty). "C", "POSIX" and an
/// unset environment give '.'.
char DecimalSeparatorFromEnvironment();

}  // namespace ilp
