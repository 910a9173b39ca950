#pragma once
#include "platform/db/export.h"
#include "platform/db/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorna::db {

// How numbers and dates are shown and read. The process-wide instance takes
// the separators from the workstation's locale at start-up; a Database may
// carry settings of its own (the module's day-first dates), which the
// datasets open on it use.
struct FormatSettings {
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    char dateSeparator = '/';
    char timeSeparator = ':';
    std::string shortDateFormat = "dd/mm/yyyy";
    std::string longTimeFormat = "hh:nn:ss";
};

// Made from the workstation's locale on first use (process start-up).
VORNA_DB_API FormatSettings& formatSettings();

// The separators of a locale, by its name ("" = the one the environment
// names: LC_ALL, LC_NUMERIC / LC_TIME, LANG). A locale without regional
// conventions (C, POSIX) or one that cannot be loaded keeps the defaults
// above; the date formats are never taken from the locale.
VORNA_DB_API FormatSettings localeFormatSettings(const char* localeName = "");

// A number in a display format: '0' a digit always shown, '#' a digit shown
// when significant, '.' the decimal separator, ',' anywhere before it asks
// for thousands separators, up to three sections "positive;negative;zero",
// text in quotes copied as it is. Rounds half away from zero on the decimal
// digits. An empty format gives formatNumberGeneral.
VORNA_DB_API std::string formatNumber(double value, std::string_view format);
VORNA_DB_API std::string formatNumber(double value, std::string_view format, const FormatSettings& settings);
// Up to 15 significant digits, no thousands separators ("1234,5").
// A number as a user types it: either separator as the decimal point, as
// before, and the locale's thousands separator between groups of three
// digits ("1.234,5", "1.234.567", "1,234.5" where the locale groups with ',').
// A lone separator stays a decimal point ("2.5"), so nothing that was read
// before reads differently now.
VORNA_DB_API std::optional<double> parseTypedNumber(std::string_view text, const FormatSettings& settings);
VORNA_DB_API std::string formatNumberGeneral(double value);
VORNA_DB_API std::string formatNumberGeneral(double value, const FormatSettings& settings);

// A date-time in a display format: d dd m mm yy yyyy h hh n nn s ss z zzz
// ("m" after "h" means minutes), '/' and ':' the settings' separators, "c" the
// default form, text in quotes copied. An empty format gives the default
// form: the short date, followed by the long time when the time is not zero.
VORNA_DB_API std::string formatDateTime(DateTime value, std::string_view format = {});
VORNA_DB_API std::string formatDateTime(DateTime value, std::string_view format, const FormatSettings& settings);

// Reads a date typed in the short date order (day, month, year; a two-digit
// year is taken in 1950..2049), optionally followed by hh:nn or hh:nn:ss.
// nullopt when the text is not a valid date.
VORNA_DB_API std::optional<DateTime> parseDateTime(std::string_view text);
VORNA_DB_API std::optional<DateTime> parseDateTime(std::string_view text, const FormatSettings& settings);

// The display text of a value of a field type (Field::text()'s), in given settings.
VORNA_DB_API std::string displayTextOf(const Value& value, FieldType type, std::string_view displayFormat,
                                       const FormatSettings& settings);

}  // namespace vorna::db
