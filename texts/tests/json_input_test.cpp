// The guarded JSON reader: hostile inputs come back as a fault with its place and words, never as
// a signal, an exception or a walk through a value too deep for the stack.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "texts/json_input.h"

namespace ilp {
namespace {

std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct Hostile {
    const char* name;
    std::string text;
    int line;  ///< the fault's place (0: none expected)
    int column;
    const char* words;  ///< part of the fault's words
};

TEST(JsonInput, HostileInputsAreFaultsWithTheirPlace) {
    const Hostile cases[] = {
        {"nesting one past the bound", Nested(kMaxJsonDepth + 1), 1, kMaxJsonDepth + 1,
         "deeper than 64"},
        {"nesting of 80,000 levels", Nested(80000), 1, kMaxJsonDepth + 1, "deeper than 64"},
        // Within an object: its 64th bracket is the 65th level; the brackets of a string are none.
        {"nesting past the bound on line 3", "{\"a\":\n\"[[[[\",\n" + Nested(70), 3, kMaxJsonDepth,
         "deeper than 64"},
        // At the number's last byte.
        {"a number past the doubles", "{\"steps\": [\n  {\"value\": 1e999}]}", 2, 17,
         "number overflow"},
        {"a negative one", "[-1e400]", 1, 7, "number overflow"},
        {"text cut short", "{\"steps\": [1,\n", 2, 1, "parse error"},
        {"a byte that is no UTF-8", "[\"\xff\"]", 1, 3, "parse error"},
        {"a lone control character in a string", "[\"a\x01\"]", 1, 4, "parse error"},
    };
    for (const Hostile& c : cases) {
        JsonFault fault;
        EXPECT_FALSE(ParseJsonInput(c.text, fault, Language::English)) << c.name;
        EXPECT_EQ(fault.line, c.line) << c.name;
        EXPECT_EQ(fault.column, c.column) << c.name;
        EXPECT_NE(fault.what.find(c.words), std::string::npos) << c.name << ": " << fault.what;
    }
}

TEST(JsonInput, TheBoundsThemselvesAreRead) {
    JsonFault fault;
    // The deepest nesting allowed, brackets inside strings not counted, the largest doubles.
    EXPECT_TRUE(ParseJsonInput(Nested(kMaxJsonDepth), fault));
    EXPECT_TRUE(ParseJsonInput("[\"" + std::string(1000, '[') + "\\\"[\"]", fault));
    const auto numbers =
        ParseJsonInput("[1.7976931348623157e308, -4.9e-324, 18446744073709551615]", fault);
    ASSERT_TRUE(numbers) << fault.what;
    EXPECT_TRUE((*numbers)[2].is_number_unsigned());
    std::string big = "[\"" + std::string(kMaxJsonBytes - 4, 'a') + "\"]";
    EXPECT_TRUE(ParseJsonInput(big, fault)) << fault.what;
    big.insert(2, "a");
    EXPECT_FALSE(ParseJsonInput(big, fault, Language::English));
    EXPECT_EQ(fault.line, 0);
    EXPECT_EQ(fault.what, "the file is larger than 4194304 bytes");
}

TEST(JsonInput, AStreamIsReadNoFurtherThanItsBound) {
    // Standard input or a pipe: read in pieces, never more than the bound and one piece.
    std::istringstream in(std::string(kMaxJsonBytes + 100000, ' '));
    std::string bytes;
    EXPECT_FALSE(ReadCapped(in, kMaxJsonBytes, bytes));
    EXPECT_EQ(bytes.size(), kMaxJsonBytes);
    std::istringstream small("[1]");
    EXPECT_TRUE(ReadCapped(small, kMaxJsonBytes, bytes));
    EXPECT_EQ(bytes, "[1]");

    std::istringstream large(std::string(kMaxJsonBytes + 1, ' '));
    JsonFault fault;
    bool opened = false;
    EXPECT_FALSE(ReadJsonInput("-", large, fault, opened, Language::English));
    EXPECT_TRUE(opened);
    EXPECT_EQ(fault.what, "the file is larger than 4194304 bytes");
    std::istringstream none;
    for (const char* path : {"/nonexistent/answers.json", "/"}) {
        EXPECT_FALSE(ReadJsonInput(path, none, fault, opened)) << path;
        EXPECT_FALSE(opened) << path;
    }
}

}  // namespace
}  // namespace ilp
