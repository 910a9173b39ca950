/*
 * Turns SQLite's failures into DbError with the code and wording an Oracle server would use.
 * makeError serves statements: it first looks for an "ORA-" text raised by a routine or trigger,
 * then maps constraint and lock codes, and passes anything else on with SQLite's own message.
 * openError serves the opening of a file and names the file with a SQLSTATE. Each falls back on
 * the other, and both read the handle's last error, so they must be called before the handle is
 * used again.
 */
#include "platform/db/backends/sqlite/sqlite_error.h"

#include "platform/db/texts.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <cstdlib>

namespace vorna::db::sqlite {
namespace {

// The keyword must be given in upper case; the statement may be in any case and begin with white
// space, so "  delete from T" matches DELETE.
bool startsWithKeyword(const std::string& sql, const char* keyword) {
    std::size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    for (std::size_t k = 0; keyword[k]; ++k, ++i)
        if (i >= sql.size() || std::toupper(static_cast<unsigned char>(sql[i])) != keyword[k]) return false;
    return true;
}

}  // namespace

DbError makeError(sqlite3* db, int rc, const std::string& statement) {
    const std::string message = sqlite3_errmsg(db);
    const int extended = sqlite3_extended_errcode(db);

    // Routines and triggers raise "ORA-NNNNN: text" as the server would.
    if (message.size() > 10 && message.rfind("ORA-", 0) == 0 && message[9] == ':') {
        // "ORA-20001: text" has its digits at 4 to 8 and the colon at 9; atoi stops at the colon
        // and gives 20001. Codes from 20000 to 20999 are stored negative, here -20001, and the
        // others as they are.
        const int code = std::atoi(message.c_str() + 4);
        const auto category = code == 1403   ? ErrorCategory::NoData
                              : code == 1422 ? ErrorCategory::TooManyRows
                              : (code >= 20000 && code <= 20999) ? ErrorCategory::Application
                                                                 : ErrorCategory::Statement;
        const int oracleCode = (code >= 20000 && code <= 20999) ? -code : code;
        return DbError(category, message, statement, message, oracleCode);
    }
    switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return DbError(ErrorCategory::Unique, oraclePrefix(1) + "unique constraint violated (" + message + ")",
                           statement, message, 1);
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            // SQLite does not say which side failed: a delete leaves children behind.
            if (startsWithKeyword(statement, "DELETE"))
                return DbError(ErrorCategory::ForeignKey,
                               oraclePrefix(2292) + "integrity constraint violated - child record found",
                               statement, message, 2292);
            return DbError(ErrorCategory::ForeignKey,
                           oraclePrefix(2291) + "integrity constraint violated - parent key not found",
                           statement, message, 2291);
        case SQLITE_CONSTRAINT_NOTNULL: {
            // "NOT NULL constraint failed: TABLE.COLUMN", the table qualified by its schema
            const auto colon = message.find(": ");
            // In "NOT NULL constraint failed: T.C" the colon is at 26 and the dot at 29, so the
            // table is the one character from 28 and the column starts at 30. The last dot is
            // used, so a schema stays with the table.
            const auto dot = message.rfind('.');
            if (colon != std::string::npos && dot != std::string::npos && dot > colon)
                return DbError(ErrorCategory::Statement,
                               cannotInsertNullMessage(oracleColumnName({}, message.substr(colon + 2, dot - colon - 2),
                                                                        message.substr(dot + 1))),
                               statement, message, 1400);
            return DbError(ErrorCategory::Statement, oraclePrefix(1400) + "cannot insert NULL (" + message + ")",
                           statement, message, 1400);
        }
        default: break;
    }
    // Another connection holds the lock past the busy timeout: the server's
    // words for a lock wait that timed out.
    if ((extended & 0xff) == SQLITE_BUSY || (extended & 0xff) == SQLITE_LOCKED)
        return DbError(ErrorCategory::Statement,
                       oraclePrefix(30006) + "resource busy; acquire with WAIT timeout expired (" + message + ")",
                       statement, message, 30006);
    // This cannot go back and forth: openError answers SQLITE_NOTADB itself, before its own
    // fallback to makeError.
    if ((extended & 0xff) == SQLITE_NOTADB || rc == SQLITE_NOTADB) {
        const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
        return openError(db, rc, file && *file ? file : "?", statement);
    }
    const auto category = (rc == SQLITE_CANTOPEN || rc == SQLITE_IOERR) ? ErrorCategory::Connection
                                                                        : ErrorCategory::Statement;
    return DbError(category, message, statement, message);
}

DbError openError(sqlite3* db, int rc, const std::string& path, const std::string& statement) {
    // Without a handle, which SQLite may fail to allocate, the result code is all there is to go
    // by.
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const auto refused = [&](Text text, const char* sqlstate) {
        return DbError(ErrorCategory::Connection, engineText(text, {path}), statement, message, 0, sqlstate);
    };
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DIRECTORY is 1544, and
    // 1544 & 0xff is 8, SQLITE_READONLY. That is why the directory case is tested before the
    // general one.
    const int primary = extended & 0xff;
    if (primary == SQLITE_NOTADB || rc == SQLITE_NOTADB) return refused(Text::NotADatabase, "XX001");
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return refused(Text::DatabaseLocked, "55P03");
    // the -wal and -shm files cannot be made beside it
    if (extended == SQLITE_READONLY_DIRECTORY) return refused(Text::DatabaseFolderReadOnly, "25006");
    if (primary == SQLITE_READONLY) return refused(Text::DatabaseFileReadOnly, "25006");
    if (primary == SQLITE_CANTOPEN || rc == SQLITE_CANTOPEN) {
        std::error_code ec;
        // The overload with an error_code does not throw; a path that cannot be examined counts as
        // missing.
        return refused(Text::CannotOpen, std::filesystem::exists(path, ec) ? "58030" : "58P01");
    }
    return makeError(db, rc, statement);
}

}  // namespace vorna::db::sqlite
