#pragma once
#include "platform/db/error.h"

#include <string>

struct sqlite3;

namespace vorna::db::sqlite {

// The engine's error for SQLite's last failure on db, read like the server's.
DbError makeError(sqlite3* db, int rc, const std::string& statement);

}  // namespace vorna::db::sqlite
