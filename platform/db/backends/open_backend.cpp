/*
 * Picks the backend by the URL's prefix, compared case-sensitively, and hands its connection class
 * the whole URL, prefix included; both PostgreSQL spellings are accepted, and any other URL raises
 * a DbError.
 */
#include "platform/db/backend.h"
#include "platform/db/backends/postgres/pg_connection.h"
#include "platform/db/backends/sqlite/sqlite_connection.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

namespace vorna::db {

std::unique_ptr<BackendConnection> openBackend(const std::string& url) {
    if (url.rfind("sqlite:", 0) == 0) return std::make_unique<sqlite::SqliteConnection>(url);
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
        return std::make_unique<postgres::PgConnection>(url);
    throw DbError(ErrorCategory::Connection, engineText(Text::UnknownUrl));
}

}  // namespace vorna::db
