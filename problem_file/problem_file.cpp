// Reading and writing .tsk problem files.
//
// The reader takes the file apart into white-space separated tokens and reads them in field order,
// checking every one: a problem is handed on only when the whole file has been read and every
// value is of its kind. The writer builds the complete content in memory and replaces the target
// only after all of it has reached the disk.
#include "problem_file/problem_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <tuple>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "algorithm/methods.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

constexpr std::int32_t kMinCount = 1;
constexpr std::int32_t kMaxCount = 100;
// Longest word of the value-set block; longer words are refused on reading and on writing.
constexpr std::size_t kMaxWordLength = 99;
// Far more than the largest valid file (100 x 101 numbers and a value-set text); guards against
// being pointed at something that is not a problem file at all.
constexpr char kCtrlZ = 26;

bool IsWhiteSpace(char c) {
    // ' ', and '\t', '\n', '\v', '\f', '\r' (9 to 13).
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A token as a message shows it (between the language's quotes): at most a few dozen characters,
// nothing that could garble the message (control bytes, broken UTF-8 sequences) left in it.
std::string Quote(std::string_view token) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    std::size_t i = 0;
    std::size_t characters = 0;
    while (i < token.size() && characters < kShown) {
        const auto lead = static_cast<unsigned char>(token[i]);
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        bool valid = lead >= 0x20 && lead != 0x7F && (lead < 0x80 || length > 1);
        if (valid && length > 1) {
            if (i + length > token.size()) valid = false;
            for (std::size_t k = 1; valid && k < length; ++k)
                valid = (static_cast<unsigned char>(token[i + k]) & 0xC0) == 0x80;
        }
        if (valid) {
            shown.append(token.substr(i, length));
            i += length;
        } else {
            shown.push_back('?');
            i += 1;
        }
        ++characters;
    }
    if (i < token.size()) shown += "…";
    return shown;
}

// One error, tied to a line of the file (line 0: the file as a whole).
struct Failure {
    int line = 0;
    std::string text;
};

// Reads a file's readable content token by token, keeping the line number of each token.
class TokenReader {
public:
    explicit TokenReader(std::string_view bytes) {
        const std::size_t end = bytes.find(kCtrlZ);
        endedByCtrlZ_ = end != std::string_view::npos;
        text_ = endedByCtrlZ_ ? bytes.substr(0, end) : bytes;
    }

    /// The next token, or nothing at the end of the readable content.
    std::optional<std::string_view> Next() {
        while (pos_ < text_.size() && IsWhiteSpace(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ == text_.size()) return std::nullopt;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsWhiteSpace(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    /// The line of the last token read, or of the end when nothing was left.
    int Line() const { return line_; }
    bool EndedByCtrlZ() const { return endedByCtrlZ_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool endedByCtrlZ_ = false;
};

enum class NumberKind { Integer, Real };

// Checks the form the standard stream input takes for a double: an optional sign, digits with at
// most one point (at least one digit in all), an optional exponent of e or E, an optional sign
// and at least one digit. The whole token must have this form.
bool HasRealForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

// Whether a number of real form whose conversion is out of range lies below the smallest
// double (then it reads as zero) rather than above the largest.
bool IsUnderflow(std::string_view t) {
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    // Decimal position of the first non-zero digit, relative to the units digit.
    long long position = 0;
    bool found = false;
    long long integerDigits = 0;
    std::size_t k = i;
    while (k < t.size() && IsDigit(t[k])) ++k, ++integerDigits;
    long long index = 0;
    for (std::size_t j = i; j < t.size() && t[j] != 'e' && t[j] != 'E'; ++j) {
        if (t[j] == '.') continue;
        if (t[j] != '0') {
            position = integerDigits - 1 - index;
            found = true;
            break;
        }
        ++index;
    }
    if (!found) return true;  // all digits zero: the value is zero
    const std::size_t e = t.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t j = e + 1;
        bool negative = false;
        if (t[j] == '+' || t[j] == '-') negative = t[j++] == '-';
        for (; j < t.size(); ++j) {
            exponent = exponent * 10 + (t[j] - '0');
            if (exponent > 1'000'000'000LL) break;  // far beyond either limit
        }
        if (negative) exponent = -exponent;
    }
    return position + exponent < 0;
}

enum class Conversion { Ok, NotNumber, TooLarge };

// Whether the window can take the value back from its cell: the cell shows 15 significant digits,
// and near the largest double these round above it (1.7976931348623157e308 shows as
// "1.79769313486232E308"), a text the number reader refuses. Such a value would make a problem
// that can be neither solved nor saved, so the file's reader refuses it as too large.
bool ReadsBackFromTheCell(double value) {
    // Far from both ends of the range the 15 digits always read back (the common case: the
    // round trip below costs more than the rest of reading the number).
    const double magnitude = std::fabs(value);
    if (magnitude == 0 || (magnitude >= 1e-300 && magnitude <= 1e300)) return true;
    try {
        return std::isfinite(StrToFloat(FloatToStr(value, '.'), '.'));
    } catch (const EConvertError&) {
        return false;
    }
}

// A fraction token "p/q": p of the real form, q of it without a sign, both read as a cell reads
// them (with the point) and divided exactly, then rounded once.
Conversion FractionToReal(std::string_view t, std::size_t bar, double& value) {
    const std::string_view top = t.substr(0, bar), bottom = t.substr(bar + 1);
    if (!HasRealForm(top) || !HasRealForm(bottom) || bottom[0] == '+' || bottom[0] == '-')
        return Conversion::NotNumber;
    double quotient = 0;
    try {
        quotient = StrToFloat(t, '.');
    } catch (const EConvertError&) {
        // A zero denominator is no number; otherwise a part or the quotient is out of range.
        const std::string_view digits = bottom.substr(0, bottom.find_first_of("eE"));
        const bool zero = digits.find_first_of("123456789") == std::string_view::npos;
        return zero ? Conversion::NotNumber : Conversion::TooLarge;
    }
    if (!ReadsBackFromTheCell(quotient)) return Conversion::TooLarge;
    value = quotient;
    return Conversion::Ok;
}

Conversion ToReal(std::string_view t, double& value) {
    // A whole number (a fraction's bar is no digit, so fractions go on to their own reading):
    // its double is the integer, the value the general reading below gives.
    bool negative = false;
    if (std::int64_t whole = 0; ShortWholeNumber(t, negative, whole)) {
        const auto magnitude = static_cast<double>(whole);
        value = negative ? -magnitude : magnitude;
        return Conversion::Ok;
    }
    if (const std::size_t bar = t.find('/'); bar != std::string_view::npos)
        return FractionToReal(t, bar, value);
    if (!HasRealForm(t)) return Conversion::NotNumber;
    negative = t[0] == '-';
    const std::size_t start = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    double magnitude = 0;
    const auto result = std::from_chars(t.data() + start, t.data() + t.size(), magnitude,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (!IsUnderflow(t)) return Conversion::TooLarge;
        magnitude = 0;
    } else if (result.ec != std::errc() || result.ptr != t.data() + t.size()) {
        return Conversion::NotNumber;
    }
    if (!ReadsBackFromTheCell(magnitude)) return Conversion::TooLarge;
    value = negative ? -magnitude : magnitude;
    return Conversion::Ok;
}

// The standard stream input for an int: an optional sign and decimal digits; a value beyond the
// 32-bit range does not read.
Conversion ToInteger(std::string_view t, std::int32_t& value) {
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i == t.size()) return Conversion::NotNumber;
    long long v = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (!IsDigit(t[k])) return Conversion::NotNumber;
        if (v <= INT32_MAX) v = v * 10 + (t[k] - '0');
    }
    if (t[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return Conversion::TooLarge;
    value = static_cast<std::int32_t>(v);
    return Conversion::Ok;
}

// The name of a field for messages: a catalogue text and up to two numbers (the row, the
// column), put together only when a message needs it, not for every field read.
struct FieldName {
    explicit FieldName(Msg id) : id(id) {}
    FieldName(Msg id, std::int32_t first) : id(id), first(first), numbers(1) {}
    FieldName(Msg id, std::int32_t first, std::int32_t second)
        : id(id), first(first), second(second), numbers(2) {}

    std::string Text(Language language) const {
        if (numbers == 0) return ilp::Text(id, language);
        const std::string a = std::to_string(first);
        if (numbers == 1) return Message(id, language, {a});
        return Message(id, language, {a, std::to_string(second)});
    }

    Msg id;
    std::int32_t first = 0, second = 0;
    int numbers = 0;
};

// Reads the fields in file order; the first fault ends the reading.
class FieldReader {
public:
    FieldReader(std::string_view bytes, Language language) : tokens_(bytes), language_(language) {}

    std::optional<Failure> failure;

    // Reads the next token as a number of the given kind; `what` names the value for messages.
    bool ReadInteger(const FieldName& what, std::int32_t& value) {
        const auto token = Take(what);
        return token && Accept(ToInteger(*token, value), what, *token, Msg::FileNotInteger);
    }

    bool ReadReal(const FieldName& what, double& value, std::string* text = nullptr) {
        const auto token = Take(what);
        if (!token) return false;
        if (text != nullptr) text->assign(*token);
        const Conversion conversion = ToReal(*token, value);
        return conversion == Conversion::Ok || Accept(conversion, what, *token, Msg::FileNotNumber);
    }

    bool ReadCount(const FieldName& what, std::int32_t& value) {
        if (!ReadInteger(what, value)) return false;
        if (value < kMinCount || value > kMaxCount)
            return Fail(Message(Msg::FileCountOutOfRange, language_,
                                {what.Text(language_), std::to_string(value),
                                 std::to_string(kMinCount), std::to_string(kMaxCount)}));
        return true;
    }

    bool ReadMark(const FieldName& what, bool& mark) {
        std::int32_t value = 0;
        if (!ReadInteger(what, value)) return false;
        if (value != 0 && value != 1)
            return Fail(Message(Msg::FileBadMark, language_,
                                {what.Text(language_), std::to_string(value)}));
        mark = value == 1;
        return true;
    }

    bool ReadSense(const FieldName& what, RowSense& sense) {
        const auto token = Take(what);
        if (!token) return false;
        if (*token == "<=")
            sense = RowSense::LessEqual;
        else if (*token == ">=")
            sense = RowSense::GreaterEqual;
        else if (*token == "=")
            sense = RowSense::Equal;
        else
            return Fail(
                Message(Msg::FileBadSense, language_, {what.Text(language_), Quote(*token)}));
        return true;
    }

    // The words of the value-set block up to the first word that begins with ".".
    bool ReadValueSetWords(std::vector<std::string>& words) {
        const std::string block = Text(Msg::FileWhatValueSets, language_);
        for (;;) {
            const auto token = tokens_.Next();
            if (!token) {
                return Fail(Message(Msg::FileValueSetsUnended, language_, {block, EndText()}));
            }
            if ((*token)[0] == '.') return true;
            if (token->size() > kMaxWordLength)
                return Fail(Message(Msg::FileValueSetWordTooLong, language_,
                                    {block, Quote(*token), std::to_string(kMaxWordLength)}));
            words.emplace_back(*token);
        }
    }

    /// The next token, if any, without judging it.
    std::optional<std::string_view> NextWord() { return tokens_.Next(); }

private:
    // The outcome of one conversion: true, or the failure named for `what`.
    bool Accept(Conversion conversion, const FieldName& what, std::string_view token,
                Msg notNumber) {
        switch (conversion) {
            case Conversion::Ok:
                return true;
            case Conversion::NotNumber:
                return Fail(Message(notNumber, language_, {what.Text(language_), Quote(token)}));
            case Conversion::TooLarge:
                return Fail(Message(Msg::FileNumberTooLarge, language_,
                                    {what.Text(language_), Quote(token)}));
        }
        return false;
    }

    std::optional<std::string_view> Take(const FieldName& what) {
        auto token = tokens_.Next();
        if (!token) [[unlikely]]
            FailEnded(what);
        return token;
    }

    [[gnu::noinline]] void FailEnded(const FieldName& what) {
        Fail(Message(Msg::FileEndedMissing, language_, {EndText(), what.Text(language_)}));
    }

    std::string EndText() const {
        return Text(tokens_.EndedByCtrlZ() ? Msg::FileEndedByCtrlZ : Msg::FileEnded, language_);
    }

    bool Fail(std::string text) {
        failure = Failure{tokens_.Line(), std::move(text)};
        return false;
    }

    TokenReader tokens_;
    Language language_;
};

// Turns a problem's rows with senses into rows b >= a·x for a caller that takes no senses.
std::string NegatedToken(const std::string& text) {
    if (text.empty()) return text;
    if (text[0] == '-') return text.substr(1);
    if (text[0] == '+') return "-" + text.substr(1);
    return "-" + text;
}

void WithoutSenses(StoredProblem& p) {
    const std::size_t n = static_cast<std::size_t>(std::max(p.n, 0));
    const std::size_t m = static_cast<std::size_t>(std::max(p.m, 0));
    const auto negated = [&](std::size_t i) {
        std::vector<double> row = p.constraints[i];
        for (double& v : row) v = -v + 0.0;
        std::vector<std::string> texts = p.constraintTexts[i];
        for (std::string& t : texts) t = NegatedToken(t);
        return std::make_pair(std::move(row), std::move(texts));
    };
    if (!p.marks.empty()) p.marks.resize(n + m, false);
    for (std::size_t i = 0; i < m && i < p.senses.size(); ++i) {
        if (p.senses[i] == RowSense::GreaterEqual) {
            std::tie(p.constraints[i], p.constraintTexts[i]) = negated(i);
        } else if (p.senses[i] == RowSense::Equal) {
            auto [row, texts] = negated(i);
            p.constraints.push_back(std::move(row));
            p.constraintTexts.push_back(std::move(texts));
            if (!p.marks.empty()) p.marks.push_back(p.marks[n + i]);
            ++p.m;
        }
    }
    p.senses.clear();
}

// The UTF-8 byte-order mark some editors put at the start of a text file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<Failure> Parse(std::string_view bytes, const ReadOptions& options, StoredProblem& p,
                             Language language) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    FieldReader r(bytes, language);
    const auto fail = [&r] { return r.failure; };

    if (!r.ReadInteger(FieldName(Msg::FileWhatMethodCode), p.methodCode)) return fail();
    if (!r.ReadCount(FieldName(Msg::FileWhatVariables), p.n)) return fail();
    if (!r.ReadCount(FieldName(Msg::FileWhatConstraints), p.m)) return fail();

    p.objective.assign(static_cast<std::size_t>(p.n), 0.0);
    p.objectiveTexts.assign(static_cast<std::size_t>(p.n), std::string());
    for (std::int32_t j = 1; j <= p.n; ++j) {
        if (!r.ReadReal(FieldName(Msg::FileWhatObjective, j),
                        p.objective[static_cast<std::size_t>(j - 1)],
                        &p.objectiveTexts[static_cast<std::size_t>(j - 1)]))
            return fail();
    }

    p.constraints.assign(static_cast<std::size_t>(p.m),
                         std::vector<double>(static_cast<std::size_t>(p.n) + 1, 0.0));
    p.constraintTexts.assign(static_cast<std::size_t>(p.m),
                             std::vector<std::string>(static_cast<std::size_t>(p.n) + 1));
    for (std::int32_t row = 1; row <= p.m; ++row) {
        auto& values = p.constraints[static_cast<std::size_t>(row - 1)];
        auto& texts = p.constraintTexts[static_cast<std::size_t>(row - 1)];
        if (!r.ReadReal(FieldName(Msg::FileWhatRightHandSide, row), values[0], &texts[0]))
            return fail();
        for (std::int32_t j = 1; j <= p.n; ++j) {
            if (!r.ReadReal(FieldName(Msg::FileWhatCoefficient, row, j),
                            values[static_cast<std::size_t>(j)],
                            &texts[static_cast<std::size_t>(j)]))
                return fail();
        }
    }

    // What follows the coefficients depends on the method; a code the table does not know has
    // no marks, and its value-set block is read when the caller's method takes value sets.
    const MethodInfo* method = MethodByCode(p.methodCode);
    if (method != nullptr && method->usesMarks) {
        const std::int32_t count = p.n + p.m;
        p.marks.assign(static_cast<std::size_t>(count), false);
        for (std::int32_t k = 1; k <= count; ++k) {
            bool mark = false;
            if (!r.ReadMark(FieldName(Msg::FileWhatMark, k), mark)) return fail();
            p.marks[static_cast<std::size_t>(k - 1)] = mark;
        }
    }

    const bool readSets =
        method != nullptr ? method->usesValueSets : options.callerMethodIsDaltonLlewellyn;
    if (readSets) {
        std::vector<std::string> words;
        if (!r.ReadValueSetWords(words)) return fail();
        for (const auto& word : words) {
            p.valueSetText += word;
            p.valueSetText += "\r\n";
        }
        p.valueSetWords = std::move(words);
    }
    // The direction line and the senses line, when present, in either order; anything else
    // after the content is ignored as before.
    bool senses = false;
    for (auto word = r.NextWord(); word; word = r.NextWord()) {
        if (*word == "min" && !p.minimise) {
            p.minimise = true;
        } else if (*word == "senses" && !senses) {
            senses = true;
            p.senses.assign(static_cast<std::size_t>(p.m), RowSense::LessEqual);
            for (std::int32_t row = 1; row <= p.m; ++row)
                if (!r.ReadSense(FieldName(Msg::FileWhatSense, row),
                                 p.senses[static_cast<std::size_t>(row - 1)]))
                    return fail();
        } else {
            break;
        }
    }
    if (senses && !options.keepSenses) WithoutSenses(p);
    return std::nullopt;
}

std::string FailureText(const Failure& f, Language language) {
    if (f.line <= 0) return f.text;
    return Message(Msg::FileLine, language, {std::to_string(f.line), f.text});
}

// ---------------------------------------------------------------------------------------------
// Writing

// A number as the standard stream writes a double with its default precision: 6 significant
// digits in the general form, always with the point.
void AppendNumber(std::string& out, double value) {
    if (value == 0) {  // both zeros
        out += '0';
        return;
    }
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, result.ptr);
}

// A system error in words the user reads; the system's own text only for errors that opening,
// reading or saving a file hardly ever meets.
std::string Describe(int error, Language language) {
    const auto text = [language](Msg id) { return std::string(Text(id, language)); };
    switch (error) {
        case ENOENT:
            return text(Msg::FileNoSuchFile);
        case EACCES:
        case EPERM:
            return text(Msg::FileNoPermission);
        case ELOOP:
            return text(Msg::FileLinkLoop);
        case EISDIR:
            return text(Msg::FileIsFolder);
        case ENOTDIR:
            return text(Msg::FileNotFolder);
        case ENXIO:  // opening a socket, or a device that is not there
        case ENODEV:
            return text(Msg::FileNotRegular);
        case ENOSPC:
            return text(Msg::FileDiskFull);
#ifdef EDQUOT
        case EDQUOT:
            return text(Msg::FileQuota);
#endif
        case EROFS:
            return text(Msg::FileReadOnly);
        case ENAMETOOLONG:
            return text(Msg::FileNameTooLong);
        case EMFILE:
        case ENFILE:
            return text(Msg::FileTooManyOpen);
        case EBUSY:
        case ETXTBSY:
            return text(Msg::FileBusy);
        case EIO:
            return text(Msg::FileIoError);
        case EFBIG:
            return text(Msg::FileFileTooLarge);
        case EBADF:
            return text(Msg::FileNotOpen);
        default:
            return std::strerror(error);
    }
}

std::optional<ProblemFileError> CheckForSaving(const StoredProblem& p, Language language) {
    const auto error = [language](Msg id, std::initializer_list<std::string_view> args = {}) {
        return ProblemFileError{
            Message(Msg::FileNotSaved, language, {Message(id, language, args)})};
    };
    const MethodInfo* method = MethodByCode(p.methodCode);
    if (method == nullptr) return error(Msg::FileSaveNoMethod);
    if (p.n < kMinCount || p.n > kMaxCount)
        return error(Msg::FileSaveVariables, {std::to_string(p.n)});
    if (p.m < kMinCount || p.m > kMaxCount)
        return error(Msg::FileSaveConstraints, {std::to_string(p.m)});
    for (std::size_t j = 0; j < p.objective.size() && j < static_cast<std::size_t>(p.n); ++j) {
        if (!std::isfinite(p.objective[j]))
            return error(Msg::FileSaveObjective, {std::to_string(j + 1)});
    }
    for (std::size_t r = 0; r < p.constraints.size() && r < static_cast<std::size_t>(p.m); ++r) {
        const auto& row = p.constraints[r];
        for (std::size_t j = 0; j < row.size() && j <= static_cast<std::size_t>(p.n); ++j) {
            if (!std::isfinite(row[j]))
                return j == 0 ? error(Msg::FileSaveRightHandSide, {std::to_string(r + 1)})
                              : error(Msg::FileSaveCoefficient,
                                      {std::to_string(r + 1), std::to_string(j)});
        }
    }
    if (method->usesValueSets) {
        const std::string& text = p.valueSetText;
        if (text.find(kCtrlZ) != std::string::npos) return error(Msg::FileSaveCtrlZ);
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && IsWhiteSpace(text[i])) ++i;
            std::size_t start = i;
            while (i < text.size() && !IsWhiteSpace(text[i])) ++i;
            if (i - start > kMaxWordLength)
                return error(Msg::FileSaveWordTooLong,
                             {Quote(std::string_view(text).substr(start, i - start)),
                              std::to_string(kMaxWordLength)});
        }
    }
    return std::nullopt;
}

