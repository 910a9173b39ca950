// The filter dialog through the list form, on both backends: filters built,
// replaced, cleared and cancelled, the conditions each operator writes,
// parameters kept, dates refused, and hostile values that never become SQL.
#include "framework/filtro_global2.h"
#include "framework/template_sql.h"
#include "tests/framework/templates_fixture.h"
#include "tests/support/keys.h"

#include "platform/db/dataset/format.h"
#include "platform/ui/languages.h"

#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace vorna::framework::test {
namespace {

using FilterTest = TemplatesTest;

struct Criterio {
    std::string conector, campo, operador, valor1, valor2;
};

// Adds a criteria row as the user does: the navigator's insert, the lists, the edits.
void adiciona(TF_FiltroGlobal2& f, const Criterio& c) {
    f.DBNavigator1->btInsert->click();
    if (!c.conector.empty()) f.DBComboBox3->choose(QString::fromStdString(c.conector));
    f.DBComboBox1->choose(QString::fromStdString(c.campo));
    f.DBComboBox2->choose(QString::fromStdString(c.operador));
    // Values go in through the fields: some hostile ones cannot be typed.
    f.Q_Criterio->fieldByName("VALOR1").setAsString(c.valor1);
    f.Q_Criterio->fieldByName("VALOR2").setAsString(c.valor2);
}

std::vector<std::string> tail(const db::StringList& sql, std::size_t from) {
    return std::vector<std::string>(sql.lines().begin() + static_cast<std::ptrdiff_t>(from), sql.lines().end());
}

TEST_P(FilterTest, FilterBuiltReplacedClearedAndCancelled) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    db::Query& q = *list->MainTable;
    const std::size_t designed = q.sql().count();

