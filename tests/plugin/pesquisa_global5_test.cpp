/*
 * Covers a search dialog from the outside: a test queues a callback, calls Open with a statement,
 * a result column, a default search column, an operator number and a style, and then checks the
 * returned value. The callback runs while Open is active, fills the controls through prepara and
 * presses buttons or keys. A search that finds one row closes the dialog with that row's result
 * column; with several rows or none it stays open until the callback closes it. Column and
 * operator numbers count from 1. The dialog object lives for a whole test, so its word and case
 * mode carry over from one Open to the next.
 */
#include "tests/plugin/dialog_fixture.h"

#include "framework/pesquisa_global5.h"
#include "platform/db/dataset/format.h"
#include "platform/db/error.h"
#include "platform/ui/languages.h"
#include "tests/support/keys.h"

#include <QHeaderView>
#include <QTest>

using namespace vorna;
using namespace vorna::framework;
using vorna::hostdb::test::scalar;

namespace vorna::plugin::test {
namespace {

// The column order matters to the callers: result column 1 returns the code, 2 the description and
// 3 the sigla. There is no ORDER BY, so a test that depends on row order passes a sort column to
// Open.
constexpr std::string_view kPaises =
    "SELECT codigo_pais \"Código\", descricao \"Descrição\", sigla \"Sigla\" FROM vorna_fis.pais";

// One set of search inputs. The label in what serves the failure trace and stays empty where
// prepara is called directly; operador must be spelled as in operadoresPesquisa5().
struct Busca {
    const char* what;
    QString coluna;
    QString operador;
    ModoCaixa modo;
    QString palavra;
};

// What a search left: the dialog closed with the row, or stayed open on rows.
struct Resultado {
    // True when the search closed the dialog with mrOk; a dialog that was still open and then
    // cancelled by the helper leaves it false.
    bool fechou = false;
    db::Value valor;        // what Open returned
    QStringList descricoes;  // the rows the dialog stayed open on
    // Record number counted from 1, or 0 when the search found no row.
    int linhaAtual = 0;
};

class PesquisaGlobal5Test : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // dialog would still be created for a skipped test.
        if (IsSkipped()) return;
        dialog_ = ui::createForm<TF_PesquisaGlobal5>();
    }
    void TearDown() override {
        // The dialog goes before the base class tears down what it was built on.
        dialog_.reset();
        DialogTest::TearDown();
    }

    // Fills the controls without starting the search. The operator is set by its position in
    // operadoresPesquisa5() and not by its text, since the combo box shows translated names.
    // Because all the controls are written, what an earlier search left in them has no effect on
    // the next one.
    static void prepara(TF_PesquisaGlobal5& d, const Busca& b) {
        d.ComboBox1->setCurrentText(b.coluna);
        d.ComboBox2->setCurrentIndex(static_cast<int>(operadoresPesquisa5().indexOf(b.operador)));
        (b.modo == ModoCaixa::Maiusculas   ? d.RadioMaiuscula
         : b.modo == ModoCaixa::Minusculas ? d.RadioMinuscula
                                           : d.RadioIdentico)
            ->setChecked(true);
        d.Word_Search->setText(b.palavra);
    }

    // Opens the countries ordered by description and runs one search.
    Resultado pesquisa(const Busca& b) {
        Resultado r;
        modal_.queue([&](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            prepara(d, b);
            d.B_Localiza->click();
            // Both conditions are needed: a closed dialog alone could also mean a cancel. The rows
            // are read further down because they are of interest just when the dialog stayed open.
            r.fechou = !d.isVisible() && d.modalResult() == ui::mrOk;
            if (r.fechou) return;
            for (int row = 0; row < d.Query.rowCount(); ++row)
                r.descricoes << QString::fromStdString(d.Query.valueAt(row, 1).asString());
            r.linhaAtual = d.Query.recNo();
            // Ends the modal call, so that Open returns null for a search that did not settle on
            // one row.
            d.B_Cancela->click();
        });
        // The callback has filled r by the time Open returns, which is why it may capture the
        // local by reference. Operator 3 is just a start value that prepara overwrites.
        r.valor = dialog_->Open(kPaises, 1, 2, 3, pgWordSearch, "Descrição");
        return r;
    }

