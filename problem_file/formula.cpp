// Reading a problem typed as a formula: each line is cut into tokens, recognised as what it is
// (the objective, a row, an integers or a signs line), and read on its own, so that a fault ends
// only its line and every line's fault is reported. The variables are numbered once the whole
// text has been read, since whether names are x1..xn or the user's own is known only then.
#include "problem_file/formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "algorithm/methods.h"
#include "texts/messages.h"
#include "texts/number_text.h"

namespace ilp {
namespace {

// Caps both the rows kept and the variables: in ReadRow the row after the limit gets one fault,
// and in Finish an index above it, or a name past this count, gets one.
constexpr int kMaxCount = 100;
// Characters of a token shown in a message; a longer one is cut with "…".
constexpr std::size_t kShownCharacters = 40;
// Tokens of a line: a row of 100 terms, each a signed fraction times a name, takes 600.
constexpr std::size_t kMaxTokens = 10000;

// End closes every token list, so a parser may look at the token after any non-End token without a
// bounds check; Bad and Beyond carry "?" as text, Other carries the bytes as typed.
enum class Kind {
    Number,
    Name,
    Plus,
    Minus,
    Times,
    Slash,
    LessEqual,
    GreaterEqual,
    Equal,
    Less,
    Greater,
    Arrow,
    Comma,
    Colon,
    Other,   // a character no rule takes
    Bad,     // a byte that is no UTF-8
    Beyond,  // the line goes on past kMaxTokens
    End,
};

// For "3,5" the text is "3.5" while begin and end still cover the three typed bytes, so messages
// point at what the user typed.
struct Token {
    Kind kind = Kind::End;
    std::size_t begin = 0;  // bytes of the line
    std::size_t end = 0;
    std::string text;  // a number with the point; a name as the variable is called
};

// '_' counts as a letter, so a name may begin with it.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The code point at `p` and its length in bytes; length 0 for a byte that begins no valid UTF-8
// sequence.
std::pair<char32_t, std::size_t> Decode(std::string_view s, std::size_t p) {
    const auto lead = static_cast<unsigned char>(s[p]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    // Leads C0, C1 and F5..FF take no branch, and neither does a stray continuation byte 80..BF,
    // so all of them give length 0. For C3 A9 the lead gives length 2 and cp 0x03, and the loop
    // makes (0x03 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, cp = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, cp = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, cp = lead & 0x07;
    else
        return {0, 0};
    // A sequence cut short by the end of the view is refused rather than read past it.
    if (p + length > s.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[p + k]);
        if ((c & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are no valid UTF-8.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return {0, 0};
    return {cp, length};
}

// Letters of names beyond ASCII: Latin-1 and Latin Extended letters, Greek, Cyrillic.
bool IsWideLetter(char32_t cp) {
    // The multiplication and division signs inside the Latin-1 range are left out, so × reaches
    // the operator switch in Tokens as Times instead of joining a name.
    return (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) ||
           (cp >= 0x370 && cp <= 0x3FF) || (cp >= 0x400 && cp <= 0x4FF);
}

// Besides ASCII blanks, the no-break space, thin spaces and U+FEFF anywhere in a line are skipped
// between tokens.
bool IsBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\r' || cp == '\v' || cp == '\f' || cp == 0xA0 ||
           cp == 0x2009 || cp == 0x202F || cp == 0xFEFF;
}

// A token's text as a message shows it: at most kShownCharacters characters, a control
// character (which could garble the message) as "?".
std::string Shown(std::string_view text) {
    std::string shown;
    std::size_t p = 0;
    std::size_t characters = 0;
    while (p < text.size() && characters < kShownCharacters) {
        const auto [cp, length] = Decode(text, p);
        // An undecodable byte and each C0 or C1 control count as one shown character; a
        // 45-character name shows as its first 40 characters followed by "…".
        if (length == 0 || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
            shown += '?';
            p += std::max<std::size_t>(length, 1);
        } else {
            shown.append(text.substr(p, length));
            p += length;
        }
        ++characters;
    }
    if (p < text.size()) shown += "…";
    return shown;
}

// ASCII letters in lower case; other bytes as they are.
std::string Lower(std::string_view s) {
    // Only ASCII changes, which is why IsHeading and IsIntegerWord list the capitalised Cyrillic
    // forms beside the lower-case ones.
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Cuts one line (without its line break) into tokens, the last one End.
std::vector<Token> Tokens(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t p = 0;
    // The text comes from the line's bytes unless one is passed: a Number passes its digits with
    // '.', and Bad and Beyond pass "?".
    const auto put = [&](Kind kind, std::size_t begin, std::size_t end, std::string text = {}) {
        if (text.empty()) text = std::string(line.substr(begin, end - begin));
        tokens.push_back(Token{kind, begin, end, std::move(text)});
    };
    while (p < line.size()) {
        // The check comes before each token, so a line of exactly kMaxTokens tokens still reads
        // whole; only a further token becomes Beyond, and End is still appended after it.
        if (tokens.size() == kMaxTokens) {
            put(Kind::Beyond, p, p + 1, "?");
            break;
        }
        const char c = line[p];
        // Tested before numbers and operators, so "2//3" is the number 2 followed by a comment and
        // "x1 # note" keeps only x1.
        if (c == '#' || (c == '/' && p + 1 < line.size() && line[p + 1] == '/')) break;
        const auto [cp, length] = Decode(line, p);
        // Tokenising stops at the first Bad byte, because ReadLine reports the whole line at that
        // byte anyway.
        if (length == 0) {
            put(Kind::Bad, p, p + 1, "?");
            break;
        }
        if (IsBlank(cp)) {
            p += length;
            continue;
        }
        const std::size_t begin = p;
        // A point or comma counts as decimal only with a digit right after it: ",5" gives ".5",
        // "3,5" gives "3.5", and "3, 5" gives 3, a Comma and 5. In "3." the point is left over and
        // becomes an Other token.
        if (IsDigit(c) || ((c == '.' || c == ',') && p + 1 < line.size() && IsDigit(line[p + 1]))) {
            std::string digits;
            while (p < line.size() && IsDigit(line[p])) digits += line[p++];
            if (p + 1 < line.size() && (line[p] == '.' || line[p] == ',') && IsDigit(line[p + 1])) {
                digits += '.';
                ++p;
                while (p < line.size() && IsDigit(line[p])) digits += line[p++];
            }
            put(Kind::Number, begin, p, std::move(digits));
            continue;
        }
        // The name loop takes letters and digits, so "3x1" is Number 3 then Name x1, and "x1y2" is
        // a single name.
        if (IsAsciiLetter(c) || IsWideLetter(cp)) {
            while (p < line.size()) {
                const auto [next, size] = Decode(line, p);
                if (size == 0 ||
                    !(IsAsciiLetter(line[p]) || IsDigit(line[p]) || IsWideLetter(next)))
                    break;
                p += size;
            }
            std::string name(line.substr(begin, p - begin));
            // A Cyrillic "х" typed for the Latin x before an index.
            if (name.size() > 2 && name.compare(0, 2, "\xD1\x85") == 0 &&
                std::all_of(name.begin() + 2, name.end(), IsDigit))
                name = "x" + name.substr(2);
            put(Kind::Name, begin, p, std::move(name));
            continue;
        }
        const auto two = [&](char second) { return p + 1 < line.size() && line[p + 1] == second; };
        Kind kind = Kind::Other;
        // The default size is the code point's byte length, so an unknown multibyte symbol becomes
        // one Other token rather than several Bad ones.
        std::size_t size = length;
        switch (cp) {
            case '+':
                kind = Kind::Plus;
                break;
            case '-':
                // "->" is read as the arrow before a minus, so "3x1 -> max" needs no blank between
                // the two characters.
                if (two('>'))
                    kind = Kind::Arrow, size = 2;
                else
                    kind = Kind::Minus;
                break;
            // The Unicode minus, the en dash and the em dash all read as a minus.
            case 0x2212:
            case 0x2013:
            case 0x2014:
                kind = Kind::Minus;
                break;
            case '*':
            case 0xB7:
            case 0x22C5:
            case 0xD7:
                kind = Kind::Times;
                break;
            case '/':
                kind = Kind::Slash;
                break;
            case '<':
                if (two('='))
                    kind = Kind::LessEqual, size = 2;
                else
                    kind = Kind::Less;
                break;
            case '>':
                if (two('='))
                    kind = Kind::GreaterEqual, size = 2;
                else
                    kind = Kind::Greater;
                break;
            case '=':
                // "=<" and "=>" are taken as the usual relations, and "==" as a plain equality.
                if (two('<'))
                    kind = Kind::LessEqual, size = 2;
                else if (two('>'))
                    kind = Kind::GreaterEqual, size = 2;
                else if (two('='))
                    kind = Kind::Equal, size = 2;
                else
                    kind = Kind::Equal;
                break;
            case 0x2264:
            case 0x2A7D:
                kind = Kind::LessEqual;
                break;
            case 0x2265:
            case 0x2A7E:
                kind = Kind::GreaterEqual;
                break;
            case 0x2192:
                kind = Kind::Arrow;
                break;
            case ',':
                kind = Kind::Comma;
                break;
            case ':':
                kind = Kind::Colon;
                break;
            default:
                break;
        }
        p += size;
        put(kind, begin, p);
    }
    // End sits at the line's byte length, so a fault at the end points just past the last
    // character.
    tokens.push_back(Token{Kind::End, line.size(), line.size(), {}});
    return tokens;
}

bool IsRelation(Kind k) {
    return k == Kind::LessEqual || k == Kind::GreaterEqual || k == Kind::Equal || k == Kind::Less ||
           k == Kind::Greater;
}

// `maximise` is written only on a match; on any other token it is left as it was.
bool IsDirection(const Token& t, bool& maximise) {
    if (t.kind != Kind::Name) return false;
    const std::string w = Lower(t.text);
    if (w == "max" || w == "maximize" || w == "maximise") return maximise = true, true;
    if (w == "min" || w == "minimize" || w == "minimise") return maximise = false, true;
    return false;
}

bool IsIntegerWord(const Token& t) {
    if (t.kind != Kind::Name) return false;
    const std::string w = Lower(t.text);
    return w == "int" || w == "integer" || w == "integers" || w == "general" || w == "целые" ||
           w == "целое" || w == "целочисленные" || w == "Целые" || w == "Целое" ||
           w == "Целочисленные";
}

// A heading line between the objective and the rows.
bool IsHeading(std::string_view line) {
    std::size_t b = 0, e = line.size();
    while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
    while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t' || line[e - 1] == '\r')) --e;
    std::string w = Lower(line.substr(b, e - b));
    if (!w.empty() && w.back() == ':') w.pop_back();
    for (const char* h :
         {"s.t.", "s.t", "st", "subject to", "such that", "при ограничениях", "При ограничениях",
          "ограничения", "Ограничения", "при условиях", "При условиях"})
        if (w == h) return true;
    return false;
}

// One term of a sum: a coefficient (its text with the point and sign) and a variable, or a number
// alone.
struct Term {
    std::string coefficient;
    // Several terms can share one number; ReadRow and ReadObjective use -1 to tell constants from
    // variable terms.
    int variable = -1;  // the name's number in order of first occurrence; -1 for a number alone
    std::size_t begin = 0;
};

// A fault of a line: where (bytes of the line) and what.
struct LineFault {
    std::size_t at = 0;
    std::string message;
};

struct Row {
    std::vector<Term> terms;  // the variables' terms
    // The lone number of the side without variables, as signed text such as "-3" or "2/9"; Finish
    // converts it.
    std::string rightText;
    // The sense after any turn, so it always reads with the variables on the left.
    RowSense sense = RowSense::LessEqual;
    int line = 0;
};

// A name with the line and column where it was typed, so faults found in Finish can still point
// into the text.
struct NameUse {
    std::string name;
    int line = 0;
    int column = 0;
};

// One reader per text: Read feeds each line to ReadLine, which fills names_, objective_, rows_,
// integers_ and signs_ along with the faults; Finish then numbers the columns and builds either
// the problem or the fault list.
class FormulaReader {
public:
    explicit FormulaReader(Language language) : language_(language) {}

    FormulaResult Read(std::string_view text) {
        // A byte order mark is dropped only at the very start of the text.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        int lineNumber = 0;
        std::size_t start = 0;
        // Using <= lets an empty text, or the empty piece after a final '\n', pass through once as
        // an empty line, which ReadLine ignores.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber;
            // The per-line state is reset before ReadLine so that Column counts from this line's
            // start and messages carry this line's number.
            line_ = line;
            lineNumber_ = lineNumber;
            columnAt_ = 0;
            column_ = 1;
            if (auto fault = ReadLine(line)) Fail(lineNumber, fault->at, fault->message);
            if (end == text.size()) break;
            start = end + 1;
        }
        return Finish();
    }

private:
    std::string Say(Msg id, std::initializer_list<std::string_view> args = {}) const {
        return Message(id, language_, args);
    }

    // The column (in characters, from 1) of byte `at` of the current line. The places asked for
    // mostly grow along a line, so the count goes on from the last one: a line of many names
    // costs its length once, not once a name.
    int Column(std::size_t at) {
        // A request for an earlier byte restarts the count from the line's start. In "αx", α takes
        // bytes 0 and 1, and only byte 0 counts, so Column(2) for x is 2.
        if (at < columnAt_) {
            columnAt_ = 0;
            column_ = 1;
        }
        for (; columnAt_ < at && columnAt_ < line_.size(); ++columnAt_)
            if ((static_cast<unsigned char>(line_[columnAt_]) & 0xC0) != 0x80) ++column_;
        return column_;
    }

    void Fail(int line, std::size_t at, std::string message) {
        Keep(LocatedError{line, Column(at), std::move(message)});
    }

    // Keeps at most the first kMaxFormulaFaults faults by place (twice as many between two
    // trims) and counts the rest.
    void Keep(LocatedError error) {
        errors_.push_back(std::move(error));
        // Trimming at twice the cap sorts once per kMaxFormulaFaults additions rather than on
        // every fault.
        if (errors_.size() >= 2 * kMaxFormulaFaults) Trim();
    }

    void Trim() {
        // Each dropped fault lay behind kMaxFormulaFaults kept ones, so the final list is the
        // first faults by place overall, whatever order they arrived in. The stable sort keeps
        // faults at the same place in arrival order.
        std::stable_sort(errors_.begin(), errors_.end(),
                         [](const LocatedError& a, const LocatedError& b) {
                             return a.line != b.line ? a.line < b.line : a.column < b.column;
                         });
        if (errors_.size() > kMaxFormulaFaults) {
            more_ += errors_.size() - kMaxFormulaFaults;
            errors_.resize(kMaxFormulaFaults);
        }
    }

    std::optional<LineFault> ReadLine(std::string_view line) {
        // The order of tests decides what a line is: heading, empty, bad bytes, objective,
        // integers line, list line, a lone "x >= 0", a forgotten direction, and only then a row.
        if (IsHeading(line)) return std::nullopt;
        const std::vector<Token> t = Tokens(line);
        // A blank line or a line holding only a comment yields nothing but End.
        if (t.front().kind == Kind::End) return std::nullopt;
        for (const Token& token : t)
            if (token.kind == Kind::Bad || token.kind == Kind::Beyond) {
                rowSeen_ = true;  // whatever the line was meant to be, it has its message
                return LineFault{token.begin,
                                 token.kind == Kind::Bad
                                     ? Say(Msg::FormulaBadCharacter)
                                     : Say(Msg::FormulaLineTooLong, {std::to_string(kMaxTokens)})};
            }

        bool maximise = true;
        // The size check ensures t[2] exists before it is read; it matches "z = ..." forms.
        const bool labelled = t.size() > 2 && t[0].kind == Kind::Name && t[1].kind == Kind::Equal;
        const bool hasArrow =
            std::any_of(t.begin(), t.end(), [](const Token& k) { return k.kind == Kind::Arrow; });
        // Any arrow anywhere, a direction word first, or "name = max ..." sends the line to the
        // objective reader, which then reports whatever does not fit.
        if (hasArrow || IsDirection(t[0], maximise) || (labelled && IsDirection(t[2], maximise)))
            return ReadObjective(t);
        // Matches "int", "int x1 x2" and "integer: x1, x2"; the colon is skipped before the names.
        if (IsIntegerWord(t[0]) &&
            (t[1].kind == Kind::End || t[1].kind == Kind::Name || t[1].kind == Kind::Colon)) {
            std::size_t i = t[1].kind == Kind::Colon ? 2 : 1;
            return ReadNames(t, i, integers_, true);
        }
        if (t[0].kind == Kind::Name && (t[1].kind == Kind::Comma || IsIntegerWord(t[1]) ||
                                        (t[1].kind == Kind::Minus && IsIntegerWord(t[2]))))
            return ReadListLine(t);
        // A lone "x1 >= 0" has no comma or integer word, so without this test it would be read as
        // a row with one variable.
        if (t[0].kind == Kind::Name && t[1].kind == Kind::GreaterEqual &&
            t[2].kind == Kind::Number && t[3].kind == Kind::End && IsZero(t[2].text))
            return ReadListLine(t);
        // "z = 3x1 + 2x2" before any objective: the direction was forgotten.
        if (!objectiveSeen_ && labelled && t[0].text.size() == 1 &&
            std::string_view("zZfFLW").find(t[0].text[0]) != std::string_view::npos) {
            objectiveSeen_ = objectiveSeen_.value_or(lineNumber_);
            return LineFault{t[0].begin, Say(Msg::FormulaNoDirection)};
        }
        rowSeen_ = true;
        return ReadRow(t);
    }

    static bool IsZero(const std::string& digits) {
        // "0", "0.0" and "000" count as zero; a Number's text always holds a digit, so the empty
        // case does not come up.
        return digits.find_first_not_of("0.") == std::string::npos;
    }

    // names {[","] name} from t[i] to the end; `integer`: an integers line (else the signs line's
    // names, which only have to exist).
    std::optional<LineFault> ReadNames(const std::vector<Token>& t, std::size_t i,
                                       std::vector<NameUse>& into, bool commasOptional) {
        // `previous` indexes the token a missing name should follow: "int" alone gives a name
        // after "int", and "int x1," gives a name after ",".
        std::size_t previous = i > 0 ? i - 1 : 0;
        for (;;) {
            // An integer word in a name position is refused, so "int x1 integer" faults at the
            // second word.
            if (t[i].kind != Kind::Name || IsIntegerWord(t[i]))
                return LineFault{t[i].begin, t[i].kind == Kind::End ? Say(Msg::FormulaNameAfter,
                                                                          {Shown(t[previous].text)})
                                                                    : Say(Msg::FormulaListNotRow)};
            into.push_back(NameUse{t[i].text, lineNumber_, Column(t[i].begin)});
            ++i;
            if (t[i].kind == Kind::End) return std::nullopt;
            previous = i;
            if (t[i].kind == Kind::Comma)
                ++i;
            else if (!commasOptional)
                return std::nullopt;
        }
    }

    // "x1, x2 >= 0", "x1, x2 integer", "x1 целое", "x1, x2 - целые".
    std::optional<LineFault> ReadListLine(const std::vector<Token>& t) {
        std::vector<NameUse> names;
        std::size_t i = 0;
        for (;;) {
            if (t[i].kind != Kind::Name) return LineFault{t[i].begin, Say(Msg::FormulaListNotRow)};
            // The i > 0 guard keeps the first token as a name; an integer word after a comma, as
            // in "x1, integer", ends the list with x1 alone.
            if (IsIntegerWord(t[i]) && i > 0) break;
            names.push_back(NameUse{t[i].text, lineNumber_, Column(t[i].begin)});
            ++i;
            if (t[i].kind == Kind::Comma) {
                ++i;
                if (t[i].kind != Kind::Name)
                    return LineFault{t[i].begin, Say(Msg::FormulaNameAfter, {","})};
                continue;
            }
            break;
        }
        // In "x1, x2 - целые" the loop stops at the minus after x2, this skips it, and the integer
        // word with End marks both names.
        if (t[i].kind == Kind::Minus && IsIntegerWord(t[i + 1])) ++i;
        if (IsIntegerWord(t[i]) && t[i + 1].kind == Kind::End) {
            integers_.insert(integers_.end(), names.begin(), names.end());
            return std::nullopt;
        }
        if (t[i].kind == Kind::GreaterEqual && t[i + 1].kind == Kind::Number &&
            IsZero(t[i + 1].text) && t[i + 2].kind == Kind::End) {
            signs_.insert(signs_.end(), names.begin(), names.end());
            return std::nullopt;
        }
        // Any other tail, such as "x1, x2 >= 1", faults at the token where it departs from both
        // allowed forms.
        return LineFault{t[i].begin, t[i].kind == Kind::End ? Say(Msg::FormulaNameAfter, {","})
                                                            : Say(Msg::FormulaListNotRow)};
    }

    // The number at t[i] (with a fraction's bar and denominator) as a text with the point, signed
    // by `negative`; i moves past it.
    std::optional<LineFault> ReadNumber(const std::vector<Token>& t, std::size_t& i, bool negative,
                                        std::string& text) {
        const std::size_t begin = t[i].begin;
        // The sign is glued to the text, so "- 2/9" gives "-2/9"; a bar with no number after it
        // faults at the token that follows.
        text = (negative ? "-" : "") + t[i].text;
        ++i;
        if (t[i].kind == Kind::Slash) {
            ++i;
            if (t[i].kind != Kind::Number)
                return LineFault{t[i].begin, Say(Msg::FormulaNumberAfter, {"/"})};
            text += "/" + t[i].text;
            ++i;
        }
        // `typed` covers the bytes as entered, comma or blanks included, so the message shows the
        // user's own spelling.
        const std::string_view typed = line_.substr(begin, t[i - 1].end - begin);
        // The parsed value is thrown away; the call only tests the text. An EConvertError becomes
        // a zero-denominator message when everything after the bar is zeros, else a too-large
        // message.
        try {
            (void)StrToFloat(text, '.');
        } catch (const EConvertError&) {
            const std::size_t bar = text.find('/');
            const bool zero = bar != std::string::npos && IsZero(text.substr(bar + 1));
            return LineFault{begin,
                             Say(zero ? Msg::FormulaZeroDenominator : Msg::FormulaNumberTooLarge,
                                 {Shown(typed)})};
        }
        return std::nullopt;
    }

    // sum = [sign] term {sign term}, from t[i]; stops before anything that cannot continue it
    // (a comparison, an arrow, the end) and faults on what cannot follow a term.
    std::optional<LineFault> ReadSum(const std::vector<Token>& t, std::size_t& i,
                                     std::vector<Term>& terms, std::size_t after) {
        for (;;) {
            bool negative = false;
            // `signAt` lets a missing term be reported after its sign ("x1 + <= 3" gives expected
            // after "+"); without a sign, `after` names the token before the sum, and npos means
            // the sum starts the line.
            std::size_t signAt = std::string::npos;
            if (t[i].kind == Kind::Plus || t[i].kind == Kind::Minus) {
                negative = t[i].kind == Kind::Minus;
                signAt = i++;
            }
            const std::size_t begin = t[i].begin;
            Term term;
            term.begin = begin;
            if (t[i].kind == Kind::Number) {
                if (auto fault = ReadNumber(t, i, negative, term.coefficient)) return fault;
                // "3*x1", "3 x1" and "3x1" give the same term; a '*' not followed by a name
                // faults.
                if (t[i].kind == Kind::Times) {
                    ++i;
                    if (t[i].kind != Kind::Name)
                        return LineFault{t[i].begin,
                                         Say(Msg::FormulaNameAfter, {Shown(t[i - 1].text)})};
                }
                // A number with no name after it stays a constant term (variable -1); the caller
                // decides whether a constant is allowed there.
                if (t[i].kind == Kind::Name) term.variable = Variable(t[i++]);
            } else if (t[i].kind == Kind::Name) {
                // A bare name gets coefficient "1", or "-1" after a minus.
                term.coefficient = negative ? "-1" : "1";
                term.variable = Variable(t[i++]);
            } else {
                const std::size_t previous = signAt != std::string::npos ? signAt : after;
                if (previous == std::string::npos)
                    return LineFault{t[i].begin, Say(Msg::FormulaExpectedTerm)};
                return LineFault{t[i].begin,
                                 Say(Msg::FormulaExpectedAfter, {Shown(t[previous].text)})};
            }
            terms.push_back(std::move(term));
            // A sign continues the loop. A relation, an arrow or End ends the sum with i left on
            // it for the caller. The other cases fault, e.g. "3x1 x2" gives expected sign after
            // "x1".
            switch (t[i].kind) {
                case Kind::Plus:
                case Kind::Minus:
                    continue;
                case Kind::Number:
                case Kind::Name:
                    return LineFault{t[i].begin,
                                     Say(Msg::FormulaExpectedSign, {Shown(t[i - 1].text)})};
                case Kind::Slash:
                    return LineFault{t[i].begin, Say(Msg::FormulaUnexpected, {"/"})};
                case Kind::Times:
                    return LineFault{t[i].begin,
                                     Say(Msg::FormulaNameAfter, {Shown(t[i - 1].text)})};
                case Kind::Comma:
                    return LineFault{t[i].begin, Say(Msg::FormulaListNotRow)};
                case Kind::Other:
                case Kind::Colon:
                    return LineFault{t[i].begin, Say(Msg::FormulaUnexpected, {Shown(t[i].text)})};
                default:
                    return std::nullopt;
            }
        }
    }

    // A variable's number in the order of first occurrence.
    int Variable(const Token& name) {
        // The next free number is names_.size(). A name is numbered as soon as it is read, even
        // when its line faults later, and Finish builds the columns from names_.
        const auto [it, added] = nameIds_.try_emplace(name.text, static_cast<int>(names_.size()));
        if (added) names_.push_back(NameUse{name.text, lineNumber_, Column(name.begin)});
        return it->second;
    }

    // A fault when a variable occurs twice among `terms`.
    std::optional<LineFault> Repeated(const std::vector<Term>& terms) {
        std::unordered_map<int, bool> seen;
        // Constants (variable -1) are skipped. In "x1 + 2 + x1" the fault points at the second x1.
        for (const Term& term : terms)
            if (term.variable >= 0 && !seen.try_emplace(term.variable, true).second)
                return LineFault{term.begin, Say(Msg::FormulaRepeatedVariable,
                                                 {Shown(names_[term.variable].name)})};
        return std::nullopt;
    }

    std::optional<LineFault> ReadObjective(const std::vector<Token>& t) {
        // The message names the first line taken as an objective, even when that line was faulty
        // or had only lacked its direction.
        if (objectiveSeen_)
            return LineFault{t[0].begin,
                             Say(Msg::FormulaSecondObjective, {std::to_string(*objectiveSeen_)})};
        // Set before any parsing, so a faulty objective still counts as seen and
        // FormulaNoObjective is not added as well.
        objectiveSeen_ = lineNumber_;
        std::size_t i = 0;
        bool maximise = true;
        bool directionFirst = false;
        std::size_t after = std::string::npos;
        if (t[0].kind == Kind::Name && t[1].kind == Kind::Equal && IsDirection(t[2], maximise))
            i = 2;
        // For "max z = 3x1", i moves past "max" to 1, then past "z =" to 3, leaving after at 2
        // (the '='), so a missing term is reported after "=".
        if (IsDirection(t[i], maximise)) {
            directionFirst = true;
            after = i++;
            if (t[i].kind == Kind::Colon) after = i++;
            if (t[i].kind == Kind::Name && t[i + 1].kind == Kind::Equal) after = (i += 2) - 1;
        } else if (t[0].kind == Kind::Name && t[1].kind == Kind::Equal) {
            after = 1;
            i = 2;
        }
        std::vector<Term> terms;
        if (auto fault = ReadSum(t, i, terms, after)) return fault;
        if (!directionFirst) {
            if (t[i].kind != Kind::Arrow)
                return LineFault{t[i].begin, t[i].kind == Kind::End
                                                 ? Say(Msg::FormulaNoDirection)
                                                 : Say(Msg::FormulaUnexpected, {Shown(t[i].text)})};
            ++i;
            // "3x1 -> 5" faults here: the token after the arrow must be a direction word.
            if (!IsDirection(t[i], maximise))
                return LineFault{t[i].begin, Say(Msg::FormulaNoDirection)};
            ++i;
        }
        // Only End may follow. A relation or an arrow is named itself; anything else runs on past
        // a word, e.g. "3x1 -> max x2" gives expected sign after "max".
        if (t[i].kind != Kind::End)
            return LineFault{t[i].begin,
                             IsRelation(t[i].kind) || t[i].kind == Kind::Arrow
                                 ? Say(Msg::FormulaUnexpected, {Shown(t[i].text)})
                                 : Say(Msg::FormulaExpectedSign, {Shown(t[i - 1].text)})};
        // Constants are refused only once the line's shape is right, so a shape fault is reported
        // first.
        for (const Term& term : terms)
            if (term.variable < 0)
                return LineFault{term.begin,
                                 Say(Msg::FormulaObjectiveConstant, {Shown(term.coefficient)})};
        if (auto fault = Repeated(terms)) return fault;
        objectiveLine_ = lineNumber_;
        objective_ = std::move(terms);
        maximise_ = maximise;
        return std::nullopt;
    }

    std::optional<LineFault> ReadRow(const std::vector<Token>& t) {
        std::size_t i = 0;
        std::vector<Term> left, right;
        if (auto fault = ReadSum(t, i, left, std::string::npos)) return fault;
        const Token& relation = t[i];
        // "x1 + x2" alone faults at its end for lack of a relation.
        if (relation.kind == Kind::End)
            return LineFault{relation.begin, Say(Msg::FormulaNoRelation)};
        if (relation.kind == Kind::Less || relation.kind == Kind::Greater)
            return LineFault{relation.begin,
                             Say(Msg::FormulaStrict, {relation.text, relation.text + "="})};
        if (!IsRelation(relation.kind))
            return LineFault{relation.begin, Say(Msg::FormulaUnexpected, {Shown(relation.text)})};
        const std::size_t relationAt = i++;
        // Passing relationAt lets a missing right side be reported after the relation, as in "x1
        // <=".
        if (auto fault = ReadSum(t, i, right, relationAt)) return fault;
        // A chained row such as "1 <= x1 <= 3" faults at the second relation.
        if (IsRelation(t[i].kind))
            return LineFault{t[i].begin, Say(Msg::FormulaSecondRelation, {Shown(t[i].text)})};
        if (t[i].kind != Kind::End)
            return LineFault{t[i].begin, Say(Msg::FormulaUnexpected, {Shown(t[i].text)})};

        const auto hasVariable = [](const std::vector<Term>& terms) {
            return std::any_of(terms.begin(), terms.end(),
                               [](const Term& k) { return k.variable >= 0; });
        };
        const bool varsLeft = hasVariable(left), varsRight = hasVariable(right);
        if (!varsLeft && !varsRight) return LineFault{t[0].begin, Say(Msg::FormulaNoVariables)};
        // The fault points at the first variable of the right side.
        if (varsLeft && varsRight) {
            const auto k = std::find_if(right.begin(), right.end(),
                                        [](const Term& x) { return x.variable >= 0; });
            return LineFault{k->begin, Say(Msg::FormulaVariablesBothSides)};
        }
        std::vector<Term>& variables = varsLeft ? left : right;
        std::vector<Term>& number = varsLeft ? right : left;
        for (const Term& term : variables)
            if (term.variable < 0)
                return LineFault{term.begin,
                                 Say(Msg::FormulaConstantWithVariables, {Shown(term.coefficient)})};
        // ReadSum returns at least one term when it succeeds, so a size other than 1 means at
        // least two, and number[1] exists. "x1 <= 2 + 3" faults at the 3.
        if (number.size() != 1) return LineFault{number[1].begin, Say(Msg::FormulaSingleNumber)};
        if (auto fault = Repeated(variables)) return fault;

        Row row;
        row.line = lineNumber_;
        row.rightText = number.front().coefficient;
        // "6 >= x1 + x2" is "x1 + x2 <= 6".
        const bool turned = !varsLeft;
        switch (relation.kind) {
            case Kind::LessEqual:
                row.sense = turned ? RowSense::GreaterEqual : RowSense::LessEqual;
                break;
            case Kind::GreaterEqual:
                row.sense = turned ? RowSense::LessEqual : RowSense::GreaterEqual;
                break;
            default:
                row.sense = RowSense::Equal;
                break;
        }
        row.terms = std::move(variables);
        // Rows past the cap are still counted, so only the first of them faults. Later ones are
        // neither stored nor reported as extra rows, though faults of their own still are.
        ++rowCount_;
        if (rowCount_ == kMaxCount + 1)
            return LineFault{t[0].begin, Say(Msg::FormulaTooManyRows, {std::to_string(kMaxCount)})};
        if (rowCount_ <= kMaxCount) rows_.push_back(std::move(row));
        return std::nullopt;
    }

    // The index of "x17" (17), or 0 for a name of another form.
    static int Index(const std::string& name) {
        // "x17" gives 17. "x", "x0" and "x05" give 0, so one such name makes the whole problem use
        // first-occurrence order.
        if (name.size() < 2 || name[0] != 'x' || name[1] == '0') return 0;
        int index = 0;
        for (std::size_t k = 1; k < name.size(); ++k) {
            if (!IsDigit(name[k])) return 0;
            // The cap keeps index * 10 from overflowing: "x99999999999" gives 1000000, which is
            // above kMaxCount and so faults in Finish.
            index = std::min(index * 10 + (name[k] - '0'), 1000000);
        }
        return index;
    }

    FormulaResult Finish() {
        // A faulty objective or row has its own message already.
        if (!objectiveSeen_) Keep(LocatedError{1, 1, Say(Msg::FormulaNoObjective)});
        // FormulaNoRows is placed on the objective's line when there was one, else at 1:1.
        if (!rowSeen_) Keep(LocatedError{objectiveSeen_.value_or(1), 1, Say(Msg::FormulaNoRows)});

        // Columns: by index when every name is xj, else in order of first occurrence.
        const bool indexed = std::all_of(names_.begin(), names_.end(),
                                         [](const NameUse& u) { return Index(u.name) > 0; });
        std::vector<int> column(names_.size());
        int n = 0;
        if (indexed) {
            // With only x1 and x3, n is 3 and the column of x2 stays all zero.
            for (std::size_t k = 0; k < names_.size(); ++k) {
                column[k] = Index(names_[k].name) - 1;
                n = std::max(n, column[k] + 1);
            }
            // The fault goes to the first oversized name in order of first occurrence, where it
            // was first typed.
            const auto beyond = std::find_if(names_.begin(), names_.end(), [](const NameUse& u) {
                return Index(u.name) > kMaxCount;
            });
            if (beyond != names_.end())
                Keep(LocatedError{beyond->line, beyond->column,
                                  Say(Msg::FormulaIndexTooLarge,
                                      {Shown(beyond->name), std::to_string(kMaxCount)})});
        } else {
            // Columns follow first occurrence. n may pass kMaxCount here, but that fault then
            // stops the problem from being built.
            for (std::size_t k = 0; k < names_.size(); ++k) column[k] = static_cast<int>(k);
            n = static_cast<int>(names_.size());
            if (names_.size() > kMaxCount) {
                const NameUse& u = names_[kMaxCount];
                Keep(LocatedError{u.line, u.column,
                                  Say(Msg::FormulaTooManyVariables, {std::to_string(kMaxCount)})});
            }
        }

        // The integers and signs lines name variables of the problem, or "x" for all of them.
        std::vector<bool> integer(static_cast<std::size_t>(std::max(n, 0)), false);
        // "x" stands for every column only while no variable is itself named x; otherwise it is an
        // ordinary name.
        const bool everyX = nameIds_.find("x") == nameIds_.end();
        // With no integers line at all, every column is integer.
        bool allInteger = integers_.empty();
        // Names from a signs line mark nothing; they are only checked to exist. An unknown name
        // faults at the place it was typed.
        const auto check = [&](const NameUse& use, bool markInteger) {
            if (use.name == "x" && everyX) {
                if (markInteger) allInteger = true;
                return;
            }
            const auto it = nameIds_.find(use.name);
            if (it == nameIds_.end()) {
                Keep(LocatedError{use.line, use.column,
                                  Say(Msg::FormulaUnknownVariable, {Shown(use.name)})});
                return;
            }
            const int j = column[static_cast<std::size_t>(it->second)];
            if (markInteger && j >= 0 && j < n) integer[static_cast<std::size_t>(j)] = true;
        };
        for (const NameUse& use : integers_) check(use, true);
        for (const NameUse& use : signs_) check(use, false);
        if (allInteger) std::fill(integer.begin(), integer.end(), true);

        Trim();
        FormulaResult result;
        // Any fault at all means no problem is returned.
        if (!errors_.empty()) {
            result.errors = std::move(errors_);
            result.moreErrors = more_;
            return result;
        }

        StoredProblem p;
        p.n = n;
        p.m = static_cast<std::int32_t>(rows_.size());
        p.minimise = !maximise_;
        const bool everyOne = std::all_of(integer.begin(), integer.end(), [](bool b) { return b; });
        // Code 1 when every column is marked integer, otherwise 2.
        p.methodCode = everyOne ? 1 : 2;
        p.scaleRows = true;  // the integrality stated is the variables'; see the header
        const std::size_t columns = static_cast<std::size_t>(n);
        // A column missing from the objective gets 0, with "0" as its text.
        p.objective.assign(columns, 0.0);
        p.objectiveTexts.assign(columns, "0");
        for (const Term& term : objective_) {
            const auto j =
                static_cast<std::size_t>(column[static_cast<std::size_t>(term.variable)]);
            p.objective[j] = StrToFloat(term.coefficient, '.');
            p.objectiveTexts[j] = term.coefficient;
        }
        for (const Row& row : rows_) {
            // Entry 0 holds the right side and column j sits at j + 1, matching the layout
            // FormatFormula reads.
            std::vector<double> values(columns + 1, 0.0);
            std::vector<std::string> texts(columns + 1, "0");
            values[0] = StrToFloat(row.rightText, '.');
            texts[0] = row.rightText;
            for (const Term& term : row.terms) {
                const auto j =
                    static_cast<std::size_t>(column[static_cast<std::size_t>(term.variable)]) + 1;
                values[j] = StrToFloat(term.coefficient, '.');
                texts[j] = term.coefficient;
            }
            p.constraints.push_back(std::move(values));
            p.constraintTexts.push_back(std::move(texts));
            p.senses.push_back(row.sense);
        }
        // One mark per column, then a false mark for each row.
        p.marks = integer;
        p.marks.resize(columns + rows_.size(), false);
        // Names are stored only in first-occurrence mode; xj names follow from the column numbers.
        if (!indexed)
            for (const NameUse& u : names_) p.variableNames.push_back(u.name);
        result.problem = std::move(p);
        return result;
    }

    Language language_;
    std::string_view line_;
    int lineNumber_ = 0;
    std::size_t columnAt_ = 0;  // Column's last place and its column
    int column_ = 1;
    std::vector<LocatedError> errors_;
    std::size_t more_ = 0;  // faults past the first kMaxFormulaFaults
    std::vector<NameUse> names_;
    std::unordered_map<std::string, int> nameIds_;
    std::vector<NameUse> integers_;
    std::vector<NameUse> signs_;
    std::optional<int> objectiveLine_;  // the objective read
    std::optional<int> objectiveSeen_;  // a line taken for the objective, read or faulty
    bool rowSeen_ = false;              // a line taken for a row, read or faulty
    std::vector<Term> objective_;
    bool maximise_ = true;
    std::vector<Row> rows_;
    int rowCount_ = 0;
};

// Whether `text` is a number of the formula grammar with the point: [-]decimal[/decimal].
bool IsFormulaNumber(std::string_view text) {
    // "-3.5/2" passes. ".5", "3.", "+3" and "3/" do not; a denominator takes no sign.
    std::size_t p = 0;
    if (p < text.size() && text[p] == '-') ++p;
    const auto decimal = [&] {
        const std::size_t start = p;
        while (p < text.size() && IsDigit(text[p])) ++p;
        if (p == start) return false;
        if (p < text.size() && text[p] == '.') {
            ++p;
            const std::size_t fraction = p;
            while (p < text.size() && IsDigit(text[p])) ++p;
            if (p == fraction) return false;
        }
        return true;
    };
    if (!decimal()) return false;
    if (p < text.size() && text[p] == '/') {
        ++p;
        if (!decimal()) return false;
    }
    return p == text.size();
}

// The text of entry k: its own where the grammar reads it and it gives the double, else the
// double's shortest decimal without exponent.
std::string NumberText(const std::vector<double>& values, const std::vector<std::string>* texts,
                       std::size_t k) {
    const double value = k < values.size() ? values[k] : 0.0;
    // Typed text ".5" fails the grammar, so it is written as "0.5". "2/9" is kept only if
    // StrToFloat gives exactly the stored double.
    if (texts != nullptr && k < texts->size() && IsFormulaNumber((*texts)[k])) {
        try {
            if (StrToFloat((*texts)[k], '.') == value) return (*texts)[k];
        } catch (const EConvertError&) {
        }
    }
    // Negative zero also compares equal to 0 and is written "0".
    if (value == 0) return "0";
    char buffer[1100];  // the longest fixed form of a double is about 770 characters
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

// Whether `name` may stand for a column: one name token, no keyword, not of the form xj.
bool UsableName(const std::string& name) {
    // The name is run back through Tokens: two tokens means one token plus End, and the text check
    // refuses a name the tokenizer would rewrite. Blanks, comment marks and operators split or end
    // the name.
    const std::vector<Token> t = Tokens(name);
    if (t.size() != 2 || t[0].kind != Kind::Name || t[0].text != name || t[0].end != name.size())
        return false;
    bool direction = true;
    if (IsDirection(t[0], direction) || IsIntegerWord(t[0])) return false;
    // Refuses "x" followed only by digits; "x" alone passes.
    return !(name.size() >= 2 && name[0] == 'x' &&
             std::all_of(name.begin() + 1, name.end(), IsDigit));
}

// "7x1 - x2 + 2/9 chairs": the non-zero terms, or "0" and the first variable when there are none.
// A zero term is written only where `keep` says so.
std::string Sum(const std::vector<double>& values, const std::vector<std::string>* texts,
                std::size_t first, const std::vector<std::string>& names,
                const std::vector<bool>& keep) {
    std::string out;
    for (std::size_t j = 0; j < names.size(); ++j) {
        std::string number = NumberText(values, texts, first + j);
        const double value = first + j < values.size() ? values[first + j] : 0.0;
        // A zero entry is skipped unless `keep` marks that column.
        if (value == 0 && !keep[j]) continue;
        // The first term keeps its minus glued ("-x1"), while later terms get " - " or " + ".
        const bool negative = number[0] == '-';
        if (negative) number.erase(0, 1);
        if (out.empty())
            out += negative ? "-" : "";
        else
            out += negative ? " - " : " + ";
        // A coefficient of exactly "1" is dropped, but a kept zero writes "0". Objective 3, 0, -1
        // with x2 kept gives "3x1 + 0x2 - x3".
        if (number != "1" || value == 0) {
            out += number;
            // A space follows the number unless the name starts with 'x', giving "3x1" but "2/9
            // chairs".
            if (names[j][0] != 'x') out += ' ';
        }
        out += names[j];
    }
    // A row of zeros is written "0x1", so it still reads back as a sum with a variable.
    return out.empty() ? "0" + names[0] : out;
}

}  // namespace

std::string FormatFormula(const StoredProblem& p) {
    const std::size_t n = static_cast<std::size_t>(std::max(p.n, 0));
    const std::size_t m = static_cast<std::size_t>(std::max(p.m, 0));
    // With no columns the text is empty.
    if (n == 0) return {};
    std::vector<std::string> names;
    bool named = p.variableNames.size() == n;
    for (std::size_t j = 0; named && j < n; ++j) {
        // Stored names are used only when there is one per column, each passes UsableName and none
        // repeats an earlier one; otherwise every column is written xj.
        named = UsableName(p.variableNames[j]) &&
                std::find(p.variableNames.begin(),
                          p.variableNames.begin() + static_cast<std::ptrdiff_t>(j),
                          p.variableNames[j]) ==
                    p.variableNames.begin() + static_cast<std::ptrdiff_t>(j);
    }
    for (std::size_t j = 0; j < n; ++j)
        names.push_back(named ? p.variableNames[j] : "x" + std::to_string(j + 1));

    // A column zero everywhere keeps its place as a zero term of the objective.
    static const std::vector<double> kNoRow;
    std::vector<bool> unused(n, true), none(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        // Finish numbers only the names it reads, so a column never written would be lost, or
        // dropped when it is the last xj. Writing it as a zero objective term keeps it.
        unused[j] = j >= p.objective.size() || p.objective[j] == 0;
        for (std::size_t i = 0; unused[j] && i < m && i < p.constraints.size(); ++i)
            unused[j] = j + 1 >= p.constraints[i].size() || p.constraints[i][j + 1] == 0;
    }
    std::string out = p.minimise ? "min " : "max ";
    out += Sum(p.objective, &p.objectiveTexts, 0, names, unused) + "\n";
    for (std::size_t i = 0; i < m; ++i) {
        const std::vector<double>& row = i < p.constraints.size() ? p.constraints[i] : kNoRow;
        const std::vector<std::string>* texts =
            i < p.constraintTexts.size() ? &p.constraintTexts[i] : nullptr;
        const RowSense sense = i < p.senses.size() ? p.senses[i] : RowSense::LessEqual;
        out += Sum(row, texts, 1, names, none);
        out += sense == RowSense::LessEqual      ? " <= "
               : sense == RowSense::GreaterEqual ? " >= "
                                                 : " = ";
        out += NumberText(row, texts, 0) + "\n";
    }
    const MethodInfo* method = MethodByCode(p.methodCode);
    // When the method is not found or uses no marks, every column is listed in the int line.
    const bool marks = method != nullptr && method->usesMarks;
    std::string integers;
    for (std::size_t j = 0; j < n; ++j) {
        if (marks && !(j < p.marks.size() && p.marks[j])) continue;
        integers += integers.empty() ? "int " : ", ";
        integers += names[j];
    }
    if (!integers.empty()) out += integers + "\n";
    return out;
}

FormulaResult ParseFormula(std::string_view text, Language language) {
    // The byte limit is checked before any reading; the single fault sits at 1:1.
    if (text.size() > kMaxFormulaBytes) {
        FormulaResult refused;
        refused.errors.push_back(LocatedError{
            1, 1, Message(Msg::FormulaTooLong, language, {std::to_string(kMaxFormulaBytes)})});
        return refused;
    }
    return FormulaReader(language).Read(text);
}

bool IsFormulaPath(const std::string& path) {
    // Matches ".txt" in any ASCII case, so "A.TXT" and a path of just ".txt" pass.
    return path.size() >= 4 && Lower(std::string_view(path).substr(path.size() - 4)) == ".txt";
}

std::string LocatedErrorLines(const std::string& path, const std::vector<LocatedError>& errors,
                              std::size_t more, Language language) {
    std::string out;
    // One "path:line:column: message" line per fault, then, when faults were dropped, one line
    // with their count.
    for (const LocatedError& e : errors)
        out += path + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " +
               e.message + "\n";
    if (more > 0)
        out += path + ": " + Message(Msg::FaultsMore, language, {std::to_string(more)}) + "\n";
    return out;
}

ReadResult ReadFormulaFile(const std::string& path, Language language) {
    std::string bytes;
    // A read failure is passed on as it is, with no located faults.
    if (auto error = ReadFileBytes(path, bytes, language, kMaxFormulaBytes))
        return ReadResult{std::nullopt, std::move(error), {}};
    FormulaResult parsed = ParseFormula(bytes, language);
    ReadResult result;
    // A problem comes back only when the text had no faults.
    if (parsed.problem) {
        result.problem = std::move(parsed.problem);
        return result;
    }
    std::string lines = LocatedErrorLines(path, parsed.errors, parsed.moreErrors, language);
    // The final newline is dropped so the joined text ends on its last fault; the located faults
    // are kept alongside it.
    if (!lines.empty()) lines.pop_back();
    result.error = ProblemFileError{std::move(lines)};
    result.located = std::move(parsed.errors);
    return result;
}

}  // namespace ilp
