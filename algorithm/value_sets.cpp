#include "algorithm/value_sets.h"

#include <cstdint>

namespace ilp {
namespace {

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atol: white space, an optional sign, digits up to the first other character; no digits
// give 0. Saturates at the 32-bit range instead of overflowing.
std::int32_t AtoL(std::string_view token) {
    std::size_t i = 0;
    while (i < token.size() && IsCSpace(token[i])) ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    std::int64_t v = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        v = v * 10 + (token[i] - '0');
        if (v > 2147483648LL) v = 2147483648LL;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<std::int32_t>(v);
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    // The character at the scan position; the end of the text reads as the full stop.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '.'; }
    void Skip() { ++pos_; }
    // The characters from the scan position up to, not including, the first of `stops` (or
    // the end); with `takeFirst` the first character is taken whatever it is.
    std::string_view Token(std::string_view stops, bool takeFirst) {
        const std::size_t start = pos_;
        if (takeFirst && pos_ < text_.size()) ++pos_;
        while (pos_ < text_.size() && stops.find(text_[pos_]) == std::string_view::npos) ++pos_;
        return text_.substr(start < text_.size() ? start : text_.size(), pos_ - start);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 1;  // the first character stands for the first variable's x
};

}  // namespace

void ReadValueSets(std::vector<ValueSet>& sets, std::string_view text) {
    const std::int32_t count = static_cast<std::int32_t>(sets.size());
    Scanner scan(text);
    while (scan.Peek() != '.') {
        // Variable number.
        const std::int32_t k = AtoL(scan.Token(":", true));
        scan.Skip();
        ValueSet* set = k >= 1 && k <= count ? &sets[k - 1] : nullptr;
        // Values.
        while (scan.Peek() != 'x' && scan.Peek() != '.') {
            const std::int32_t v = AtoL(scan.Token("x,.", false));
            if (set != nullptr && (*set)[0] < 40) {
                (*set)[0] += 1;
                (*set)[(*set)[0]] = v;
            }
            if (scan.Peek() == ',') scan.Skip();
        }
        if (scan.Peek() == 'x') scan.Skip();
    }
}

}  // namespace ilp
