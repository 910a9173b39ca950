// The lookup dialogs over a scratch table, on both backends. The word search
// over every kind of column: the word is compared with the column's text, so
// numbers and dates are found by what the grid shows, and a word that is no
// number or date finds nothing instead of failing. Column names that read
// like the marker lines steer nothing.
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "tests/framework/templates_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorna::framework::test {
namespace {

// Runs word searches and title clicks in the two lookup dialogs and compares the rows they leave
// with the expected ones. Each test first queues a script on the modal runner and then calls Open,
// which plays the script against the shown form; results come out through locals captured by
// reference. The two table-driven tests reopen one dialog for every case, while the marker test
// takes all its steps within one opening. The rows are the fixture's: 1 Alfa 30, 2 Beta 10, 3
// O'Brien 20, dated 05/01, 10/02 and 15/03/2026.
constexpr std::string_view kTeste =
    "SELECT ID \"Código\", NOME \"Nome\", VALOR \"Valor\", DATA \"Data\" FROM TESTE_LISTA";

struct Busca {
    const char* what;
    // The title the SELECT gives the column, such as "Código" for ID, because the combo box is set
    // by its shown text.
    const char* coluna;
    const char* operador;
    ModoCaixa modo;
    const char* palavra;
    std::vector<double> codigos;  // the rows found, by code
};

// Fills in column, case mode and word only. The operator is left to the caller, since each dialog
// has its own operator list to look the index up in.
void prepara(TF_PesquisaBase& d, const Busca& b) {
    d.ComboBox1->setCurrentText(QString::fromUtf8(b.coluna));
    (b.modo == ModoCaixa::Maiusculas   ? d.RadioMaiuscula
     : b.modo == ModoCaixa::Minusculas ? d.RadioMinuscula
                                       : d.RadioIdentico)
        ->setChecked(true);
    d.Word_Search->setText(QString::fromUtf8(b.palavra));
}

// Sorts the codes so that the comparison does not depend on the order the rows come in; the
// expected lists must therefore be ascending.
std::vector<double> codigos(const db::Query& q) {
    std::vector<double> out;
    for (int row = 0; row < q.rowCount(); ++row) out.push_back(q.valueAt(row, 0).asFloat());
    std::sort(out.begin(), out.end());
    return out;
}

using PesquisaTiposTest = TemplatesTest;

const std::vector<Busca>& buscas() {
    const auto M = ModoCaixa::Maiusculas, m = ModoCaixa::Minusculas, I = ModoCaixa::Identico;
    // Comparisons go by text: ">" with "15" keeps "30" and "20" but not "10", and ">=" with "10"
    // drops "05/01/2026", as "0" sorts before "1". Digits sort before "X", so "<" keeps all three
    // codes. In upper case "O'Brien" is searched as "O'BRIEN" for "'B", while the identical mode
    // finds no "alfa" at the start of "Alfa".
    static const std::vector<Busca> cases = {
        {"code, upper case, containing", "Código", "Contendo", M, "2", {2}},
        {"code, lower case, starting", "Código", "Iniciado", m, "3", {3}},
        {"code, identical, ending", "Código", "Finalizado", I, "1", {1}},
        {"code, upper case, equal", "Código", "=", M, "2", {2}},
        {"code, identical, equal to a word", "Código", "=", I, "abc", {}},
        {"code, upper case, less than a word", "Código", "<", M, "X", {1, 2, 3}},
        {"number, lower case, ending", "Valor", "Finalizado", m, "0", {1, 2, 3}},
        {"number, identical, compared as text", "Valor", ">", I, "15", {1, 3}},
        {"number, upper case, not equal", "Valor", "<>", M, "10", {1, 3}},
        {"date, upper case, containing", "Data", "Contendo", M, "/03/", {3}},
        {"date, lower case, starting", "Data", "Iniciado", m, "05/01", {1}},
        {"date, identical, equal", "Data", "=", I, "10/02/2026", {2}},
        {"date, identical, equal to a word", "Data", "=", I, "ontem", {}},
        {"date, upper case, greater or equal", "Data", ">=", M, "10", {2, 3}},
        {"text, upper case, containing an apostrophe", "Nome", "Contendo", M, "'b", {3}},
        {"text, lower case, equal", "Nome", "=", m, "BETA", {2}},
        {"text, identical, less than", "Nome", "<", I, "B", {1}},
        {"text, identical keeps the case", "Nome", "Iniciado", I, "alfa", {}},
    };
    return cases;
}

TEST_P(PesquisaTiposTest, EveryCaseModeOverEveryColumnType) {
    auto dialog = ui::createForm<TF_PesquisaGlobal5>();
    for (const Busca& b : buscas()) {
        SCOPED_TRACE(b.what);
        std::vector<double> found;
        bool closed = false;
        modal.queue([&](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            prepara(d, b);
            d.ComboBox2->setCurrentIndex(static_cast<int>(operadoresPesquisa5().indexOf(QString::fromUtf8(b.operador))));
            d.B_Localiza->click();
            // The search click may already have closed the form, so this is read before anything
            // else; pressing B_Cancela is only for a form that is still open.
            closed = !d.isVisible();
            if (closed) return;
            found = codigos(d.Query);
            d.B_Cancela->click();
        });
        const db::Value chosen = dialog->Open(kTeste, 1, 2, 3, pgWordSearch, "Código");
        // One row closes the dialog with that row's code; otherwise it stays open on the rows.
        if (closed) found = {chosen.asFloat()};
        EXPECT_EQ(found, b.codigos);
        // No rows at all must keep the dialog open too: the code "abc" expects an empty list and
        // closed false.
        EXPECT_EQ(closed, b.codigos.size() == 1);
        EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("\n").toStdString();
        // Emptied after each case, so that a message from one case is not reported again under the
        // next.
        messages.clear();
    }
}

TEST_P(PesquisaTiposTest, TheOlderDialogSearchesTheSameWay) {
    auto dialog = ui::createForm<TF_PesquisaGlobal2>();
    for (const Busca& b : buscas()) {
        SCOPED_TRACE(b.what);
        std::vector<double> found;
        modal.queue([&](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal2&>(f);
            prepara(d, b);
            d.ComboBox2->setCurrentIndex(static_cast<int>(operadoresPesquisa2().indexOf(QString::fromUtf8(b.operador))));
            d.B_Pesquisa->click();
            // The rows are read and the form cancelled even when a single one is found, so Open
            // returns null in every case, {2} included.
            found = codigos(d.Query);
            d.B_Cancela->click();
        });
        EXPECT_TRUE(dialog->Open(kTeste, 1, 2, 1, pgWordSearch).isNull());
        EXPECT_EQ(found, b.codigos);
        EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("\n").toStdString();
        messages.clear();
    }
}

TEST_P(PesquisaTiposTest, ColumnsNamedLikeTheMarkersSteerNothing) {
    constexpr std::string_view sql =
        "SELECT ID \"Código\", NOME \"/* Clausula WHERE */\", VALOR \"/* Clausula ORDER BY */\" FROM TESTE_LISTA";
    auto dialog = ui::createForm<TF_PesquisaGlobal5>();
    struct Passo {
        const char* what;
        int titulo;             // a title click on this column, or a search
        const char* coluna;
        const char* operador;
        const char* palavra;
        std::vector<std::string> nomes;  // the rows afterwards, in order
    };
    // The steps build on each other. By value the order is Beta 10, O'Brien 20, Alfa 30; searching
    // "a" then drops O'Brien and keeps that order. After the click on the names, the search for a
    // code other than 2 replaces the earlier word, so O'Brien is back and Beta gone, still sorted
    // by name. The last click sorts by value again: 20, then 30.
    const Passo passos[] = {
        {"order by the column named like ORDER BY", 2, "", "", "", {"Beta", "O'Brien", "Alfa"}},
        {"search the column named like WHERE", -1, "/* Clausula WHERE */", "Contendo", "a", {"Beta", "Alfa"}},
        {"order by the column named like WHERE", 1, "", "", "", {"Alfa", "Beta"}},
        {"search again: the ordering stays", -1, "Código", "<>", "2", {"Alfa", "O'Brien"}},
        {"order again", 2, "", "", "", {"O'Brien", "Alfa"}},
    };
    modal.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.what);
            if (p.titulo >= 0) {
                clickTitle(*d.DBGrid1, p.titulo);
            } else {
                // The empty list of codes is a filler: prepara does not read it, and the rows are
                // checked by name below.
                prepara(d, {p.what, p.coluna, p.operador, ModoCaixa::Maiusculas, p.palavra, {}});
                d.ComboBox2->setCurrentIndex(static_cast<int>(operadoresPesquisa5().indexOf(QString::fromUtf8(p.operador))));
                d.B_Localiza->click();
            }
            ASSERT_TRUE(d.Query.active());
            std::vector<std::string> shown;
            for (int row = 0; row < d.Query.rowCount(); ++row) shown.push_back(d.Query.valueAt(row, 1).asString());
            EXPECT_EQ(shown, p.nomes);
            // Counts whole lines equal to the marker. The column title of the same wording sits
            // inside a longer line and is not counted, so 1 means the marker line itself was
            // neither lost nor doubled by the step.
            EXPECT_EQ(std::count(d.Query.sql().begin(), d.Query.sql().end(), "/* Clausula WHERE */"), 1);
            EXPECT_EQ(std::count(d.Query.sql().begin(), d.Query.sql().end(), "/* Clausula ORDER BY */"), 1);
        }
        d.B_Cancela->click();
    });
    EXPECT_TRUE(dialog->Open(sql, 1, 2, 3, pgWordSearch).isNull());
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("\n").toStdString();
}

// A title click in the lookup sorts names in the workstation's collation,
// as the list does.
TEST_P(PesquisaTiposTest, ATitleClickSortsNamesInTheWorkstationsCollation) {
    // Added before Open, so that the query it runs already sees the new names.
    addNomesAcentuados();
    auto dialog = ui::createForm<TF_PesquisaGlobal5>();
    std::vector<std::string> shown;
    modal.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        clickTitle(*d.DBGrid1, 1);
        for (int row = 0; row < d.Query.rowCount(); ++row) shown.push_back(d.Query.valueAt(row, 1).asString());
        d.B_Cancela->click();
    });
    dialog->Open(kTeste, 1, 2, 3, pgWordSearch);
    // Compared in the order shown, without sorting: the SELECT has no ORDER BY, so the order has
    // to come from the title click.
    EXPECT_EQ(shown, kNomesOrdenados);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("\n").toStdString();
}

// TEST_P bodies are only patterns; they run once this gives them their backends as parameters.
VORNA_FOR_EACH_BACKEND(PesquisaTiposTest);

}  // namespace
}  // namespace vorna::framework::test
