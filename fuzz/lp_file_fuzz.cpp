// Fuzzes the LP and MPS reading path through GLPK's readers: any bytes, written to a file (the
// only way the library is fed), either give a problem in this program's form or one error; a
// problem read writes out as LP and reads back.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "formats/glpk_formats.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// One folder of this process's own for the files.
const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/lp_file_fuzz.XXXXXX";
        Check(::mkdtemp(pattern) != nullptr);
        return std::string(pattern);
    }();
    return folder;
}

void Put(const std::string& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the reader: even LP, odd MPS (free, then fixed).
    const bool mps = size > 0 && (data[0] & 1) != 0;
    const std::string path = Folder() + (mps ? "/in.mps" : "/in.lp");
    Put(path, reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);

    const ilp::ReadResult r = ilp::ReadAnyProblemFile(path);
    Check(r.problem.has_value() != r.error.has_value());
    if (r.error) {
        Check(r.error->message.rfind("Файл «" + path + "»: ", 0) == 0);
        for (char c : r.error->message) Check(static_cast<unsigned char>(c) >= 0x20);
        return 0;
    }
    const ilp::StoredProblem& p = *r.problem;
    Check(p.n >= 1 && p.n <= 100 && p.m >= 1 && p.m <= 100);
    Check(p.objective.size() == static_cast<std::size_t>(p.n));
    Check(p.constraints.size() == static_cast<std::size_t>(p.m));
    Check(p.marks.size() == static_cast<std::size_t>(p.n + p.m));
    Check(p.methodCode == 1 || p.methodCode == 2);
    for (double c : p.objective) Check(std::isfinite(c));
    for (const auto& row : p.constraints) {
        Check(row.size() == static_cast<std::size_t>(p.n) + 1);
        for (double v : row) Check(std::isfinite(v));
    }

    // Written as LP by the library and read back by it.
    const std::string out = Folder() + "/out.lp";
    if (ilp::WriteAnyProblemFile(out, p)) return 0;  // e.g. a number the .tsk checks refuse
    const ilp::ReadResult back = ilp::ReadAnyProblemFile(out);
    Check(back.problem.has_value());
    Check(back.problem->minimise == p.minimise);
    return 0;
}
