// Translation cases as data: dialect_cases.txt holds each Oracle text with
// what each backend must receive; every case is a test named by its line.
#include "dialect_test_support.h"
#include "platform/db/dialect/translate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

using namespace vorna::db;
using namespace vorna::db::dialect;

namespace {

// The macro must expand to a string literal, since the path is joined to it by literal
// concatenation.
constexpr const char* kCaseFile = VORNA_DB_TEST_DATA "/dialect_cases.txt";

// What one backend must give: a text, or, when error is set, a refusal. The flag given tells a
// backend nobody described from one whose expected text is empty.
struct Expected {
    bool given = false;
    std::string sql;
    std::optional<std::string> error;  // the message must hold this
};

// One block of the data file. Unset params and lifted are compared as empty lists, while an unset
// kind is not compared.
struct Case {
    std::string name;
    int line = 0;
    std::string oracle;
    Expected sqlite, postgres;
    std::optional<std::vector<std::string>> params, lifted;
    std::optional<std::string> kind;
    // The shared text is read into sqlite and copied to postgres once the whole file is read,
    // because the block's lines come after its directive.
    bool sameForBoth = false;
    std::string problem;  // a malformed case
};

// Splits on runs of whitespace; an empty string gives an empty list, so a bare params directive
// expects the same as none.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Reads the file line by line: a directive ends the block before it and may open another, and the
// lines that follow collect until the next one. It runs while tests are registered, outside a test
// body, so trouble is carried in Case::problem for the test to report.
std::vector<Case> loadCases() {
    std::ifstream in(kCaseFile);
    if (!in) {
        // A single failing case stands in for the file; an empty list would leave nothing to
        // report the unreadable path.
        Case c;
        c.name = "unreadable";
        c.problem = std::string("cannot read ") + kCaseFile;
        return {c};
    }
    std::vector<Case> cases;
    std::vector<std::string> lines;
    // Points into an element of cases, which may move when the vector grows, so it has to be
    // flushed before a case is added.
    std::string* target = nullptr;  // the text being read
    // Trailing blank lines only separate blocks and are dropped, while inner ones stay: "a", "",
    // "b", "" becomes "a\n\nb". Clearing target makes text after a one-line directive count as
    // stray.
    auto flush = [&] {
        if (target) {
            while (!lines.empty() && lines.back().empty()) lines.pop_back();
            std::string text;
            for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
            *target = text;
        }
        lines.clear();
        target = nullptr;
    };
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Applies inside blocks too, so a line of expected SQL cannot begin with '#'.
        if (!line.empty() && line[0] == '#') continue;
        if (line.rfind("@@ ", 0) != 0) {
            if (target) lines.push_back(line);
            else if (!line.empty() && !cases.empty()) cases.back().problem = "text outside a block at line " + std::to_string(number);
            continue;
        }
        flush();
        // "@@ error sqlite too deep" gives the key "error" and the rest "sqlite too deep"; without
        // a space the whole directive is the key.
        const std::string directive = line.substr(3);
        const auto space = directive.find(' ');
        const std::string key = directive.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : directive.substr(space + 1);
        if (key == "case") {
            cases.emplace_back();
            cases.back().name = rest;
            cases.back().line = number;
            target = &cases.back().oracle;
            continue;
        }
        if (cases.empty()) continue;
        Case& c = cases.back();
        if (key == "sqlite" || key == "postgres" || key == "both") {
            Expected& e = key == "postgres" ? c.postgres : c.sqlite;
            e.given = true;
            target = &e.sql;
            // The last text block decides: "both" followed by "postgres" clears the flag, so
            // PostgreSQL keeps its own text and SQLite the shared one.
            c.sameForBoth = key == "both";
        } else if (key == "params") {
            c.params = words(rest);
        } else if (key == "lifted") {
            c.lifted = words(rest);
        } else if (key == "kind") {
            c.kind = rest;
        } else if (key == "error") {
            // The first word names the backend and the remainder is the message fragment, so it
            // may contain spaces.
            const auto sp = rest.find(' ');
            const std::string which = rest.substr(0, sp);
            const std::string text = sp == std::string::npos ? "" : rest.substr(sp + 1);
            if (which == "sqlite" || which == "both") c.sqlite = Expected{true, {}, text};
            if (which == "postgres" || which == "both") c.postgres = Expected{true, {}, text};
        } else {
            c.problem = "unknown directive " + key + " at line " + std::to_string(number);
        }
    }
    // No directive follows the last block, so it is stored here, before the loop below copies
    // shared texts.
    flush();
    for (Case& c : cases) {
        // Copying first also carries given across, which the next check relies on.
        if (c.sameForBoth) c.postgres = c.sqlite;
        if (!c.sqlite.given || !c.postgres.given) c.problem = "no expectation for one of the backends";
    }
    return cases;
}

