#pragma once
#include "platform/db/connection.h"
#include "platform/db/export.h"

#include <string_view>

namespace vorna::db::plsql {

// Runs an anonymous PL/SQL block on the connection, statement by statement.
// Host variables (":name") come from params. Raises DbError like a statement.
VORNA_DB_API void runBlock(Connection& connection, std::string_view block, const Params& params);

}  // namespace vorna::db::plsql
