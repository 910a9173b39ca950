/*
 * Implements the conversions between the types a Value can hold, and the date and number formats
 * they rest on. A DateTime is a count of days since 1899-12-30 with the time of day as its
 * fraction; fromParts() builds it and parts() takes it apart, both through the civil calendar
 * helpers. Value's accessors visit the stored alternative, and text goes through parseFloat() or
 * parseIso(), which report failure with nullopt; the accessors turn that into a Conversion
 * DbError. convertedTo() builds on the accessors and keeps NULL as NULL.
 */
#include "platform/db/value.h"

#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace vorna::db {
namespace {

// Days between 1970-01-01 and 1899-12-30.
constexpr long kUnixEpochSerial = 25569;

// Howard Hinnant's civil calendar algorithms.
long daysFromCivil(long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // Division truncates toward zero; the shift by 399 makes it round down for negative years,
    // which keeps yoe between 0 and 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: the 153 formula gives the days before each month, 0 for March and 31 for
    // April.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 moves the origin to 1970-01-01. That date has era 4
    // and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same March-based years and eras.
void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so that the last day of a leap year does not
    // count as the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long yy = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// True only if the whole text is one integer that fits: "2a", " 2" and an empty text fail.
bool parseInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Never returns, so accessors may end with this call and no return statement.
[[noreturn]] void conversionError(const Value& v, Text text) {
    throw DbError(ErrorCategory::Conversion, engineText(text, {v.asString()}));
}

}  // namespace

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                      kUnixEpochSerial;
    // The time is added to the day even before 1899-12-30: 1899-12-29 06:00 is -1 + 0.25 = -0.75.
    const double fraction =
        (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
    return DateTime{static_cast<double>(days) + fraction};
}

DateTime::Parts DateTime::parts() const {
    // Years 1 to 9999 only: beyond them (and for NaN) the casts below would overflow.
    static const double first = fromParts(1, 1, 1).days, last = fromParts(10000, 1, 1).days;
    // Written as a negation because comparisons with NaN are false, so NaN ends up refused too.
    if (!(days >= first && days < last))
        throw DbError(ErrorCategory::Conversion, oraclePrefix(1841) + "date out of range (years 1 to 9999)", {}, {},
                      1841);
    // Round to the millisecond first, so 23:59:59.9995 does not read as a day short.
    const double totalMs = std::round(days * 86400000.0);
    // Rounding down, not toward zero, keeps the time positive for early dates: -0.75 gives day -1
    // and 21600000 ms, which is 06:00.
    long whole = static_cast<long>(std::floor(totalMs / 86400000.0));
    long ms = static_cast<long>(totalMs - static_cast<double>(whole) * 86400000.0);
    Parts p{};
    civilFromDays(whole - kUnixEpochSerial, p.year, p.month, p.day);
    p.hour = static_cast<int>(ms / 3600000);
    ms %= 3600000;
    p.minute = static_cast<int>(ms / 60000);
    ms %= 60000;
    p.second = static_cast<int>(ms / 1000);
    p.millisecond = static_cast<int>(ms % 1000);
    return p;
}

// Drops the milliseconds without rounding, and throws through parts() for a date out of range.
std::string DateTime::iso() const {
    const Parts p = parts();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
    return buf;
}

std::optional<DateTime> DateTime::parseIso(std::string_view t) {
    // "YYYY-MM-DD", optionally followed by " HH:MM:SS" or "THH:MM:SS" (fraction ignored).
    if (t.size() < 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (!parseInt(t.substr(0, 4), y) || !parseInt(t.substr(5, 2), mo) || !parseInt(t.substr(8, 2), d))
        return std::nullopt;
    if (t.size() > 10) {
        // A time must be complete down to the seconds: "2024-01-05 10:30" is refused.
        if (t.size() < 19 || (t[10] != ' ' && t[10] != 'T') || t[13] != ':' || t[16] != ':')
            return std::nullopt;
        if (!parseInt(t.substr(11, 2), h) || !parseInt(t.substr(14, 2), mi) ||
            !parseInt(t.substr(17, 2), s))
            return std::nullopt;
        // Only a dot may follow the seconds, and what comes after it is not examined.
        if (t.size() > 19 && t[19] != '.') return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return fromParts(y, mo, d, h, mi, s);
}

// Local time, not UTC. The milliseconds come from the clock itself, since std::tm stops at
// seconds.
DateTime DateTime::now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec, static_cast<int>(ms));
}

const char* fieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::Unknown: return "unknown";
        case FieldType::Text: return "text";
        case FieldType::Float: return "float";
        case FieldType::Integer: return "integer";
        case FieldType::DateTime: return "datetime";
        case FieldType::Blob: return "blob";
        case FieldType::Memo: return "memo";
    }
    return "unknown";
}

