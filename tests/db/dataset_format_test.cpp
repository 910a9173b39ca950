// Display formats of numbers and dates, and reading typed dates.
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vorna::db;

namespace {

// The module's settings: Brazilian separators, day-first dates.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = formatSettings();
        formatSettings() = FormatSettings{};
    }
    void TearDown() override { formatSettings() = saved; }
    FormatSettings saved;
};

TEST_F(FormatTest, NumbersInDisplayFormats) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {-1234.567, "#,##0.00", "-1.234,57"},
        {0, "#,##0.00", "0,00"},
        {1234567.891, ",0.00", "1.234.567,89"},
        {2.675, "0.00", "2,68"},          // half away from zero on the decimal digits
        {-0.004, "0.00", "0,00"},          // no "-0,00"
        {7.1, "0.000", "7,100"},
        {2.5, "0", "3"},
        {1.5, "0.0#", "1,5"},
        {1.234, "0.0#", "1,23"},
        {0.5, "#.##", ",5"},
        {-5, "#,##0.00;(#,##0.00)", "(5,00)"},
        {0, "0.00;-0.00;\"zero\"", "zero"},
        {42, "\"Total: \"0", "Total: 42"},
        {999.999, "0.00", "1000,00"},
        {1e15, "#,##0", "1.000.000.000.000.000"},
        {1234.5, "", "1234,5"},
        {0.1 + 0.2, "", "0,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, c.format), c.expected);
    }
}

TEST_F(FormatTest, SeparatorsComeFromTheSettings) {
    formatSettings().decimalSeparator = '.';
    formatSettings().thousandSeparator = ',';
    EXPECT_EQ(formatNumber(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(formatNumberGeneral(0.25), "0.25");
}

// Typed numbers: the locale's grouping between groups of three; a lone
// separator stays a decimal point as it always was.
TEST_F(FormatTest, ReadingTypedNumbers) {
    FormatSettings br;  // ',' decimal, '.' grouping
    FormatSettings us;
    us.decimalSeparator = '.';
    us.thousandSeparator = ',';
    struct Case {
        const FormatSettings* settings;
        const char* typed;
        std::optional<double> read;
    };
    const Case cases[] = {
        {&br, "1.234,5", 1234.5},   {&br, "1.234.567", 1234567},  {&br, "-1.234,50", -1234.5},
        {&br, " 12,5 ", 12.5},      {&br, "2.5", 2.5},            {&br, "1.234", 1.234},
        {&br, "1.23,5", std::nullopt}, {&br, "1.2345,5", std::nullopt}, {&br, ".234,5", std::nullopt},
        {&br, "1.234.56", std::nullopt}, {&br, "1,234.5", std::nullopt}, {&br, "abc", std::nullopt},
        {&us, "1,234.5", 1234.5},   {&us, "1,234,567", 1234567},  {&us, "2,5", 2.5},
        {&us, "1.234,5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<double> read = parseTypedNumber(c.typed, *c.settings);
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read) EXPECT_DOUBLE_EQ(*read, *c.read);
    }
}

TEST_F(FormatTest, DatesAndTimes) {
    const DateTime morning = DateTime::fromParts(2024, 3, 7, 8, 5, 9);
    const DateTime midnight = DateTime::fromParts(2024, 12, 31);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {midnight, "", "31/12/2024"},
        {morning, "", "07/03/2024 08:05:09"},
        {morning, "dd/mm/yyyy hh:nn", "07/03/2024 08:05"},
        {morning, "d/m/yy", "7/3/24"},
        {morning, "hh:mm", "08:05"},  // m after h is minutes
        {morning, "yyyy-mm-dd\"T\"hh:nn:ss", "2024-03-07T08:05:09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatDateTime(c.value, c.format), c.expected);
    }
}

TEST_F(FormatTest, ReadingTypedDates) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"31/12/2024", DateTime::fromParts(2024, 12, 31)},
        {" 1/2/2024 ", DateTime::fromParts(2024, 2, 1)},
        {"29/02/2024 23:59:58", DateTime::fromParts(2024, 2, 29, 23, 59, 58)},
        {"01/01/24 10:30", DateTime::fromParts(2024, 1, 1, 10, 30)},
        {"01/01/99", DateTime::fromParts(1999, 1, 1)},
        {"29/02/2023", std::nullopt},
        {"12/31/2024", std::nullopt},
        {"31/12/2024 24:00", std::nullopt},
        {"31-12", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDateTime(c.text), c.expected);
    }
}