// Writes all of `data` to `fd`, retrying short writes and interruptions.
// The room a test left on its pretended disk (SetWriteRoomForTesting); unlimited otherwise.
std::atomic<std::size_t> writeRoom{SIZE_MAX};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        std::size_t room = writeRoom.load();
        std::size_t size = data.size();
        if (room != SIZE_MAX) {
            if (room == 0) {
                errno = ENOSPC;
                return false;
            }
            size = std::min(size, room);
        }
        const ssize_t written = ::write(fd, data.data(), size);
        if (written > 0 && room != SIZE_MAX)
            while (!writeRoom.compare_exchange_weak(
                room, room - std::min(room, static_cast<std::size_t>(written)))) {
            }
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The most symbolic links followed from the name saved to, as many as the system itself follows.
constexpr int kMaxLinkHops = 40;

// Where saving to a name writes: the name itself or, for a symbolic link, the end of its chain of
// links, so that the links stay links. The end need not exist yet; the file is then created there.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat info {};  // when it exists; never a link
    int error = 0;        // nonzero: the chain of links could not be followed
};

SaveTarget FindSaveTarget(const std::string& path) {
    SaveTarget target;
    target.path = path;
    for (int hops = 0;; ++hops) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            if (errno != ENOENT) target.error = errno;
            return target;
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        if (hops == kMaxLinkHops) {
            target.error = ELOOP;
            return target;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.path.c_str(), link, sizeof link);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof link) {
            target.error = length < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        const std::string_view next(link, static_cast<std::size_t>(length));
        // A relative link is relative to the folder that holds it.
        const std::size_t slash = target.path.rfind('/');
        if (next.starts_with('/') || slash == std::string::npos)
            target.path = next;
        else
            target.path = target.path.substr(0, slash + 1) + std::string(next);
    }
}

