#include "platform/db/error.h"

#include <cstdio>
#include <cstdlib>

namespace vorna::db {

DbError::DbError(ErrorCategory category, std::string message, std::string statement,
                 std::string backendMessage, int oracleCode, std::string sqlstate)
    : std::runtime_error(std::move(message)),
      category_(category),
      statement_(std::move(statement)),
      backendMessage_(std::move(backendMessage)),
      oracleCode_(oracleCode),
      sqlstate_(std::move(sqlstate)) {}

DbError DbError::withStatement(std::string statement) const {
    return DbError(category_, what(), std::move(statement), backendMessage_, oracleCode_, sqlstate_);
}

std::string oraclePrefix(int code) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "ORA-%05d: ", std::abs(code));
    return buf;
}

}  // namespace vorna::db
