/*
 * Orders a connection's text by ICU's rules for the sort language: registerCollation opens a
 * collator and hands it to SQLite, which passes it back to compare for each comparison and to
 * close when the collation is dropped.
 */
#include "platform/db/backends/sqlite/sqlite_collation.h"

#include "platform/db/error.h"
#include "platform/db/sort_language.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

namespace vorna::db::sqlite {
namespace {

// The lengths travel with the pointers because SQLite does not promise a NUL at the end of either
// text.
int compare(void* collator, int lengthA, const void* a, int lengthB, const void* b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(a),
                                                lengthA, static_cast<const char*>(b), lengthB, &status);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

void close(void* collator) { ucol_close(static_cast<UCollator*>(collator)); }

}  // namespace

void registerCollation(sqlite3* handle) {
    // One collator per connection: a connection is used by one thread at a time.
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(sortLanguage().c_str(), &status);
    // U_FAILURE is false for mere warnings, so a language for which ICU falls back to a more
    // general locale is accepted.
    if (U_FAILURE(status) || !collator) {
        if (collator) ucol_close(collator);
        throw DbError(ErrorCategory::Connection,
                      std::string("cannot open the collation of ") + sortLanguage() + ": " + u_errorName(status));
    }
    // On failure SQLite calls close itself.
    if (sqlite3_create_collation_v2(handle, "vorna_ordem", SQLITE_UTF8, collator, compare, close) != SQLITE_OK)
        throw DbError(ErrorCategory::Connection, "cannot register the collation vorna_ordem");
}

}  // namespace vorna::db::sqlite