    // Built, with the real widgets.
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Filtro"));
        EXPECT_EQ(f.Q_Criterio->recordCount(), 0);
        f.DBNavigator1->btInsert->click();
        EXPECT_EQ(f.Q_Criterio->fieldByName("CONECTOR").asString(), "E");
        EXPECT_EQ(f.Q_Criterio->fieldByName("OPERADOR").asString(), "IGUAL");
        EXPECT_EQ(f.Q_Criterio->fieldByName("CAMPO").asString(), "ID") << "the main query's first field";
        f.DBComboBox1->choose(QStringLiteral("NOME"));
        f.DBEdit1->setFocus();
        QTest::keyClicks(f.DBEdit1, QStringLiteral("O'Brien"));
        f.B_OK->click();
    });
    list->B_Filtro->click();
    EXPECT_EQ(nomes(q), std::vector<std::string>{"O'Brien"});
    EXPECT_EQ(tail(q.sql(), designed),
              (std::vector<std::string>{"/* Clausula WHERE */", "WHERE ", "  \"NOME\" = 'O''Brien'"}));
    EXPECT_EQ(list->Q_Criterio_Filtro2->recordCount(), 1) << "the list keeps the criteria";
    EXPECT_EQ(list->F_FiltroGlobal2, nullptr);

    // A title click, then the filter replaced: one WHERE part, the ordering stays last.
    list->CliqueTitulo(list->grid->column(q.fieldByName("VALOR").index()));
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        ASSERT_EQ(f.Q_Criterio->recordCount(), 1) << "the kept criteria come in";
        EXPECT_EQ(f.Q_Criterio->fieldByName("VALOR1").asString(), "O'Brien");
        f.Q_Criterio->edit();
        f.Q_Criterio->fieldByName("CONECTOR").setAsString("OU");
        f.Q_Criterio->fieldByName("OPERADOR").setAsString("MAIOR IGUAL");
        f.Q_Criterio->fieldByName("CAMPO").setAsString("VALOR");
        f.Q_Criterio->fieldByName("VALOR1").setAsString("15");
        // The navigator inserts below the current row; the first row's
        // connector is not written.
        adiciona(f, {"OU", "NOME", "INICIADO", "Be", ""});
        f.B_OK->click();
    });
    list->B_Filtro->click();
    EXPECT_EQ(nomes(q), (std::vector<std::string>{"Beta", "O'Brien", "Alfa"}));
    EXPECT_EQ(tail(q.sql(), designed),
              (std::vector<std::string>{"/* Clausula WHERE */", "WHERE ", "  \"VALOR\" >= 15", "OR  \"NOME\" LIKE 'Be%'",
                                        "/* Clausula ORDER BY */", "ORDER BY \"VALOR\""}));

    // Cancelled: nothing changes, the kept criteria stay.
    const db::StringList before = q.sql();
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        f.DBNavigator1->btDelete->click();
        f.B_Cancela->click();
    });
    list->B_Filtro->click();
    EXPECT_EQ(q.sql(), before);
    EXPECT_EQ(list->Q_Criterio_Filtro2->recordCount(), 2);

    // Cleared: no criteria, no filter, the ordering stays.
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        f.DBNavigator1->btDelete->click();
        f.DBNavigator1->btDelete->click();
        EXPECT_EQ(f.Q_Criterio->recordCount(), 0);
        f.B_OK->click();
    });
    list->B_Filtro->click();
    EXPECT_EQ(nomes(q), (std::vector<std::string>{"Beta", "O'Brien", "Alfa"}));
    EXPECT_EQ(tail(q.sql(), designed), (std::vector<std::string>{"/* Clausula ORDER BY */", "ORDER BY \"VALOR\""}));
    EXPECT_EQ(list->Q_Criterio_Filtro2->recordCount(), 0);
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_P(FilterTest, EachOperatorWritesItsCondition) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    struct Case {
        Criterio c;
        std::string line;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{"", "NOME", "CONTENDO", "et", ""}, "  \"NOME\" LIKE '%et%'", {"Beta"}},
        {{"", "ID", "DENTRO", "1, 3", ""}, "  \"ID\" IN (1, 3)", {"Alfa", "O'Brien"}},
        {{"", "NOME", "DENTRO", "Alfa,O'Brien", ""}, "  \"NOME\" IN ('Alfa', 'O''Brien')", {"Alfa", "O'Brien"}},
        {{"", "NOME", "DIFERENTE", "Alfa", ""}, "  \"NOME\" <> 'Alfa'", {"Beta", "O'Brien"}},
        {{"", "VALOR", "ENTRE", "15", "30"}, "  \"VALOR\" BETWEEN 15 AND 30", {"Alfa", "O'Brien"}},
        {{"", "DATA", "ENTRE", "01/02/2026", "31/03/2026"},
         "  \"DATA\" BETWEEN TO_DATE('01/02/2026', 'DD-MM-YYYY') AND TO_DATE('31/03/2026', 'DD-MM-YYYY')",
         {"Beta", "O'Brien"}},
        {{"", "NOME", "FINALIZADO", "a", ""}, "  \"NOME\" LIKE '%a'", {"Alfa", "Beta"}},
        {{"", "DATA", "IGUAL", "10/02/2026", ""}, "  \"DATA\" = TO_DATE('10/02/2026', 'DD-MM-YYYY')", {"Beta"}},
        {{"", "NOME", "INICIADO", " O' ", ""}, "  \"NOME\" LIKE 'O''%'", {"O'Brien"}},
        {{"", "VALOR", "MAIOR", "20", ""}, "  \"VALOR\" > 20", {"Alfa"}},
        {{"", "VALOR", "MAIOR IGUAL", "20", ""}, "  \"VALOR\" >= 20", {"Alfa", "O'Brien"}},
        {{"", "VALOR", "MENOR", "-1.5e2", ""}, "  \"VALOR\" < -1.5e2", {}},
        {{"", "VALOR", "MENOR IGUAL", "20", ""}, "  \"VALOR\" <= 20", {"Beta", "O'Brien"}},
        {{"", "NOME", "NULO", "ignored", ""}, "  \"NOME\" IS NULL ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        modal.queue([&](ui::Form& form) {
            auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
            while (!f.Q_Criterio->isEmpty()) f.DBNavigator1->btDelete->click();
            adiciona(f, c.c);
            f.B_OK->click();
        });
        list->B_Filtro->click();
        EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
        messages.clear();
        EXPECT_EQ(list->MainTable->sql().lines().back(), c.line);
        std::vector<std::string> rows = nomes(*list->MainTable);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_P(FilterTest, ParametersKeepTheirValuesAndRefusedFiltersChangeNothing) {
    auto list = ui::createForm<TF_TesteLista>();
    list->MainTable->paramByName("MINIMO").setAsFloat(15);
    ui::showActive(*list);
    db::Query& q = *list->MainTable;
    const std::string dateMessage = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
    const std::string criteriaMessage = "Erro no Critério de Seleção!";
    struct Case {
        const char* name;
        std::vector<Criterio> rows;
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {"accepted: the parameter still counts", {{"", "NOME", "DIFERENTE", "Alfa", ""}}, ""},
        {"one invalid date of a range", {{"", "DATA", "ENTRE", "01/01/2026", "31/02/2026"}}, dateMessage},
        {"a pattern on a date is never a date", {{"", "DATA", "CONTENDO", "01/2026", ""}}, dateMessage},
        {"a date in a list", {{"", "DATA", "DENTRO", "05/01/2026, amanhã", ""}}, dateMessage},
        {"a number that is not one", {{"", "VALOR", "IGUAL", "1x5", ""}}, criteriaMessage},
        {"two decimal separators", {{"", "VALOR", "IGUAL", "1,5,2", ""}}, criteriaMessage},
        {"a pattern on a number", {{"", "VALOR", "CONTENDO", "1", ""}}, criteriaMessage},
        {"an empty number", {{"", "VALOR", "MAIOR", "", ""}}, criteriaMessage},
        {"the date message wins over a bad number", {{"", "VALOR", "IGUAL", "x", ""}, {"E", "DATA", "IGUAL", "x", ""}},
         dateMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const db::StringList before = q.sql();
        const auto rowsBefore = nomes(q);
        modal.queue([&](ui::Form& form) {
            auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
            while (!f.Q_Criterio->isEmpty()) f.DBNavigator1->btDelete->click();
            for (const Criterio& row : c.rows) adiciona(f, row);
            f.B_OK->click();
        });
        list->B_Filtro->click();
        EXPECT_EQ(q.paramByName("MINIMO").asFloat(), 15);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.entries().isEmpty());
            EXPECT_EQ(nomes(q), std::vector<std::string>{"O'Brien"});
            continue;
        }
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_EQ(messages.entries()[0].kind, ui::MessageKind::Error);
        EXPECT_EQ(messages.entries()[0].text.toStdString(), c.message);
        EXPECT_EQ(q.sql(), before);
        EXPECT_EQ(nomes(q), rowsBefore);
        EXPECT_TRUE(q.active());
        EXPECT_EQ(list->Q_Criterio_Filtro2->recordCount(), 1) << "a refused filter does not replace the kept criteria";
    }
}

