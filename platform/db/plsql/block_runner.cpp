#include "platform/db/plsql/block_runner.h"

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/translate.h"
#include "platform/db/error.h"
#include "platform/db/plsql/block_parser.h"
#include "platform/db/plsql/local_eval.h"
#include "platform/db/result_shape.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <utility>
#include <unordered_map>

namespace vorna::db::plsql {
namespace {

// ---- parsed blocks, shared by every run of the same text --------------------

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

std::shared_ptr<const ParsedBlock> parsed(std::string_view text) {
    static std::shared_mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const ParsedBlock>, TextHash, std::equal_to<>> cache;
    {
        std::shared_lock lock(mutex);
        if (auto it = cache.find(text); it != cache.end()) return it->second;
    }
    std::shared_ptr<const ParsedBlock> block = parseBlock(text);
    std::unique_lock lock(mutex);
    return cache.try_emplace(std::string(text), std::move(block)).first->second;
}

// Every statement is translated before the first runs, so that a block the
// dialect cannot handle fails as a whole, as Oracle refuses to compile it.
void checkTranslations(const ParsedBlock& block, BackendKind kind) {
    auto& checked = block.checked[kind == BackendKind::Postgres ? 1 : 0];
    if (checked.load()) return;
    for (const SqlText* sql : block.statements) dialect::cachedTranslation(sql->text, kind);
    checked.store(true);
}

// ---- the block as one statement ----------------------------------------------

// An error that leaves the block undoes everything the block did, and nothing
// its caller did before it. The mark to go back to is set before the block's
// first statement that may change data, and again after the block's own COMMIT
// or ROLLBACK (which ends the transaction and every savepoint in it): a
// savepoint in the caller's open transaction, or else a transaction of the
// block's own.
// Sub-blocks set no mark: an error a handler catches undoes only the failed
// statement (the backends see to that), as the server does.
class BlockScope {
public:
    explicit BlockScope(Connection& connection)
        : c_(connection), callerTransaction_(connection.inTransaction()) {}
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;

    // Before a statement that may change data goes to the server.
    void enter() {
        if (mark_ != Mark::None) return;
        if (c_.inTransaction()) {
            c_.savepoint(kSavepoint);
            mark_ = Mark::Savepoint;
        } else {
            c_.begin();
            mark_ = Mark::Transaction;
        }
    }

    // The block's COMMIT or ROLLBACK ended the transaction, and the mark with it.
    void transactionEnded() { mark_ = Mark::None; }

    // The block ran to its end. Should this fail, the mark stays for undo().
    void finish() {
        if (mark_ == Mark::Savepoint) c_.releaseSavepoint(kSavepoint);
        // Without a transaction of the caller's the block's work is kept as a
        // statement's is. After the block's own COMMIT in the caller's
        // transaction, what it did next stays open for the caller to end, as
        // the server leaves it.
        if (mark_ == Mark::Transaction && !callerTransaction_) c_.commit();
        mark_ = Mark::None;
    }

    // The block failed: back to the mark. The block's own error is the one the
    // caller must see, whatever the undo meets.
    void undo() noexcept {
        const Mark mark = std::exchange(mark_, Mark::None);
        try {
            // A transaction the backend already ended has nothing left to undo.
            if (mark == Mark::None || !c_.inTransaction()) return;
            if (mark == Mark::Savepoint) {
                c_.rollbackToSavepoint(kSavepoint);
                c_.releaseSavepoint(kSavepoint);
            } else {
                c_.rollback();
            }
        } catch (...) {
        }
    }

private:
    enum class Mark { None, Savepoint, Transaction };
    static constexpr std::string_view kSavepoint = "vorna_block";

