#pragma once
#include "platform/db/export.h"

#include <string>
#include <string_view>

namespace vorna::db {

// The language whose collation orders text for this workstation's user
// (NLSSORT in the dialect), as ICU names it: "pt", "es", "en"..., or "und"
// (ICU's root order) for the C and POSIX locales and a language ICU does not
// list. Read once from the environment as the C library reads LC_COLLATE:
// LC_ALL, then LC_COLLATE, then LANG. SQLite and PostgreSQL both sort with
// ICU in that language.
VORNA_DB_API const std::string& sortLanguage();

// The language of a POSIX locale name ("pt_BR.UTF-8" -> "pt"); "und" when
// it names none.
VORNA_DB_API std::string sortLanguageOf(std::string_view posixLocale);

}  // namespace vorna::db