TEST_P(FilterTest, HostileValuesFilterLiterallyOrAreRefused) {
    // Control bytes and multi-byte sequences, no NUL (and valid UTF-8, which PostgreSQL requires).
    const std::string binary = [] {
        std::string s = "b";
        for (int c = 1; c < 32; ++c) s += static_cast<char>(c);
        return s + "\x7f\xc3\xa9\xe2\x82\xacz";
    }();
    std::string multibyte;
    for (int i = 0; i < 40; ++i) multibyte += (i % 2 ? "ç" : "Ω");
    const std::vector<std::string> values = {
        "'", "''", "x--", "a;b", "') OR ('1'='1", ")", "a'); DROP TABLE TESTE_LISTA; --", ":MINIMO", binary, multibyte,
        "1 OR 1=1", "01/01/2026') OR ('1'='1",
    };
    // Rows whose names are the hostile values, to find them literally.
    double id = 10;
    for (const std::string& v : values) addRow(id++, v, 5, "2026-06-01");
    const auto stored = gravados();

    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    db::Query& q = *list->MainTable;
    const db::StringList designed = q.sql();
    for (const char* field : {"NOME", "VALOR", "DATA"}) {
        for (const QString& op : TF_FiltroGlobal2::operadores()) {
            for (const std::string& v : values) {
                SCOPED_TRACE(std::string(field) + " " + op.toStdString() + " [" + v + "]");
                messages.clear();
                q.close();
                q.sql() = designed;
                q.open();
                modal.queue([&](ui::Form& form) {
                    auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
                    while (!f.Q_Criterio->isEmpty()) f.DBNavigator1->btDelete->click();
                    adiciona(f, {"", field, op.toStdString(), v, v});
                    f.B_OK->click();
                });
                list->B_Filtro->click();
                if (!messages.entries().isEmpty()) {
                    ASSERT_EQ(messages.entries().size(), 1);
                    const QString text = messages.entries()[0].text;
                    EXPECT_TRUE(text == TF_FiltroGlobal2::MsgErroCriterio() || text == TF_FiltroGlobal2::MsgDataInvalida())
                        << text.toStdString();
                    EXPECT_EQ(q.sql(), designed) << "the previous statement stays";
                    EXPECT_TRUE(q.active());
                    continue;
                }
                // Accepted: only a text field takes the value as it is; NULO takes none.
                if (op != QLatin1String("NULO")) {
                    EXPECT_STREQ(field, "NOME");
                }
                if (op == QLatin1String("IGUAL")) {
                    EXPECT_EQ(nomes(q), std::vector<std::string>{v});
                } else if (op == QLatin1String("NULO")) {
                    EXPECT_TRUE(nomes(q).empty());
                } else if (op == QLatin1String("DIFERENTE")) {
                    EXPECT_EQ(nomes(q).size(), stored.size() - 1);
                }
            }
        }
    }
    EXPECT_EQ(gravados(), stored) << "the table is unchanged";
}