    ui::FormPtr<TF_PesquisaGlobal5> dialog_;
};

TEST_P(PesquisaGlobal5Test, EachOperatorAndCaseModeFindsItsRows) {
    // A nonzero codigo means one row is expected and linhas is ignored. With codigo at 0 the
    // dialog must stay open on linhas, and an empty list there means that nothing is found.
    struct Case {
        Busca busca;
        QStringList linhas;   // several rows: the dialog stays open on the first
        double codigo = 0;   // one row: the dialog closes and returns its code
    };
    const QString d = QStringLiteral("Descrição"), s = QStringLiteral("Sigla"), c = QStringLiteral("Código");
    // The cases come in pairs that separate close neighbours. Below "AM" there is one sigla, so
    // "<" closes with 784, while "<=" adds Armênia and stays open. In identical mode "chile" finds
    // nothing and "Chile" finds 152. In the pattern cases "_" stands for the u of Peru and "%" for
    // the "zi" of Brazil's spelling with s, that is for the letters between "Bra" and "l".
    const std::vector<Case> cases = {
        {{"containing, upper case", d, "Contendo", ModoCaixa::Maiusculas, "gua"}, {"Paraguai", "Uruguai"}},
        {{"starting, upper case, one row", d, "Iniciado", ModoCaixa::Maiusculas, "bra"}, {}, 76},
        {{"ending, lower case", d, "Finalizado", ModoCaixa::Minusculas, "GUAI"}, {"Paraguai", "Uruguai"}},
        {{"identical keeps the case: nothing", d, "Contendo", ModoCaixa::Identico, "chile"}, {}},
        {{"identical equal", d, "=", ModoCaixa::Identico, "Chile"}, {}, 152},
        {{"less than", s, "<", ModoCaixa::Maiusculas, "am"}, {}, 784},
        {{"less or equal", s, "<=", ModoCaixa::Identico, "AM"}, {"Armênia", "Emirados Árabes Unidos"}},
        {{"greater than", s, ">", ModoCaixa::Identico, "VN"}, {}, 710},
        {{"greater or equal", s, ">=", ModoCaixa::Identico, "VN"}, {"África do Sul", "Vietnã"}},
        {{"accented letters in upper case", d, "Contendo", ModoCaixa::Maiusculas, "bolívia"}, {}, 68},
        {{"accented letters in lower case", d, "Iniciado", ModoCaixa::Minusculas, "ÁUSTRIA"}, {}, 40},
        {{"blanks around the word are trimmed", d, "=", ModoCaixa::Identico, "  Peru\t"}, {}, 604},
        {{"a number column compared as text", c, "=", ModoCaixa::Identico, "858"}, {}, 858},
        {{"underscore keeps its pattern meaning", d, "Iniciado", ModoCaixa::Identico, "Per_"}, {}, 604},
        {{"percent keeps its pattern meaning", d, "Iniciado", ModoCaixa::Identico, "Bra%l"}, {}, 76},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.busca.what);
        const Resultado r = pesquisa(k.busca);
        if (k.codigo != 0) {
            EXPECT_TRUE(r.fechou);
            EXPECT_EQ(r.valor.asFloat(), k.codigo);
        } else {
            EXPECT_FALSE(r.fechou);
            EXPECT_TRUE(r.valor.isNull());
            // The order of accented names depends on the backend's collation.
            QStringList found = r.descricoes, expected = k.linhas;
            found.sort();
            expected.sort();
            EXPECT_EQ(found, expected);
            EXPECT_EQ(r.linhaAtual, k.linhas.isEmpty() ? 0 : 1);
        }
    }
    // Nothing was reported in the whole run, including the search that found no row.
    EXPECT_TRUE(messages_.entries().isEmpty()) << messages_.texts().join("\n").toStdString();
}

