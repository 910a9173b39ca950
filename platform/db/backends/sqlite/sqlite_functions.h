#pragma once

namespace vorna::db::sqlite {

class SqliteConnection;

// Registers the functions the dialect relies on (Oracle's built-ins SQLite lacks
// or reads differently) and the host routines of the catalogue.
void registerFunctions(SqliteConnection& connection);

}  // namespace vorna::db::sqlite
