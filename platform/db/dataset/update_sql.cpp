#include "platform/db/dataset/update_sql.h"

#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/sql_scan.h"
#include "platform/db/dataset/text_util.h"
#include "platform/db/dialect/lexer.h"
#include "platform/db/error.h"
#include "platform/db/result_shape.h"
#include "platform/db/texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

namespace vorna::db {

// The row a modify or delete statement is about, read before it is written:
// the columns the modify statement writes, from the table and WHERE clause
// the statement names.
struct RowCheck {
    std::string table;  // as written, alias included
    std::string where;  // from the WHERE keyword on, as written
    std::vector<std::pair<std::string, std::string>> written;  // column, the parameter bound to it
};

struct UpdateSQL::Statement {
    std::string text;
    std::vector<std::string> names;
    bool blank = true;
    bool dml = false;  // must change exactly one row
    std::optional<RowCheck> check;
    // What this workstation last wrote to a row and what the database then
    // held, by the row's key: a column the database stores otherwise than it
    // was bound (rounded, padded) is not taken for another session's change.
    struct Written {
        std::vector<Value> bound;
        std::vector<Value> stored;
    };
    std::map<std::string, Written> lastWritten;
};

namespace {

using dialect::Token;
using dialect::TokenKind;

std::vector<const Token*> significant(const std::vector<Token>& tokens) {
    std::vector<const Token*> out;
    for (const Token& t : tokens)
        if (!t.isTrivia()) out.push_back(&t);
    return out;
}

bool isWord(const Token* t, std::string_view word) { return t->kind == TokenKind::Word && dialect::sameWord(t->text, word); }

// "[schema.]name [alias]" starting at i; i ends after it.
std::string tableAt(const std::vector<const Token*>& t, std::size_t& i, std::string_view stopWord) {
    std::string table;
    while (i < t.size() && (t[i]->kind == TokenKind::Word || t[i]->kind == TokenKind::QuotedIdent ||
                            t[i]->text == ".")) {
        if (isWord(t[i], stopWord) || isWord(t[i], "WHERE")) break;
        const bool joined = table.empty() || t[i]->text == "." || table.back() == '.';
        table += (joined ? "" : " ") + t[i]->text;
        ++i;
    }
    return table;
}

std::optional<RowCheck> parseCheck(const std::string& text, const std::string& keyword) {
    const auto tokens = dialect::lex(text);
    const auto t = significant(tokens);
    std::size_t i = 1;
    RowCheck check;
    if (keyword == "UPDATE") {
        check.table = tableAt(t, i, "SET");
        if (i >= t.size() || !isWord(t[i], "SET")) return std::nullopt;
        ++i;
        // column = :parameter, at the top level, up to the WHERE
        int depth = 0;
        std::size_t start = i;
        for (; i <= t.size(); ++i) {
            const bool end = i == t.size() || (depth == 0 && isWord(t[i], "WHERE"));
            if (end || (depth == 0 && t[i]->text == ",")) {
                // Only "COLUMN = :COLUMN": the field then holds what this
                // workstation read of that column.
                if (i - start == 3 && t[start + 1]->text == "=" && t[start + 2]->kind == TokenKind::Bind &&
                    dialect::sameWord(t[start]->text, dialect::bindName(*t[start + 2])))
                    check.written.emplace_back(t[start]->text, dialect::bindName(*t[start + 2]));
                start = i + 1;
                if (end) break;
                continue;
            }
            if (t[i]->text == "(") ++depth;
            else if (t[i]->text == ")") --depth;
        }
    } else {
        if (i < t.size() && isWord(t[i], "FROM")) ++i;
        check.table = tableAt(t, i, "WHERE");
    }
    if (check.table.empty() || i >= t.size() || !isWord(t[i], "WHERE")) return std::nullopt;
    check.where = text.substr(t[i]->offset);
    while (!check.where.empty() && (check.where.back() == ';' || std::isspace(static_cast<unsigned char>(check.where.back()))))
        check.where.pop_back();
    return check;
}

// Equal as the database holds them: null and empty text alike, numbers by
// value whatever their type.
bool sameStored(const Value& a, const Value& b) {
    const bool aNull = a.isNull() || (a.isText() && a.asString().empty());
    const bool bNull = b.isNull() || (b.isText() && b.asString().empty());
    if (aNull || bNull) return aNull == bNull;
    if (a.isNumber() && b.isNumber()) {
        const double x = a.asFloat(), y = b.asFloat();
        return x == y || std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
    }
    if (a.isDateTime() || b.isDateTime()) {
        try {
            return a.asDateTime().iso() == b.asDateTime().iso();
        } catch (const DbError&) {
            return false;
        }
    }
    return a.asString() == b.asString();
}

std::string keyOf(const std::vector<Value>& values) {
    std::string key;
    for (const Value& v : values) {
        key += v.isNull() ? "\x01" : v.asString();
        key += '\x00';
    }
    return key;
}

}  // namespace

UpdateSQL::UpdateSQL() : parsed_(3) {
    for (int k = 0; k < 3; ++k) sql_[k].setOnChange([this, k] { parsed_[static_cast<std::size_t>(k)].reset(); });
}

UpdateSQL::~UpdateSQL() = default;

StringList& UpdateSQL::sql(UpdateKind kind) { return sql_[static_cast<int>(kind)]; }
const StringList& UpdateSQL::sql(UpdateKind kind) const { return sql_[static_cast<int>(kind)]; }

const UpdateSQL::Statement& UpdateSQL::parsed(UpdateKind kind) const {
    auto& slot = parsed_[static_cast<std::size_t>(kind)];
    if (!slot) {
        auto st = std::make_unique<Statement>();
        st->text = sql(kind).text();
        std::string word = sqlscan::firstKeyword(st->text);
        st->blank = word.empty();
        st->dml = word == "INSERT" || word == "UPDATE" || word == "DELETE";
        st->names = sqlscan::bindNames(st->text);
        if ((kind == UpdateKind::Modify && word == "UPDATE") || (kind == UpdateKind::Delete && word == "DELETE"))
            st->check = parseCheck(st->text, word);
        slot = std::move(st);
    }
    return *slot;
}

bool UpdateSQL::hasStatement(UpdateKind kind) const { return !parsed(kind).blank; }

std::vector<std::string> UpdateSQL::keyFields() const {
    std::vector<std::string> fields;
    const Statement& modify = parsed(UpdateKind::Modify);
    if (!modify.check) return fields;
    for (const std::string& name : sqlscan::bindNames(modify.check->where))
        if (startsWithNoCase(name, "OLD_")) fields.push_back(name.substr(4));
    return fields;
}

namespace {

Params bindFor(const std::vector<std::string>& names, const DataSet& dataSet,
               const std::function<Value(int)>& newValue, const std::function<Value(int)>& oldValue) {
    Params params;
    params.reserve(names.size());
    for (const auto& name : names) {
        // a name that is no field stays unbound and the engine reports it
        if (startsWithNoCase(name, "OLD_")) {
            if (Field* f = dataSet.findField(std::string_view(name).substr(4))) {
                params.push_back({name, oldValue(f->index()), f->dataType()});
                continue;
            }
        }
        if (Field* f = dataSet.findField(name)) params.push_back({name, newValue(f->index()), f->dataType()});
    }
    return params;
}

// The columns a row check reads, the ones the modify statement writes.
std::string selectList(const std::vector<std::pair<std::string, std::string>>& written) {
    std::string list;
    for (const auto& [column, parameter] : written) list += (list.empty() ? "" : ", ") + column;
    return list.empty() ? std::string("1") : list;
}

// A row check's or write-back's result must hold the written columns, in
// order (or the one constant column of a check that reads none): a result of
// another shape is refused before anything is compared or kept.
void requireWritten(const BackendResult& result, const std::vector<std::pair<std::string, std::string>>& written,
                    const std::string& statement) {
    if (written.empty()) return requireColumnCount(result, 1, statement);
    std::vector<std::string> names;
    for (const auto& [column, parameter] : written) names.push_back(column);
    requireColumns(result, names, statement);
}

std::vector<Value> rowValues(const BackendResult& row) {
    std::vector<Value> values;
    for (int c = 0; c < row.columnCount(); ++c) values.push_back(row.value(c));
    return values;
}

}  // namespace

void UpdateSQL::apply(UpdateKind kind, Connection& connection, const DataSet& dataSet,
                      const std::function<Value(int)>& newValue, const std::function<Value(int)>& oldValue) const {
    const Statement& st = parsed(kind);
    if (st.blank) return;
    if (!st.check) {
        const std::int64_t rows = connection.execute(st.text, bindFor(st.names, dataSet, newValue, oldValue));
        // The row read earlier is gone: the server's code for it, so that the
        // host's message function can say so.
        if (st.dml && rows == 0 && kind != UpdateKind::Insert)
            throw DbError(ErrorCategory::Conflict,
                          oraclePrefix(8006) + "specified row no longer exists (" +
                              engineText(Text::RowDeletedByAnotherSession) + ")",
                          st.text, {}, 8006);
        if (st.dml && rows != 1)
            throw DbError(ErrorCategory::Statement, engineText(Text::UpdateChangedRows, {std::to_string(rows)}), st.text);
        return;
    }
    // Check and write in one transaction, the row locked in between.
    const bool own = !connection.inTransaction();
    if (own) connection.begin();
    try {
        applyChecked(kind, connection, dataSet, newValue, oldValue);
    } catch (...) {
        if (own) {
            try {
                connection.rollback();
            } catch (...) {
            }
        }
        throw;
    }
    if (own) connection.commit();
}

void UpdateSQL::applyChecked(UpdateKind kind, Connection& connection, const DataSet& dataSet,
                             const std::function<Value(int)>& newValue,
                             const std::function<Value(int)>& oldValue) const {
    Statement& st = const_cast<Statement&>(parsed(kind));
    // The columns compared are those the modify statement writes, also before
    // a delete: a row another session changed since it was read is not
    // overwritten, nor deleted unseen.
    const Statement& modify = parsed(UpdateKind::Modify);
    const auto& written = kind == UpdateKind::Modify ? st.check->written
                          : modify.check && equalsNoCase(modify.check->table, st.check->table) ? modify.check->written
                                                                                             : st.check->written;
    std::string read = "SELECT " + selectList(written) + " FROM " + st.check->table + " " + st.check->where;
    if (connection.kind() == BackendKind::Postgres) read += " FOR UPDATE";
    const Params keyParams = bindFor(sqlscan::bindNames(read), dataSet, newValue, oldValue);
    std::vector<Value> key;
    for (const Param& p : keyParams) key.push_back(p.value);

    std::vector<Value> stored;
    {
        auto row = connection.run(read, keyParams);
        requireWritten(*row, written, read);
        if (!row->next())
            throw DbError(ErrorCategory::Conflict,
                          oraclePrefix(8006) + "specified row no longer exists (" +
                              engineText(Text::RowDeletedByAnotherSession) + ")",
                          st.text, {}, 8006);
        if (!written.empty()) stored = rowValues(*row);
        if (row->next())
            throw DbError(ErrorCategory::Statement, engineText(Text::UpdateChangedRows, {"2+"}), st.text);
    }
    const auto last = st.lastWritten.find(keyOf(key));
    for (std::size_t c = 0; c < written.size(); ++c) {
        const Field* field = dataSet.findField(written[c].second);
        if (!field) continue;
        Value expected = oldValue(field->index());
        // The row as this workstation wrote it: compare with what the
        // database made of it then.
        if (last != st.lastWritten.end() && c < last->second.bound.size() && c < last->second.stored.size() &&
            sameStored(expected, last->second.bound[c]))
            expected = last->second.stored[c];
        if (!sameStored(expected, stored[c]))
            throw DbError(ErrorCategory::Conflict,
                          oraclePrefix(8177) + "can't serialize access for this transaction (" +
                              engineText(Text::RowChangedByAnotherSession, {written[c].first}) + ")",
                          st.text, {}, 8177);
    }

    if (kind != UpdateKind::Modify || written.empty()) {
        const std::int64_t rows = connection.execute(st.text, bindFor(st.names, dataSet, newValue, oldValue));
        if (rows != 1)
            throw DbError(ErrorCategory::Statement, engineText(Text::UpdateChangedRows, {std::to_string(rows)}), st.text);
        return;
    }
    // Written and read back in one statement: what the database holds now,
    // under the key the row has from now on.
    std::vector<Value> after;
    std::int64_t rows = 0;
    {
        const std::string writeBack = st.text + "\nRETURNING " + selectList(written);
        auto row = connection.run(writeBack, bindFor(st.names, dataSet, newValue, oldValue));
        requireWritten(*row, written, writeBack);
        for (; row->next(); ++rows)
            if (rows == 0) after = rowValues(*row);
    }
    if (rows != 1)
        throw DbError(ErrorCategory::Statement, engineText(Text::UpdateChangedRows, {std::to_string(rows)}), st.text);
    std::vector<Value> bound;
    for (const auto& [column, parameter] : written) {
        const Field* field = dataSet.findField(parameter);
        bound.push_back(field ? newValue(field->index()) : Value());
    }
    std::vector<Value> keyNow;
    for (const Param& p : bindFor(sqlscan::bindNames(read), dataSet, newValue, newValue)) keyNow.push_back(p.value);
    if (last != st.lastWritten.end()) st.lastWritten.erase(last);
    st.lastWritten[keyOf(keyNow)] = {std::move(bound), std::move(after)};
}

std::optional<bool> UpdateSQL::storedAsWritten(UpdateKind kind, Connection& connection, const DataSet& dataSet,
                                               const std::function<Value(int)>& newValue,
                                               const std::function<Value(int)>& oldValue) const {
    const Statement& modify = parsed(UpdateKind::Modify);
    if (!modify.check) return std::nullopt;
    const auto& written = modify.check->written;
    const std::string read = "SELECT " + selectList(written) + " FROM " + modify.check->table + " " + modify.check->where;
    // The row under a key: its written columns, or nothing when it is not there.
    const auto keyKnown = [&](const std::function<Value(int)>& keyValue) {
        const Params key = bindFor(sqlscan::bindNames(read), dataSet, keyValue, keyValue);
        return std::none_of(key.begin(), key.end(), [](const Param& p) { return p.value.isNull(); });
    };
    if (!keyKnown(newValue) && kind != UpdateKind::Delete) return std::nullopt;
    if (!keyKnown(oldValue) && kind != UpdateKind::Insert) return std::nullopt;
    const auto rowAt = [&](const std::function<Value(int)>& keyValue) -> std::optional<std::vector<Value>> {
        auto row = connection.run(read, bindFor(sqlscan::bindNames(read), dataSet, keyValue, keyValue));
        requireWritten(*row, written, read);
        if (!row->next()) return std::nullopt;
        return written.empty() ? std::vector<Value>{} : rowValues(*row);
    };
    // Only the columns this save changed tell: another workstation may have
    // changed the others since.
    const auto same = [&](const std::vector<Value>& row, const std::function<Value(int)>& value,
                          const std::vector<Value>* stored) {
        for (std::size_t c = 0; c < written.size(); ++c) {
            const Field* field = dataSet.findField(written[c].second);
            if (!field || sameStored(newValue(field->index()), oldValue(field->index()))) continue;
            const Value expected = stored && c < stored->size() ? (*stored)[c] : value(field->index());
            if (!sameStored(expected, row[c])) return false;
        }
        return true;
    };
    switch (kind) {
    case UpdateKind::Insert: return rowAt(newValue).has_value();
    case UpdateKind::Delete: return !rowAt(oldValue).has_value();
    case UpdateKind::Modify: break;
    }
    std::vector<Value> keyNow;
    for (const Param& p : bindFor(sqlscan::bindNames(read), dataSet, newValue, newValue)) keyNow.push_back(p.value);
    const auto last = modify.lastWritten.find(keyOf(keyNow));
    const std::vector<Value>* stored = last != modify.lastWritten.end() ? &last->second.stored : nullptr;
    if (const auto now = rowAt(newValue)) {
        const bool asWritten = same(*now, newValue, stored), asBefore = same(*now, oldValue, nullptr);
        // a row that reads the same either way tells nothing
        if (asWritten != asBefore) return asWritten;
        return std::nullopt;
    }
    // not under the new key: under the old one as it was, the key's change was not written
    if (const auto before = rowAt(oldValue); before && same(*before, oldValue, nullptr)) return false;
    return std::nullopt;
}

}  // namespace vorna::db
