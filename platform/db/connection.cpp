/*
 * Runs statements written in Oracle's SQL on the backend the connection owns. run() looks up the
 * translation, sends blocks to the block runner, and for the rest binds the parameters, appends
 * the translation's lifted values and passes the translated text to the backend. A DbError leaves
 * run() only after the passwords found in the statement have been masked. Transaction calls go
 * straight to the backend, while savepoints are sent as script text built from a checked name.
 */
#include "platform/db/connection.h"

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/token.h"
#include "platform/db/dialect/translate.h"
#include "platform/db/error.h"
#include "platform/db/plsql/block_runner.h"

#include <algorithm>
#include <unordered_map>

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

// Semicolons count as nothing too, so a comment followed by ";" is still empty.
bool nothingToRun(std::string_view sql) {
    for (const dialect::Token& t : dialect::lex(sql))
        if (!t.isTrivia() && !(t.kind == dialect::TokenKind::Symbol && t.text == ";")) return false;
    return true;
}

constexpr const char* kHidden = "(statement hidden: it carries a password)";

// The passwords a text carries after IDENTIFIED BY (SET ROLE, also inside blocks).
std::vector<std::string> passwordsIn(std::string_view sql) {
    std::vector<std::string> out;
    std::vector<dialect::Token> tokens;
    try {
        tokens = dialect::lex(sql);
    } catch (...) {
        return {std::string(sql)};  // unreadable: hide all of it
    }
    // Trivia is dropped first, so that a comment between IDENTIFIED and BY does not hide the
    // password from the search below.
    std::vector<const dialect::Token*> sig;
    for (const dialect::Token& t : tokens)
        if (!t.isTrivia()) sig.push_back(&t);
    for (std::size_t i = 0; i + 2 < sig.size(); ++i) {
        if (!dialect::sameWord(sig[i]->text, "IDENTIFIED") || !dialect::sameWord(sig[i + 1]->text, "BY")) continue;
        std::string secret = sig[i + 2]->text;
        // The surrounding quotes are cut off, so the password is also found where a message
        // repeats it without them.
        if (secret.size() >= 2 && secret.front() == '"') secret = secret.substr(1, secret.size() - 2);
        // An empty secret would match at every position, and scrubbed() would never finish.
        if (!secret.empty()) out.push_back(std::move(secret));
    }
    return out;
}

std::string scrubbed(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets)
        for (std::size_t p; (p = text.find(secret)) != std::string::npos;) text.replace(p, secret.size(), "***");
    return text;
}

// The error as it may be kept and shown: no password in any of its fields.
DbError withoutSecrets(const DbError& e, std::string_view sql) {
    const std::vector<std::string> secrets = passwordsIn(sql);
    if (secrets.empty()) return e;
    // The statement is replaced whole, while the messages lose only the secrets. Category and
    // codes pass through, so callers can still tell errors apart.
    return DbError(e.category(), scrubbed(e.what(), secrets), kHidden, scrubbed(e.backendMessage(), secrets),
                   e.oracleCode(), e.sqlstate());
}

// The name goes into the statement text: only a plain ASCII identifier is taken.
std::string savepointName(std::string_view name) {
    auto letter = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_'; };
    // The first character may not be a digit: "sp_1" passes, "1sp" is refused, and so is a name
    // with a space, quote or semicolon.
    const bool plain = !name.empty() && letter(name.front()) &&
                       std::all_of(name.begin(), name.end(), [&](char ch) { return letter(ch) || (ch >= '0' && ch <= '9'); });
    if (!plain) throw DbError(ErrorCategory::Usage, "not a savepoint name: " + std::string(name));
    return std::string(name);
}

}  // namespace

// Returns one value per entry of names, in that order. Named parameters claim their markers first,
// then the unnamed ones fill the gaps from left to right. Too few values end in error 1008; an
// unknown name or a surplus value ends in 1036.
std::vector<Value> bindValues(const std::vector<std::string>& names, const Params& params,
                              std::string_view statement) {
    // One look-up per name, so that statements with many markers bind in linear time.
    std::unordered_map<std::string, std::size_t> markers;
    markers.reserve(names.size());
    // Keys are upper-cased here and at the look-up, so a parameter "id" finds the marker "ID".
    for (std::size_t i = 0; i < names.size(); ++i) markers.emplace(dialect::upperAscii(names[i]), i);

    std::vector<const Param*> chosen(names.size(), nullptr);
    std::vector<const Param*> unnamed;
    for (const Param& p : params) {
        if (p.name.empty()) {
            unnamed.push_back(&p);
            continue;
        }
        auto it = markers.find(dialect::upperAscii(p.name));
        if (it == markers.end()) throw illegalVariable(":" + p.name, statement);
        // If the same name is given twice, the first parameter wins and the later one is ignored.
        if (!chosen[it->second]) chosen[it->second] = &p;
    }
    // unnamed params bind in order of the distinct markers no name answered
    std::size_t position = 0;
    // With markers A, B and C, a parameter named B and two unnamed ones, the first unnamed value
    // goes to A and the second to C.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (chosen[i]) continue;
        if (position == unnamed.size())
            throw DbError(ErrorCategory::Statement,
                          oraclePrefix(1008) + "not all variables bound (" + names[i] + ")",
                          std::string(statement), {}, 1008);
        chosen[i] = unnamed[position++];
    }
    refuseSurplusByPosition(position, unnamed.size(), statement);

    std::vector<Value> values;
    values.reserve(names.size());
    for (const Param* found : chosen) {
        // Conversion comes before the check for empty text, so a value that turns into an empty
        // string also becomes NULL.
        Value v = found->value.convertedTo(found->type);
        // Oracle's rule: the empty string is NULL
        if (v.isText() && std::get<std::string>(v.storage()).empty()) v = Value();
        values.push_back(std::move(v));
    }
    return values;
}

