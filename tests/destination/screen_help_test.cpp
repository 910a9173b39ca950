// F1 on each part of the screen (list, detail form, filter, lookup) opens the
// one help dialog with that part's purpose and keys, in the user's language.
#include "tests/destination/screen_fixture.h"

#include "framework/ajuda.h"
#include "framework/filtro_global2.h"
#include "framework/pesquisa_global5.h"
#include "platform/ui/languages.h"

#include <QTextBrowser>

#include <vector>

namespace vorna::destination::test {
namespace {

// The help dialog opens through the modal runner the fixture installed, so F1 works the same from
// the list and from inside a script that is already running on another modal form.
class ScreenHelp : public ScreenTest {
protected:
    // F1 on `w`: the help dialog's title and text, read as it is shown; it
    // closes with Escape.
    QString f1(QWidget* w) {
        // Both locals are captured by reference. The script has to run inside the key click below,
        // while they still exist, and the check on pending() confirms that it did.
        QString lido;
        bool fechou = false;
        runner_.queue([&](ui::Form& form) {
            auto* ajuda = qobject_cast<framework::TF_Ajuda*>(&form);
            ASSERT_NE(ajuda, nullptr) << form.objectName().toStdString();
            // Title and text are joined by a line break, so one contains() search covers both and
            // the expected strings need not say which of the two holds them.
            lido = ajuda->windowTitle() + QLatin1Char('\n') + ajuda->textoMostrado();
            QTest::keyClick(ajuda->Texto, Qt::Key_Escape);
            // This is read while the script still runs, before the runner has returned to the
            // caller. A finished modal run and a modal result already set both count as closed.
            fechou = !ajuda->inModalRun() || ajuda->modalResult() != ui::mrNone;
        });
        QTest::keyClick(w, Qt::Key_F1);
        EXPECT_EQ(runner_.pending(), 0) << "F1 opened no help";
        EXPECT_TRUE(fechou) << "Escape left the help open";
        return lido;
    }
};

// One round of the test: the language to activate, a short name for the failure trace, and the
// strings expected from the four parts.
struct Idioma {
    int language;
    const char* nome;
    // a text each part's help must hold, one per part
    std::vector<const char*> lista, detalhe, filtro, pesquisa;
};

// One list form serves all three languages. A round asks for help on the list, on the detail form,
// on a lookup over that form, and on the filter, so the dialogs nest up to three deep.
TEST_P(ScreenHelp, F1ShowsEachPartsHelpInTheUsersLanguage) {
    if (GetParam() != db::BackendKind::Sqlite) GTEST_SKIP() << "what is shown does not depend on the backend";
    // A tab in an expected string marks the border between two table cells. confere turns it into
    // a line break, so "F1\tMostra esta ajuda." is searched as "F1", a new line, then "Mostra esta
    // ajuda.".
    const Idioma idiomas[] = {
        {ui::LanguageDispatcher::Portuguese, "pt",
         {"Ajuda: Destino", "Lista os destinos, as procedências ou ambos.", "Ctrl+Delete\tExclui o registro selecionado.",
          "Alt+Enter", "Ctrl+F\tAbre o filtro.", "Ctrl+P", "Insert\tNovo registro.", "Letras na grade", "F1\tMostra esta ajuda."},
         {"Países\tDestinos: os países para os quais o destino exporta.", "Ctrl+S\tGrava o registro e fecha a tela.",
          "Ctrl+Tab, Ctrl+PgDn\tPróxima página.", "Escape", "Alt+letra sublinhada", "F3",
          "Ctrl+H\tAbre o histórico do registro gravado: quem alterou o quê, e quando."},
         {"Insert\tNovo critério abaixo do atual.", "Ctrl+Delete\tExclui o critério atual.",
          "Ctrl+Enter\tAplica o filtro (OK).", "Escape\tFecha sem mudar o filtro."},
         {"F3\tProcura com o valor digitado.", "Escape\tFecha sem escolher."}},
        {ui::LanguageDispatcher::Spanish, "es",
         {"Ayuda: Destino", "Lista los destinos, las procedencias o ambos.", "Ctrl+Delete\tElimina el registro seleccionado.",
          "Ctrl+F\tAbre el filtro.", "Letras en la grilla", "F1\tMuestra esta ayuda."},
         {"Países\tDestinos: los países a los que el destino exporta.", "Ctrl+S\tGraba el registro y cierra la pantalla.",
          "Ctrl+Tab, Ctrl+PgDn\tPágina siguiente.", "Ctrl+H\tAbre el historial del registro guardado: quién cambió qué, y cuándo."},
         {"Insert\tNuevo criterio debajo del actual.", "Escape\tCierra sin cambiar el filtro."},
         {"F3\tBusca con el valor escrito.", "Escape\tCierra sin elegir."}},
        {ui::LanguageDispatcher::English, "en",
         {"Help: Destination", "Lists the destinations, the origins or both.", "Ctrl+Delete\tDeletes the selected record.",
          "Ctrl+F\tOpens the filter.", "Letters in the grid", "F1\tShows this help."},
         {"Countries\tDestinations: the countries the destination exports to.",
          "Ctrl+S\tSaves the record and closes the screen.", "Ctrl+Tab, Ctrl+PgDn\tNext page.",
          "Ctrl+H\tOpens the saved record's history: who changed what, and when."},
         {"Insert\tNew criterion below the current one.", "Escape\tCloses without changing the filter."},
         {"F3\tSearches with the typed value.", "Escape\tCloses without choosing."}},
    };
    TF_DestinoAbate& list = abreModeless();
    for (const Idioma& idioma : idiomas) {
        SCOPED_TRACE(idioma.nome);
        // The list is already open when the language changes, so this also covers help asked for
        // after a switch at run time.
        ui::languageDispatcher().setActiveLanguage(idioma.language);
        const auto confere = [&](const QString& lido, const std::vector<const char*>& esperados, const char* parte) {
            // a key and what it does: two cells of a row, one line each
            for (const char* esperado : esperados)
                EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado).replace(QLatin1Char('\t'), QLatin1Char('\n'))))
                    << parte << " lacks [" << esperado << "] in:\n" << lido.toStdString();
            // Letters only Portuguese writes: a text left untranslated.
            if (idioma.language != ui::LanguageDispatcher::Portuguese) {
                // Letters that Spanish shares, such as "á" and "ó", are left out, because "quién
                // cambió qué" is correct Spanish and must pass.
                for (const char* letra : {"ç", "ã", "õ", "ê"})
                    EXPECT_FALSE(lido.contains(QString::fromUtf8(letra))) << parte << " in Portuguese:\n" << lido.toStdString();
            }
        };

