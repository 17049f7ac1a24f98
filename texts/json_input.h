// The one door for JSON the program reads (a learner's answers, a saved practice): its size is
// bounded before it is read whole, its nesting before any level is built, its numbers must be
// finite doubles, and every fault, an exception of the parser included, comes back as a message
// with its place instead of ending the program.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "texts/language.h"

namespace ilp {

/// The most bytes of a JSON input. A learner's answers or a saved practice take kilobytes; the
/// method's own key of a 100 × 100 problem, tables and all, stays below this for some forty
/// pivots.
inline constexpr std::size_t kMaxJsonBytes = 4u << 20;
/// The most levels of nesting (the files of this program use five).
inline constexpr int kMaxJsonDepth = 64;

/// Where a JSON input is not one, and why (in the caller's language): the byte it stopped at,
/// its line and column, all from 1 (the column in bytes). An input too large has no place (0).
struct JsonFault {
    std::size_t byte = 0;
    int line = 0;
    int column = 0;
    std::string what;
};

/// Reads `in` to its end, at most `limit` bytes: false (and `bytes` cut) when there are more.
/// A pipe or a terminal is read the same way, never more than limit + 1 bytes.
bool ReadCapped(std::istream& in, std::size_t limit, std::string& bytes);

/// The JSON value of `bytes`, or nothing and `fault` set: more than kMaxJsonBytes, nesting past
/// kMaxJsonDepth, a number beyond the doubles' range, any syntax error, or any exception.
std::optional<nlohmann::json> ParseJsonInput(std::string_view bytes, JsonFault& fault,
                                             Language language = Language::Russian);

/// A file's JSON ("-": `standardInput`), through ReadCapped and ParseJsonInput. `opened` is
/// false when the file cannot be opened (fault.what is then empty).
std::optional<nlohmann::json> ReadJsonInput(const std::string& path, std::istream& standardInput,
                                            JsonFault& fault, bool& opened,
                                            Language language = Language::Russian);

}  // namespace ilp