// Reads `fd` to its end into `bytes`, at most `limit` bytes; the reason when it cannot.
std::optional<std::string> ReadToEnd(int fd, std::string& bytes, Language language,
                                     std::size_t limit = kMaxProblemFileBytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Describe(errno, language);
        }
        if (got == 0) return std::nullopt;
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            return Text(Msg::FileTooLarge, language);
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

ReadResult ReadProblemStream(int fd, const ReadOptions& options, Language language) {
    std::string bytes;
    if (const std::optional<std::string> unread = ReadToEnd(fd, bytes, language))
        return ReadResult{std::nullopt,
                          ProblemFileError{Message(Msg::StdinCannotRead, language, {*unread})}};
    StoredProblem problem;
    if (auto failure = Parse(bytes, options, problem, language)) {
        std::string text = failure->line > 0
                               ? Message(Msg::StdinNamedAtLine, language,
                                         {std::to_string(failure->line), failure->text})
                               : Message(Msg::StdinNamed, language, {failure->text});
        return ReadResult{std::nullopt, ProblemFileError{std::move(text)}};
    }
    return ReadResult{std::move(problem), std::nullopt};
}

ReadResult ParseProblemFile(std::string_view bytes, const ReadOptions& options, Language language) {
    StoredProblem problem;
    if (auto failure = Parse(bytes, options, problem, language))
        return ReadResult{std::nullopt, ProblemFileError{FailureText(*failure, language)}};
    return ReadResult{std::move(problem), std::nullopt};
}

