/*
 * Turns numbers and date-times into display text and typed text back into values. Overloads
 * without a settings argument forward to their twin with the process-wide settings. A number
 * format is cut into sections, one is picked by sign, parsed into digit counts and literals, and
 * filled with digits rounded on the decimal text. A date format is worked through letter by
 * letter, and the date reader takes its field order from the short date format, answering
 * malformed text with nullopt.
 */
#include "platform/db/dataset/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vorna::db {

// Handed out by reference, so a change made through it shows in later calls of the overloads that
// take no settings. Only the first construction is synchronised by the language.
FormatSettings& formatSettings() {
    static FormatSettings settings = localeFormatSettings();
    return settings;
}

namespace {

// The environment's locale name for a category, as setlocale(cat, "") reads it.
std::string environmentLocale(const char* category) {
    // The first non-empty variable wins; one set to an empty string counts as unset.
    for (const char* name : {"LC_ALL", category, "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

// The "C." prefix catches names such as "C.UTF-8". Loading one of these would replace the default
// ',' decimal separator with the '.' of the C locale.
bool withoutConventions(const std::string& name) {
    return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// One character for a separator: ASCII as it is, a (narrow) no-break space
// or any other multi-byte separator as a blank; nullopt when there is none.
std::optional<char> separatorChar(const char* text) {
    if (!text || !*text) return std::nullopt;
    const auto c = static_cast<unsigned char>(text[0]);
    // text[1] may be read because text[0] is known not to be the terminator. A UTF-8 no-break
    // space starts with byte 0xC2, fails the ASCII test and becomes a blank.
    if (c < 0x80 && text[1] == 0) return static_cast<char>(c);
    return ' ';
}

// The first separator between the fields of a strftime date format ("%d/%m/%Y").
std::optional<char> dateSeparatorOf(const char* format) {
    if (!format) return std::nullopt;
    for (const char* p = format; *p; ++p) {
        if (*p == '%') {
            // A lone '%' at the end stops here; going on would step past the terminator.
            if (*++p == 0) break;
            continue;
        }
        // Letters, digits and blanks are passed over, so "%d. %m. %Y" gives '.', while "%T" gives
        // nullopt and leaves the default in place.
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != ' ') return *p;
    }
    return std::nullopt;
}

}  // namespace

// Numbers and times are looked up separately because the environment may name a different locale
// for each. localeName must not be null, as it is dereferenced to detect an empty name.
FormatSettings localeFormatSettings(const char* localeName) {
    FormatSettings settings;
    const std::string numeric = *localeName ? localeName : environmentLocale("LC_NUMERIC");
    const std::string time = *localeName ? localeName : environmentLocale("LC_TIME");
    if (!withoutConventions(numeric))
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, numeric.c_str(), locale_t(0))) {
            // The decimal separator is set first because the thousands separator is compared with
            // it. separatorChar copies a character out, so nothing points into the locale once it
            // is freed.
            if (auto d = separatorChar(nl_langinfo_l(RADIXCHAR, loc))) settings.decimalSeparator = *d;
            // A locale without grouping still needs a thousands separator
            // for formats that ask for one; never the decimal one.
            auto t = separatorChar(nl_langinfo_l(THOUSEP, loc));
            settings.thousandSeparator =
                t && *t != settings.decimalSeparator ? *t : (settings.decimalSeparator == ',' ? '.' : ',');
            freelocale(loc);
        }
    if (!withoutConventions(time))
        if (locale_t loc = newlocale(LC_TIME_MASK, time.c_str(), locale_t(0))) {
            if (auto d = dateSeparatorOf(nl_langinfo_l(D_FMT, loc))) settings.dateSeparator = *d;
            if (auto t = dateSeparatorOf(nl_langinfo_l(T_FMT, loc))) settings.timeSeparator = *t;
            freelocale(loc);
        }
    return settings;
}

namespace {

// Splits a format at ';' outside quotes.
std::vector<std::string_view> sections(std::string_view format) {
    // Holds at least one view on return, since the text after the last ';' is added even when
    // empty; formatNumber relies on that. The views point into the format and are valid only while
    // it lives.
    std::vector<std::string_view> out;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            out.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(format.substr(start));
    return out;
}

bool isPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// What one section asks for: decZeros is the least and decMax the most decimals shown. "#,##0.0#"
// gives intZeros 1, thousands true, decZeros 1 and decMax 2.
struct NumberSection {
    std::string prefix, suffix;
    int intZeros = 0;
    bool thousands = false;
    int decZeros = 0;
    int decMax = 0;
    bool hasDigits = false;
};

// Reads prefix, number and suffix in turn. The number ends at the first character that is not a
// placeholder, and from there on even '0' or '.' is literal. Since '.' and ',' also start the
// number, a prefix containing them needs quotes.
NumberSection parseSection(std::string_view s) {
    NumberSection out;
    bool inNumber = false, afterNumber = false, afterPoint = false;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            auto end = s.find(c, i + 1);
            std::string_view lit = s.substr(i + 1, (end == std::string_view::npos ? s.size() : end) - i - 1);
            (inNumber || afterNumber ? out.suffix : out.prefix) += lit;
            if (inNumber) { inNumber = false; afterNumber = true; }
            i = end == std::string_view::npos ? s.size() : end + 1;
            continue;
        }
        if (isPlaceholder(c) && !afterNumber) {
            inNumber = true;
            if (c == '.') {
                afterPoint = true;
            } else if (c == ',') {
                if (!afterPoint) out.thousands = true;
            } else {
                out.hasDigits = true;
                if (afterPoint) {
                    ++out.decMax;
                    // The last '0' sets the minimum, so a '#' before it counts too: "0.#0" shows
                    // two decimals.
                    if (c == '0') out.decZeros = out.decMax;
                } else if (c == '0') {
                    ++out.intZeros;
                }
            }
        } else {
            if (inNumber) { inNumber = false; afterNumber = true; }
            (afterNumber ? out.suffix : out.prefix) += c;
        }
        ++i;
    }
    return out;
}