// A value that reads like one of the marker lines is only a value: later
// filters and title clicks still find the lines the template wrote.
TEST_P(FilterTest, AMarkerTypedAsAValueSteersNothing) {
    for (const char* marker : {"/* Clausula WHERE */", "/* Clausula ORDER BY */"}) {
        SCOPED_TRACE(marker);
        db().execute("DELETE FROM TESTE_LISTA WHERE ID = 9");
        addRow(9, marker, 25, "2026-04-01");
        messages.clear();
        auto list = ui::createForm<TF_TesteLista>();
        ui::showActive(*list);
        db::Query& q = *list->MainTable;
        const std::size_t designed = q.sql().count();
        auto filtra = [&](std::vector<Criterio> rows) {
            modal.queue([&](ui::Form& form) {
                auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
                while (!f.Q_Criterio->isEmpty()) f.DBNavigator1->btDelete->click();
                for (const Criterio& row : rows) adiciona(f, row);
                f.B_OK->click();
            });
            list->B_Filtro->click();
        };

        filtra({{"", "NOME", "DIFERENTE", marker, ""}});
        EXPECT_EQ(nomes(q), (std::vector<std::string>{"Alfa", "Beta", "O'Brien"}));
        clickTitle(*list->grid, q.fieldByName("VALOR").index());
        EXPECT_TRUE(q.active());
        EXPECT_EQ(nomes(q), (std::vector<std::string>{"Beta", "O'Brien", "Alfa"}));
        // The navigator inserts below the current row: the rows come in order.
        filtra({{"", "NOME", "INICIADO", "Al", ""}, {"OU", "NOME", "IGUAL", marker, ""}});
        EXPECT_EQ(nomes(q), (std::vector<std::string>{marker, "Alfa"}));
        EXPECT_EQ(tail(q.sql(), designed),
                  (std::vector<std::string>{"/* Clausula WHERE */", "WHERE ", "  \"NOME\" LIKE 'Al%'",
                                            std::string("OR  \"NOME\" = '") + marker + "'", "/* Clausula ORDER BY */",
                                            "ORDER BY \"VALOR\""}));
        clickTitle(*list->grid, q.fieldByName("NOME").index());
        EXPECT_EQ(nomes(q), (std::vector<std::string>{marker, "Alfa"}));
        filtra({});
        EXPECT_EQ(nomes(q).size(), 4u) << "an empty filter shows every row";
        EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("\n").toStdString();
    }
}