std::optional<ProblemFileError> ReadFileBytes(const std::string& path, std::string& bytes,
                                              Language language, std::size_t limit) {
    const auto failed = [&path, language](const std::string& reason) {
        return ProblemFileError{Message(Msg::FileCannotRead, language, {path, reason})};
    };
    const auto Describe = [language](int error) { return ilp::Describe(error, language); };
    // Opened without blocking: opening a pipe for reading would otherwise wait for a writer,
    // possibly forever. Only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(Describe(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(Describe(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed(S_ISDIR(info.st_mode) ? Describe(EISDIR)
                                            : Text(Msg::FileNotRegular, language));
    }
    // Refused by its size before a byte is read (and again while reading, should it grow).
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return failed(Text(Msg::FileTooLarge, language));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(Describe(error));
    }
    const std::optional<std::string> unread = ReadToEnd(fd, bytes, language, limit);
    ::close(fd);
    if (unread) return failed(*unread);
    return std::nullopt;
}

ReadResult ReadProblemFile(const std::string& path, const ReadOptions& options, Language language) {
    std::string bytes;
    if (auto error = ReadFileBytes(path, bytes, language))
        return ReadResult{std::nullopt, std::move(error)};

    StoredProblem problem;
    if (auto failure = Parse(bytes, options, problem, language)) {
        std::string text = failure->line > 0
                               ? Message(Msg::FileNamedAtLine, language,
                                         {path, std::to_string(failure->line), failure->text})
                               : Message(Msg::FileNamed, language, {path, failure->text});
        return ReadResult{std::nullopt, ProblemFileError{std::move(text)}};
    }
    return ReadResult{std::move(problem), std::nullopt};
}

