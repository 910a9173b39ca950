/*
 * Builds the engine's exception and the message texts worded like the server's. The two message
 * functions insert the column name as given, so callers pass it already formatted, in the form
 * oracleColumnName produces.
 */
#include "platform/db/error.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorna::db {

DbError::DbError(ErrorCategory category, std::string message, std::string statement,
                 std::string backendMessage, int oracleCode, std::string sqlstate)
    : std::runtime_error(std::move(message)),
      category_(category),
      statement_(std::move(statement)),
      backendMessage_(std::move(backendMessage)),
      oracleCode_(oracleCode),
      sqlstate_(std::move(sqlstate)) {}

// Makes a new error and leaves this one unchanged; only the statement differs.
DbError DbError::withStatement(std::string statement) const {
    return DbError(category_, what(), std::move(statement), backendMessage_, oracleCode_, sqlstate_);
}

// The sign is dropped and the code padded to five digits: 933 and -933 both give "ORA-00933: ".
std::string oraclePrefix(int code) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "ORA-%05d: ", std::abs(code));
    return buf;
}

namespace {

std::string upperQuoted(const std::string& name) {
    std::string out = "\"";
    // Only ASCII letters change; accented letters stay as written.
    for (char c : name) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return out + "\"";
}

}  // namespace

std::string oracleColumnName(const std::string& schema, const std::string& table, const std::string& column) {
    std::string owner = schema, name = table;
    // The table is split at its first dot only when no schema is given: "s.t" with column c
    // becomes "S"."T"."C", and a plain t becomes "T"."C".
    if (owner.empty()) {
        const auto dot = table.find('.');
        if (dot != std::string::npos) {
            owner = table.substr(0, dot);
            name = table.substr(dot + 1);
        }
    }
    return (owner.empty() ? std::string() : upperQuoted(owner) + ".") + upperQuoted(name) + "." + upperQuoted(column);
}

std::string valueTooLargeMessage(const std::string& column, long maximum) {
    return oraclePrefix(12899) + "value too large for column " + column + " (maximum: " + std::to_string(maximum) +
           ")";
}

std::string cannotInsertNullMessage(const std::string& column) {
    return oraclePrefix(1400) + "cannot insert NULL into (" + column + ")";
}

}  // namespace vorna::db