const char* kindName(StatementKind k) {
    switch (k) {
        case StatementKind::Query: return "Query";
        case StatementKind::Dml: return "Dml";
        case StatementKind::Block: return "Block";
        case StatementKind::Command: return "Command";
    }
    return "?";
}

class TranslationCase : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { dialect_test::registerTestRoutines(); }

    // Holds one translation against its expectation, either as a refusal or as text with its
    // parameters and lifted values.
    void check(const Case& c, const Expected& e, BackendKind kind, const char* backend) {
        // The assertions are shared by all cases, so the trace names the data line that failed.
        SCOPED_TRACE(std::string(kCaseFile) + ":" + std::to_string(c.line) + " (" + c.name + ") on " + backend);
        if (e.error) {
            try {
                const Translation t = translate(c.oracle, kind);
                ADD_FAILURE() << "translated instead of failing:\n" << t.sql;
            } catch (const DbError& err) {
                EXPECT_EQ(err.category(), ErrorCategory::Translation);
                EXPECT_NE(std::string(err.what()).find(*e.error), std::string::npos) << err.what();
            }
            return;
        }
        Translation t;
        try {
            t = translate(c.oracle, kind);
        } catch (const DbError& err) {
            // Leaves only check, so the caller still goes on to the other backend.
            FAIL() << "translation failed: " << err.what();
        }
        EXPECT_EQ(t.sql, e.sql);
        // A case whose text has bind markers must list them, as a missing directive expects none.
        EXPECT_EQ(t.params, c.params.value_or(std::vector<std::string>{}));
        EXPECT_EQ(t.liftedValues, c.lifted.value_or(std::vector<std::string>{}));
        if (c.kind) {
            EXPECT_EQ(kindName(t.kind), *c.kind);
        }
    }
};

TEST_P(TranslationCase, GivesEachBackendItsText) {
    const Case& c = GetParam();
    ASSERT_TRUE(c.problem.empty()) << kCaseFile << ":" << c.line << ": " << c.problem;
    check(c, c.sqlite, BackendKind::Sqlite, "sqlite");
    check(c, c.postgres, BackendKind::Postgres, "postgres");
}

// 150 levels must still translate, with "from dual" gone on both backends; 100000 must end in a
// Translation error instead of exhausting the stack.
TEST(DialectLimits, DeepNestingIsRefusedNotFollowedDownTheStack) {
    auto nested = [](int depth) {
        return "select " + std::string(static_cast<std::size_t>(depth), '(') + "1" +
               std::string(static_cast<std::size_t>(depth), ')') + " from dual";
    };
    for (BackendKind kind : {BackendKind::Sqlite, BackendKind::Postgres}) {
        EXPECT_EQ(translate(nested(150), kind).sql, "select " + std::string(150, '(') + "1" + std::string(150, ')'));
        try {
            translate(nested(100000), kind);
            ADD_FAILURE() << "translated";
        } catch (const DbError& e) {
            EXPECT_EQ(e.category(), ErrorCategory::Translation);
            EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DialectCases, TranslationCase, ::testing::ValuesIn(loadCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "dialect_cases_txt_L" + std::to_string(info.param.line);
                         });

}  // namespace