namespace {

// Everything but the numbers and their texts, which the callers copy or move.
ProblemInput ProblemInputBesidesNumbers(const StoredProblem& stored, bool minimise) {
    ProblemInput input;
    input.n = stored.n;
    input.m0 = stored.m;
    input.maximise = !minimise;
    input.intMarks = stored.marks;
    input.textSeparator = '.';
    input.senses = stored.senses;
    input.variableNames = stored.variableNames;
    input.scaleRows = stored.scaleRows;
    // The memo after Open holds one word per line; the solve reads its lines each followed by
    // CR LF. A problem made for saving holds the memo's text itself.
    if (stored.valueSetWords) {
        for (const auto& word : *stored.valueSetWords) {
            input.valueSets += word;
            input.valueSets += "\r\n";
        }
    } else {
        input.valueSets = stored.valueSetText;
    }
    return input;
}

}  // namespace

ProblemInput ToProblemInput(const StoredProblem& stored, bool minimise) {
    ProblemInput input = ProblemInputBesidesNumbers(stored, minimise);
    input.objective = stored.objective;
    input.constraints = stored.constraints;
    input.objectiveTexts = stored.objectiveTexts;
    input.constraintTexts = stored.constraintTexts;
    return input;
}

ProblemInput TakeProblemInput(StoredProblem& stored, bool minimise) {
    ProblemInput input = ProblemInputBesidesNumbers(stored, minimise);
    input.objective = std::move(stored.objective);
    input.constraints = std::move(stored.constraints);
    input.objectiveTexts = std::move(stored.objectiveTexts);
    input.constraintTexts = std::move(stored.constraintTexts);
    stored.objective.clear();
    stored.constraints.clear();
    stored.objectiveTexts.clear();
    stored.constraintTexts.clear();
    return input;
}

