// The countries of a destination, each tick stored at once; the origins'
// select all / none / invert in memory.
#include "tests/destination/child_pages_fixture.h"

#include "destination/paises.h"
#include "destination/procedencias.h"
#include "destination/translations.h"

#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/error.h"
#include "platform/ui/languages.h"
#include "destination/paises_sql.h"

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// Drives the country list through its handler and its bulk loops, then compares what the list
// shows with what the link table holds. Each test first calls abre, which loads one destination
// and sets destino; marca then changes a tick in the cached row only, and the call under test
// stores it. The link counts query the table itself, so a tick that stayed in the cache does not
// count. The last test leaves that query alone and works on a separate origins list held in
// memory.
class Paises : public ChildPagesTest {
protected:
    void abre(const char* sigla) {
        destino = db::Value(idOf(sigla));
        Q_Paises.close();
        Q_Paises.sql().setText(module_sql::kPaises);
        Q_Paises.setCachedUpdates(true);
        Q_Paises.setUpdateObject(&upd_Paises);  // no statements: nothing is written through it
        Q_Paises.paramByName("id_destino_abate").setAsFloat(destino.asFloat());
        Q_Paises.open();
    }
    // The row stays current after the post, which matters because the handler is given no country
    // code and has only the dataset to work from. A failed ASSERT in here ends this helper, not
    // the test that called it.
    void marca(double codigo, int valor) {
        ASSERT_TRUE(Q_Paises.locate("CODIGO_PAIS", db::Value(codigo)));
        Q_Paises.edit();
        Q_Paises.fieldByName("SELECIONADO").setAsFloat(valor);
        Q_Paises.post();
    }
    // Takes the country's code, not its id, hence the join: China is code 156 but id_pais 60. A
    // result of 2 would mean a duplicate link.
    double links(double codigo) {
        return count("select count(*) from vorna_pec.destino_abate_pais dp, vorna_fis.pais p "
                     "where p.id_pais = dp.id_pais and p.codigo_pais = :1 and dp.id_destino_abate = :2",
                     {{"", codigo}, {"", destino}});
    }
    double linksDoDestino() {
        return count("select count(*) from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", destino}});
    }
    // Ticks are 0 or 1, so their sum is the number of ticked rows. Reading by row index leaves the
    // cursor alone, so a test can still check afterwards where a loop stopped.
    double selecionados() {
        double n = 0;
        for (int row = 0; row < Q_Paises.rowCount(); ++row)
            n += Q_Paises.valueAt(row, Q_Paises.fieldByName("SELECIONADO").index()).asFloat();
        return n;
    }

    db::Query Q_Paises{"Q_Paises", "Data_Base"};
    db::UpdateSQL upd_Paises;
    db::Value destino;
};

TEST_P(Paises, TickAndUntickAreStoredAtOnce) {
    abre("MS");
    marca(192, 1);  // Cuba, free
    EXPECT_TRUE(cxGridDBColumnSelecionadoPropertiesEditValueChanged(Q_Paises, destino));
    EXPECT_EQ(links(192), 1);
    EXPECT_FALSE(db().inTransaction());
    marca(192, 0);
    EXPECT_TRUE(cxGridDBColumnSelecionadoPropertiesEditValueChanged(Q_Paises, destino));
    EXPECT_EQ(links(192), 0);
    EXPECT_TRUE(scripted_.texts().isEmpty());
}

// The refusal comes in the user's language, whatever the database speaks.
TEST_P(Paises, CountryHeldElsewhereIsRefusedAndUnticked) {
    const std::pair<int, const char*> cases[] = {
        {ui::LanguageDispatcher::Portuguese, "Operação não permitida! País China vinculado ao Destino CN"},
        {ui::LanguageDispatcher::Spanish, "¡Operación no permitida! País China vinculado al Destino CN"},
        {ui::LanguageDispatcher::English, "Operation not allowed! Country China is linked to Destination CN"},
    };
    useDestinationTranslations();  // as the form that ticks a country does
    abre("HK");
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(text);
        ui::languageDispatcher().setActiveLanguage(language);
        // Messages add up across passes; without this the count of exactly one below would fail
        // from the second language on.
        scripted_.clear();
        // Can be repeated in each pass because the refusal puts the row back to 0.
        marca(156, 1);  // China, held by CN
        EXPECT_FALSE(cxGridDBColumnSelecionadoPropertiesEditValueChanged(Q_Paises, destino));
        ASSERT_EQ(scripted_.count(MessageKind::Error), 1);
        EXPECT_EQ(scripted_.texts().value(0), QString::fromUtf8(text));
        EXPECT_EQ(links(156), 0);
        EXPECT_EQ(Q_Paises.fieldByName("CODIGO_PAIS").asFloat(), 156) << "back on the refused row";
        EXPECT_EQ(Q_Paises.fieldByName("SELECIONADO").asFloat(), 0) << "the list shows what is stored";
    }
    // The dispatcher is shared by the whole process, so the language would otherwise carry over
    // into later tests.
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
}

