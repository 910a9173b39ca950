/*
 * Turns a stepped SQLite statement into typed columns and cells. The constructor takes the first
 * step itself and settles the column types from their declarations or, where those say nothing,
 * from the first row; next() hands that row out before it steps further. Reads go through
 * cellAt(), which covers values whose storage fits the column type, and value() sends the rest to
 * converted(). All reads look at the statement's current row, so text views from cells() must be
 * used before the next step. The statement goes back to the connection on destruction, or at once
 * if the first step throws.
 */
#include "platform/db/backends/sqlite/sqlite_result.h"

#include "platform/db/backends/sqlite/sqlite_connection.h"
#include "platform/db/backends/sqlite/sqlite_error.h"
#include "platform/db/error.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace vorna::db::sqlite {
namespace {

bool contains(const std::string& upper, const char* part) { return upper.find(part) != std::string::npos; }

// The first match wins, so the order of the tests matters: LONG VARCHAR is Memo rather than Text
// because LONG is tried before CHAR. A missing declaration, as for an expression, gives Unknown,
// which the constructor may still settle from the first row.
FieldType declaredType(const char* decl) {
    if (!decl) return FieldType::Unknown;
    std::string t(decl);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
    if (contains(t, "CLOB") || contains(t, "LONG")) return FieldType::Memo;
    if (contains(t, "CHAR") || contains(t, "TEXT")) return FieldType::Text;
    if (contains(t, "BLOB") || contains(t, "RAW")) return FieldType::Blob;
    if (contains(t, "DATE") || contains(t, "TIME")) return FieldType::DateTime;
    if (contains(t, "NUM") || contains(t, "INT") || contains(t, "REAL") || contains(t, "FLOA") ||
        contains(t, "DOUB") || contains(t, "DEC"))
        return FieldType::Float;
    return FieldType::Unknown;
}

// The width declared for a text column: VARCHAR2(30) is 30.
int declaredSize(const char* decl) {
    if (!decl) return 0;
    const char* open = std::strchr(decl, '(');
    if (!open) return 0;
    // atoi stops at the first character that is not a digit, so "(30 CHAR)" gives 30, and a width
    // that does not start with a number gives 0.
    const int n = std::atoi(open + 1);
    return n > 0 ? n : 0;
}

// The length and the separators are checked before the costlier parse. "2024-01-31 10:20:30" has
// the 19 characters needed; a bare "2024-01-31" has 10 and stays text.
bool looksLikeDateTime(const unsigned char* text, int size) {
    if (size != 19) return false;
    const char* t = reinterpret_cast<const char*>(text);
    return t[4] == '-' && t[7] == '-' && t[10] == ' ' && t[13] == ':' && t[16] == ':' &&
           DateTime::parseIso(std::string_view(t, 19)).has_value();
}

// Oracle reports unquoted names in upper case; names the statement quoted in
// mixed case keep theirs.
std::string reportedName(const char* name) {
    std::string n = name ? name : "";
    // One upper-case letter anywhere is enough to keep the name as it is: "total" becomes "TOTAL",
    // while "Total" stays.
    if (std::none_of(n.begin(), n.end(), [](unsigned char c) { return std::isupper(c); }))
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::toupper(c); });
    return n;
}

}  // namespace

SqliteResult::SqliteResult(SqliteConnection& connection, CachedStatement* statement)
    : connection_(connection), statement_(statement), stmt_(statement->stmt) {
    try {
        pending_ = step();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the statement has to be
        // released here.
        connection_.release(statement_);
        throw;
    }
    // Read after the first step: a kept statement whose tables changed is
    // prepared again there, "SELECT *" and all.
    const int n = sqlite3_column_count(stmt_);
    columns_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        columns_[i].name = reportedName(sqlite3_column_name(stmt_, i));
        const char* decl = sqlite3_column_decltype(stmt_, i);
        columns_[i].type = declaredType(decl);
        columns_[i].size = columns_[i].type == FieldType::Text ? declaredSize(decl) : 0;
    }
    // With no columns the first step has already run the statement to its end, so the count is
    // ready. SQLite keeps it per connection, and it is read now, before another statement can
    // overwrite it.
    changes_ = n == 0 ? sqlite3_changes64(connection_.handle()) : 0;
    if (pending_) {
        for (int i = 0; i < n; ++i) {
            // Declared types stand; only Unknown ones follow the value. A NULL in the first row,
            // or no row at all, leaves the column Unknown, and later rows do not change that.
            if (columns_[i].type != FieldType::Unknown) continue;
            switch (sqlite3_column_type(stmt_, i)) {
                case SQLITE_INTEGER:
                case SQLITE_FLOAT: columns_[i].type = FieldType::Float; break;
                case SQLITE_BLOB: columns_[i].type = FieldType::Blob; break;
                case SQLITE_TEXT:
                    columns_[i].type = looksLikeDateTime(sqlite3_column_text(stmt_, i), sqlite3_column_bytes(stmt_, i))
                                           ? FieldType::DateTime
                                           : FieldType::Text;
                    break;
                default: break;
            }
        }
    }
}

