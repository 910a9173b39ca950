/*
 * Gives a connection the SQL functions that translated Oracle statements call. registerFunctions
 * replaces built-ins such as upper, like and substr with versions that follow Oracle, adds the
 * ora_ functions and the collation, and then binds the host routines. SQLite calls each one with
 * its arguments as sqlite3_value; the helpers at the top turn them into text or Value and turn
 * results back, with empty text becoming NULL. Functions that need the connection get it through
 * SQLite's user data. Exceptions raised inside guarded come out as SQL errors.
 */
#include "platform/db/backends/sqlite/sqlite_functions.h"

#include "platform/db/backends/sqlite/sequence_store.h"
#include "platform/db/backends/sqlite/sqlite_collation.h"
#include "platform/db/backends/sqlite/sqlite_connection.h"
#include "platform/db/backends/sqlite/utf8.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorna::db::sqlite {
namespace {

// Valid only for functions registered through create, whose user data is the connection; host
// routines carry a RoutineBinding instead.
SqliteConnection& owner(sqlite3_context* ctx) { return *static_cast<SqliteConnection*>(sqlite3_user_data(ctx)); }

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// Gives an empty string for NULL, so callers that must tell the two apart test isNull first.
// sqlite3_value_text comes before sqlite3_value_bytes because it may convert the value, and the
// length must be that of the converted text.
std::string text(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_FLOAT) return formatFloat(sqlite3_value_double(v));
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string();
}

Value toValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return {};
        // Integers are passed on as double, so a host routine sees a single numeric type.
        case SQLITE_INTEGER: return Value(static_cast<double>(sqlite3_value_int64(v)));
        case SQLITE_FLOAT: return Value(sqlite3_value_double(v));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_value_blob(v));
            return Value(Bytes(p, p + sqlite3_value_bytes(v)));
        }
        default: {
            std::string s = text(v);
            if (s.empty()) return {};
            return Value(std::move(s));
        }
    }
}

void resultText(sqlite3_context* ctx, const std::string& s) {
    if (s.empty()) sqlite3_result_null(ctx);  // the empty string is NULL
    else sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Dates go out as the same ISO text that bind stores, so a function's result compares with a
// column's value.
void resultValue(sqlite3_context* ctx, const Value& value) {
    std::visit(
        [ctx](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) sqlite3_result_null(ctx);
            else if constexpr (std::is_same_v<T, std::int64_t>) sqlite3_result_int64(ctx, x);
            else if constexpr (std::is_same_v<T, double>) sqlite3_result_double(ctx, x);
            else if constexpr (std::is_same_v<T, std::string>) resultText(ctx, x);
            else if constexpr (std::is_same_v<T, DateTime>) resultText(ctx, x.iso());
            else sqlite3_result_blob64(ctx, x.data(), x.size(), SQLITE_TRANSIENT);
        },
        value.storage());
}

