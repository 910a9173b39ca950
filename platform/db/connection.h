#pragma once
#include "platform/db/backend.h"
#include "platform/db/error.h"
#include "platform/db/export.h"
#include "platform/db/value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db {

// A bind value for a statement: by name (":name", ":1"), or by position when
// the name is empty. The declared type converts the value before binding.
struct Param {
    std::string name;
    Value value;
    FieldType type = FieldType::Unknown;
};
using Params = std::vector<Param>;

// One connection speaking the Oracle dialect: every statement is translated
// for the backend (translations cached by text), its parameters bound by the
// backend, anonymous blocks run statement by statement.
class VORNA_DB_API Connection {
public:
    explicit Connection(std::unique_ptr<BackendConnection> backend);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs any statement; a query's rows come back in the result, other
    // statements give a result without columns and with rowsAffected().
    std::unique_ptr<BackendResult> run(std::string_view oracleSql, const Params& params = {});
    std::int64_t execute(std::string_view oracleSql, const Params& params = {});

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Savepoints of the open transaction. The name is a plain identifier
    // (letters, digits, '_'); the same name may be set again, the latest wins.
    void savepoint(std::string_view name);
    void rollbackToSavepoint(std::string_view name);
    void releaseSavepoint(std::string_view name);

    BackendKind kind() const;
    std::string userName() const;
    BackendConnection& backend();

private:
    std::unique_ptr<BackendConnection> backend_;
};

// Binds values to the translation's parameter names: by name without regard to
// case, or by position for unnamed params. Raises ORA-01008 for a name left
// unbound, ORA-01036 for a name no marker has or a value by position left over.
VORNA_DB_API std::vector<Value> bindValues(const std::vector<std::string>& names, const Params& params,
                                           std::string_view statement);

// Oracle's ORA-01036 for a bind value the statement has no place for.
VORNA_DB_API DbError illegalVariable(const std::string& which, std::string_view statement);

// Raises ORA-01036 when of the `given` values by position only the first `used` found a marker.
VORNA_DB_API void refuseSurplusByPosition(std::size_t used, std::size_t given, std::string_view statement);

}  // namespace vorna::db