        ui::showActive(list);  // back from the last round's dialogs
        confere(f1(list.DBGrid1), idioma.lista, "list");

        ASSERT_TRUE(seleciona(list, "EUA"));
        // The script is queued before the click on B_Altera, because that click does not return
        // until the detail form has been left.
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            confere(f1(d.edtDescricao), idioma.detalhe, "detail");
            // The lookup over the detail form.
            d.PageControl1->selectPage(d.tsRastreabilidadeDesossa);
            // Queued from inside the detail form's script: the lookup is the next form shown, and
            // the f1() call within it queues the help dialog in turn.
            runner_.queue([&](ui::Form& form) {
                auto* pesquisa = qobject_cast<framework::TF_PesquisaGlobal5*>(&form);
                ASSERT_NE(pesquisa, nullptr) << form.objectName().toStdString();
                confere(f1(pesquisa->Word_Search), idioma.pesquisa, "lookup");
                pesquisa->close();
            });
            d.btnSetorResponsavel->click();
            d.B_Sair->click();
        });
        list.B_Altera->click();
        // A script still waiting here would mean that one of the forms did not open, and its
        // checks would have been skipped silently.
        EXPECT_EQ(runner_.pending(), 0);

        runner_.queue([&](ui::Form& form) {
            auto* filtro = qobject_cast<framework::TF_FiltroGlobal2*>(&form);
            ASSERT_NE(filtro, nullptr) << form.objectName().toStdString();
            confere(f1(filtro->DBEdit1), idioma.filtro, "filter");
            filtro->B_Cancela->click();
        });
        list.B_Filtro->click();
        EXPECT_EQ(runner_.pending(), 0);
    }
    // The dispatcher is shared by the whole process and TearDown leaves it alone, so the language
    // is put back for the tests that run later.
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
    // Nothing was edited, so leaving the forms must not have raised a question or a warning in any
    // round.
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join(QStringLiteral(" | ")).toStdString();
}

VORNA_FOR_EACH_BACKEND(ScreenHelp);

}  // namespace
}  // namespace vorna::destination::test
