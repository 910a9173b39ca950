#pragma once
#include "platform/db/error.h"

#include <string>

struct sqlite3;

namespace vorna::db::sqlite {

// The engine's error for SQLite's last failure on db, read like the server's.
DbError makeError(sqlite3* db, int rc, const std::string& statement);

// Why SQLite would not open, read or write the database file at `path` when it
// was opened: the file named and the reason in the engine's words; SQLite's own
// text stays in backendMessage() for the technical details, the reason in a
// SQLSTATE as the server would class it (58P01 no such file, 58030 not opened,
// XX001 not a database, 25006 read-only, 55P03 locked). Anything else as makeError.
DbError openError(sqlite3* db, int rc, const std::string& path, const std::string& statement = {});

}  // namespace vorna::db::sqlite