// A decimal is found typed as the grid shows it, with the decimal comma.
TEST_P(PesquisaGlobal5Test, ADecimalTypedAsTheGridShowsItIsFound) {
    db::FormatSettings settings = module_->Database1.formatSettings();
    settings.decimalSeparator = ',';
    module_->Database1.setFormatSettings(settings);
    const std::string sql =
        "SELECT codigo_pais \"Código\", descricao \"Descrição\", codigo_pais + 0.5 \"Meio\" FROM vorna_fis.pais";
    struct Case {
        const char* operador;
        const char* palavra;
    };
    // The country with code 858 has 858.5 in the Meio column. It must be found with the comma
    // typed in full, with the start "858," and also with a point, so the typed separator does not
    // have to match the setting.
    for (const Case& c : {Case{"=", "858,5"}, Case{"Iniciado", "858,"}, Case{"=", "858.5"}}) {
        SCOPED_TRACE(c.palavra);
        bool shown = false;
        modal_.queue([&](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            prepara(d, {"", QStringLiteral("Meio"), QString::fromUtf8(c.operador), ModoCaixa::Identico, QString::fromUtf8(c.palavra)});
            // Starts as false and is set inside the callback, so it proves both that the dialog
            // was shown and that the computed column is there.
            shown = d.Query.findField("Meio") != nullptr;
            d.B_Localiza->click();
            // Closes a dialog that the search left open, so a miss shows up in the check on the
            // returned value.
            if (d.isVisible()) d.B_Cancela->click();
        });
        const db::Value found = dialog_->Open(sql, 1, 2, 3, pgWordSearch, "Descrição");
        EXPECT_TRUE(shown);
        EXPECT_EQ(found.asFloat(), 858) << messages_.texts().join("\n").toStdString();
    }
}

TEST_P(PesquisaGlobal5Test, OpenSetsUpTheDialogFromItsArguments) {
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pesquisa "));
        // Tag tells the two styles apart: 1 for pgWordSearch here, 0 for pgSingle below.
        EXPECT_EQ(d.Tag, 1);
        EXPECT_TRUE(d.Panel1->isVisible());
        EXPECT_TRUE(d.B_Localiza->isVisible());
        EXPECT_FALSE(d.B_Tabela->isVisible());
        EXPECT_TRUE(d.Pesquisar1->isEnabled());
        // ROWID is neither offered nor shown.
        QStringList items;
        for (int i = 0; i < d.ComboBox1->count(); ++i) items << d.ComboBox1->itemText(i);
        // The hidden ROWID still counts in the column numbers given to Open: with ROWID as 1,
        // result column 2 is the code and default column 3 is the description, though that is the
        // second entry in this list.
        EXPECT_EQ(items, (QStringList{"Código", "Descrição"}));
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(d.ComboBox2->currentText(), QStringLiteral("Contendo"));
        for (int i = 0; i < d.DBGrid1->columnCount(); ++i)
            EXPECT_EQ(d.DBGrid1->column(i)->visible(), d.DBGrid1->column(i)->fieldName().toUpper() != "ROWID");
        EXPECT_FALSE(d.DBGrid1->column(0)->visible());
        // The description, last, takes the room the code leaves: its text is not cut.
        QHeaderView* header = d.DBGrid1->horizontalHeader();
        // The right edge of the last column must meet the right edge of the viewport, so the
        // columns leave neither a gap nor an overhang.
        EXPECT_EQ(header->sectionViewportPosition(2) + header->sectionSize(2), d.DBGrid1->viewport()->width());
        EXPECT_GE(header->sectionSize(2),
                  d.DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("Chile")) + 8);
        // The word box has the focus with its text selected; empty disables the search.
        EXPECT_EQ(QApplication::focusWidget(), d.Word_Search);
        EXPECT_FALSE(d.B_Localiza->isEnabled());
        QTest::keyClicks(d.Word_Search, "ca");
        EXPECT_TRUE(d.B_Localiza->isEnabled());
        // OK accepts the current row although no search was run; the WHERE clause leaves just the
        // country with id 5.
        d.B_OK->click();
    });
    const db::Value v = dialog_->Open("SELECT id_pais \"ROWID\", codigo_pais \"Código\", descricao \"Descrição\" "
                                      "FROM vorna_fis.pais WHERE id_pais = 5",
                                      2, 3, 3, pgWordSearch);
    EXPECT_EQ(v.asFloat(), 152);
    EXPECT_FALSE(dialog_->Query.active());  // closed between calls

    // The single style shows only the rows; the grid has the focus.
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.Tag, 0);
        EXPECT_FALSE(d.Panel1->isVisible());
        EXPECT_FALSE(d.B_Localiza->isVisible());
        EXPECT_FALSE(d.Pesquisar1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), d.DBGrid1);
        // The rows are sorted by Sigla, so the last one is ZA, which result column 3 returns.
        d.Query.last();
        d.B_OK->click();
    });
    EXPECT_EQ(dialog_->Open(kPaises, 3, 2, 3, pgSingle, "Sigla").asString(), "ZA");
}