// The decimal digits of |value| rounded half away from zero to `decimals`
// places, taken from its 15 significant digits (so 2.675 rounds to 2.68).
void roundedDigits(double value, int decimals, std::string& intPart, std::string& fracPart) {
    intPart = "0";
    fracPart.assign(static_cast<std::size_t>(decimals), '0');
    value = std::fabs(value);
    if (value == 0) return;
    char buf[40];
    // One digit before the point and 14 after it make 15 significant ones: 2.675 prints as
    // 2.67500000000000 although its binary value lies slightly below. The loop keeps digits only,
    // so the radix character printed does not matter.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string digits;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    int exp = std::atoi(std::strchr(buf, 'e') + 1);
    int point = exp + 1;  // digits before the decimal point
    // For 0.05 the exponent is -2 and point is -1; one zero goes in front, giving "0500..." with
    // point 0. The empty integer part becomes "0" at the end.
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (static_cast<int>(digits.size()) < point + decimals)
        digits.append(static_cast<std::size_t>(point + decimals) - digits.size(), '0');
    // cut is the number of digits kept, and the digit after them decides the rounding.
    int cut = point + decimals;
    bool up = cut < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(cut)] >= '5';
    digits.resize(static_cast<std::size_t>(cut));
    if (up) {
        // Carries through trailing nines. For 9.995 with two decimals "999" turns into "000", i
        // reaches -1, a '1' goes in front and point moves from 1 to 2, giving "10" and "00". With
        // cut 0, as for 0.5 without decimals, the same branch yields "1".
        int i = cut - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(0, 1, '1');
            ++point;
        }
    }
    intPart = digits.substr(0, static_cast<std::size_t>(point));
    fracPart = digits.substr(static_cast<std::size_t>(point));
    auto nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

// A separator goes before a digit when the count from it to the end is a multiple of three: with
// seven digits, before the second and the fifth. Expects digits without a sign.
std::string groupThousands(const std::string& digits, char separator) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

}  // namespace

namespace {

// Digits grouped by `separator` as "1.234.567": one to three digits, then
// groups of exactly three. Empty when they are not.
std::string ungrouped(std::string_view digits, char separator) {
    std::string out;
    // Counts the digits since the last separator; "12.34" fails at the end with a last group of
    // two. A valid result has at least four digits, so an empty one can stand for failure.
    std::size_t group = 0;
    bool first = true;
    for (char c : digits) {
        if (c == separator) {
            if ((first && (group == 0 || group > 3)) || (!first && group != 3)) return {};
            first = false;
            group = 0;
        } else {
            if (!std::isdigit(static_cast<unsigned char>(c))) return {};
            out.push_back(c);
            ++group;
        }
    }
    if (first || group != 3) return {};
    return out;
}

}  // namespace

