// Text sorted with NLSSORT comes in the workstation's collation, the same
// order from SQLite and PostgreSQL: accents and case beside their letter,
// not after every unaccented capital as bytes would have them.
#include "dialect_test_support.h"
#include "platform/db/sort_language.h"

#include <gtest/gtest.h>

using namespace vorna::db;
using namespace vorna::db::dialect_test;

namespace {

TEST(SortLanguage, IsTheLanguageOfTheLocaleOrTheRootOrder) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"pt_BR.UTF-8", "pt"}, {"es_ES@euro", "es"}, {"en", "en"}, {"ast_ES.UTF-8", "ast"},
        {"C", "und"},          {"C.UTF-8", "und"},   {"POSIX", "und"}, {"", "und"},
        // written into SQL as a name: anything but a plain language is not taken
        {"pt\"; drop table t; --", "und"}, {"portuguese", "und"}, {"PT_br", "und"},
    };
    for (const auto& c : cases) EXPECT_EQ(sortLanguageOf(c.locale), c.language) << c.locale;
}

class SortOrder : public ::testing::TestWithParam<BackendUnderTest> {
protected:
    void SetUp() override {
        if (GetParam().kind == BackendKind::Postgres && pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL not set";
        db_ = openTestDatabase(GetParam());
        c().execute("CREATE TABLE vorna_pec.so_nomes (id NUMERIC, nome VARCHAR(40))");
        int id = 0;
        for (const char* nome : {"Rússia", "zebra", "Ásia", "2 Irmãos", "Alemanha", "ásia", "Zâmbia", "asia",
                                 "10 de Maio", "África do Sul"})
            c().execute("INSERT INTO vorna_pec.so_nomes (id, nome) VALUES (:id, :nome)", {{"id", ++id}, {"nome", nome}});
        c().execute("INSERT INTO vorna_pec.so_nomes (id, nome) VALUES (99, NULL)");
    }

    Connection& c() { return *db_.connection; }

    std::vector<std::string> names(std::string_view sql) {
        std::vector<std::string> out;
        for (const auto& row : query(c(), sql).rows) out.push_back(row[0].isNull() ? "(null)" : row[0].asString());
        return out;
    }

    TestDatabase db_;
};

// What every language of the module (and ICU's root order) agrees on.
const std::vector<std::string> kAscending = {"10 de Maio", "2 Irmãos", "África do Sul", "Alemanha", "asia", "ásia",
                                             "Ásia",       "Rússia",   "Zâmbia",        "zebra",    "(null)"};

TEST_P(SortOrder, TextSortsAsTheWorkstationsCollationOnBothBackends) {
    EXPECT_EQ(names("SELECT nome FROM vorna_pec.so_nomes ORDER BY NLSSORT(nome)"), kAscending);
    // descending: the reverse, NULL first as Oracle has it
    std::vector<std::string> descending(kAscending.rbegin(), kAscending.rend());
    EXPECT_EQ(names("SELECT nome FROM vorna_pec.so_nomes ORDER BY NLSSORT(nome) DESC"), descending);
    // by a quoted column name of a wrapping query, as the lists and lookups write it
    EXPECT_EQ(names("SELECT * FROM (SELECT nome \"Nome\", id FROM vorna_pec.so_nomes) ORDER BY NLSSORT(\"Nome\")"),
              kAscending);
    EXPECT_EQ(names("SELECT * FROM (SELECT nome FROM vorna_pec.so_nomes) ORDER BY NLSSORT(\"NOME\") ASC"), kAscending);
}

INSTANTIATE_TEST_SUITE_P(Backends, SortOrder, allBackends(), printBackend);

}  // namespace
