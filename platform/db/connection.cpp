#include "platform/db/connection.h"

#include "platform/db/dialect/translate.h"
#include "platform/db/error.h"
#include "platform/db/plsql/block_runner.h"

#include <strings.h>

namespace vorna::db {
namespace {

// A result for statements that run inside the engine (blocks).
class EmptyResult final : public BackendResult {
public:
    int columnCount() const override { return 0; }
    const ColumnInfo& column(int) const override {
        throw DbError(ErrorCategory::Usage, "the statement returned no columns");
    }
    bool next() override { return false; }
    Value value(int) const override {
        throw DbError(ErrorCategory::Usage, "the statement returned no rows");
    }
    std::int64_t rowsAffected() const override { return 0; }
};

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// What may be shown of a statement in an error: never a lifted secret.
std::string shownStatement(std::string_view sql, const dialect::Translation& t) {
    if (t.liftedValues.empty()) return std::string(sql);
    return "(statement hidden: it carries a password)";
}

}  // namespace

std::vector<Value> bindValues(const std::vector<std::string>& names, const Params& params,
                              std::string_view statement) {
    std::vector<Value> values;
    values.reserve(names.size());
    std::size_t position = 0;
    for (const std::string& name : names) {
        const Param* found = nullptr;
        for (const Param& p : params) {
            if (!p.name.empty() && sameName(p.name, name)) {
                found = &p;
                break;
            }
        }
        if (!found) {
            // unnamed params bind in order of the distinct markers
            while (position < params.size() && !params[position].name.empty()) ++position;
            if (position < params.size()) found = &params[position++];
        }
        if (!found)
            throw DbError(ErrorCategory::Statement,
                          oraclePrefix(1008) + "not all variables bound (" + name + ")",
                          std::string(statement), {}, 1008);
        Value v = found->value.convertedTo(found->type);
        // Oracle's rule: the empty string is NULL
        if (v.isText() && std::get<std::string>(v.storage()).empty()) v = Value();
        values.push_back(std::move(v));
    }
    return values;
}

Connection::Connection(std::unique_ptr<BackendConnection> backend) : backend_(std::move(backend)) {
    if (!backend_) throw DbError(ErrorCategory::Usage, "no backend connection");
}

Connection::~Connection() = default;

std::unique_ptr<BackendResult> Connection::run(std::string_view oracleSql, const Params& params) {
    const dialect::Translation& t = dialect::cachedTranslation(oracleSql, backend_->kind());
    if (t.kind == dialect::StatementKind::Block) {
        plsql::runBlock(*this, oracleSql, params);
        return std::make_unique<EmptyResult>();
    }
    std::vector<Value> values = bindValues(t.params, params, oracleSql);
    for (const std::string& lifted : t.liftedValues) values.emplace_back(lifted);
    try {
        return backend_->run(t.sql, values);
    } catch (const DbError& e) {
        throw e.withStatement(shownStatement(oracleSql, t));
    }
}

std::int64_t Connection::execute(std::string_view oracleSql, const Params& params) {
    auto result = run(oracleSql, params);
    while (result->next()) {
    }
    return result->rowsAffected();
}

void Connection::begin() { backend_->begin(); }
void Connection::commit() { backend_->commit(); }
void Connection::rollback() { backend_->rollback(); }
bool Connection::inTransaction() const { return backend_->inTransaction(); }
BackendKind Connection::kind() const { return backend_->kind(); }
std::string Connection::userName() const { return backend_->userName(); }
BackendConnection& Connection::backend() { return *backend_; }

}  // namespace vorna::db