    Connection& c_;
    const bool callerTransaction_;
    Mark mark_ = Mark::None;
};

// ---- running ----------------------------------------------------------------

enum class Flow { Next, Exit, Return };

struct Record {
    std::vector<std::string> columns;
    std::vector<Value> values;
};

Value converted(const Value& v, VarType type) {
    switch (type) {
        case VarType::Number: return v.convertedTo(FieldType::Float);
        case VarType::Text: return v.convertedTo(FieldType::Text);
        case VarType::Date: return v.convertedTo(FieldType::DateTime);
        case VarType::Bytes: return v.convertedTo(FieldType::Blob);
        case VarType::Boolean:
            if (v.isNull()) return v;
            return Value(std::int64_t{v.asFloat() != 0 ? 1 : 0});
        case VarType::Untyped: return v;
    }
    return v;
}

bool matches(const std::string& handler, const DbError& e) {
    if (handler == "OTHERS") return true;
    const int code = std::abs(e.oracleCode());
    if (handler == "NO_DATA_FOUND") return e.category() == ErrorCategory::NoData;
    if (handler == "TOO_MANY_ROWS") return e.category() == ErrorCategory::TooManyRows;
    if (handler == "DUP_VAL_ON_INDEX") return e.category() == ErrorCategory::Unique;
    if (handler == "ZERO_DIVIDE") return code == 1476;
    if (handler == "INVALID_NUMBER") return code == 1722;
    if (handler == "VALUE_ERROR") return e.category() == ErrorCategory::Conversion || code == 6502;
    return false;
}

DbError predefined(const std::string& name, const std::string& statement) {
    if (name == "NO_DATA_FOUND")
        return DbError(ErrorCategory::NoData, oraclePrefix(1403) + "no data found", statement, {}, 1403);
    if (name == "TOO_MANY_ROWS")
        return DbError(ErrorCategory::TooManyRows,
                       oraclePrefix(1422) + "exact fetch returns more than requested number of rows", statement, {},
                       1422);
    if (name == "DUP_VAL_ON_INDEX")
        return DbError(ErrorCategory::Unique, oraclePrefix(1) + "unique constraint violated", statement, {}, 1);
    if (name == "ZERO_DIVIDE")
        return DbError(ErrorCategory::Statement, oraclePrefix(1476) + "divisor is equal to zero", statement, {}, 1476);
    if (name == "INVALID_NUMBER")
        return DbError(ErrorCategory::Conversion, oraclePrefix(1722) + "invalid number", statement, {}, 1722);
    return DbError(ErrorCategory::Conversion, oraclePrefix(6502) + "PL/SQL: numeric or value error", statement, {},
                   6502);
}

class Runner final : public LocalValues {
public:
    Runner(Connection& connection, BlockScope& scope, const ParsedBlock& block, Params host)
        : c_(connection), scope_(scope), block_(block), host_(std::move(host)),
          vars_(static_cast<std::size_t>(block.slots)), records_(static_cast<std::size_t>(block.slots)) {}

    void run() { runBlock(block_.block); }

    // LocalValues
    std::optional<Value> value(const BindRef& ref) const override { return bound(ref); }
    std::optional<Value> host(const std::string& name) const override {
        for (const Param& p : host_)
            if (dialect::sameWord(p.name, name)) {
                Value v = p.value.convertedTo(p.type);
                if (v.isText() && std::get<std::string>(v.storage()).empty()) v = Value();
                return v;
            }
        return std::nullopt;  // the server will say it is not bound
    }

private:
    Value bound(const BindRef& ref) const {
        switch (ref.kind) {
            case BindRef::Kind::Variable: return vars_[static_cast<std::size_t>(ref.slot)];
            case BindRef::Kind::Field: {
                const Record& r = records_[static_cast<std::size_t>(ref.slot)];
                if (r.columns.empty()) return Value();  // a record not filled yet: its fields are NULL
                for (std::size_t i = 0; i < r.columns.size(); ++i)
                    if (dialect::sameWord(r.columns[i], ref.field)) return r.values[i];
                throw DbError(ErrorCategory::Translation,
                              "PLS-00302: component '" + dialect::upperAscii(ref.field) + "' must be declared");
            }
            case BindRef::Kind::RowCount:
                return rowCount_ ? Value(static_cast<double>(*rowCount_)) : Value();
            case BindRef::Kind::Found:
                return rowCount_ ? Value(std::int64_t{*rowCount_ > 0 ? 1 : 0}) : Value();
            case BindRef::Kind::NotFound:
                return rowCount_ ? Value(std::int64_t{*rowCount_ > 0 ? 0 : 1}) : Value();
            case BindRef::Kind::ErrorMessage:
                return errors_.empty() ? Value("ORA-0000: normal, successful completion") : Value(errors_.back().what());
            case BindRef::Kind::ErrorCode: {
                if (errors_.empty()) return Value(0.0);
                const DbError& e = errors_.back();
                if (e.category() == ErrorCategory::NoData) return Value(100.0);
                return Value(-static_cast<double>(std::abs(e.oracleCode())));
            }
        }
        return Value();
    }

