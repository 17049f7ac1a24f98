/*
 * Chooses a method's name or report heading by language, and maps a typed text back to its method
 * by exact comparison with the table's non-English names, giving Method::None when none matches.
 */
#include "texts/method_names.h"

namespace ilp {

const char* MethodName(const MethodInfo& method, Language language) {
    return language == Language::English ? method.englishName : method.name;
}

const char* MethodHeading(const MethodInfo& method, Language language) {
    return language == Language::English ? method.englishHeading : method.heading;
}

const MethodInfo* MethodByName(std::string_view text) {
    // Comparison is exact, so case or surrounding blanks make a text match nothing; the first
    // match in AllMethods order wins.
    for (const MethodInfo& m : AllMethods())
        if (text == m.name) return &m;
    return nullptr;
}

Method MethodFromText(std::string_view text) {
    const MethodInfo* m = MethodByName(text);
    return m ? m->method : Method::None;
}

}  // namespace ilp