TEST_F(FormatTest, DisplayTextOfValuesOfEachType) {
    EXPECT_EQ(displayTextOf(Value(), FieldType::Float, "0.00"), "");
    EXPECT_EQ(displayTextOf(Value(6.5), FieldType::Float, "0.00"), "6,50");
    EXPECT_EQ(displayTextOf(Value(6.5), FieldType::Unknown, ""), "6,5");
    EXPECT_EQ(displayTextOf(Value("Procedência"), FieldType::Text, "0.00"), "Procedência");
    EXPECT_EQ(displayTextOf(Value(DateTime::fromParts(2024, 1, 2, 3, 4, 5)), FieldType::DateTime, ""),
              "02/01/2024 03:04:05");
    EXPECT_EQ(displayTextOf(Value(Bytes{1}), FieldType::Blob, ""), "(BLOB)");
}

}  // namespace

namespace {

// Separators of the workstation's locale. The machine may carry no locale
// but C: en_US is compiled into a scratch folder when localedef can.
TEST(WorkstationFormat, SeparatorsComeFromTheLocale) {
    const FormatSettings defaults;
    for (const char* plain : {"C", "POSIX", "C.UTF-8"}) {
        const FormatSettings s = localeFormatSettings(plain);
        EXPECT_EQ(s.decimalSeparator, defaults.decimalSeparator) << plain;
        EXPECT_EQ(s.thousandSeparator, defaults.thousandSeparator) << plain;
        EXPECT_EQ(s.dateSeparator, defaults.dateSeparator) << plain;
    }
    // An unknown locale keeps the defaults too.
    EXPECT_EQ(localeFormatSettings("xx_NOWHERE.UTF-8").decimalSeparator, defaults.decimalSeparator);

    static const std::string folder = [] {
        std::string dir = ::testing::TempDir() + "vorna_locales";
        const std::string command = "mkdir -p '" + dir + "' && localedef -i en_US -f UTF-8 '" + dir +
                                    "/en_US.UTF-8' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 ? dir : std::string();
    }();
    if (folder.empty()) GTEST_SKIP() << "localedef cannot build en_US here";
    // Sets the variables for the scope, then puts them back.
    struct Environment {
        std::vector<std::pair<std::string, std::optional<std::string>>> saved;
        void set(const char* name, const char* value) {
            const char* old = std::getenv(name);
            saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value) ::setenv(name, value, 1); else ::unsetenv(name);
        }
        ~Environment() {
            for (auto it = saved.rbegin(); it != saved.rend(); ++it)
                if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1); else ::unsetenv(it->first.c_str());
        }
    };
    FormatSettings us, fromEnvironment;
    {
        Environment env;
        env.set("LOCPATH", folder.c_str());
        env.set("LC_ALL", nullptr);
        env.set("LC_NUMERIC", nullptr);
        env.set("LC_TIME", nullptr);
        env.set("LANG", "en_US.UTF-8");
        us = localeFormatSettings("en_US.UTF-8");
        fromEnvironment = localeFormatSettings();
    }
    EXPECT_EQ(us.decimalSeparator, '.');
    EXPECT_EQ(us.thousandSeparator, ',');
    EXPECT_EQ(us.dateSeparator, '/');
    EXPECT_EQ(us.shortDateFormat, defaults.shortDateFormat);  // the order is never the locale's
    EXPECT_EQ(fromEnvironment.decimalSeparator, '.');
}

}  // namespace