// Runs a function body; an exception becomes the statement's error.
template <typename F>
void guarded(sqlite3_context* ctx, F&& body) {
    // An exception must not unwind through SQLite's C code. Its text becomes the statement's
    // error, and one like "ORA-02289: ..." is recognised again by makeError, which takes the code
    // from it.
    try {
        body();
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// Each code point is replaced by exactly one other, so the number of characters does not change.
void caseMap(sqlite3_context* ctx, sqlite3_value* v, char32_t (*map)(char32_t)) {
    if (isNull(v)) return sqlite3_result_null(ctx);
    std::u32string s = utf8::decode(text(v));
    for (char32_t& c : s) c = map(c);
    resultText(ctx, utf8::encode(s));
}

void fnUpper(sqlite3_context* ctx, int, sqlite3_value** a) { caseMap(ctx, a[0], utf8::toUpper); }
void fnLower(sqlite3_context* ctx, int, sqlite3_value** a) { caseMap(ctx, a[0], utf8::toLower); }

// Case-sensitive LIKE over code points, with an optional escape character.
bool likeMatch(std::u32string_view p, std::u32string_view s, char32_t esc) {
    // Greedy matching that goes back only to the last %. With "a%c" and "abcc", % is noted at
    // starP 1 and starS 1; c fails on b, then matches at 2, but the pattern is used up with text
    // left, so starS moves on to 3, where c matches the end.
    std::size_t pi = 0, si = 0, starP = std::u32string_view::npos, starS = 0;
    while (si < s.size()) {
        if (pi < p.size()) {
            char32_t pc = p[pi];
            // An escaped character matches only itself, so % and _ lose their meaning; a mismatch
            // goes on to the retry below. An escape character that ends the pattern is treated
            // like any other character.
            if (esc && pc == esc && pi + 1 < p.size()) {
                if (p[pi + 1] == s[si]) { pi += 2; ++si; continue; }
            } else if (pc == U'%') {
                starP = pi++;
                starS = si;
                continue;
            } else if (pc == U'_' || pc == s[si]) {
                ++pi; ++si;
                continue;
            }
        }
        // Without an earlier % there is nothing to retry. Otherwise that % takes in one more
        // character and the pattern resumes just after it.
        if (starP == std::u32string_view::npos) return false;
        pi = starP + 1;
        si = ++starS;
    }
    while (pi < p.size() && p[pi] == U'%') ++pi;
    return pi == p.size();
}

void fnLike(sqlite3_context* ctx, int n, sqlite3_value** a) {
    // SQLite calls X LIKE Y ESCAPE Z as like(Y, X, Z), so a[0] is the pattern and a[1] the text.
    if (isNull(a[0]) || isNull(a[1])) return sqlite3_result_null(ctx);
    char32_t esc = 0;
    if (n == 3 && !isNull(a[2])) {
        const std::u32string e = utf8::decode(text(a[2]));
        if (e.size() != 1) return sqlite3_result_error(ctx, "ORA-01425: escape character must be character string of length 1", -1);
        esc = e[0];
    }
    sqlite3_result_int(ctx, likeMatch(utf8::decode(text(a[0])), utf8::decode(text(a[1])), esc) ? 1 : 0);
}

void fnSubstr(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (isNull(a[0]) || isNull(a[1]) || (n == 3 && isNull(a[2]))) return sqlite3_result_null(ctx);
    const std::string bytes = text(a[0]);
    // ASCII, as most values are: a character is a byte, nothing to decode
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    const std::u32string s = ascii ? std::u32string() : utf8::decode(bytes);
    const auto size = static_cast<long long>(ascii ? bytes.size() : s.size());
    auto pos = static_cast<long long>(std::trunc(sqlite3_value_double(a[1])));
    // Position 0 counts as 1, and a negative one counts from the end: for 'ABCDE' and -2 it
    // becomes 5 - 2 + 1 = 4, which gives 'DE'. A position outside the text gives NULL.
    if (pos == 0) pos = 1;
    if (pos < 0) pos = size + pos + 1;
    if (pos < 1 || pos > size) return sqlite3_result_null(ctx);
    long long len = size - pos + 1;
    if (n == 3) {
        const auto want = static_cast<long long>(std::trunc(sqlite3_value_double(a[2])));
        if (want < 1) return sqlite3_result_null(ctx);
        // The length is cut to what is left: from position 4 of 'ABCDE', 10 characters become 2.
        len = std::min(len, want);
    }
    const auto from = static_cast<std::size_t>(pos - 1), count = static_cast<std::size_t>(len);
    // The count is at least 1 here, so the rule that empty text is NULL does not need resultText.
    if (ascii) return sqlite3_result_text(ctx, bytes.data() + from, static_cast<int>(count), SQLITE_TRANSIENT);
    resultText(ctx, utf8::encode(std::u32string_view(s).substr(from, count)));
}

// Shared by RPAD and LPAD, with the width counted in characters. rpad('ABC', 6, 'xy') needs 3
// more, builds "xyxy", cuts it to "xyx" and gives 'ABCxyx'; lpad puts the same padding in front.
void pad(sqlite3_context* ctx, int n, sqlite3_value** a, bool right) {
    if (isNull(a[0]) || isNull(a[1]) || (n == 3 && isNull(a[2]))) return sqlite3_result_null(ctx);
    const auto width = static_cast<long long>(std::trunc(sqlite3_value_double(a[1])));
    if (width < 1) return sqlite3_result_null(ctx);
    std::u32string s = utf8::decode(text(a[0]));
    const std::u32string fill = n == 3 ? utf8::decode(text(a[2])) : std::u32string(U" ");
    const auto w = static_cast<std::size_t>(width);
    // Text that is too long keeps its first characters for both functions, so lpad('ABCDE', 3) is
    // 'ABC'. The test for an empty fill also keeps the loop below from running forever.
    if (s.size() >= w || fill.empty()) {
        s.resize(std::min(s.size(), w));
        return resultText(ctx, utf8::encode(s));
    }
    std::u32string padding;
    while (padding.size() < w - s.size()) padding += fill;
    padding.resize(w - s.size());
    resultText(ctx, utf8::encode(right ? s + padding : padding + s));
}

void fnRpad(sqlite3_context* ctx, int n, sqlite3_value** a) { pad(ctx, n, a, true); }
void fnLpad(sqlite3_context* ctx, int n, sqlite3_value** a) { pad(ctx, n, a, false); }

void fnTrunc(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (isNull(a[0])) return sqlite3_result_null(ctx);
    if (sqlite3_value_type(a[0]) == SQLITE_TEXT) {
        if (auto d = DateTime::parseIso(text(a[0]))) {
            // The whole part of days is the date, so the time is dropped. The added 1e-9 of a day,
            // about 86 microseconds, keeps a value that rounding left just under midnight, such as
            // 45000.9999999999, from falling back a day.
            return resultText(ctx, DateTime{std::floor(d->days + 1e-9)}.iso());
        }
    }
    const double v = sqlite3_value_double(a[0]);
    const int digits = n == 2 && !isNull(a[1]) ? sqlite3_value_int(a[1]) : 0;
    // Digits may be negative: -2 gives a scale of 0.01, and 1234 becomes 12.34, then 12, then
    // 1200. The cut goes towards zero, so -1.5 becomes -1.
    const double scale = std::pow(10.0, digits);
    sqlite3_result_double(ctx, std::trunc(v * scale) / scale);
}

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) { resultText(ctx, DateTime::now().iso()); }

void fnUser(sqlite3_context* ctx, int, sqlite3_value**) { resultText(ctx, owner(ctx).userName()); }

void fnNextval(sqlite3_context* ctx, int, sqlite3_value** a) {
    guarded(ctx, [&] { sqlite3_result_double(ctx, static_cast<double>(owner(ctx).sequences().next(text(a[0])))); });
}

void fnCreateSequence(sqlite3_context* ctx, int n, sqlite3_value** a) {
    guarded(ctx, [&] {
        // Start and increment are both 1 when left out.
        owner(ctx).sequences().create(text(a[0]), n >= 2 ? sqlite3_value_int64(a[1]) : 1,
                                      n >= 3 ? sqlite3_value_int64(a[2]) : 1);
        sqlite3_result_null(ctx);
    });
}

// NULL adds nothing, as in Oracle: 'A', NULL and 'B' give 'AB'. If nothing is added at all, the
// result is NULL.
void fnConcat(sqlite3_context* ctx, int n, sqlite3_value** a) {
    std::string out;
    for (int i = 0; i < n; ++i)
        if (!isNull(a[i])) out += text(a[i]);
    resultText(ctx, out);
}

// TO_DATE with the Oracle format elements the module uses.
void fnToDate(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (isNull(a[0])) return sqlite3_result_null(ctx);
    const std::string s = text(a[0]);
    std::string fmt = n == 2 && !isNull(a[1]) ? text(a[1]) : "DD/MM/YYYY";
    for (char& c : fmt) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Elements the format does not name keep these values, so a format without a time gives
    // midnight.
    int parts[6] = {1900, 1, 1, 0, 0, 0};  // year month day hour minute second
    std::size_t si = 0, fi = 0;
    // Reads up to maxDigits digits and is content with fewer, so '5/3/2024' works with DD/MM/YYYY.
    // It throws when there is none, also at the end of the text, and so may be called only inside
    // guarded.
    auto number = [&](std::size_t maxDigits, int& out) {
        std::size_t k = 0;
        int v = 0;
        while (k < maxDigits && si < s.size() && std::isdigit(static_cast<unsigned char>(s[si]))) v = v * 10 + (s[si++] - '0'), ++k;
        if (k == 0) throw DbError(ErrorCategory::Statement, "ORA-01858: a non-numeric character was found where a numeric was expected");
        out = v;
        return k;
    };
    // Moves on in the format only when the element stands at the current place, so a failed try
    // costs nothing and the next can follow.
    auto take = [&](const char* element) {
        if (fmt.compare(fi, std::strlen(element), element) != 0) return false;
        fi += std::strlen(element);
        return true;
    };
    guarded(ctx, [&] {
        while (fi < fmt.size()) {
            // Longer elements are tried before their own beginnings: YY would take half of YYYY,
            // and HH would leave the 24 of HH24 to be refused as an unknown element.
            if (take("YYYY")) number(4, parts[0]);
            else if (take("YY")) { number(2, parts[0]); parts[0] += 2000; }
            else if (take("MM")) number(2, parts[1]);
            else if (take("DD")) number(2, parts[2]);
            else if (take("HH24") || take("HH")) number(2, parts[3]);
            else if (take("MI")) number(2, parts[4]);
            else if (take("SS")) number(2, parts[5]);
            else if (!std::isalnum(static_cast<unsigned char>(fmt[fi]))) {
                // Oracle lets any punctuation stand for the format's, or none at all.
                if (si < s.size() && !std::isalnum(static_cast<unsigned char>(s[si]))) ++si;
                ++fi;
            } else {
                throw DbError(ErrorCategory::Statement, "ORA-01821: date format not recognized");
            }
        }
        // Text left over is an error, so '05/03/2024 10:00' needs a format that names the time.
        if (si != s.size()) throw DbError(ErrorCategory::Statement, "ORA-01830: date format picture ends before converting entire input string");
        if (parts[1] < 1 || parts[1] > 12) throw DbError(ErrorCategory::Statement, "ORA-01843: not a valid month");
        if (parts[2] < 1 || parts[2] > 31) throw DbError(ErrorCategory::Statement, "ORA-01847: day of month must be between 1 and last day of month");
        if (parts[3] > 23 || parts[4] > 59 || parts[5] > 59) throw DbError(ErrorCategory::Statement, "ORA-01850: hour must be between 0 and 23");
        resultText(ctx, DateTime::fromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]).iso());
    });
}

