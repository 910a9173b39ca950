#pragma once
#include "platform/db/export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorna::db {

using Bytes = std::vector<std::uint8_t>;

// A date and time counted in days since 1899-12-30 (the fraction is the time
// of day), so that differences and tolerances are plain arithmetic in days.
struct VORNA_DB_API DateTime {
    double days = 0;

    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    struct Parts { int year, month, day, hour, minute, second, millisecond; };
    Parts parts() const;

    // "YYYY-MM-DD HH:MM:SS": how both backends exchange date-times as text.
    std::string iso() const;
    static std::optional<DateTime> parseIso(std::string_view text);
    static DateTime now();  // the workstation's local time

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Declared type of a column or parameter. Every number is floating point.
enum class FieldType { Unknown, Text, Float, Integer, DateTime, Blob, Memo };

VORNA_DB_API const char* fieldTypeName(FieldType type);

// A database value: null, integer, float, text, date-time or bytes.
class VORNA_DB_API Value {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string, DateTime, Bytes>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(std::int64_t{v}) {}
    Value(std::int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(DateTime v) : v_(v) {}
    Value(Bytes v) : v_(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isFloat() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInteger() || isFloat(); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isDateTime() const { return std::holds_alternative<DateTime>(v_); }
    bool isBytes() const { return std::holds_alternative<Bytes>(v_); }

    const Storage& storage() const { return v_; }

    // Conversions raise DbError when the value cannot be read as asked;
    // null reads as 0, empty text or a zero date.
    double asFloat() const;
    std::int64_t asInteger() const;
    std::string asString() const;
    DateTime asDateTime() const;
    Bytes asBytes() const;
    bool asBool() const;

    // The value's text with '.' as decimal separator; null gives "".
    std::string toText() const { return asString(); }

    // The value converted to a declared type (null stays null).
    Value convertedTo(FieldType type) const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    Storage v_;
};

VORNA_DB_API std::string formatFloat(double v);
// Reads a number written with '.' or ',' as decimal separator; nullopt when the
// whole text is not a number.
VORNA_DB_API std::optional<double> parseFloat(std::string_view text);

}  // namespace vorna::db