TEST_P(PesquisaGlobal5Test, EveryOtherWayOfClosingReturnsNull) {
    using Close = std::function<void(TF_PesquisaGlobal5&)>;
    // Both Escape entries are there because the grid and the word box handle keys separately: the
    // first moves the focus to the grid, the second uses the box that has it from the start.
    const std::vector<std::pair<const char*, Close>> ways = {
        {"Cancela", [](TF_PesquisaGlobal5& d) { d.B_Cancela->click(); }},
        {"Escape in the grid",
         [](TF_PesquisaGlobal5& d) {
             d.DBGrid1->setFocus();
             QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
         }},
        {"Escape in the word box", [](TF_PesquisaGlobal5& d) { QTest::keyClick(d.Word_Search, Qt::Key_Escape); }},
        {"the close box", [](TF_PesquisaGlobal5& d) { d.close(); }},
    };
    for (const auto& [what, close] : ways) {
        SCOPED_TRACE(what);
        modal_.queue([&](ui::Form& f) { close(static_cast<TF_PesquisaGlobal5&>(f)); });
        EXPECT_TRUE(dialog_->Open(kPaises, 1, 2, 3, pgWordSearch).isNull());
        EXPECT_TRUE(modal_.leftOpen().isEmpty());
    }
    // Enter in the grid and a double click accept the current row.
    std::string second;
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        d.DBGrid1->setFocus();
        // Sorted by code, record 2 is Angola. Moving off the first row shows that the current row
        // is returned and not simply the first one.
        d.Query.setRecNo(2);
        second = d.Query.fieldByName("Descrição").asString();
        QTest::keyClick(d.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(dialog_->Open(kPaises, 2, 2, 3, pgWordSearch, "Código").asString(), second);
    EXPECT_EQ(second, "Angola");  // code 24, after Argélia (12)
    // The handler is called directly and the current record is left where Open put it, so the
    // first row by code, Argélia, is the one accepted.
    modal_.queue([&](ui::Form& f) { static_cast<TF_PesquisaGlobal5&>(f).DBGrid1DblClick(nullptr); });
    EXPECT_EQ(dialog_->Open(kPaises, 2, 2, 3, pgWordSearch, "Código").asString(), "Argélia");
}

TEST_P(PesquisaGlobal5Test, EnterInTheWordBoxSearchesAndKeepsTheDialogOnSeveralRows) {
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        QTest::keyClicks(d.Word_Search, "guai");
        // In the word box Enter searches, whereas in the grid it accepts the row. "guai" matches
        // two rows, so the dialog has to stay open.
        QTest::keyClick(d.Word_Search, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Query.recordCount(), 2);  // Paraguai, Uruguai
        EXPECT_EQ(d.Query.recNo(), 1);
        // The kept word and case mode come back with the next call.
        d.RadioMinuscula->setChecked(true);
        // The dialog is cancelled on purpose: the word and the case mode must be kept even when no
        // row was accepted.
        d.B_Cancela->click();
    });
    EXPECT_TRUE(dialog_->Open(kPaises, 1, 2, 3, pgWordSearch).isNull());
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.Word_Search->text(), QStringLiteral("guai"));
        // The kept word comes back selected, so typing replaces it instead of adding to it.
        EXPECT_EQ(d.Word_Search->selectedText(), QStringLiteral("guai"));
        EXPECT_TRUE(d.RadioMinuscula->isChecked());
        EXPECT_EQ(d.ComboBox2->currentText(), QStringLiteral("Iniciado"));  // the operator comes from Open
        d.B_Cancela->click();
    });
    EXPECT_TRUE(dialog_->Open(kPaises, 1, 2, 1, pgWordSearch).isNull());
}

