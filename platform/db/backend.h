#pragma once
#include "platform/db/export.h"
#include "platform/db/value.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorna::db {

enum class BackendKind { Sqlite, Postgres };

struct ColumnInfo {
    std::string name;  // as the engine reports it: unquoted names in upper case
    FieldType type = FieldType::Unknown;
    int size = 0;  // declared width of a text column (VARCHAR2(30): 30), 0 when unknown
};

// One cell of the current row as the backend holds it, not copied: a text
// points into the backend's row and is valid until next(). Cells that need
// converting first (dates, numbers held as text, blobs) come as Other, to be
// read with value(). What a cell says is what value() would give.
struct CellView {
    enum class Kind : std::uint8_t { Null, Number, Integer, Text, Other };
    Kind kind = Kind::Other;
    double number = 0;
    std::int64_t integer = 0;
    std::string_view text;  // never empty: the empty text is Null

    // The value of a cell that is not Other.
    Value toValue() const {
        switch (kind) {
            case Kind::Number: return Value(number);
            case Kind::Integer: return Value(integer);
            case Kind::Text: return Value(text);
            default: return Value();
        }
    }
};

// The rows of one executed statement, read forward once. Values are copied out.
class VORNA_DB_API BackendResult {
public:
    virtual ~BackendResult() = default;
    virtual int columnCount() const = 0;
    virtual const ColumnInfo& column(int index) const = 0;
    virtual bool next() = 0;                    // moves to the next row; false at the end
    virtual Value value(int index) const = 0;   // of the current row
    virtual std::int64_t rowsAffected() const = 0;
    // The whole current row at once (out holds columnCount() cells), for
    // readers that pack rows: one call per row and no Value per cell.
    virtual void cells(std::span<CellView> out) const {
        for (CellView& c : out) c.kind = CellView::Kind::Other;
    }
};

// One open connection to a backend, speaking that backend's own SQL. The
// parameters are bound by position ($1 / ?1), with their real types.
class VORNA_DB_API BackendConnection {
public:
    virtual ~BackendConnection() = default;
    virtual BackendKind kind() const = 0;
    virtual std::unique_ptr<BackendResult> run(const std::string& nativeSql,
                                               std::span<const Value> params) = 0;
    // Several statements without parameters (schema scripts).
    virtual void runScript(const std::string& nativeScript) = 0;

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // A statement that ran and set the session's state (role, language,
    // company): a backend that can replace a lost session runs it again there,
    // after the statements kept before it, the newest of the same text winning.
    virtual void keepForSession(const std::string& nativeSql, std::span<const Value> values) {
        (void)nativeSql;
        (void)values;
    }

    // The session's user, upper case, as the server's USER gives it.
    virtual std::string userName() const = 0;
    virtual std::string url() const = 0;
};

// Opens "sqlite:PATH", "sqlite::memory:" or a libpq "postgresql://..." URL.
VORNA_DB_API std::unique_ptr<BackendConnection> openBackend(const std::string& url);

// A URL as it may be shown or stored: a PostgreSQL URL as libpq reads it,
// without its password (one libpq cannot read is not shown at all); others as given.
VORNA_DB_API std::string displayUrl(const std::string& url);
// True when libpq would take a password from the URL (or cannot read it).
VORNA_DB_API bool urlCarriesPassword(const std::string& url);

}  // namespace vorna::db
