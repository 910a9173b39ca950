#include "platform/db/sort_language.h"

#include <cstdlib>

namespace vorna::db {

std::string sortLanguageOf(std::string_view locale) {
    // Only the language part goes on: ICU's tailorings are per language, and
    // PostgreSQL has a collation for each language it knows ("pt-x-icu").
    // It is written into SQL as a name, so it must be letters only.
    std::size_t n = 0;
    while (n < locale.size() && locale[n] >= 'a' && locale[n] <= 'z') ++n;
    const bool ends = n == locale.size() || locale[n] == '_' || locale[n] == '.' || locale[n] == '@';
    if (n < 2 || n > 3 || !ends) return "und";
    return std::string(locale.substr(0, n));
}

const std::string& sortLanguage() {
    static const std::string language = [] {
        for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"})
            if (const char* value = std::getenv(name); value && *value) return sortLanguageOf(value);
        return std::string("und");
    }();
    return language;
}

}  // namespace vorna::db