TEST_P(PesquisaGlobal5Test, SearchingTwiceReplacesTheConditionAndOrderingKeepsIt) {
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        prepara(d, {"", "Descrição", "Contendo", ModoCaixa::Maiusculas, "gua"});
        d.B_Localiza->click();
        prepara(d, {"", "Descrição", "Finalizado", ModoCaixa::Maiusculas, "ia"});
        d.B_Localiza->click();
        const std::string text = d.Query.sql().text();
        EXPECT_EQ(std::count(d.Query.sql().begin(), d.Query.sql().end(), "/* Clausula WHERE */"), 1);
        // The first place where the condition is found must also be the last "WHERE " in the text.
        // That shows the second search left no other condition behind it, and that the word
        // appears as a parameter and not as text in the statement.
        EXPECT_EQ(text.find("WHERE Upper(TO_CHAR(\"Descrição\")) LIKE :PESQUISA_VALOR"), text.rfind("WHERE "));
        const int rows = d.Query.recordCount();
        // Enough rows must be left for the order check below to mean something.
        EXPECT_GT(rows, 5);

        // Two sorts in a row: the order by Sigla has to give way to the order by Código, so a
        // single ORDER BY marker may remain.
        d.DBGrid1->OnTitleClick(d.DBGrid1->column(2));
        d.DBGrid1->OnTitleClick(d.DBGrid1->column(0));
        EXPECT_EQ(d.Query.recordCount(), rows);  // the condition stays
        EXPECT_EQ(d.Query.sql().lines().back(), "ORDER BY \"Código\"");
        EXPECT_EQ(std::count(d.Query.sql().begin(), d.Query.sql().end(), "/* Clausula ORDER BY */"), 1);
        // Starts below the codes in the table, and the strict comparison then demands a rising
        // order from the first row on.
        double previous = -1;
        for (int row = 0; row < d.Query.rowCount(); ++row) {
            EXPECT_GT(d.Query.valueAt(row, 0).asFloat(), previous);
            previous = d.Query.valueAt(row, 0).asFloat();
            EXPECT_TRUE(QString::fromStdString(d.Query.valueAt(row, 1).asString()).endsWith("ia"));
        }
        d.B_Cancela->click();
    });
    EXPECT_TRUE(dialog_->Open(kPaises, 1, 2, 3, pgWordSearch).isNull());
}