std::optional<double> parseTypedNumber(std::string_view text, const FormatSettings& settings) {
    const char grouping = settings.thousandSeparator;
    const char decimal = settings.decimalSeparator;
    std::string_view t = text;
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    // Grouped: the mark twice or more, or once with the decimal separator after it.
    const std::size_t mark = t.find(grouping);
    // If both separators were the same character, the search for the decimal one would find the
    // mark itself and call a lone separator grouping, hence the first test.
    const bool grouped = grouping != decimal && mark != std::string_view::npos &&
                         (mark != t.rfind(grouping) || t.find(decimal, mark) != std::string_view::npos);
    if (!grouped) return parseFloat(t);
    // A mark was found, so t is not empty and front() is valid. The sign comes off because
    // ungrouped accepts only digits and separators; a minus is put back afterwards.
    const bool negative = t.front() == '-';
    if (t.front() == '-' || t.front() == '+') t.remove_prefix(1);
    const std::size_t point = std::min(t.find(decimal), t.size());
    const std::string whole = ungrouped(t.substr(0, point), grouping);
    if (whole.empty()) return std::nullopt;
    return parseFloat((negative ? "-" : "") + whole + std::string(t.substr(point)));
}

std::string formatNumberGeneral(double value) { return formatNumberGeneral(value, formatSettings()); }

std::string formatNumberGeneral(double value, const FormatSettings& settings) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Also catches negative zero, which "%.15g" would print as "-0".
    if (value == 0) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string out(buf);
    for (char& c : out) {
        if (c == '.') c = settings.decimalSeparator;
        else if (c == 'e') c = 'E';
    }
    return out;
}

std::string formatNumber(double value, std::string_view format) { return formatNumber(value, format, formatSettings()); }

std::string formatNumber(double value, std::string_view format, const FormatSettings& settings) {
    if (format.empty()) return formatNumberGeneral(value, settings);
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    auto secs = sections(format);
    std::string_view chosen = secs[0];
    bool sign = value < 0;
    // An empty second or third section falls back to the first. -5 in "0.00;(0.00)" takes the
    // second section, which shows the sign its own way, so no minus is added; in "0.00;" it keeps
    // the first section and the minus.
    if (value < 0 && secs.size() >= 2 && !secs[1].empty()) {
        chosen = secs[1];
        sign = false;
    } else if (value == 0 && secs.size() >= 3 && !secs[2].empty()) {
        chosen = secs[2];
    }
    NumberSection sec = parseSection(chosen);
    if (!sec.hasDigits) return sec.prefix + sec.suffix;

    std::string intPart, fracPart;
    // Fills exactly decMax decimals; the loop then drops trailing zeros down to decZeros, so 1.5
    // in "0.0##" goes from "500" to "5".
    roundedDigits(value, sec.decMax, intPart, fracPart);
    while (static_cast<int>(fracPart.size()) > sec.decZeros && fracPart.back() == '0') fracPart.pop_back();
    bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    // Tested after rounding, so -0.001 in "0.00" shows "0,00" and not "-0,00".
    if (zero) sign = false;
    if (intPart == "0" && sec.intZeros == 0) intPart.clear();
    // Padding comes before grouping so that added zeros are grouped as well: 5 in "0,000" becomes
    // "0005", then "0.005".
    if (static_cast<int>(intPart.size()) < sec.intZeros)
        intPart.insert(0, static_cast<std::size_t>(sec.intZeros) - intPart.size(), '0');
    const FormatSettings& fs = settings;
    if (sec.thousands) intPart = groupThousands(intPart, fs.thousandSeparator);

    std::string out;
    if (sign) out += '-';
    out += sec.prefix;
    out += intPart;
    if (!fracPart.empty()) {
        out += fs.decimalSeparator;
        out += fracPart;
    }
    out += sec.suffix;
    return out;
}

namespace {

void appendNumber(std::string& out, int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
}

std::size_t countRun(std::string_view s, std::size_t i) {
    std::size_t n = 0;
    char c = static_cast<char>(s[i] | 0x20);
    while (i + n < s.size() && static_cast<char>(s[i + n] | 0x20) == c) ++n;
    return n;
}

}  // namespace

std::string formatDateTime(DateTime value, std::string_view format) {
    return formatDateTime(value, format, formatSettings());
}

