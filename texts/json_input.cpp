/*
 * Reads a JSON input from a file or standard input and parses it into an nlohmann::json value,
 * returning each failure as a JsonFault instead of an exception. ReadJsonInput opens the path, or
 * takes the given stream for "-", and ReadCapped collects at most kMaxJsonBytes. ParseJsonInput
 * then checks the size, then the nesting with TooDeepAt before anything is built, and then drives
 * the library's SAX parser through GuardedSax. GuardedSax forwards each event to the library's DOM
 * builder and records a syntax error. Place turns a byte offset into a 1-based byte, line and
 * column.
 */
#include "texts/json_input.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <utility>

#include "texts/messages.h"

namespace ilp {
namespace {

using json = nlohmann::json;

// The place of the byte at offset `at`.
void Place(std::string_view bytes, std::size_t at, JsonFault& fault) {
    fault.byte = at + 1;
    fault.line = 1;
    fault.column = 1;
    for (std::size_t k = 0; k < at && k < bytes.size(); ++k) {
        if (bytes[k] == '\n') {
            ++fault.line;
            fault.column = 1;
        } else {
            ++fault.column;
        }
    }
}

// The byte of the first bracket that opens a level past `most`, outside strings; npos for none.
// The parser itself keeps no stack of its own, but the value it builds would be as deep, and so
// would every walk through it.
std::size_t TooDeepAt(std::string_view bytes, int most) {
    int depth = 0;
    bool inString = false;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (inString) {
            // A backslash skips the next byte, so an escaped quote does not end the string, and
            // brackets inside strings are never counted.
            if (c == '\\')
                ++k;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With most = 2, "[[[" returns 2, the offset of the bracket that opens the third
            // level.
            if (++depth > most) return k;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The parser's events into a value, a fault kept (with its place) instead of thrown.
class GuardedSax {
public:
    // false keeps the library's DOM builder from throwing; errors arrive through parse_error below
    // instead.
    explicit GuardedSax(json& result) : dom_(result, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& text) {
        return dom_.number_float(v, text);
    }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return dom_.start_object(n); }
    bool key(json::string_t& v) { return dom_.key(v); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t n) { return dom_.start_array(n); }
    bool end_array() { return dom_.end_array(); }
    // Keeps the parser's byte count and message, and returns false so that parsing stops instead
    // of throwing.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        failed_ = true;
        position_ = position;
        what_ = e.what();
        return false;
    }

    bool Failed() const { return failed_; }
    std::size_t Position() const { return position_; }
    const std::string& What() const { return what_; }

private:
    nlohmann::detail::json_sax_dom_parser<json> dom_;
    bool failed_ = false;
    std::size_t position_ = 0;
    std::string what_;
};

}  // namespace

bool ReadCapped(std::istream& in, std::size_t limit, std::string& bytes) {
    bytes.clear();
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        // The check comes before appending, so bytes never grows past limit. With limit 10 and a
        // 12-byte stream, 10 bytes are kept and false is returned.
        if (bytes.size() + got > limit) {
            bytes.append(buffer, limit - bytes.size());
            return false;
        }
        bytes.append(buffer, got);
    }
    return true;
}

std::optional<json> ParseJsonInput(std::string_view bytes, JsonFault& fault, Language language) {
    fault = JsonFault{};
    // An input of exactly kMaxJsonBytes passes. A fault here has no place.
    if (bytes.size() > kMaxJsonBytes) {
        fault.what = Message(Msg::JsonTooLarge, language, {std::to_string(kMaxJsonBytes)});
        return std::nullopt;
    }
    if (const std::size_t at = TooDeepAt(bytes, kMaxJsonDepth); at != std::string_view::npos) {
        Place(bytes, at, fault);
        fault.what = Message(Msg::JsonTooDeep, language, {std::to_string(kMaxJsonDepth)});
        return std::nullopt;
    }
    try {
        json result;
        GuardedSax sax(result);
        const bool parsed = json::sax_parse(bytes.begin(), bytes.end(), &sax);
        if (sax.Failed() || !parsed) {
            // The parser counts the bytes it read, the one it stopped at the last.
            Place(bytes, sax.Position() > 0 ? sax.Position() - 1 : 0, fault);
            fault.what = sax.What();
            return std::nullopt;
        }
        return result;
    } catch (const std::bad_alloc&) {
        fault.what = Message(Msg::JsonTooLarge, language, {std::to_string(kMaxJsonBytes)});
    } catch (const std::exception& e) {
        fault.what = e.what();
    }
    return std::nullopt;
}

std::optional<json> ReadJsonInput(const std::string& path, std::istream& standardInput,
                                  JsonFault& fault, bool& opened, Language language) {
    fault = JsonFault{};
    opened = true;
    std::string bytes;
    bool whole = false;
    if (path == "-") {
        whole = ReadCapped(standardInput, kMaxJsonBytes, bytes);
    } else {
        // A folder opens as a stream that reads nothing: it is no file to read.
        std::error_code ignored;
        std::ifstream file;
        // is_directory with an error_code does not throw. On an error it reports false, and
        // opening is left to fail on its own.
        if (!std::filesystem::is_directory(path, ignored)) file.open(path, std::ios::binary);
        if (!file.is_open()) {
            // fault.what stays empty, so the caller words this failure itself.
            opened = false;
            return std::nullopt;
        }
        whole = ReadCapped(file, kMaxJsonBytes, bytes);
    }
    if (!whole) {
        fault.what = Message(Msg::JsonTooLarge, language, {std::to_string(kMaxJsonBytes)});
        return std::nullopt;
    }
    return ParseJsonInput(bytes, fault, language);
}

}  // namespace ilp