TEST_P(FilterTest, QuotedFieldNamesKeepTheirCaseAndQuotes) {
    auto list = ui::createForm<TF_TesteLista>();
    list->MainTable->sql().setText(
        "SELECT *\n"
        "  FROM (SELECT ID, NOME \"Nome \"\"Cliente\"\"\", VALOR \"valor\" FROM TESTE_LISTA)");
    list->grid->clearColumns();
    ui::showActive(*list);
    db::Query& q = *list->MainTable;
    ASSERT_NE(q.findField("Nome \"Cliente\""), nullptr);
    // The names as the dataset gives them are the names written.
    const std::string valor = q.field(2).fieldName();
    list->CliqueTitulo(list->grid->column(2));
    EXPECT_EQ(q.sql().lines().back(), "ORDER BY " + quotedName(valor));
    EXPECT_EQ(q.recordCount(), 3);
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        adiciona(f, {"", "Nome \"Cliente\"", "DIFERENTE", "Beta", ""});
        adiciona(f, {"E", valor, "MENOR", "25", ""});
        EXPECT_EQ(f.Q_Criterio->fieldByName("CAMPO").asString(), valor);
        f.B_OK->click();
    });
    list->B_Filtro->click();
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(q.sql().lines().back(), "ORDER BY " + quotedName(valor));
    EXPECT_NE(std::find(q.sql().begin(), q.sql().end(), "  \"Nome \"\"Cliente\"\"\" <> 'Beta'"), q.sql().end());
    EXPECT_EQ(q.sql().lines()[q.sql().count() - 3], "AND  " + quotedName(valor) + " < 25");
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.findField("Nome \"Cliente\"")->asString(), "O'Brien");
}

TEST_P(FilterTest, OnlyTheQueryOwnFieldsAndTheKnownOperatorsAreWritten) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    db::Query criterios;
    db::UpdateSQL update;
    preparaCriterio(criterios, update);
    criterios.open();
    using R = CondicoesFiltro::Resultado;
    struct Case {
        const char* name;
        Criterio c;
        R expected;
        std::string line;
    };
    const Case cases[] = {
        {"a name in another case is written as the dataset spells it", {"E", "nome", "IGUAL", "x", ""}, R::Ok,
         "  \"NOME\" = 'x'"},
        {"a name that is no field of the query", {"E", "NOME\" OR \"1\"=\"1", "IGUAL", "x", ""}, R::Invalido, ""},
        {"no field", {"E", "", "IGUAL", "x", ""}, R::Invalido, ""},
        {"an operator of no list", {"E", "NOME", "= 'x' OR 1=1 --", "x", ""}, R::Invalido, ""},
        {"a number with SQL after it", {"E", "VALOR", "IGUAL", "1 OR 1=1", ""}, R::Invalido, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (!criterios.isEmpty()) {
            criterios.first();
            criterios.deleteRecord();
        }
        criterios.append();
        criterios.fieldByName("CONECTOR").setAsString(c.c.conector);
        criterios.fieldByName("CAMPO").setAsString(c.c.campo);
        criterios.fieldByName("OPERADOR").setAsString(c.c.operador);
        criterios.fieldByName("VALOR1").setAsString(c.c.valor1);
        criterios.post();
        const CondicoesFiltro out = montaCondicoes(criterios, *list->MainTable);
        EXPECT_EQ(out.resultado, c.expected);
        EXPECT_EQ(out.criterios, 1);
        if (c.expected == R::Ok) {
            ASSERT_EQ(out.linhas.size(), 3u);
            EXPECT_EQ(out.linhas[2], c.line);
        } else {
            EXPECT_TRUE(out.linhas.empty());
        }
    }
}

