// The country block on the demo database: a refused tick changes no stored
// link and leaves the shared connection's own pending work as it was; an
// accepted one commits that work with the new link.
#include "tests/destination/child_pages_fixture.h"

#include "destination/paises.h"

#include "platform/db/error.h"

#include <string>
#include <vector>

namespace vorna::destination::test {
namespace {

class PaisesAtomic : public ChildPagesTest {
protected:
    // Every link as "destination:country", as the connection sees them.
    static std::vector<std::string> links(db::Connection& c) {
        std::vector<std::string> out;
        for (const auto& row : hostdb::test::query(
                 c, "select id_destino_abate, id_pais from vorna_pec.destino_abate_pais order by 1, 2"))
            out.push_back(row.at("ID_DESTINO_ABATE").asString() + ":" + row.at("ID_PAIS").asString());
        return out;
    }
    // Work of the shared connection not yet committed: MS's links taken away.
    void pendingWork() {
        session_->begin();
        ASSERT_GT(session_->execute("delete from vorna_pec.destino_abate_pais where id_destino_abate = :1",
                                    {{"", idOf("MS")}}),
                  0);
    }
};

TEST_P(PaisesAtomic, ARefusedTickLeavesTheLinksAsTheyWere) {
    struct Case {
        const char* what;
        bool pending;
    };
    for (const Case& k : {Case{"nothing pending", false}, Case{"the shared connection has pending work", true}}) {
        SCOPED_TRACE(k.what);
        const std::vector<std::string> stored = links(db());
        if (k.pending) pendingWork();
        const std::vector<std::string> ownView = links(*session_);
        try {
            atualizaPais(156, 1, db::Value(idOf("HK")));  // China, held by CN
            ADD_FAILURE() << "the tick was accepted";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.oracleCode(), -20001) << e.what();
        }
        EXPECT_EQ(links(db()), stored) << "what another workstation sees";
        EXPECT_EQ(links(*session_), ownView) << "what the shared connection sees";
        EXPECT_EQ(session_->inTransaction(), k.pending);
        if (k.pending) session_->rollback();
        EXPECT_EQ(links(db()), stored);
    }
}

TEST_P(PaisesAtomic, AnAcceptedTickCommitsThePendingWorkWithIt) {
    const double ms = idOf("MS");
    pendingWork();
    atualizaPais(192, 1, db::Value(ms));  // Cuba, free
    EXPECT_FALSE(session_->inTransaction());
    // Another workstation sees MS holding Cuba alone: the removal went with it.
    const auto held = hostdb::test::query(
        db(), "select p.codigo_pais from vorna_pec.destino_abate_pais dp, vorna_fis.pais p "
              "where p.id_pais = dp.id_pais and dp.id_destino_abate = :1",
        {{"", ms}});
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front().at("CODIGO_PAIS").asFloat(), 192);
}

VORNA_FOR_EACH_BACKEND(PaisesAtomic);

}  // namespace
}  // namespace vorna::destination::test