std::string formatDateTime(DateTime value, std::string_view format, const FormatSettings& fs) {
    auto p = value.parts();
    if (format.empty()) {
        // Calls itself with the two settings formats. Neither may be empty or hold an unquoted
        // 'c', since both lead back to this branch. Milliseconds alone do not bring up the time.
        std::string out = formatDateTime(value, fs.shortDateFormat, fs);
        if (p.hour || p.minute || p.second) out += ' ' + formatDateTime(value, fs.longTimeFormat, fs);
        return out;
    }
    std::string out;
    bool afterHour = false;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        char l = static_cast<char>(c | 0x20);
        if (c == '"' || c == '\'') {
            auto end = format.find(c, i + 1);
            out += format.substr(i + 1, (end == std::string_view::npos ? format.size() : end) - i - 1);
            i = end == std::string_view::npos ? format.size() : end + 1;
            continue;
        }
        if (c == '/') { out += fs.dateSeparator; ++i; continue; }
        if (c == ':') { out += fs.timeSeparator; ++i; continue; }
        if (l == 'c' ) { out += formatDateTime(value, {}, fs); ++i; continue; }
        if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 'n' || l == 's' || l == 'z') {
            std::size_t n = countRun(format, i);
            switch (l) {
            case 'd': appendNumber(out, p.day, n >= 2 ? 2 : 1); break;
            case 'y': n <= 2 ? appendNumber(out, p.year % 100, 2) : appendNumber(out, p.year, 4); break;
            case 'm':
                if (afterHour) appendNumber(out, p.minute, n >= 2 ? 2 : 1);
                else appendNumber(out, p.month, n >= 2 ? 2 : 1);
                break;
            case 'h': appendNumber(out, p.hour, n >= 2 ? 2 : 1); break;
            case 'n': appendNumber(out, p.minute, n >= 2 ? 2 : 1); break;
            case 's': appendNumber(out, p.second, n >= 2 ? 2 : 1); break;
            case 'z': appendNumber(out, p.millisecond, n >= 3 ? 3 : 1); break;
            }
            // Separators and literals leave the flag alone, so the mm of "hh:mm" is minutes.
            // Another format letter clears it, so in "hh:nn dd/mm" the mm is the month.
            afterHour = l == 'h';
            i += n;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

namespace {

// Stops after maxDigits, which keeps value from overflowing, and leaves further digits unread. The
// caller's next separator or end check then refuses them, as with the year "20245".
bool readInt(std::string_view s, std::size_t& i, int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < maxDigits) {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    return digits > 0;
}

// month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::optional<DateTime> parseDateTime(std::string_view text) { return parseDateTime(text, formatSettings()); }

std::optional<DateTime> parseDateTime(std::string_view text, const FormatSettings& fs) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    // The order of day, month and year follows the short date format.
    std::string order;
    // Keeps the first appearance of each letter: "yyyy-mm-dd" gives "ymd". If one of the three is
    // absent, day, month, year is assumed.
    for (char c : fs.shortDateFormat) {
        char l = static_cast<char>(c | 0x20);
        if ((l == 'd' || l == 'm' || l == 'y') && order.find(l) == std::string::npos) order += l;
    }
    if (order.size() != 3) order = "dmy";

    auto isDateSep = [&](char c) { return c == fs.dateSeparator || c == '/'; };
    int parts[3] = {0, 0, 0};
    int widths[3] = {0, 0, 0};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i >= text.size() || !isDateSep(text[i])) return std::nullopt;
            ++i;
        }
        if (!readInt(text, i, order[static_cast<std::size_t>(k)] == 'y' ? 4 : 2, parts[k], widths[k])) return std::nullopt;
    }
    int day = 0, month = 0, year = 0, yearWidth = 0;
    for (int k = 0; k < 3; ++k) {
        switch (order[static_cast<std::size_t>(k)]) {
        case 'd': day = parts[k]; break;
        case 'm': month = parts[k]; break;
        default: year = parts[k]; yearWidth = widths[k]; break;
        }
    }
    // Decided by digits typed, not by value: "49" becomes 2049 and "50" 1950, while "0049" stays
    // 49. Three digits are refused.
    if (yearWidth <= 2) year += year < 50 ? 2000 : 1900;
    else if (yearWidth != 4) return std::nullopt;
    // The month test must precede daysInMonth, and the century must already be added for the leap
    // year to be right.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    if (i < text.size()) {
        if (text[i] != ' ') return std::nullopt;
        while (i < text.size() && text[i] == ' ') ++i;
        int w = 0;
        auto isTimeSep = [&](char c) { return c == fs.timeSeparator || c == ':'; };
        if (!readInt(text, i, 2, hour, w)) return std::nullopt;
        if (i >= text.size() || !isTimeSep(text[i])) return std::nullopt;
        ++i;
        // Minutes and seconds need exactly two digits, while the hour may have one: "9:05" is
        // read, "9:5" is not.
        if (!readInt(text, i, 2, minute, w) || w != 2) return std::nullopt;
        if (i < text.size()) {
            if (!isTimeSep(text[i])) return std::nullopt;
            ++i;
            if (!readInt(text, i, 2, second, w) || w != 2) return std::nullopt;
        }
        if (i != text.size()) return std::nullopt;
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    return DateTime::fromParts(year, month, day, hour, minute, second);
}

}  // namespace vorna::db