TEST_P(FilterTest, ValueEditsFollowTheOperator) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        adiciona(f, {"", "VALOR", "ENTRE", "1", "2"});
        f.DBEdit2->setFocus();
        EXPECT_FALSE(f.DBEdit2->isReadOnly()) << "ENTRE takes a second value";
        EXPECT_EQ(f.DBEdit2->cursor().shape(), Qt::IBeamCursor);
        f.DBComboBox2->choose(QStringLiteral("IGUAL"));
        EXPECT_EQ(f.Q_Criterio->fieldByName("VALOR1").asString(), "1");
        EXPECT_TRUE(f.Q_Criterio->fieldByName("VALOR2").isNull());
        QTest::mouseClick(f.DBEdit2, Qt::LeftButton);
        EXPECT_TRUE(f.DBEdit2->isReadOnly());
        EXPECT_EQ(f.DBEdit2->cursor().shape(), Qt::ForbiddenCursor);
        f.DBComboBox2->choose(QStringLiteral("NULO"));
        EXPECT_TRUE(f.Q_Criterio->fieldByName("VALOR1").isNull());
        EXPECT_TRUE(f.DBEdit1->text().isEmpty());
        QTest::mouseClick(f.DBEdit1, Qt::LeftButton);
        EXPECT_TRUE(f.DBEdit1->isReadOnly());
        f.DBComboBox2->choose(QStringLiteral("MAIOR"));
        QTest::mouseClick(f.DBEdit1, Qt::LeftButton);
        EXPECT_FALSE(f.DBEdit1->isReadOnly());
        EXPECT_EQ(f.DBComboBox3->count(), 2);
        EXPECT_EQ(f.DBComboBox2->count(), 12);
        f.B_Cancela->click();
    });
    list->B_Filtro->click();
    EXPECT_EQ(TF_FiltroGlobal2::operadores(),
              (QStringList{"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO", "MAIOR",
                           "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"}));
}

TEST_P(FilterTest, TheControlGridShowsEightRowsAndFollowsTheCurrentOne) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        EXPECT_EQ(f.DBCtrlGrid1->rowCount(), 8);
        for (int i = 0; i < 10; ++i) adiciona(f, {"E", "ID", "IGUAL", std::to_string(i), ""});
        f.Q_Criterio->checkBrowseMode();
        EXPECT_EQ(f.Q_Criterio->recordCount(), 10);
        const int cur = f.Q_Criterio->currentRow();
        const int panel = f.DBCtrlGrid1->panelOfRow(cur);
        ASSERT_GE(panel, 0) << "the current row is on a visible panel";
        EXPECT_EQ(f.DBCtrlGrid1->panel()->y(), panel * f.DBCtrlGrid1->panelHeight());
        EXPECT_TRUE(f.DBCtrlGrid1->panel()->isAncestorOf(f.DBEdit1));
        f.Q_Criterio->first();
        EXPECT_EQ(f.DBCtrlGrid1->topRow(), 0);
        EXPECT_EQ(f.DBCtrlGrid1->panel()->y(), 0);
        // A click on the third panel makes its row current.
        QTest::mouseClick(f.DBCtrlGrid1, Qt::LeftButton, {}, QPoint(f.DBCtrlGrid1->width() - 30, 2 * f.DBCtrlGrid1->panelHeight() + 5));
        EXPECT_EQ(f.Q_Criterio->recNo(), 3);
        EXPECT_EQ(f.DBEdit1->text(), QString::fromStdString(f.Q_Criterio->fieldByName("VALOR1").asString()));
        f.B_Cancela->click();
    });
    list->B_Filtro->click();
}