DbError illegalVariable(const std::string& which, std::string_view statement) {
    return DbError(ErrorCategory::Statement, oraclePrefix(1036) + "illegal variable name/number (" + which + ")",
                   std::string(statement), {}, 1036);
}

void refuseSurplusByPosition(std::size_t used, std::size_t given, std::string_view statement) {
    // Names the first value left over: with 2 used and 3 given, the message says "value 3 of 3".
    if (used < given)
        throw illegalVariable("value " + std::to_string(used + 1) + " of " + std::to_string(given) +
                                  " given by position",
                              statement);
}

Connection::Connection(std::unique_ptr<BackendConnection> backend) : backend_(std::move(backend)) {
    // Tests the member, since the argument has been moved from. The other methods use backend_
    // without a null check and rely on this one.
    if (!backend_) throw DbError(ErrorCategory::Usage, "no backend connection");
}

Connection::~Connection() = default;

// The inner catch puts the caller's statement on backend errors; the outer one masks passwords in
// every DbError, including those from translation, binding and blocks. Exceptions of other types
// pass unchanged.
std::unique_ptr<BackendResult> Connection::run(std::string_view oracleSql, const Params& params) {
    try {
        const dialect::Translation& t = dialect::cachedTranslation(oracleSql, backend_->kind());
        if (t.kind == dialect::StatementKind::Block) {
            // The block runner gets the original text, not the translation, and this connection to
            // work on. A block yields no rows, and execute() reports 0 for it.
            plsql::runBlock(*this, oracleSql, params);
            return std::make_unique<EmptyResult>();
        }
        // Nothing but comments: both backends say so, in the same words.
        if (t.kind == dialect::StatementKind::Command && t.liftedValues.empty() && nothingToRun(oracleSql))
            throw DbError(ErrorCategory::Statement, "empty statement", std::string(oracleSql));
        std::vector<Value> values = bindValues(t.params, params, oracleSql);
        // Lifted values follow the bound ones, so with two markers and one lifted value the lifted
        // one is third. Parameters are matched before this, so callers cannot bind to a lifted
        // value.
        for (const std::string& lifted : t.liftedValues) values.emplace_back(lifted);
        try {
            auto result = backend_->run(t.sql, values);
            // Reached only if the backend ran the statement without throwing, so a failed session
            // setting is not kept.
            if (t.setsSession) backend_->keepForSession(t.sql, values);
            return result;
        } catch (const DbError& e) {
            // The error shows the text the caller wrote instead of the translated one, or the
            // hidden notice when values were lifted out of it.
            throw e.withStatement(t.liftedValues.empty() ? std::string(oracleSql) : kHidden);
        }
    } catch (const DbError& e) {
        throw withoutSecrets(e, oracleSql);
    }
}

std::int64_t Connection::execute(std::string_view oracleSql, const Params& params) {
    auto result = run(oracleSql, params);
    // The rows are thrown away, but they must be read: a backend may do its work row by row, and
    // an error in a later row shows only here.
    while (result->next()) {
    }
    return result->rowsAffected();
}

void Connection::begin() { backend_->begin(); }
void Connection::commit() { backend_->commit(); }
void Connection::rollback() { backend_->rollback(); }
bool Connection::inTransaction() const { return backend_->inTransaction(); }

// Both backends read these three the same way.
void Connection::savepoint(std::string_view name) {
    // The name is checked before the transaction, so a bad name is reported first even when no
    // transaction is open.
    const std::string plain = savepointName(name);
    // SQLite would open a transaction of its own, PostgreSQL refuse: say the same on both.
    if (!inTransaction()) throw DbError(ErrorCategory::Usage, "a savepoint needs an open transaction");
    backend_->runScript("SAVEPOINT " + plain);
}
void Connection::rollbackToSavepoint(std::string_view name) {
    // The savepoint itself survives this and can be rolled back to again.
    backend_->runScript("ROLLBACK TO SAVEPOINT " + savepointName(name));
}
void Connection::releaseSavepoint(std::string_view name) {
    // Drops the savepoint and any set after it but keeps their changes, which stay part of the
    // open transaction.
    backend_->runScript("RELEASE SAVEPOINT " + savepointName(name));
}

BackendKind Connection::kind() const { return backend_->kind(); }
std::string Connection::userName() const { return backend_->userName(); }
// Ownership stays here, so the reference must not outlive this connection.
BackendConnection& Connection::backend() { return *backend_; }

}  // namespace vorna::db
