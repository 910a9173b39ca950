#pragma once
#include "platform/db/backend.h"

#include <vector>

struct pg_result;

namespace vorna::db::postgres {

// The rows of one executed statement, as libpq hands them over (all at once).
class PgResult final : public BackendResult {
public:
    explicit PgResult(pg_result* result);
    ~PgResult() override;

    int columnCount() const override { return static_cast<int>(columns_.size()); }
    const ColumnInfo& column(int index) const override;
    bool next() override;
    Value value(int index) const override;
    std::int64_t rowsAffected() const override { return affected_; }
    void cells(std::span<CellView> out) const override;

private:
    CellView cellAt(int index) const;
    pg_result* result_;
    std::vector<ColumnInfo> columns_;
    std::vector<unsigned> types_;
    int rows_ = 0;
    int row_ = -1;
    std::int64_t affected_ = 0;
};

}  // namespace vorna::db::postgres
