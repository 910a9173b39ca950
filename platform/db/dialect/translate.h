#pragma once
#include "platform/db/backend.h"
#include "platform/db/export.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorna::db::dialect {

enum class StatementKind {
    Query,    // SELECT (rows come back)
    Dml,      // INSERT, UPDATE, DELETE
    Block,    // anonymous PL/SQL block: run by the block runner, sql is empty
    Command,  // anything else the backend runs as it is translated (SET ROLE, ...)
};

struct Translation {
    StatementKind kind = StatementKind::Command;
    std::string sql;                  // the backend's SQL; placeholders ?1.. (SQLite: ? when each name
                                      // is written once) or $1.. (PostgreSQL)
    std::vector<std::string> params;  // bind name of placeholder N at index N-1, as written without ':'
    // Values lifted out of the text (a role's password): they take the
    // placeholders after those of params, in order, and are never shown.
    std::vector<std::string> liftedValues;
    // Sets state of the server's session (SET ROLE, a host routine that does).
    bool setsSession = false;
};

// Translates one Oracle statement for the backend. Raises DbError(Translation).
VORNA_DB_API Translation translate(std::string_view oracleSql, BackendKind target);

// The translation of a text, computed once per distinct text and target.
VORNA_DB_API const Translation& cachedTranslation(std::string_view oracleSql, BackendKind target);

}  // namespace vorna::db::dialect