// TO_CHAR without a format: a number as the server prints it, a date (stored
// in the engine's own text form) as the date format TO_DATE reads by default,
// other text as it is.
void fnToChar(sqlite3_context* ctx, int, sqlite3_value** a) {
    switch (sqlite3_value_type(a[0])) {
        case SQLITE_NULL: return sqlite3_result_null(ctx);
        case SQLITE_INTEGER: return resultText(ctx, std::to_string(sqlite3_value_int64(a[0])));
        case SQLITE_FLOAT: return resultText(ctx, formatFloat(sqlite3_value_double(a[0])));
        default: break;
    }
    const std::string s = text(a[0]);
    // Only text that comes out of iso() unchanged is a date in the engine's form; text that
    // parseIso can read but would write differently is returned as it is.
    if (const auto date = DateTime::parseIso(s); date && date->iso() == s) {
        const DateTime::Parts p = date->parts();
        char buf[16];
        // The time is left out: 5 March 2024 at any hour gives 05/03/2024.
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.day, p.month, p.year);
        return resultText(ctx, buf);
    }
    resultText(ctx, s);
}

// What a host routine sees of the connection that called it.
class Context final : public RoutineContext {
public:
    // Made on the stack for a single call and holding only a reference, so a routine must not keep
    // it.
    explicit Context(SqliteConnection& c) : c_(c) {}
    BackendConnection& connection() override { return c_; }
    Value sessionValue(const std::string& key) const override { return c_.sessionValue(key); }
    void setSessionValue(const std::string& key, Value value) override { c_.setSessionValue(key, std::move(value)); }

private:
    SqliteConnection& c_;
};

