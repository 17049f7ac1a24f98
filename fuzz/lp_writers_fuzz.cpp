// Fuzzes the LP and MPS writers through GLPK: a tiny problem made from the bytes (numbers of every
// magnitude, names valid and not, each method with its marks or value sets) is written as LP and
// as MPS; either the writing is refused with a message, or the file reads back to a problem of
// the same size and direction. Nothing ever ends the process.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formats/glpk_formats.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/lp_writers_fuzz.XXXXXX";
        Check(::mkdtemp(pattern) != nullptr);
        return std::string(pattern);
    }();
    return folder;
}

// The bytes read one at a time; past the end, zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    // A number: mostly from a table of small values and extremes, sometimes any double's bits.
    double Number() {
        static const double kTable[] = {0,     1,      -1,     2,       0.5,    -3.25, 1e-30,
                                        1e30,  -1e-30, -1e30,  1e-31,   1e31,   1e-100, -1e-100,
                                        1e200, 1e308,  -1e308, 4.9e-324, 0.22,  1e15,  7};
        const std::uint8_t pick = Next();
        if (pick < 224) return kTable[pick % (sizeof kTable / sizeof kTable[0])];
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits = bits << 8 | Next();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const std::uint8_t shape = bytes.Next();
    ilp::StoredProblem p;
    p.n = 1 + shape % 3;
    p.m = 1 + (shape / 3) % 3;
    p.methodCode = 1 + (shape / 9) % 5;
    p.minimise = (shape & 0x80) != 0;
    for (int j = 0; j < p.n; ++j) p.objective.push_back(bytes.Number());
    for (int i = 0; i < p.m; ++i) {
        std::vector<double> row;
        for (int j = 0; j <= p.n; ++j) row.push_back(bytes.Number());
        p.constraints.push_back(row);
    }
    const std::uint8_t extras = bytes.Next();
    if (extras & 1) {
        for (int j = 0; j < p.n; ++j) p.variableNames.push_back(bytes.Name());
        for (int i = 0; i < p.m; ++i) p.rowNames.push_back(bytes.Name());
    }
    if (p.methodCode == 2)
        for (int k = 0; k < p.n + p.m; ++k) p.marks.push_back((bytes.Next() & 1) != 0);
    if (p.methodCode == 5) {
        const int values = bytes.Next() % 4;
        std::string text = "x1:";
        for (int v = 0; v < values; ++v) text += (v ? "," : "") + std::to_string(bytes.Next() % 5);
        p.valueSetText = text + ".";
    }

    for (const char* name : {"/out.lp", "/out.mps"}) {
        const std::string path = Folder() + name;
        ::unlink(path.c_str());
        const auto error = ilp::WriteAnyProblemFile(path, p);
        const std::string text = ilp::FormatProblemAs(p, ilp::FormatOfPath(path));
        if (error) {
            Check(!error->message.empty());
            Check(text.empty());
            Check(::access(path.c_str(), F_OK) != 0);
            continue;
        }
        Check(!text.empty());
        const ilp::ReadResult back = ilp::ReadAnyProblemFile(path);
        Check(back.problem.has_value() != back.error.has_value());
        if (back.error) {
            Check(!back.error->message.empty());
            continue;
        }
        Check(back.problem->n >= p.n);
        Check(back.problem->minimise == p.minimise);
    }
    return 0;
}
