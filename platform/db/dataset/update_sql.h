#pragma once
#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/string_list.h"
#include "platform/db/export.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorna::db {

class Connection;

// The insert, modify and delete statements that write a dataset's cached
// changes. ":NAME" binds the row's new value of field NAME, ":OLD_NAME" the
// value the database holds for it; both with the field's type. A statement
// of only blanks and comments writes nothing. An INSERT, UPDATE or DELETE
// that does not change exactly one row fails (Text::UpdateChangedRows).
//
// Before an UPDATE or DELETE with a WHERE clause writes, the row it names is
// read in the same transaction (locked on servers that lock rows; SQLite's
// write lock serialises already) and compared with the values the dataset
// read: every column the modify statement writes, null-safely. A row another
// session changed or deleted since is left as it is and the statement fails
// with ErrorCategory::Conflict, as the server says it (ORA-08177 changed,
// ORA-08006 gone) with the engine's words; the caller's transaction is its to undo.
class VORNA_DB_API UpdateSQL {
public:
    UpdateSQL();
    ~UpdateSQL();
    UpdateSQL(const UpdateSQL&) = delete;
    UpdateSQL& operator=(const UpdateSQL&) = delete;

    StringList& modifySQL() { return sql(UpdateKind::Modify); }
    StringList& insertSQL() { return sql(UpdateKind::Insert); }
    StringList& deleteSQL() { return sql(UpdateKind::Delete); }
    StringList& sql(UpdateKind kind);
    const StringList& sql(UpdateKind kind) const;

    bool hasStatement(UpdateKind kind) const;

    // The fields that name the row the modify statement writes: those bound
    // as ":OLD_NAME" in its WHERE clause, without the prefix.
    std::vector<std::string> keyFields() const;

    // Runs the statement of `kind` for one row; newValue/oldValue give the
    // row's values by field index.
    void apply(UpdateKind kind, Connection& connection, const DataSet& dataSet,
               const std::function<Value(int)>& newValue, const std::function<Value(int)>& oldValue) const;

    // After a commit whose answer never came: whether the database holds what
    // `kind` wrote for the row (true), holds the row as it was before (false),
    // or cannot tell (nullopt: no key to read it by, changed by someone else).
    // Read by the key the modify statement names, outside any transaction.
    std::optional<bool> storedAsWritten(UpdateKind kind, Connection& connection, const DataSet& dataSet,
                                        const std::function<Value(int)>& newValue,
                                        const std::function<Value(int)>& oldValue) const;

private:
    struct Statement;
    void applyChecked(UpdateKind kind, Connection& connection, const DataSet& dataSet,
                      const std::function<Value(int)>& newValue, const std::function<Value(int)>& oldValue) const;
    const Statement& parsed(UpdateKind kind) const;
    StringList sql_[3];
    mutable std::vector<std::unique_ptr<Statement>> parsed_;
};

}  // namespace vorna::db