    // The host values this statement has markers for, and its local values.
    Params paramsFor(const SqlText& sql) const {
        Params p;
        const auto& markers = dialect::cachedTranslation(sql.text, c_.kind()).params;
        for (const Param& h : host_)
            if (std::any_of(markers.begin(), markers.end(),
                            [&](const std::string& m) { return dialect::sameWord(m, h.name); }))
                p.push_back(h);
        for (const BindRef& ref : sql.binds) p.push_back(Param{ref.name, bound(ref), FieldType::Unknown});
        return p;
    }

    // A statement that may change data is preceded by the block's mark; reads
    // need none, and so take no lock (SQLite's transactions take the write lock).
    enum class Access { Read, Write };
    std::unique_ptr<BackendResult> execute(const SqlText& sql, Access access = Access::Read) {
        Params params = paramsFor(sql);
        if (access == Access::Write) scope_.enter();
        return c_.run(sql.text, params);
    }

    Value evaluate(const Expr& e) {
        if (e.local)
            if (auto v = evaluateLocally(*e.local, *this)) return *v;
        auto r = execute(e.sql);
        requireColumnCount(*r, 1, e.sql.text);
        if (!r->next()) return Value();
        return r->value(0);
    }

    bool condition(const Expr& e) {
        const Value v = evaluate(e);
        return !v.isNull() && v.asFloat() != 0;
    }

    void assign(const Target& t, const Value& v) { vars_[static_cast<std::size_t>(t.slot)] = converted(v, t.type); }

    Flow runBlock(const Block& b) {
        for (const Declaration& d : b.declarations) {
            if (d.record) {
                records_[static_cast<std::size_t>(d.slot)] = Record{};
                continue;
            }
            Value v = d.init ? converted(evaluate(*d.init), d.type) : Value();
            if (d.notNull && v.isNull()) throw predefined("VALUE_ERROR", d.name);
            vars_[static_cast<std::size_t>(d.slot)] = std::move(v);
        }
        try {
            return runBody(b.body);
        } catch (const DbError& e) {
            // The dialect's refusals are not run-time errors of the block.
            if (e.category() == ErrorCategory::Translation) throw;
            for (const Handler& h : b.handlers) {
                for (const std::string& name : h.exceptions) {
                    if (!matches(name, e)) continue;
                    errors_.push_back(e);
                    struct Pop {
                        std::vector<DbError>& v;
                        ~Pop() { v.pop_back(); }
                    } pop{errors_};
                    return runBody(h.body);
                }
            }
            throw;
        }
    }

    Flow runBody(const Body& body) {
        for (const Statement& s : body) {
            const Flow f = runStatement(s);
            if (f != Flow::Next) return f;
        }
        return Flow::Next;
    }