std::string FormatProblemFile(const StoredProblem& p) {
    // The file's stream turns every LF into CR LF; `Put` does the same for the texts it writes.
    std::string out;
    const auto put = [&out](std::string_view text) {
        for (const char c : text) {
            if (c == '\n') out += '\r';
            out += c;
        }
    };
    const auto value = [](const std::vector<double>& values, std::size_t i) {
        return i < values.size() ? values[i] : 0.0;
    };
    const std::size_t n = p.n > 0 ? static_cast<std::size_t>(p.n) : 0;
    const std::size_t m = p.m > 0 ? static_cast<std::size_t>(p.m) : 0;

    const MethodInfo* method = MethodByCode(p.methodCode);
    if (method != nullptr) put(std::to_string(method->code) + "\n");
    put(std::to_string(p.n) + "\n");
    put(std::to_string(p.m) + "\n");
    for (std::size_t j = 0; j < n; ++j) {
        AppendNumber(out, value(p.objective, j));
        out += ' ';
    }
    put("\n");
    static const std::vector<double> kEmptyRow;
    for (std::size_t r = 0; r < m; ++r) {
        const auto& row = r < p.constraints.size() ? p.constraints[r] : kEmptyRow;
        for (std::size_t j = 0; j <= n; ++j) {
            AppendNumber(out, value(row, j));
            out += ' ';
        }
        put("\n");
    }
    if (method != nullptr && method->usesMarks) {
        for (std::size_t k = 0; k < n + m; ++k) {
            out += (k < p.marks.size() && p.marks[k]) ? '1' : '0';
            out += ' ';
        }
    }
    put("\n");
    if (method != nullptr && method->usesValueSets) {
        put(p.valueSetText);
        put("\n");
        put(".");
    }
    // After a value-set block the file's last line has no line break of its own.
    bool afterBlock = method != nullptr && method->usesValueSets;
    if (p.minimise) {
        put(afterBlock ? "\nmin\n" : "min\n");
        afterBlock = false;
    }
    const bool senses = std::any_of(p.senses.begin(), p.senses.end(),
                                    [](RowSense s) { return s != RowSense::LessEqual; });
    if (senses) {
        std::string line = afterBlock ? "\nsenses" : "senses";
        for (std::size_t r = 0; r < m; ++r) {
            const RowSense s = r < p.senses.size() ? p.senses[r] : RowSense::LessEqual;
            line += s == RowSense::GreaterEqual ? " >=" : s == RowSense::Equal ? " =" : " <=";
        }
        put(line + "\n");
    }
    return out;
}

