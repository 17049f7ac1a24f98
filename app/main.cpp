// ilp-tutor: `ilp-tutor solve FILE`, `convert`, `--help` and `--version` run here, in a program
// that links no Qt, so the command line starts as fast as a plain C++ program. Everything that
// needs the window's libraries — the window itself (no arguments, or a problem file to open) and
// `plot` — is handed to ilp-tutor-window, installed beside this program, which takes this
// process's place with the same arguments.
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "texts/language.h"
#include "texts/messages.h"

namespace {

// The window's program: beside this one's own file (never looked up on PATH).
std::string WindowProgram() {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string path(self, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1) + "ilp-tutor-window";
}

}  // namespace

int main(int argc, char** argv) {
    if (ilp::cli::WantsCommandLine(argc, argv)) return ilp::cli::Main(argc, argv, std::cout, std::cerr);

    const std::string window = WindowProgram();
    if (!window.empty() && ::access(window.c_str(), X_OK) == 0) {
        std::vector<char*> args(argv, argv + argc);
        args[0] = const_cast<char*>(window.c_str());
        args.push_back(nullptr);
        ::execv(window.c_str(), args.data());
        const int error = errno;
        std::cerr << "ilp-tutor: "
                  << ilp::Message(ilp::Msg::CliCannotStartWindow, ilp::LanguageFromEnvironment(),
                                  {window, std::strerror(error)})
                  << "\n";
        return 2;
    }
    // Without the window's program only the command line is there.
    return ilp::cli::Main(argc, argv, std::cout, std::cerr);
}