// The user data of one host routine. SQLite owns it and deletes it through the callback given at
// registration, at the latest when the connection closes; routine must stay valid until then.
struct RoutineBinding {
    SqliteConnection* connection;
    const HostRoutine* routine;
};

void fnHostRoutine(sqlite3_context* ctx, int n, sqlite3_value** a) {
    auto* binding = static_cast<RoutineBinding*>(sqlite3_user_data(ctx));
    guarded(ctx, [&] {
        std::vector<Value> args;
        args.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) args.push_back(toValue(a[i]));
        Context context(*binding->connection);
        resultValue(ctx, binding->routine->sqlite(context, args));
    });
}

// Registers one name for one number of arguments, -1 meaning any. Mark a function deterministic
// only if equal arguments always give equal results, since SQLite may then call it once and reuse
// the value. SQLite keeps the address of c but does not own it.
void create(SqliteConnection& c, const char* name, int args, bool deterministic,
            void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    if (sqlite3_create_function_v2(c.handle(), name, args, flags, &c, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(ErrorCategory::Connection, std::string("cannot register the function ") + name);
}

}  // namespace

void registerFunctions(SqliteConnection& c) {
    create(c, "upper", 1, true, fnUpper);
    create(c, "lower", 1, true, fnLower);
    // Both forms are replaced, since LIKE with ESCAPE calls the one with three arguments; the
    // built-in there ignores the case of ASCII letters.
    create(c, "like", 2, true, fnLike);
    create(c, "like", 3, true, fnLike);
    create(c, "substr", 2, true, fnSubstr);
    create(c, "substr", 3, true, fnSubstr);
    create(c, "rpad", 2, true, fnRpad);
    create(c, "rpad", 3, true, fnRpad);
    create(c, "lpad", 2, true, fnLpad);
    create(c, "lpad", 3, true, fnLpad);
    create(c, "trunc", 1, true, fnTrunc);
    create(c, "trunc", 2, true, fnTrunc);
    // This and the next three depend on the clock or the connection, or change a sequence, so
    // SQLite must call them anew each time.
    create(c, "ora_sysdate", 0, false, fnSysdate);
    create(c, "ora_user", 0, false, fnUser);
    create(c, "ora_nextval", 1, false, fnNextval);
    create(c, "ora_create_sequence", -1, false, fnCreateSequence);
    create(c, "ora_concat", -1, true, fnConcat);
    create(c, "ora_to_date", 1, true, fnToDate);
    create(c, "ora_to_date", 2, true, fnToDate);
    create(c, "ora_to_char", 1, true, fnToChar);
    registerCollation(c.handle());

    for (const HostRoutine* routine : hostRoutines()) {
        // A routine without a function for SQLite is left out, so calling it by name fails as an
        // unknown function.
        if (!routine->sqlite) continue;
        auto* binding = new RoutineBinding{&c, routine};
        const int rc = sqlite3_create_function_v2(
            c.handle(), routine->name.c_str(), routine->arity, SQLITE_UTF8, binding, fnHostRoutine, nullptr,
            nullptr, [](void* p) { delete static_cast<RoutineBinding*>(p); });
        // The binding is not deleted here, because SQLite runs the delete callback itself when the
        // registration fails.
        if (rc != SQLITE_OK) throw DbError(ErrorCategory::Connection, "cannot register the routine " + routine->name);
    }
}

}  // namespace vorna::db::sqlite
