// What the problem-building fuzz targets share: a check that ends the run, and the input's bytes
// read as small choices, numbers and names.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

namespace fuzz {

inline void Check(bool condition) {
    if (!condition) std::abort();
}

/// The bytes read one at a time; past the end, zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

    /// A number: mostly one of `table` (small values and extremes), sometimes any double's bits.
    double Number(std::span<const double> table) {
        const std::uint8_t pick = Next();
        if (pick < 224) return table[pick % table.size()];
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits = bits << 8 | Next();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    /// A variable or row name: valid ones, ones a format cannot take, and a very long one.
    std::string Name() {
        static const char* kNames[] = {"", "x1", "apples", "1bad", "a b", "obj", "c1", "s1",
                                       "y1_1", "v1", "x2", "R0000000", ".dot"};
        const std::uint8_t pick = Next();
        if (pick == 255) return std::string(300, 'n');
        return kNames[pick % (sizeof kNames / sizeof kNames[0])];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace fuzz