// The whole dialog by keyboard: Insert adds a criterion below the current
// one, Down from a value goes on (a new criterion below the last), Up goes
// back, Ctrl+Delete deletes, Ctrl+Enter confirms and Escape closes.
TEST_P(FilterTest, CriteriaAddedAndRemovedByKeyboardAndEscapeCloses) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    db::Query& q = *list->MainTable;
    using vorna::testing::pressKey;
    using vorna::testing::typeText;
    auto valores = [](db::DataSet& d) {
        std::vector<std::string> out;
        for (int row = 0; row < d.rowCount(); ++row)
            out.push_back(d.valueAt(row, d.fieldByName("CAMPO").index()).asString() + " " +
                          d.valueAt(row, d.fieldByName("VALOR1").index()).asString());
        return out;
    };
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        EXPECT_EQ(f.DBNavigator1->btInsert->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(f.DBNavigator1->btDelete->focusPolicy(), Qt::TabFocus);
        pressKey(f, Qt::Key_Insert);
        ASSERT_EQ(f.Q_Criterio->rowCount(), 1);
        EXPECT_EQ(f.focusWidget(), f.DBComboBox1) << "a new criterion starts at its field";
        // The field chosen from the list by its title's first letter: "Valor".
        pressKey(f, Qt::Key_V);
        EXPECT_EQ(f.Q_Criterio->fieldByName("CAMPO").asString(), "VALOR");
        pressKey(f, Qt::Key_Tab);
        EXPECT_EQ(f.focusWidget(), f.DBComboBox2);
        pressKey(f, Qt::Key_Tab);
        ASSERT_EQ(f.focusWidget(), f.DBEdit1);
        typeText(f, "30");
        pressKey(f, Qt::Key_Down);
        ASSERT_EQ(f.Q_Criterio->rowCount(), 2) << "Down below the last criterion adds one";
        EXPECT_EQ(f.Q_Criterio->currentRow(), 1);
        EXPECT_EQ(f.focusWidget(), f.DBComboBox1);
        f.DBComboBox1->choose(QStringLiteral("NOME"));
        pressKey(f, Qt::Key_Tab);
        pressKey(f, Qt::Key_Tab);
        typeText(f, "Alfa");
        pressKey(f, Qt::Key_Up);
        EXPECT_EQ(f.Q_Criterio->currentRow(), 0);
        EXPECT_EQ(f.focusWidget(), f.DBEdit1);
        // Insert below the first: the new one goes between the two.
        pressKey(f, Qt::Key_Insert);
        f.Q_Criterio->checkBrowseMode();
        EXPECT_EQ(valores(*f.Q_Criterio), (std::vector<std::string>{"VALOR 30", "ID ", "NOME Alfa"}));
        EXPECT_EQ(f.Q_Criterio->currentRow(), 1);
        pressKey(f, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(valores(*f.Q_Criterio), (std::vector<std::string>{"VALOR 30", "NOME Alfa"}));
        pressKey(f, Qt::Key_Return, Qt::ControlModifier);
    });
    list->B_Filtro->click();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(nomes(q), std::vector<std::string>{"Alfa"});
    EXPECT_EQ(q.sql().lines().back(), "AND  \"NOME\" = 'Alfa'");

    // Escape closes the dialog as "&Cancela" does: the list keeps its filter.
    const db::StringList before = q.sql();
    modal.queue([&](ui::Form& form) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        f.DBEdit1->setFocus();
        pressKey(f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.modalResult(), ui::mrCancel);
    });
    list->B_Filtro->click();
    EXPECT_EQ(q.sql(), before);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
}

