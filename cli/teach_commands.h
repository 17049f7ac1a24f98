// The command line's tools for teachers: `compare`, `generate` and `sheet`. Each takes the
// arguments after the program's name without --lang (argument 1 is the command's name) and
// returns the exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "texts/language.h"

namespace ilp::cli {

int CompareMain(const std::vector<std::string>& args, Language language, std::ostream& out,
                std::ostream& err);
int GenerateMain(const std::vector<std::string>& args, Language language, std::ostream& out,
                 std::ostream& err);
int SheetMain(const std::vector<std::string>& args, Language language, std::ostream& out,
              std::ostream& err);

}  // namespace ilp::cli