    Flow runStatement(const Statement& s) {
        using K = Statement::Kind;
        switch (s.kind) {
            case K::Null: return Flow::Next;
            case K::Nested: return runBlock(*s.nested);
            case K::Sql: {
                const bool query =
                    dialect::cachedTranslation(s.sql.text, c_.kind()).kind == dialect::StatementKind::Query;
                auto r = execute(s.sql, query ? Access::Read : Access::Write);
                while (r->next()) {
                }
                rowCount_ = r->rowsAffected();
                return Flow::Next;
            }
            case K::SelectInto: return selectInto(s);
            case K::Call: {
                auto r = execute(s.sql, Access::Write);  // a procedure may write
                while (r->next()) {
                }
                return Flow::Next;
            }
            case K::Assign:
                assign(s.target, evaluate(s.exprs.front()));
                return Flow::Next;
            case K::If:
                for (std::size_t i = 0; i < s.exprs.size(); ++i)
                    if (condition(s.exprs[i])) return runBody(s.branches[i]);
                if (s.branches.size() > s.exprs.size()) return runBody(s.branches.back());
                return Flow::Next;
            case K::CursorLoop: return cursorLoop(s);
            case K::NumericLoop: return numericLoop(s);
            case K::While:
                while (condition(s.exprs.front())) {
                    const Flow f = runBody(s.branches.front());
                    if (f == Flow::Exit) break;
                    if (f == Flow::Return) return f;
                }
                return Flow::Next;
            case K::Loop:
                while (true) {
                    const Flow f = runBody(s.branches.front());
                    if (f == Flow::Exit) break;
                    if (f == Flow::Return) return f;
                }
                return Flow::Next;
            case K::Exit:
                if (s.exprs.empty() || condition(s.exprs.front())) return Flow::Exit;
                return Flow::Next;
            case K::Return: return Flow::Return;
            case K::Raise:
                if (s.exception.empty()) throw errors_.back();
                throw predefined(s.exception, s.source);
            case K::RaiseApplicationError: return raiseApplicationError(s);
            case K::Commit:
                if (c_.inTransaction()) c_.commit();
                scope_.transactionEnded();
                return Flow::Next;
            case K::Rollback:
                if (c_.inTransaction()) c_.rollback();
                scope_.transactionEnded();
                return Flow::Next;
        }
        return Flow::Next;
    }

    Flow selectInto(const Statement& s) {
        auto r = execute(s.sql);
        if (!r->next()) throw predefined("NO_DATA_FOUND", s.source);
        if (s.intoRecord >= 0) {
            Record record;
            for (int i = 0; i < r->columnCount(); ++i) {
                record.columns.push_back(r->column(i).name);
                record.values.push_back(r->value(i));
            }
            if (r->next()) throw predefined("TOO_MANY_ROWS", s.source);
            records_[static_cast<std::size_t>(s.intoRecord)] = std::move(record);
            rowCount_ = 1;
            return Flow::Next;
        }
        if (r->columnCount() != static_cast<int>(s.into.size()))
            throw DbError(ErrorCategory::Statement,
                          oraclePrefix(r->columnCount() < static_cast<int>(s.into.size()) ? 947 : 913) +
                              (r->columnCount() < static_cast<int>(s.into.size()) ? "not enough values" : "too many values"),
                          s.source, {}, r->columnCount() < static_cast<int>(s.into.size()) ? 947 : 913);
        std::vector<Value> row;
        for (int i = 0; i < r->columnCount(); ++i) row.push_back(r->value(i));
        if (r->next()) throw predefined("TOO_MANY_ROWS", s.source);
        for (std::size_t i = 0; i < row.size(); ++i) assign(s.into[i], row[i]);
        rowCount_ = 1;
        return Flow::Next;
    }