TEST_P(Paises, SelectAllNoneAndInvert) {
    abre("MS");
    // Free every country but those of this destination, so all can be taken.
    db().execute("delete from vorna_pec.destino_abate_pais where id_destino_abate <> :1", {{"", destino}});
    const double antes = linksDoDestino();
    // Some countries must be linked already, or the run would not show that ticking a held one
    // adds no second link.
    ASSERT_GT(antes, 0);
    const double total = count("select count(*) from vorna_fis.pais");
    marcaTodosPaises(Q_Paises, 1, destino);
    EXPECT_EQ(linksDoDestino(), total) << "each country linked once, also those held before";
    // The total alone could hide one country linked twice and another missing; this rules that
    // out.
    EXPECT_EQ(count("select count(*) from (select id_pais from vorna_pec.destino_abate_pais "
                    "group by id_pais having count(*) > 1) x"),
              0);
    EXPECT_EQ(selecionados(), total);
    EXPECT_TRUE(Q_Paises.eof());
    EXPECT_FALSE(Q_Paises.controlsDisabled());
    marcaTodosPaises(Q_Paises, 0, destino);
    EXPECT_EQ(linksDoDestino(), 0);
    // One tick gives the inversion a mixed list: with 5 countries and only Cuba linked, 4 links
    // result and Cuba's is gone.
    marca(192, 1);
    ASSERT_TRUE(cxGridDBColumnSelecionadoPropertiesEditValueChanged(Q_Paises, destino));
    invertePaises(Q_Paises, destino);
    EXPECT_EQ(linksDoDestino(), total - 1);
    EXPECT_EQ(links(192), 0);
}

TEST_P(Paises, SelectAllStopsAtTheFirstRefusal) {
    abre("HK");
    // Only China stays held (by CN and CNM): the loop runs up to it.
    db().execute("delete from vorna_pec.destino_abate_pais where id_pais <> 60");
    // Unlike the single tick, which reports the refusal and returns false, the loop lets the error
    // out to its caller.
    EXPECT_THROW(marcaTodosPaises(Q_Paises, 1, destino), db::DbError);
    EXPECT_FALSE(Q_Paises.controlsDisabled()) << "the grid comes back after the error";
    // The countries before the refused one stay stored; the refused one is not.
    const int refusedRow = Q_Paises.recNo();
    // At least one row must precede the refused one, or the loop below would check nothing. Row
    // numbers start at 1: a refusal at row 4 checks rows 1 to 3.
    ASSERT_GT(refusedRow, 1);
    EXPECT_EQ(Q_Paises.fieldByName("CODIGO_PAIS").asFloat(), 156);
    EXPECT_EQ(links(156), 0);
    std::vector<double> before;
    for (Q_Paises.first(); Q_Paises.recNo() < refusedRow; Q_Paises.next())
        before.push_back(Q_Paises.fieldByName("CODIGO_PAIS").asFloat());
    for (double codigo : before) EXPECT_EQ(links(codigo), 1) << codigo;
}

// The origins' buttons: PERMITIR only, in memory, the current row kept.
TEST_P(Paises, MarcaProcedencias) {
    db::ClientDataSet lista("cdsDestinoProcedencia");
    carregaProcedencias(lista, idOf("UE"));
    ASSERT_EQ(lista.recordCount(), 7);
    // One digit per origin in list order, so seven rows give a string such as "1010000", whose
    // inversion is "0101111".
    const auto permitir = [&] {
        std::string s;
        for (int row = 0; row < lista.rowCount(); ++row)
            s += std::to_string(lista.valueAt(row, lista.fieldByName("PERMITIR").index()).asInteger());
        return s;
    };
    // Neither the first nor the last row, so a loop that left the cursor at either end would be
    // noticed.
    lista.setRecNo(3);
    const std::string antes = permitir();
    const double linhas = count("select count(*) from vorna_pec.destino_abate_procedencia");
    marcaProcedencias('I', lista);
    std::string invertido = antes;
    for (char& c : invertido) c = c == '0' ? '1' : '0';
    EXPECT_EQ(permitir(), invertido);
    EXPECT_EQ(lista.recNo(), 3);
    EXPECT_FALSE(lista.controlsDisabled());
    marcaProcedencias('T', lista);
    EXPECT_EQ(permitir(), "1111111");
    marcaProcedencias('N', lista);
    EXPECT_EQ(permitir(), "0000000");
    EXPECT_EQ(lista.recNo(), 3);
    // The list now holds only zeros, so three stored permissions can only be the ones from before.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where permitir = 1 and "
                    "id_destino_abate = :1",
                    {{"", idOf("UE")}}),
              3)
        << "nothing written before the destination is saved";
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia"), linhas);
}

// TEST_P bodies run only once their suite is instantiated, here for each database backend.
VORNA_FOR_EACH_BACKEND(Paises);

}  // namespace
}  // namespace vorna::destination::test
