#pragma once
#include "platform/db/backend.h"

#include <vector>

struct sqlite3_stmt;

namespace vorna::db::sqlite {

class SqliteConnection;
struct CachedStatement;

// Steps a bound statement. The first row is read at once, so that columns whose
// type the schema does not declare (expressions) take the type of their value.
class SqliteResult final : public BackendResult {
public:
    SqliteResult(SqliteConnection& connection, CachedStatement* statement);
    ~SqliteResult() override;

    int columnCount() const override { return static_cast<int>(columns_.size()); }
    const ColumnInfo& column(int index) const override;
    bool next() override;
    Value value(int index) const override;
    std::int64_t rowsAffected() const override { return changes_; }
    void cells(std::span<CellView> out) const override;

private:
    bool step();
    // One read of the cell through its sqlite3_value: the column calls would
    // each look the cell up again.
    CellView cellAt(int index) const;
    Value converted(int index) const;

    SqliteConnection& connection_;
    CachedStatement* statement_;
    sqlite3_stmt* stmt_;
    std::vector<ColumnInfo> columns_;
    bool pending_ = false;  // the first row was read but not yet handed out
    bool onRow_ = false;
    bool done_ = false;
    std::int64_t changes_ = 0;
};

}  // namespace vorna::db::sqlite