std::string formatFloat(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    // Whole numbers below 1e15 are written in full, with no exponent or decimal point.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        // Negative zero would print as "-0".
        return std::string(buf) == "-0" ? "0" : buf;
    }
    // Shortest text that reads back as the same number, as the server prints numbers.
    char buf[64];
    // 0.1 is already exact at 15 digits, while 0.1 + 0.2 needs 17; 17 digits are enough for any
    // double, so the last try always reads back.
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::optional<double> parseFloat(std::string_view text) {
    std::string s(text);
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.erase(s.begin());
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
    if (s.empty()) return std::nullopt;
    // Either decimal mark is accepted, but no thousands separators: "1.234,5" becomes "1.234.5"
    // and fails the full-length test below.
    for (char& c : s)
        if (c == ',') c = '.';
    // from_chars does not accept a leading plus sign.
    if (s.front() == '+') s.erase(s.begin());
    double out = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return out;
}

// NULL counts as 0 and a date gives its day serial; bytes, and text that is not a number, throw.
double Value::asFloat() const {
    return std::visit(
        [this](const auto& x) -> double {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return 0;
            else if constexpr (std::is_same_v<T, std::int64_t>) return static_cast<double>(x);
            else if constexpr (std::is_same_v<T, double>) return x;
            else if constexpr (std::is_same_v<T, std::string>) {
                if (auto d = parseFloat(x)) return *d;
                conversionError(*this, Text::NotAFloat);
            } else if constexpr (std::is_same_v<T, DateTime>) return x.days;
            else conversionError(*this, Text::NotAFloat);
        },
        v_);
}

std::int64_t Value::asInteger() const {
    // Returned directly, because a double cannot hold every integer above 2^53.
    if (isInteger()) return std::get<std::int64_t>(v_);
    const double d = asFloat();
    // The limit lies just under the int64 maximum of about 9.223e18, so llround cannot overflow.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18) conversionError(*this, Text::NotAnInteger);
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<std::int64_t>(std::llround(d));
}

std::string Value::asString() const {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(x);
            else if constexpr (std::is_same_v<T, double>) return formatFloat(x);
            else if constexpr (std::is_same_v<T, std::string>) return x;
            else if constexpr (std::is_same_v<T, DateTime>) return x.iso();
            else return std::string(x.begin(), x.end());
        },
        v_);
}

// A number is taken as a day serial, so 25569 is 1970-01-01; text must be in the form parseIso
// reads.
DateTime Value::asDateTime() const {
    if (isNull()) return DateTime{};
    if (isDateTime()) return std::get<DateTime>(v_);
    if (isNumber()) return DateTime{asFloat()};
    if (isText()) {
        if (auto d = DateTime::parseIso(std::get<std::string>(v_))) return *d;
    }
    conversionError(*this, Text::NotADateTime);
}

Bytes Value::asBytes() const {
    if (isBytes()) return std::get<Bytes>(v_);
    // Other types give the bytes of their text form, and NULL gives none.
    const std::string s = asString();
    return Bytes(s.begin(), s.end());
}

bool Value::asBool() const {
    if (isNull()) return false;
    if (isText()) {
        const std::string& s = std::get<std::string>(v_);
        if (s == "True" || s == "true" || s == "TRUE") return true;
        if (s == "False" || s == "false" || s == "FALSE") return false;
    }
    // Numbers, and text such as "1" or "0", are decided here; other words throw from asFloat().
    return asFloat() != 0;
}

Value Value::convertedTo(FieldType type) const {
    if (isNull()) return {};
    switch (type) {
        case FieldType::Unknown: return *this;
        case FieldType::Float:
            // Empty text becomes NULL instead of the error asFloat() would raise; text of blanks
            // only still throws.
            if (isText() && std::get<std::string>(v_).empty()) return {};
            return Value(asFloat());
        case FieldType::Integer:
            if (isText() && std::get<std::string>(v_).empty()) return {};
            return Value(asInteger());
        case FieldType::Text:
        case FieldType::Memo: {
            std::string s = asString();
            if (s.empty()) return {};  // the empty string is NULL
            return Value(std::move(s));
        }
        case FieldType::DateTime: return Value(asDateTime());
        case FieldType::Blob: return Value(asBytes());
    }
    return *this;
}

}  // namespace vorna::db
