// A destination deleted while another workstation links an origin to it, as
// two processes. The delete takes the destination's row before its links, as
// a save does: the link either comes first and goes with the destination, or
// waits and is refused as a missing parent. Never a delete refused for a
// child that slipped in, never an orphan link.
#include "host/database/host_database.h"
#include "destination/destino_abate_sql.h"
#include "destination/procedencias_sql.h"
#include "destination/save_rules_sql.h"
#include "platform/db/backend.h"
#include "platform/db/error.h"
#include "tests/host/host_test_support.h"
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace vorna::hostdb::test {
namespace {

namespace sql = module_sql;
using db::FieldType;
using db::Value;

constexpr int kLinked = 0, kRefused = 2, kOtherError = 3;

class DeleteRace : public HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        loadDemoData(db());
        destination = scalar(db(), "SELECT MAX(ID_DESTINO_ABATE) + 1 FROM VORNA_PEC.DESTINO_ABATE").asFloat();
        db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO, ATIVO, "
                     "FORMA_CLASSIFICACAO_CRONOLOGIA, MODELO_RASTREABILIDADE) VALUES (:ID, 'CORR', 'Corrida', 'D', 1, "
                     "'G', 'S')",
                     {num("ID", destination)});
        const auto origins = query(db(), "SELECT ID_DESTINO_ABATE FROM VORNA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = "
                                         "'P' ORDER BY ID_DESTINO_ABATE");
        ASSERT_GE(origins.size(), 2u);
        first = origins[0].at("ID_DESTINO_ABATE").asFloat();
        second = origins[1].at("ID_DESTINO_ABATE").asFloat();
        link(db(), first, destination);
    }

    static void link(db::Connection& c, double origin, double destinationId) {
        c.execute(sql::kSalvarProcedencia,
                  {num("ID_DESTINO_ABATE_PROCEDENCIA", 0), num("ID_DESTINO_ABATE", destinationId),
                   num("ID_DESTINO_PROCEDENCIA", origin), num("PERMITIR", 1), num("EXIGE_CLASSIFICACAO_CHILE", 0),
                   {"CLASSIFICACOES_PERMITIDAS", Value(), FieldType::Text}});
    }

    double destination = 0, first = 0, second = 0;
};

TEST_P(DeleteRace, ALinkAddedWhileTheDestinationIsDeletedGoesWithItOrIsRefused) {
    const std::string url = scratch_->url();
    const double id = destination, origin = second;
    const auto results = vorna::test::runInChildren(2, [&](int role) {
        db::Connection c(db::openBackend(url));
        try {
            if (role == 0) {
                // The delete, in the module's order: the row, its links, the row.
                c.begin();
                c.run(sql::kBloqueiaDestino, {num("ID_DESTINO_ABATE", id)})->next();
                c.execute(sql::kExcluirProcedencias, {num("id_destino_abate", id)});
                std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the other links meanwhile
                c.execute(sql::kUpdDestinoAbateDelete, {num("OLD_ID_DESTINO_ABATE", id)});
                c.commit();
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            c.begin();
            link(c, origin, id);
            c.commit();
            return kLinked;
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "%s: %s\n", role == 0 ? "delete" : "link", e.what());
            if (role == 1 && e.oracleCode() == 2291) return kRefused;
            return kOtherError;
        }
    });
    EXPECT_EQ(results[0], 0) << "the delete failed";
    EXPECT_TRUE(results[1] == kLinked || results[1] == kRefused) << results[1];
    auto check = connect();
    EXPECT_EQ(scalar(*check, "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :ID",
                     {num("ID", id)}).asInteger(), 0);
    EXPECT_EQ(scalar(*check, "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE ID_DESTINO_ABATE = :ID",
                     {num("ID", id)}).asInteger(), 0)
        << "an orphan link";
}

VORNA_FOR_EACH_BACKEND(DeleteRace);

}  // namespace
}  // namespace vorna::hostdb::test
