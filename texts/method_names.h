// The methods' names and report headings in the user's languages, and the method a name stands
// for. The method table (algorithm/methods.h) holds the texts; files and the command line use the
// codes, the core the enum.
#pragma once

#include <string_view>

#include "algorithm/methods.h"
#include "texts/language.h"

namespace ilp {

/// Its name and its report's first line in `language`.
const char* MethodName(const MethodInfo& method, Language language);
const char* MethodHeading(const MethodInfo& method, Language language);

/// The method whose (Russian) name is exactly `text`, nullptr for any other text.
const MethodInfo* MethodByName(std::string_view text);

/// Maps a method text to the method; any text that is not exactly one of the five names gives
/// Method::None.
Method MethodFromText(std::string_view text);

}  // namespace ilp
