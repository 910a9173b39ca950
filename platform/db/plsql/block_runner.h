#pragma once
#include "platform/db/connection.h"
#include "platform/db/export.h"

#include <string_view>

namespace vorna::db::plsql {

// Runs an anonymous PL/SQL block on the connection, statement by statement.
// Host variables (":name") come from params. Raises DbError like a statement,
// and like a statement the block is all or nothing: an error it does not handle
// undoes everything it did (what its own COMMIT kept stays kept), and nothing
// done before it. Without an open transaction its work is committed at its end;
// inside one it stays pending with the caller's.
VORNA_DB_API void runBlock(Connection& connection, std::string_view block, const Params& params);

}  // namespace vorna::db::plsql
