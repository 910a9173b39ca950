#include "platform/db/sort_language.h"

#include <unicode/uloc.h>

#include <cstdlib>
#include <cstring>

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

namespace {

// PostgreSQL's initdb makes an ICU collation for each locale ICU lists, so a
// language ICU lists has one there too; another would sort on SQLite (ICU's
// root order) and fail on PostgreSQL.
bool icuLists(const std::string& language) {
    for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i)
        if (std::strcmp(uloc_getAvailable(i), language.c_str()) == 0) return true;
    return false;
}

}  // namespace

const std::string& sortLanguage() {
    static const std::string language = [] {
        for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
            const char* value = std::getenv(name);
            if (!value || !*value) continue;
            std::string l = sortLanguageOf(value);
            return icuLists(l) ? l : std::string("und");
        }
        return std::string("und");
    }();
    return language;
}

}  // namespace vorna::db