std::optional<ProblemFileError> WriteProblemFile(const std::string& path,
                                                 const StoredProblem& problem, Language language) {
    if (auto refused = CheckForSaving(problem, language)) return refused;
    return WriteFileAtomically(path, FormatProblemFile(problem), language);
}

std::optional<ProblemFileError> CheckProblemForSaving(const StoredProblem& problem,
                                                      Language language) {
    return CheckForSaving(problem, language);
}

std::optional<ProblemFileError> WriteFileAtomically(const std::string& path,
                                                    const std::string& content, Language language) {
    // The reassurance about the old content is given only when there was a file to keep.
    const auto failed = [&path, language](const std::string& reason, bool keptOldFile) {
        std::string text = Message(Msg::FileCannotSave, language, {path, reason});
        if (keptOldFile) {
            text += ' ';
            text += Text(Msg::FileOldContentKept, language);
        }
        return ProblemFileError{std::move(text)};
    };
    const auto Describe = [language](int error) { return ilp::Describe(error, language); };
    const std::string kNotRegularFile = Text(Msg::FileNotRegular, language);

    const SaveTarget target = FindSaveTarget(path);
    if (target.error != 0) return failed(Describe(target.error), false);
    if (target.exists && S_ISDIR(target.info.st_mode)) return failed(Describe(EISDIR), false);
    // A pipe or a device is not replaced by a file of the same name.
    if (target.exists && !S_ISREG(target.info.st_mode)) return failed(kNotRegularFile, false);
    const bool replacing = target.exists;
    // A file its owner made read-only is not replaced behind their back, although the folder
    // would allow the rename.
    if (replacing && ::access(target.path.c_str(), W_OK) != 0) return failed(Describe(errno), true);

    const std::size_t slash = target.path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.path.substr(0, slash + 1);

    // The temporary file: same folder (so that the rename cannot cross file systems), a name no
    // one else uses, the permissions of a newly created file. The name is short and does not
    // grow with the target's, so it fits wherever the target's name fits.
    constexpr std::string_view kNameLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
    constexpr int kRandomLetters = 12;
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + ".tsk-";
        for (int k = 0; k < kRandomLetters; ++k)
            temporary += kNameLetters[random() % kNameLetters.size()];
        temporary += ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return failed(Describe(errno), replacing);
    }
    if (fd < 0) return failed(Text(Msg::FileNoTemporaryName, language), replacing);

    const auto abandon = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return failed(Describe(error), replacing);
    };
    if (replacing) {
        // The new file takes the old one's owner and group, so that saving as root does not take
        // someone's file over. Only root may give a file away; anyone else keeps at least the
        // group when they belong to it, and otherwise the file becomes theirs, which is no reason
        // to refuse saving. The owner comes before the mode: changing it clears the set-id bits.
        if (::fchown(fd, target.info.st_uid, target.info.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), target.info.st_gid) != 0) {
            // Neither: the new file belongs to the one saving it.
        }
        if (::fchmod(fd, target.info.st_mode & 07777) != 0) return abandon(errno);
    }
    if (!WriteAll(fd, content)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(errno);
    // The rename replaces the name, not the file: another hard link to the old file keeps the old
    // content. That is accepted; the file under this name has the new content.
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) return abandon(errno);

    // Make the rename itself durable; a failure here no longer endangers either file.
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

std::string SystemErrorText(int error, Language language) { return Describe(error, language); }

void SetWriteRoomForTesting(std::optional<std::size_t> bytes) {
    writeRoom.store(bytes.value_or(SIZE_MAX));
}

}  // namespace ilp
