#pragma once
#include "platform/db/export.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vorna::db {

enum class ErrorCategory {
    Connection,   // cannot open or lost the connection
    Handle,       // unknown handle, or one of another engine session
    Translation,  // the dialect cannot translate the statement
    Statement,    // the backend rejected the statement
    Unique,       // unique key violated
    ForeignKey,   // referential integrity violated
    Application,  // raise_application_error in a block or routine
    NoData,       // SELECT INTO found no row
    TooManyRows,  // SELECT INTO found more than one row
    Conversion,   // a value could not be read as the type asked
    Usage,        // the engine was used in a way it does not allow
    Conflict,     // another session changed or deleted the row since it was read
};

// The engine's one exception type. what() reads like the server's message,
// "ORA-NNNNN: text", so that the host's error routines can take it apart.
class VORNA_DB_API DbError : public std::runtime_error {
public:
    DbError(ErrorCategory category, std::string message, std::string statement = {},
            std::string backendMessage = {}, int oracleCode = 0, std::string sqlstate = {});

    ErrorCategory category() const noexcept { return category_; }
    const std::string& statement() const noexcept { return statement_; }
    const std::string& backendMessage() const noexcept { return backendMessage_; }
    int oracleCode() const noexcept { return oracleCode_; }
    const std::string& sqlstate() const noexcept { return sqlstate_; }

    // Same error, with the statement that raised it attached.
    DbError withStatement(std::string statement) const;

private:
    ErrorCategory category_;
    std::string statement_;
    std::string backendMessage_;
    int oracleCode_;
    std::string sqlstate_;
};

// The SQLSTATE of a commit whose answer never came (the connection was lost
// after it was sent): the database alone can tell whether it was written.
inline constexpr std::string_view kCommitInDoubt = "08007";

// The "ORA-NNNNN: " prefix for a code (negative codes as raise_application_error gives them).
VORNA_DB_API std::string oraclePrefix(int code);

// A column as the server names it in a message: "SCHEMA"."TABLE"."COLUMN" in
// upper case. The schema may be empty with the table qualified
// ("vorna_pec.destino_abate"), as an embedded database keeps it.
VORNA_DB_API std::string oracleColumnName(const std::string& schema, const std::string& table,
                                          const std::string& column);

// The texts both backends raise for the same refusal, as the server words them.
VORNA_DB_API std::string valueTooLargeMessage(const std::string& column, long maximum);  // ORA-12899
VORNA_DB_API std::string cannotInsertNullMessage(const std::string& column);             // ORA-01400

}  // namespace vorna::db
