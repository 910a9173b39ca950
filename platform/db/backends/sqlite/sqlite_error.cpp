#include "platform/db/backends/sqlite/sqlite_error.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>

namespace vorna::db::sqlite {
namespace {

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
        case SQLITE_CONSTRAINT_NOTNULL:
            return DbError(ErrorCategory::Statement, oraclePrefix(1400) + "cannot insert NULL (" + message + ")",
                           statement, message, 1400);
        default: break;
    }
    const auto category = (rc == SQLITE_CANTOPEN || rc == SQLITE_NOTADB || rc == SQLITE_IOERR)
                              ? ErrorCategory::Connection
                              : ErrorCategory::Statement;
    return DbError(category, message, statement, message);
}

}  // namespace vorna::db::sqlite