SqliteResult::~SqliteResult() { connection_.release(statement_); }

const ColumnInfo& SqliteResult::column(int index) const {
    if (index < 0 || index >= columnCount())
        throw DbError(ErrorCategory::Usage, "column index out of range: " + std::to_string(index));
    return columns_[static_cast<std::size_t>(index)];
}

bool SqliteResult::step() {
    // Stepping a finished statement again can make SQLite start it over, which would repeat an
    // INSERT, so done_ blocks it.
    if (done_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // Set before the error check, so a failed statement counts as finished too and is not stepped
    // again.
    done_ = true;
    if (rc == SQLITE_DONE) return false;
    throw makeError(connection_.handle(), rc, statement_->sql);
}

bool SqliteResult::next() {
    // The constructor has already stepped to this row; stepping here would lose it. Until this
    // call onRow_ is false, and reads are refused.
    if (pending_) {
        pending_ = false;
        onRow_ = true;
        return true;
    }
    onRow_ = step();
    return onRow_;
}

// A bare break leaves the kind as constructed; value() passes cells of Kind::Other on to
// converted(). A caller of cells() gets them unconverted.
CellView SqliteResult::cellAt(int index) const {
    CellView c;
    const FieldType type = columns_[static_cast<std::size_t>(index)].type;
    const bool textColumn = type == FieldType::Text || type == FieldType::Memo;
    sqlite3_value* v = sqlite3_column_value(stmt_, index);
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: c.kind = CellView::Kind::Null; break;
        case SQLITE_INTEGER:
            // A number in a text column must come out as text, 42 as "42", which converted() does.
            if (textColumn) break;
            if (type == FieldType::Integer) {
                c.kind = CellView::Kind::Integer;
                c.integer = sqlite3_value_int64(v);
            } else {
                c.kind = CellView::Kind::Number;
                c.number = static_cast<double>(sqlite3_value_int64(v));
            }
            break;
        case SQLITE_FLOAT:
            if (textColumn) break;
            c.kind = CellView::Kind::Number;
            c.number = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT: {
            // Text in date and number columns has to be parsed first, so it is left to
            // converted().
            if (type == FieldType::DateTime || type == FieldType::Float) break;
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const auto size = static_cast<std::size_t>(sqlite3_value_bytes(v));
            // Empty text reads as NULL, as in Oracle; converted() keeps the same rule.
            if (size == 0) {
                c.kind = CellView::Kind::Null;
            } else {
                c.kind = CellView::Kind::Text;
                // The view points into SQLite's own memory and ends with the current row.
                c.text = std::string_view(p, size);
            }
            break;
        }
        default: break;
    }
    return c;
}

void SqliteResult::cells(std::span<CellView> out) const {
    if (!onRow_) throw DbError(ErrorCategory::Usage, "no current row");
    // The shorter side sets the limit: surplus entries of the span stay untouched, and surplus
    // columns are not read.
    const int n = std::min(static_cast<int>(out.size()), columnCount());
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = cellAt(i);
}

Value SqliteResult::value(int index) const {
    if (!onRow_) throw DbError(ErrorCategory::Usage, "no current row");
    // Called only for its range check, since cellAt() indexes the columns unchecked.
    column(index);
    const CellView c = cellAt(index);
    if (c.kind != CellView::Kind::Other) return c.toValue();
    return converted(index);
}

// The cells cellAt() leaves to the long way: numbers in text columns, texts
// in date and number columns, blobs.
Value SqliteResult::converted(int index) const {
    const ColumnInfo& info = columns_[static_cast<std::size_t>(index)];
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return Value(std::to_string(sqlite3_column_int64(stmt_, index)));
        case SQLITE_FLOAT: return Value(formatFloat(sqlite3_column_double(stmt_, index)));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, index));
            // For a zero-length blob SQLite returns a null pointer with a size of 0, which makes
            // an empty Bytes.
            return Value(Bytes(p, p + sqlite3_column_bytes(stmt_, index)));
        }
        default: {
            // The text is fetched before its size, so that the byte count belongs to the UTF-8
            // form.
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
            std::string_view text(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
            if (info.type == FieldType::DateTime) {
                // A text that does not parse is not an error: it falls through and is returned as
                // text, so "abc" in a number column stays "abc".
                if (auto d = DateTime::parseIso(text)) return Value(*d);
            } else if (info.type == FieldType::Float) {
                if (auto d = parseFloat(text)) return Value(*d);
            }
            if (text.empty()) return {};
            return Value(text);
        }
    }
}

}  // namespace vorna::db::sqlite
