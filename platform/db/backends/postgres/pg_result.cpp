/*
 * Presents a libpq result as the engine's columns, rows and cells. The constructor reads the
 * column details and counts once; next() then moves a row cursor, and cells() and value() read the
 * row it stands on through cellAt(). Text cells are views into libpq's memory, so they last only
 * as long as this object, which clears the result when destroyed. Dates and bytea leave cellAt()
 * unconverted, and value() turns them into engine values.
 */
#include "platform/db/backends/postgres/pg_result.h"

#include "platform/db/error.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vorna::db::postgres {
namespace {

enum Oid : unsigned {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700,
};

// Integers and numerics share the Float type with real floating-point columns. An oid not listed
// here is treated as text.
FieldType typeOf(unsigned oid) {
    switch (oid) {
        case kBool: case kInt8: case kInt2: case kInt4: case kOid: case kFloat4: case kFloat8: case kNumeric:
            return FieldType::Float;
        case kDate: case kTimestamp: case kTimestampTz: return FieldType::DateTime;
        case kBytea: return FieldType::Blob;
        default: return FieldType::Text;
    }
}

// A name with no capital in it is reported in upper case, so order_id becomes ORDER_ID, while
// OrderId keeps its spelling. A null name gives an empty one.
std::string reportedName(const char* name) {
    std::string n = name ? name : "";
    if (std::none_of(n.begin(), n.end(), [](unsigned char c) { return std::isupper(c); }))
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::toupper(c); });
    return n;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

PgResult::PgResult(pg_result* result) : result_(result) {
    const int n = PQnfields(result_);
    columns_.resize(static_cast<std::size_t>(n));
    types_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        types_[i] = PQftype(result_, i);
        // The size stays 0 unless a text column has a length: varchar(20) has modifier 24 and gets
        // 20.
        columns_[i] = ColumnInfo{reportedName(PQfname(result_, i)), typeOf(types_[i]), 0};
        // varchar(n) and char(n) carry n + 4 as their type modifier
        if (columns_[i].type == FieldType::Text && PQfmod(result_, i) > 4) columns_[i].size = PQfmod(result_, i) - 4;
    }
    rows_ = PQntuples(result_);
    const char* tuples = PQcmdTuples(result_);
    // Rows are counted as affected only when the result has no columns, because libpq gives a
    // count for a SELECT too.
    affected_ = (n == 0 && tuples && *tuples) ? std::atoll(tuples) : 0;
}

PgResult::~PgResult() { PQclear(result_); }

const ColumnInfo& PgResult::column(int index) const {
    if (index < 0 || index >= columnCount())
        throw DbError(ErrorCategory::Usage, "column index out of range: " + std::to_string(index));
    return columns_[static_cast<std::size_t>(index)];
}

// The cursor starts at -1, so the first call reaches row 0. It stops at rows_, and further calls
// keep returning false.
bool PgResult::next() {
    if (row_ < rows_) ++row_;
    return row_ < rows_;
}

// Checks neither row nor index; callers must have done so.
CellView PgResult::cellAt(int index) const {
    CellView c;
    if (PQgetisnull(result_, row_, index)) {
        c.kind = CellView::Kind::Null;
        return c;
    }
    const char* p = PQgetvalue(result_, row_, index);
    switch (types_[static_cast<std::size_t>(index)]) {
        case kBool:
            c.kind = CellView::Kind::Number;
            c.number = p[0] == 't' && p[1] == '\0' ? 1.0 : 0.0;
            break;
        case kInt8: case kInt2: case kInt4: case kOid: case kFloat4: case kFloat8: case kNumeric:
            c.kind = CellView::Kind::Number;
            c.number = std::strtod(p, nullptr);
            break;
        case kDate: case kTimestamp: case kTimestampTz: case kBytea: break;
        default: {
            const auto size = static_cast<std::size_t>(PQgetlength(result_, row_, index));
            // An empty string is reported as Null, just like a real NULL.
            c.kind = size ? CellView::Kind::Text : CellView::Kind::Null;
            c.text = std::string_view(p, size);
        }
    }
    return c;
}

// Fills the smaller of the span and the column count; further entries stay untouched.
void PgResult::cells(std::span<CellView> out) const {
    if (row_ < 0 || row_ >= rows_) throw DbError(ErrorCategory::Usage, "no current row");
    const int n = std::min(static_cast<int>(out.size()), columnCount());
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = cellAt(i);
}

Value PgResult::value(int index) const {
    if (row_ < 0 || row_ >= rows_) throw DbError(ErrorCategory::Usage, "no current row");
    // Called only for its range check, since cellAt() indexes types_ directly.
    column(index);
    const CellView c = cellAt(index);
    if (c.kind != CellView::Kind::Other) return c.toValue();
    // dates and bytea, converted from their text
    const char* p = PQgetvalue(result_, row_, index);
    const auto size = static_cast<std::size_t>(PQgetlength(result_, row_, index));
    std::string_view text(p, size);
    if (types_[static_cast<std::size_t>(index)] == kBytea) {
        Bytes out;
        // In bytea's hex form two digits follow the prefix per byte: \x4869 has size 6 and gives
        // the bytes 0x48 and 0x69.
        if (size >= 2 && p[0] == '\\' && p[1] == 'x') {
            out.reserve((size - 2) / 2);
            for (std::size_t i = 2; i + 1 < size; i += 2)
                out.push_back(static_cast<std::uint8_t>(hexDigit(p[i]) * 16 + hexDigit(p[i + 1])));
        }
        return Value(std::move(out));
    }
    // Nineteen characters cover 2024-05-01 12:30:45, which cuts off fractions and a zone offset.
    // Text that does not parse is returned as it is.
    if (auto d = DateTime::parseIso(text.substr(0, std::min<std::size_t>(text.size(), 19)))) return Value(*d);
    return Value(text);
}

}  // namespace vorna::db::postgres
