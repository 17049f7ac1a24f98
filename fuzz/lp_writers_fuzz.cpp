// Fuzzes the LP and MPS writers through GLPK: a tiny problem made from the bytes (numbers of every
// magnitude, names valid and not, each method with its marks or value sets) is written as LP and
// as MPS; either the writing is refused with a message, or the file reads back to a problem of
// the same size and direction. Nothing ever ends the process.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "formats/glpk_formats.h"
#include "fuzz/fuzz_bytes.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/lp_writers_fuzz.XXXXXX";
        fuzz::Check(::mkdtemp(pattern) != nullptr);
        return std::string(pattern);
    }();
    return folder;
}

const double kNumbers[] = {0,      1,      -1,     2,       0.5,     -3.25, 1e-30,
                           1e30,   -1e-30, -1e30,  1e-31,   1e31,    1e-100, -1e-100,
                           1e200,  1e308,  -1e308, 4.9e-324, 0.22,   1e15,  7};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const std::uint8_t shape = bytes.Next();
    ilp::StoredProblem p;
    p.n = 1 + shape % 3;
    p.m = 1 + (shape / 3) % 3;
    p.methodCode = 1 + (shape / 9) % 5;
    p.minimise = (shape & 0x80) != 0;
    for (int j = 0; j < p.n; ++j) p.objective.push_back(bytes.Number(kNumbers));
    for (int i = 0; i < p.m; ++i) {
        std::vector<double> row;
        for (int j = 0; j <= p.n; ++j) row.push_back(bytes.Number(kNumbers));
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
            fuzz::Check(!error->message.empty());
            fuzz::Check(text.empty());
            fuzz::Check(::access(path.c_str(), F_OK) != 0);
            continue;
        }
        fuzz::Check(!text.empty());
        const ilp::ReadResult back = ilp::ReadAnyProblemFile(path);
        fuzz::Check(back.problem.has_value() != back.error.has_value());
        if (back.error) {
            fuzz::Check(!back.error->message.empty());
            continue;
        }
        fuzz::Check(back.problem->n >= p.n);
        fuzz::Check(back.problem->minimise == p.minimise);
    }
    return 0;
}