// Typed words are values, never SQL: each matches literally, whatever the
// operator and case mode, and nothing in the database changes.
TEST_P(PesquisaGlobal5Test, HostileWordsAreSearchedLiterally) {
    // These words hold a quote, a comment sign, a statement end and a closing bracket with UNION.
    // They are stored as descriptions, so a literal search has a row to find.
    const std::vector<std::string> stored = {"O'Higgins", "a--b", "x;y", "p) UNION SELECT 1"};
    double id = 900;
    // The comma joins the insert and the increment into one loop statement; the same number, from
    // 900 up, becomes both the id and the code.
    for (const std::string& word : stored)
        session_->execute("insert into vorna_fis.pais (id_pais, codigo_pais, descricao, sigla) values (:1, :2, :3, 'ZZ')",
                          {{"", id}, {"", id}, {"", word}}),
            ++id;
    const auto count = [&] { return scalar(*session_, "select count(*) from vorna_fis.pais").asInteger(); };
    const std::int64_t before = count();

    std::vector<QString> words;
    for (const std::string& w : stored) words.push_back(QString::fromStdString(w));
    // The words from here on are not in the table: a thousand quotes, a complete DELETE statement,
    // and text outside ASCII.
    words.push_back(QString(1000, QLatin1Char('\'')));
    words.push_back(QStringLiteral("'; DELETE FROM vorna_fis.pais; --"));
    words.push_back(QStringLiteral("ÇÃO ñ ü 日本"));
    const std::vector<ModoCaixa> modes = {ModoCaixa::Maiusculas, ModoCaixa::Minusculas, ModoCaixa::Identico};
    for (const QString& word : words) {
        for (const QString& op : operadoresPesquisa5()) {
            for (ModoCaixa mode : modes) {
                SCOPED_TRACE(word.left(40).toStdString() + " " + op.toStdString() + " " +
                             std::to_string(static_cast<int>(mode)));
                Resultado r;
                modal_.queue([&](ui::Form& f) {
                    auto& d = static_cast<TF_PesquisaGlobal5&>(f);
                    prepara(d, {"", "Descrição", op, mode, word});
                    d.B_Localiza->click();
                    r.fechou = !d.isVisible();
                    if (!r.fechou) d.B_Cancela->click();
                });
                r.valor = dialog_->Open(kPaises, 2, 2, 3, pgWordSearch);
                const bool stored_word = std::find(stored.begin(), stored.end(), word.toStdString()) != stored.end();
                // Result column 2 is the description, so the very word that was typed must come
                // back.
                if (stored_word && op == "=") {
                    // Upper- and lower-case compare the folded word with the folded column: still this row.
                    EXPECT_TRUE(r.fechou);
                    EXPECT_EQ(r.valor.asString(), word.toStdString());
                }
                // The ordering operators and "<>" are left out because they can match rows for a
                // word that is not stored, and a single match would close the dialog with a value.
                // For the rest, no match means a null result.
                if (!stored_word && op != "<>" && op != "<" && op != "<=" && op != ">" && op != ">=") {
                    EXPECT_TRUE(r.valor.isNull());
                }
            }
        }
    }
    EXPECT_TRUE(messages_.entries().isEmpty()) << messages_.texts().join("\n").toStdString();
    // An unchanged row count shows that no word ran as a statement of its own.
    EXPECT_EQ(count(), before);
}

TEST_P(PesquisaGlobal5Test, AFailingStatementPropagatesAndTheDialogStaysUsable) {
    EXPECT_THROW(dialog_->Open("SELECT nada FROM vorna_fis.nao_existe", 1, 1, 3, pgWordSearch), db::DbError);
    EXPECT_FALSE(dialog_->Query.active());
    // The statement fails before the dialog is shown, which is why no callback is queued for that
    // call; a queued one would have waited for the next Open.
    EXPECT_EQ(modal_.shown().size(), 0);
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        prepara(d, {"", "Descrição", "=", ModoCaixa::Identico, "Chile"});
        d.B_Localiza->click();
    });
    EXPECT_EQ(dialog_->Open(kPaises, 3, 2, 3, pgWordSearch).asString(), "CL");
}

TEST_P(PesquisaGlobal5Test, TextsFollowTheInterfaceLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* cancela;
        const char* contendo;
        const char* maiusculas;
    };
    // Language 1 comes last, so the dispatcher ends on Portuguese, the texts that the other tests
    // here compare with.
    const std::vector<Case> cases = {{2, "Búsqueda ", "&Cancelar", "Contiene", "&Mayúsculas"},
                                     {3, "Search ", "&Cancel", "Contains", "&Upper case"},
                                     {1, "Pesquisa ", "&Cancela", "Contendo", "&Maiúsculas"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ui::languageDispatcher().setActiveLanguage(c.language);
        // The dialog was created before the language changed and is not opened here, so the switch
        // must reach a form that already exists.
        EXPECT_EQ(dialog_->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog_->B_Cancela->text(), QString::fromUtf8(c.cancela));
        EXPECT_EQ(dialog_->ComboBox2->itemText(2), QString::fromUtf8(c.contendo));
        EXPECT_EQ(dialog_->RadioMaiuscula->text(), QString::fromUtf8(c.maiusculas));
    }
}

VORNA_FOR_EACH_BACKEND(PesquisaGlobal5Test);

}  // namespace
}  // namespace vorna::plugin::test