// What the dialog shows follows the language: the operators and connectors
// translated, the fields by the grid's titles (in the user's language, the
// fields without one after them by name); what is stored stays the same.
TEST_P(FilterTest, OperatorsAndFieldsInTheUsersLanguageStoredAsBefore) {
    struct Case {
        int language;
        QString titulo;  // the grid's title of VALOR, as the screen would translate it
        QStringList operadores;
        QString conector;
    };
    const Case cases[] = {
        {ui::LanguageDispatcher::Portuguese, QStringLiteral("Valor"),
         {"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO", "MAIOR", "MAIOR IGUAL", "MENOR",
          "MENOR IGUAL", "NULO"},
         QStringLiteral("E")},
        {ui::LanguageDispatcher::Spanish, QStringLiteral("Importe"),
         {"COMIENZA CON", "CONTIENE", "DIFERENTE", "EN LA LISTA", "ENTRE", "IGUAL", "MAYOR", "MAYOR O IGUAL", "MENOR",
          "MENOR O IGUAL", "TERMINA CON", "VACÍO"},
         QStringLiteral("Y")},
        {ui::LanguageDispatcher::English, QStringLiteral("Amount"),
         {"BETWEEN", "CONTAINS", "EMPTY", "ENDS WITH", "EQUAL", "GREATER", "GREATER OR EQUAL", "IN LIST", "LESS",
          "LESS OR EQUAL", "NOT EQUAL", "STARTS WITH"},
         QStringLiteral("AND")},
    };
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    list->grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 100);
    list->grid->addColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 100);
    ui::DBGridColumn* valor = list->grid->addColumn(QStringLiteral("VALOR"), QString(), 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conector.toStdString());
        ui::languageDispatcher().setActiveLanguage(c.language);
        valor->setTitle(c.titulo);
        modal.queue([&](ui::Form& form) {
            auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
            QStringList ops, campos;
            for (int i = 0; i < f.DBComboBox2->count(); ++i) ops << f.DBComboBox2->itemText(i);
            for (int i = 0; i < f.DBComboBox1->count(); ++i) campos << f.DBComboBox1->itemText(i);
            EXPECT_EQ(ops, c.operadores);
            QStringList titulados = {QStringLiteral("Nome"), QStringLiteral("Data"), c.titulo};
            std::sort(titulados.begin(), titulados.end());
            EXPECT_EQ(campos, titulados + QStringList{QStringLiteral("ID")}) << campos.join('|').toStdString();
            f.DBNavigator1->btInsert->click();
            EXPECT_EQ(f.DBComboBox3->currentText(), c.conector);
            EXPECT_EQ(f.DBComboBox2->currentText(), TF_FiltroGlobal2::textoOperador(QStringLiteral("IGUAL")));
            // Chosen by what is shown, stored as before.
            f.DBComboBox1->choose(c.titulo);
            f.DBComboBox2->choose(TF_FiltroGlobal2::textoOperador(QStringLiteral("MAIOR IGUAL")));
            EXPECT_EQ(f.Q_Criterio->fieldByName("CAMPO").asString(), "VALOR");
            EXPECT_EQ(f.Q_Criterio->fieldByName("OPERADOR").asString(), "MAIOR IGUAL");
            EXPECT_EQ(f.Q_Criterio->fieldByName("CONECTOR").asString(), "E");
            f.Q_Criterio->fieldByName("VALOR1").setAsString("20");
            f.B_OK->click();
        });
        list->B_Filtro->click();
        EXPECT_EQ(list->MainTable->sql().lines().back(), "  \"VALOR\" >= 20");
        EXPECT_EQ(list->MainTable->recordCount(), 2);
        // The next run shows the kept criterion by its captions.
        modal.queue([&](ui::Form& form) {
            auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
            EXPECT_EQ(f.DBComboBox1->currentText(), c.titulo);
            EXPECT_EQ(f.DBComboBox2->currentText(), TF_FiltroGlobal2::textoOperador(QStringLiteral("MAIOR IGUAL")));
            f.DBNavigator1->btDelete->click();
            f.B_OK->click();
        });
        list->B_Filtro->click();
    }
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
}

// Typed dates are read day first, as the module shows them, whatever order
// the host's own settings have; a decimal is read as the list shows it.
TEST_P(FilterTest, DatesDayFirstAndDecimalsAsTheListShowsThem) {
    db::FormatSettings& host = db::formatSettings();
    const db::FormatSettings saved = host;
    host.shortDateFormat = "mm/dd/yyyy";
    host.decimalSeparator = '.';
    db::FormatSettings module = saved;
    module.shortDateFormat = "dd/mm/yyyy";
    module.decimalSeparator = ',';
    database_->setFormatSettings(module);
    struct Restore {
        db::FormatSettings& host;
        db::FormatSettings saved;
        ~Restore() { host = saved; }
    } restore{host, saved};
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    addRow(4, "Delta", 12.5, "2026-04-20");
    list->MainTable->close();
    list->MainTable->open();
    struct Case {
        Criterio c;
        std::vector<std::string> rows;
    };
    for (const Case& c : {Case{{"", "DATA", "IGUAL", "10/02/2026", ""}, {"Beta"}},
                          Case{{"", "DATA", "ENTRE", "14/03/2026", "20/04/2026"}, {"Delta", "O'Brien"}},
                          Case{{"", "VALOR", "IGUAL", "12,5", ""}, {"Delta"}},
                          Case{{"", "VALOR", "ENTRE", "12,5", "20"}, {"Delta", "O'Brien"}}}) {
        SCOPED_TRACE(c.c.valor1);
        modal.queue([&](ui::Form& form) {
            auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
            while (!f.Q_Criterio->isEmpty()) f.DBNavigator1->btDelete->click();
            adiciona(f, c.c);
            f.B_OK->click();
        });
        list->B_Filtro->click();
        EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
        messages.clear();
        std::vector<std::string> rows = nomes(*list->MainTable);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
    }
}

VORNA_FOR_EACH_BACKEND(FilterTest);

}  // namespace
}  // namespace vorna::framework::test
