#pragma once
#include "platform/db/plsql/block_ast.h"
#include "platform/db/value.h"

#include <optional>
#include <string>

namespace vorna::db::plsql {

// Where a local evaluation reads the block's values.
class LocalValues {
public:
    virtual ~LocalValues() = default;
    virtual std::optional<Value> value(const BindRef& ref) const = 0;
    // nullopt when the host gave no value for the marker
    virtual std::optional<Value> host(const std::string& name) const = 0;
};

// Evaluates with Oracle's three-valued logic (a condition gives 1, 0 or NULL).
// nullopt when the values call for the server's conversions (a number
// compared with text that is not a number, say): the caller asks the server.
std::optional<Value> evaluateLocally(const LocalExpr& expr, const LocalValues& values);

}  // namespace vorna::db::plsql
