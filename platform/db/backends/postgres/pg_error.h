#pragma once
#include "platform/db/error.h"

#include <string>

struct pg_result;
struct pg_conn;

namespace vorna::db::postgres {

// The engine's error for a failed result (or, without one, the connection's).
DbError makeError(pg_conn* conn, const pg_result* result, const std::string& statement);

// The engine's error for a connection attempt libpq gave up on, from its
// message (which names host and user, never the password).
DbError connectError(const std::string& libpqMessage);

}  // namespace vorna::db::postgres