    Flow cursorLoop(const Statement& s) {
        // Oracle's cursor sees the rows as they were when it opened: read them all first.
        std::vector<std::vector<Value>> rows;
        std::vector<std::string> columns;
        {
            auto r = execute(s.sql);
            for (int i = 0; i < r->columnCount(); ++i) columns.push_back(r->column(i).name);
            while (r->next()) {
                std::vector<Value> row;
                for (int i = 0; i < r->columnCount(); ++i) row.push_back(r->value(i));
                rows.push_back(std::move(row));
            }
        }
        Record& record = records_[static_cast<std::size_t>(s.record)];
        for (auto& row : rows) {
            record = Record{columns, std::move(row)};
            const Flow f = runBody(s.branches.front());
            if (f == Flow::Exit) break;
            if (f == Flow::Return) return f;
        }
        return Flow::Next;
    }

    Flow numericLoop(const Statement& s) {
        const Value lowV = evaluate(s.exprs[0]), highV = evaluate(s.exprs[1]);
        if (lowV.isNull() || highV.isNull()) throw predefined("VALUE_ERROR", s.source);
        const auto low = static_cast<long long>(std::llround(lowV.asFloat()));
        const auto high = static_cast<long long>(std::llround(highV.asFloat()));
        auto& counter = vars_[static_cast<std::size_t>(s.target.slot)];
        for (long long i = s.reverse ? high : low; s.reverse ? i >= low : i <= high; s.reverse ? --i : ++i) {
            counter = Value(static_cast<double>(i));
            const Flow f = runBody(s.branches.front());
            if (f == Flow::Exit) break;
            if (f == Flow::Return) return f;
        }
        return Flow::Next;
    }

    Flow raiseApplicationError(const Statement& s) {
        const Value codeV = evaluate(s.exprs[0]);
        const Value messageV = evaluate(s.exprs[1]);
        const long long code = codeV.isNull() ? 0 : std::llround(codeV.asFloat());
        if (code > -20000 || code < -20999)
            throw DbError(ErrorCategory::Statement,
                          oraclePrefix(21000) + "error number argument to raise_application_error of " +
                              std::to_string(code) + " is out of range",
                          s.source, {}, 21000);
        throw DbError(ErrorCategory::Application, oraclePrefix(static_cast<int>(code)) + messageV.asString(), s.source,
                      {}, static_cast<int>(code));
    }

    Connection& c_;
    BlockScope& scope_;
    const ParsedBlock& block_;
    Params host_;
    std::vector<Value> vars_;
    std::vector<Record> records_;
    std::optional<std::int64_t> rowCount_;
    std::vector<DbError> errors_;  // those being handled, innermost last
};

// Host values by name: unnamed params take, in order, the block's markers that
// no named param answers (as a statement binds them). A value the block has no
// marker for is refused, as a statement refuses it.
Params namedHostParams(const ParsedBlock& block, const Params& params, std::string_view text) {
    std::unordered_map<std::string, bool> markers;  // upper-case name -> answered by name
    for (const std::string& name : block.hostBinds) markers.emplace(dialect::upperAscii(name), false);
    Params out;
    std::vector<const Param*> unnamed;
    for (const Param& p : params) {
        if (p.name.empty()) {
            unnamed.push_back(&p);
            continue;
        }
        auto it = markers.find(dialect::upperAscii(p.name));
        if (it == markers.end()) throw illegalVariable(":" + p.name, text);
        it->second = true;
        out.push_back(p);
    }
    std::size_t next = 0;
    for (const std::string& name : block.hostBinds) {
        if (markers[dialect::upperAscii(name)] || next >= unnamed.size()) continue;
        Param p = *unnamed[next++];
        p.name = name;
        out.push_back(std::move(p));
    }
    refuseSurplusByPosition(next, unnamed.size(), text);
    return out;
}

}  // namespace

void runBlock(Connection& connection, std::string_view block, const Params& params) {
    const auto parsedBlock = parsed(block);
    checkTranslations(*parsedBlock, connection.kind());
    Params host = namedHostParams(*parsedBlock, params, block);
    BlockScope scope(connection);
    try {
        Runner(connection, scope, *parsedBlock, std::move(host)).run();
        scope.finish();
    } catch (...) {
        scope.undo();
        throw;
    }
}

}  // namespace vorna::db::plsql
