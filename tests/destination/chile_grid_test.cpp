// The origin's Chile classification grid and the destination's origins grid
// inside the detail form, driven through their widgets: bands and columns,
// Tab and the lists' close-up moves, the age and quality codes chosen by
// button or typed, the row started by "Incluir", rows written at once, and
// the accepted classes editable only on rows that require them.
#include "tests/destination/detail_form_fixture.h"

#include "framework/pesquisa_global5.h"
#include "platform/db/dataset/field.h"
#include "platform/db/error.h"
#include "platform/ui/languages.h"
#include "tests/support/keys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <optional>

namespace vorna::destination::test {
namespace {

// Where the pictures of the pages go: the variable's folder, else the build's.
QString artefatos() {
#ifdef VORNA_TEST_ARTIFACTS
    const QString build = QStringLiteral(VORNA_TEST_ARTIFACTS);
#else
    const QString build = QDir::tempPath();
#endif
    const QString dir = qEnvironmentVariableIsSet("VORNA_TEST_ARTIFACTS") ? qEnvironmentVariable("VORNA_TEST_ARTIFACTS") : build;
    QDir().mkpath(dir);
    return dir;
}

using ui::MessageKind;

class ChileGrid : public DetailFormTest {
protected:
    void SetUp() override {
        DetailFormTest::SetUp();
        if (IsSkipped()) return;
        lookup = ui::createForm<framework::TF_PesquisaGlobal5>();
        framework::F_PesquisaGlobal5 = lookup.get();
    }
    void TearDown() override {
        framework::F_PesquisaGlobal5 = nullptr;
        lookup.reset();
        DetailFormTest::TearDown();
    }

    // The origin CHL on its "Classificação Chile" page, the grid focused on its first row.
    ui::BandedTableView& abreChile() {
        abre("CHL");
        form->PageControl2->selectPage(form->tsClassificacaoChile);
        QApplication::processEvents();
        ui::BandedTableView& g = *form->grdClassificacaoChile;
        g.setFocus();
        form->Q_ClassChile.first();
        g.setFocusedColumn(g.column(0));
        QApplication::processEvents();
        return g;
    }
    void press(Qt::Key key) { vorna::testing::pressKey(*form, key); }
    // An entry of the open list editor chosen as the user does: the list
    // opens, the entry is taken, the list closes over the form again (the
    // offscreen platform leaves its popup as the active window).
    void escolheNaLista(QComboBox* combo, int index) {
        combo->showPopup();
        QApplication::processEvents();
        combo->setCurrentIndex(index);
        combo->hidePopup();
        ui::showActive(*form);
    }
    void type(const char* text) { vorna::testing::typeText(*form, text); }
    static int at(ui::TableView& g) { return g.currentIndex().column(); }
    template <class W>
    W* editor() {
        return qobject_cast<W*>(form->focusWidget());
    }
    // The lookup dialog, when it is shown, picks the row with this code (or is cancelled).
    void escolhe(std::optional<double> code) {
        modal_.queue([code](ui::Form& shown) {
            auto& dialog = static_cast<framework::TF_PesquisaGlobal5&>(shown);
            if (!code) {
                dialog.B_Cancela->click();
                return;
            }
            ASSERT_TRUE(dialog.Query.locate(dialog.Query.field(0).fieldName(), db::Value(*code))) << *code;
            dialog.B_OK->click();
        });
    }
    db::Field& chile(const char* name) { return form->Q_ClassChile.fieldByName(name); }
    // To the row of this sex and age; false when there is none.
    bool vaiPara(const char* sexo, double idade) {
        auto& q = form->Q_ClassChile;
        for (q.first(); !q.eof(); q.next())
            if (chile("SEXO").asString() == sexo && chile("ID_IDADE").asFloat() == idade) return true;
        return false;
    }
    double stored(const std::string& where) {
        return count("select count(*) from vorna_pec.destino_abate_class_carcaca where id_destino_abate = :1 and " +
                         where,
                     {{"", idOf("CHL")}});
    }

    ui::FormPtr<framework::TF_PesquisaGlobal5> lookup;
};

TEST_P(ChileGrid, BandsColumnsAndListsInTheThreeLanguages) {
    ui::BandedTableView& g = abreChile();
    struct Column {
        const char* band;
        const char* caption;
        const char* field;
        ui::ColumnEditor editor;
        bool editable;
    };
    using E = ui::ColumnEditor;
    const char* idade = "Classificação por Idade e Sexo";
    const char* peso = "Classificação por Peso";
    const char* qualidade = "Classificação por Qualidade";
    const std::vector<Column> expected = {
        {idade, "Idade", "CODIGO_IDADE", E::ButtonText, true},
        {idade, "Descrição", "DESCRICAO_IDADE", E::Label, false},
        {idade, "Sexo", "SEXO", E::ComboList, true},
        {idade, "Classificação", "CLASSIFICACAO_IDADE_SEXO", E::ComboList, true},
        {peso, "Inicial", "PESO_INICIAL", E::Text, true},
        {peso, "Final", "PESO_FINAL", E::Text, true},
        {peso, "Classificação", "CLASSIFICACAO_PESO", E::ComboList, true},
        {qualidade, "Código", "ID_QUALIDADE_CARCACA", E::ButtonText, true},
        {qualidade, "Descrição", "DESCRICAO_QUALIDADE", E::Label, false},
        {qualidade, "Classificação", "CLASSIFICACAO_QUALIDADE", E::ComboList, true},
    };
    ASSERT_EQ(g.columnCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < g.columnCount(); ++i) {
        const Column& e = expected[static_cast<std::size_t>(i)];
        ui::TableColumn* c = g.column(i);
        SCOPED_TRACE(e.field);
        EXPECT_EQ(c->visibleIndex(), i);
        EXPECT_EQ(c->band()->caption(), QString::fromUtf8(e.band));
        EXPECT_EQ(c->caption(), QString::fromUtf8(e.caption));
        EXPECT_EQ(c->fieldName(), QLatin1String(e.field));
        EXPECT_EQ(c->editor(), e.editor);
        EXPECT_EQ(bool(g.model()->flags(g.model()->index(0, i)) & Qt::ItemIsEditable), e.editable);
        EXPECT_EQ(c->titleAlignment(), Qt::AlignCenter);
    }
    // The lists: stored value and shown text, in list order.
    const auto entries = [&](int column) {
        QStringList out;
        for (const ui::ComboItem& item : g.column(column)->items()) out << item.value + "=" + item.caption;
        return out.join('|');
    };
    EXPECT_EQ(entries(2), QStringLiteral("F=Fêmea|I=Macho Inteiro|C=Macho Castrado|Q=Macho Castrado Quimicamente"));
    EXPECT_EQ(entries(3), QStringLiteral("V=V|C=C|U=U|N=N|O=O"));
    EXPECT_EQ(entries(6), QStringLiteral("V=V|C=C|U=U|N=N|O=O|="));
    EXPECT_EQ(entries(9), QStringLiteral("V=V|C=C|U=U|O=O|N=N|="));
    // Cells: the sex's text for its code, weights with thousands and two decimals.
    ASSERT_TRUE(form->Q_ClassChile.locate("PESO_INICIAL", db::Value(220.01)));
    const int row = form->Q_ClassChile.currentRow();
    EXPECT_EQ(g.model()->index(row, 4).data().toString(), QStringLiteral("220,01"));
    EXPECT_EQ(g.model()->index(row, 5).data().toString(), QStringLiteral("999,99"));
    ASSERT_TRUE(form->Q_ClassChile.locate("SEXO", db::Value(std::string("Q"))));
    EXPECT_EQ(g.model()->index(form->Q_ClassChile.currentRow(), 2).data().toString(),
              QStringLiteral("Macho Castrado Quimicamente"));
    // The columns share the grid's width.
    int total = 0;
    for (int i = 0; i < g.columnCount(); ++i) total += g.columnWidth(i);
    EXPECT_EQ(total, g.viewport()->width());

    // Captions, band captions and the sexes follow the language.
    struct Language {
        int language;
        const char* suffix;
        const char* band;
        const char* age;
        const char* female;
        const char* originsBand;
    };
    const Language languages[] = {
        {ui::LanguageDispatcher::Spanish, "es", "Clasificación por Edad y Sexo", "Edad", "Hembra", "Habilitación"},
        {ui::LanguageDispatcher::English, "en", "Classification by Age and Sex", "Age", "Female", "Origin"},
        {ui::LanguageDispatcher::Portuguese, "pt", "Classificação por Idade e Sexo", "Idade", "Fêmea", "Habilitação"},
    };
    const QString dir = artefatos();
    for (const Language& l : languages) {
        SCOPED_TRACE(l.suffix);
        ui::languageDispatcher().setActiveLanguage(l.language);
        EXPECT_EQ(g.band(0)->caption(), QString::fromUtf8(l.band));
        EXPECT_EQ(g.column(0)->caption(), QString::fromUtf8(l.age));
        EXPECT_EQ(g.column(2)->items().front().caption, QString::fromUtf8(l.female));
        EXPECT_EQ(form->grdProcedencias->band(0)->caption(), QString::fromUtf8(l.originsBand));
        QApplication::processEvents();  // controls remade for the language show from the event loop
        EXPECT_TRUE(form->grab().save(dir + QStringLiteral("/chile_grid_%1.png").arg(QLatin1String(l.suffix))));
    }
}

TEST_P(ChileGrid, TabAndTheListsMoveThroughTheCellsAndOpenTheirEditors) {
    ui::BandedTableView& g = abreChile();
    // Tab from the grid: the next column and its editor (none on the read-only
    // descriptions), past the last column the next row's first.
    std::vector<int> seen{at(g)};
    std::vector<bool> open{g.editing()};
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab);
        seen.push_back(at(g));
        open.push_back(g.editing());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(open, (std::vector<bool>{false, false, true, true, true, true, true, true, false, true, true}));
    EXPECT_EQ(form->Q_ClassChile.recNo(), 2);
    EXPECT_TRUE(form->isAncestorOf(form->focusWidget()));

    // Each list's closing moves on: 2 to 3, 3 to 4, 6 to 7, 9 back to 0.
    struct Move {
        int from, to;
        int choose;  // entry chosen in the list
    };
    for (const Move& m : std::vector<Move>{{2, 3, 3}, {3, 4, 2}, {6, 7, 1}, {9, 0, 0}}) {
        SCOPED_TRACE(m.from);
        g.setFocusedColumn(g.column(m.from));
        if (!g.editing()) g.showEditor();  // the move before opened it already
        auto* combo = editor<QComboBox>();
        ASSERT_NE(combo, nullptr);
        escolheNaLista(combo, m.choose);
        EXPECT_EQ(at(g), m.to);
        EXPECT_TRUE(g.editing()) << "the next cell's editor is open";
        EXPECT_EQ(QString::fromStdString(chile(g.column(m.from)->fieldName().toLatin1().constData()).asString()),
                  g.column(m.from)->items()[static_cast<std::size_t>(m.choose)].value);
    }
    EXPECT_EQ(chile("SEXO").asString(), "Q");

    // Tab in an open editor; on the last row's last cell the focus stays and its editor opens.
    press(Qt::Key_Escape);
    form->Q_ClassChile.cancel();
    form->Q_ClassChile.last();
    g.setFocusedColumn(g.column(7));
    g.showEditor();
    ASSERT_NE(editor<QLineEdit>(), nullptr);
    press(Qt::Key_Tab);
    EXPECT_EQ(at(g), 8);
    press(Qt::Key_Tab);
    EXPECT_EQ(at(g), 9);
    ASSERT_TRUE(g.editing());
    press(Qt::Key_Tab);
    EXPECT_EQ(at(g), 9);
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(form->Q_ClassChile.recNo(), form->Q_ClassChile.recordCount());
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();

    // With "Utilizar Classificação Chile" unticked Tab opens no editor.
    press(Qt::Key_Escape);
    MainTable.fieldByName("UTILIZA_CLASSIFICACAO_CHILE").setAsString("0");
    form->DBCheckBox14Click(nullptr);
    g.setFocus();
    g.setFocusedColumn(g.column(1));
    press(Qt::Key_Tab);
    EXPECT_EQ(at(g), 2);
    EXPECT_FALSE(g.editing());
}

// An empty class opens its list at the top (not on the blank entry at its
// end); closing it unchosen keeps the cell empty. The code cells leave room
// for a typed code beside their lookup button.
TEST_P(ChileGrid, AnEmptyCellsListOpensAtItsTopAndCodesFitBesideTheirButton) {
    ui::BandedTableView& g = abreChile();
    ASSERT_TRUE(chile("CLASSIFICACAO_PESO").isNull() || chile("CLASSIFICACAO_PESO").asString().empty());
    for (int column : {6, 9}) {
        SCOPED_TRACE(column);
        g.setFocusedColumn(g.column(column));
        g.showEditor();
        auto* combo = editor<QComboBox>();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentIndex(), -1);
        combo->showPopup();
        QApplication::processEvents();
        EXPECT_EQ(combo->view()->indexAt(QPoint(2, 2)).row(), 0) << "the list shows its first entry on top";
        combo->hidePopup();
        ui::showActive(*form);
        press(Qt::Key_Escape);
        EXPECT_TRUE(chile(column == 6 ? "CLASSIFICACAO_PESO" : "CLASSIFICACAO_QUALIDADE").asString().empty());
    }
    for (int column : {0, 7}) {
        SCOPED_TRACE(column);
        g.setFocusedColumn(g.column(column));
        g.showEditor();
        auto* line = editor<QLineEdit>();
        ASSERT_NE(line, nullptr);
        // The button is about as wide as the line is high.
        const int room = line->width() - line->height() - 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_GE(room, line->fontMetrics().horizontalAdvance(QStringLiteral("000")));
        press(Qt::Key_Escape);
    }
}

TEST_P(ChileGrid, CodesChosenByButtonOrTyped) {
    ui::BandedTableView& g = abreChile();
    auto& q = form->Q_ClassChile;
    ASSERT_TRUE(vaiPara("I", 2));
    const auto botao = [&](int column) {
        g.setFocusedColumn(g.column(column));
        g.showEditor();
        auto* line = editor<QLineEdit>();
        ASSERT_NE(line, nullptr);
        QAction* button = line->findChild<QAction*>(QStringLiteral("lookupButton"));
        ASSERT_NE(button, nullptr);
        button->trigger();
    };
    // The age's button: the dialog lists the ages, the chosen code fills the row.
    escolhe(6);
    botao(0);
    EXPECT_EQ(chile("CODIGO_IDADE").asFloat(), 6);
    EXPECT_EQ(chile("ID_IDADE").asFloat(), 4);
    EXPECT_EQ(chile("DESCRICAO_IDADE").asString(), "Seis dentes (até 42 meses)");
    escolhe(std::nullopt);  // cancelled: nothing changes
    botao(0);
    EXPECT_EQ(chile("ID_IDADE").asFloat(), 4);
    escolhe(5);
    botao(7);
    EXPECT_EQ(chile("ID_QUALIDADE_CARCACA").asFloat(), 5);
    EXPECT_EQ(chile("DESCRICAO_QUALIDADE").asString(), "Gordura excessiva");
    EXPECT_EQ(modal_.pending(), 0);
    EXPECT_EQ(modal_.shown().value(0), QStringLiteral("F_PesquisaGlobal5"));
    ui::showActive(*form);  // the dialog gave the form back
    press(Qt::Key_Escape);
    q.cancel();

    // Typed codes: found, not found (its message, the cell emptied), cleared.
    struct Typed {
        int column;
        const char* text;
        const char* message;  // none when empty
        const char* idField;
        double id;  // 0: the field is empty
        const char* description;
    };
    const std::vector<Typed> cases = {
        {0, "4", "", "ID_IDADE", 3, "Quatro dentes (até 36 meses)"},
        {0, "99", "Idade não localizada no Sistema! ", "ID_IDADE", 0, ""},
        {7, "2", "", "ID_QUALIDADE_CARCACA", 2, "Gordura escassa"},
        {7, "77", "Qualidade não localizada no Sistema! ", "ID_QUALIDADE_CARCACA", 0, ""},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        scripted_.clear();
        g.setFocusedColumn(g.column(c.column));
        type(c.text);
        ASSERT_TRUE(g.editing());
        press(Qt::Key_Return);
        EXPECT_EQ(scripted_.texts().join('|'), QString::fromUtf8(c.message));
        EXPECT_EQ(chile(c.idField).asFloat(), c.id);
        EXPECT_EQ(chile(c.idField).isNull(), c.id == 0);
        EXPECT_EQ(QString::fromStdString(chile(c.column == 0 ? "DESCRICAO_IDADE" : "DESCRICAO_QUALIDADE").asString()),
                  QString::fromUtf8(c.description));
        EXPECT_EQ(g.model()->index(q.currentRow(), c.column).data().toString(),
                  c.id == 0 ? QString() : QString::fromUtf8(c.text));
        if (g.editing()) press(Qt::Key_Escape);
    }

    // Text that is no number: the field's own error, the typed text kept in the
    // editor, no statement built from it.
    std::string fieldError;
    try {
        chile("CODIGO_IDADE").setText("4 or 1=1");
    } catch (const db::DbError& e) {
        fieldError = e.what();
    }
    ASSERT_FALSE(fieldError.empty());
    for (int column : {0, 7}) {
        SCOPED_TRACE(column);
        const db::Value before = chile(g.column(column)->fieldName().toLatin1().constData()).value();
        scripted_.clear();
        g.setFocusedColumn(g.column(column));
        type("4 or 1=1");
        press(Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(scripted_.count(MessageKind::Error), 1);
        EXPECT_EQ(scripted_.texts(), QStringList{QString::fromStdString(fieldError)});
        EXPECT_TRUE(g.editing());
        ASSERT_NE(editor<QLineEdit>(), nullptr);
        EXPECT_EQ(editor<QLineEdit>()->text(), QStringLiteral("4 or 1=1"));
        EXPECT_EQ(chile(g.column(column)->fieldName().toLatin1().constData()).value(), before);
        press(Qt::Key_Escape);
    }

    // Clearing the quality code clears its class; clearing the age keeps sex and class.
    q.cancel();
    ASSERT_TRUE(q.locate("ID_QUALIDADE_CARCACA", db::Value(3.0)));
    g.setFocusedColumn(g.column(7));
    press(Qt::Key_F2);
    editor<QLineEdit>()->clear();
    press(Qt::Key_Return);
    EXPECT_TRUE(chile("ID_QUALIDADE_CARCACA").isNull());
    EXPECT_TRUE(chile("CLASSIFICACAO_QUALIDADE").isNull());
    q.cancel();
    ASSERT_TRUE(vaiPara("F", 3));
    g.setFocusedColumn(g.column(0));
    press(Qt::Key_F2);
    editor<QLineEdit>()->clear();
    press(Qt::Key_Return);
    EXPECT_TRUE(chile("ID_IDADE").isNull());
    EXPECT_EQ(chile("SEXO").asString(), "F");
    EXPECT_EQ(chile("CLASSIFICACAO_IDADE_SEXO").asString(), "C");
    q.cancel();
}

TEST_P(ChileGrid, IncludeOpensTheAgeAndRowsAreWrittenWhenPostedOrDeleted) {
    ui::BandedTableView& g = abreChile();
    auto& q = form->Q_ClassChile;
    const double rows = stored("1 = 1");
    g.setFocusedColumn(g.column(5));
    form->btnAddClassif->click();
    EXPECT_EQ(q.state(), db::DataSetState::Insert);
    EXPECT_EQ(at(g), 0);
    ASSERT_TRUE(g.editing()) << "the age's editor is open";
    auto* line = editor<QLineEdit>();
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->findChild<QAction*>(QStringLiteral("lookupButton")), nullptr);

    // A whole row through the keyboard: age 2, the sex and class from the lists.
    type("2");
    press(Qt::Key_Tab);  // to the age's description: read only
    press(Qt::Key_Tab);  // to the sex
    auto* sexo = editor<QComboBox>();
    ASSERT_NE(sexo, nullptr);
    escolheNaLista(sexo, 3);  // "Macho Castrado Quimicamente"
    auto* classe = editor<QComboBox>();
    ASSERT_NE(classe, nullptr);
    escolheNaLista(classe, 2);  // "U"
    EXPECT_EQ(at(g), 4);
    press(Qt::Key_Escape);
    EXPECT_EQ(stored("id_idade = 2 and sexo = 'Q'"), 0) << "not before the post";

    // "Incluir" again posts the row, which reaches the database at once.
    form->btnAddClassif->click();
    EXPECT_EQ(stored("id_idade = 2 and sexo = 'Q' and classificacao_idade_sexo = 'U'"), 1);
    EXPECT_EQ(q.state(), db::DataSetState::Insert);
    EXPECT_TRUE(g.editing());
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();

    // A refused post stops "Incluir": the row stays with the user's values.
    type("6");
    press(Qt::Key_Return);
    q.fieldByName("SEXO").setAsString("Q");  // six teeth castrated chemically exists already
    q.fieldByName("CLASSIFICACAO_IDADE_SEXO").setAsString("V");
    form->btnAddClassif->click();
    EXPECT_EQ(scripted_.texts(), QStringList{QStringLiteral("Atenção! Idade e Sexo já parametrizado!")});
    EXPECT_EQ(q.state(), db::DataSetState::Insert);
    EXPECT_EQ(q.fieldByName("ID_IDADE").asFloat(), 4);
    q.cancel();

    // Deleting asks, then removes the row from the database without any save of the origin.
    ASSERT_TRUE(vaiPara("Q", 2));
    scripted_.clear();
    scripted_.queueAnswer(ui::mrYes);
    form->btnExcluiClassi->click();
    EXPECT_EQ(scripted_.texts(), QStringList{QStringLiteral("Desejá excluir o Registro Selecionado?")});
    EXPECT_EQ(stored("id_idade = 2 and sexo = 'Q'"), 0);
    EXPECT_FALSE(vaiPara("Q", 2));
    form->hide();
    MainTable.cancel();
    EXPECT_EQ(stored("1 = 1"), rows);
}

TEST_P(ChileGrid, AcceptedClassesOpenOnlyOnRowsThatRequireThem) {
    abre("CL");
    form->PageControl1->selectPage(form->tsHabilitacoesPermitidas);
    QApplication::processEvents();
    ui::BandedTableView& g = *form->grdProcedencias;
    auto& lista = form->cdsDestinoProcedencia;
    struct Band {
        const char* band;
        const char* caption;
    };
    const std::vector<Band> bands = {{"Habilitação", "Sigla"},
                                     {"Habilitação", "Descrição"},
                                     {"Permitir", "Permitir"},
                                     {"Classificação Chile", "Exige"},
                                     {"Classificação Chile", "Classificações Permitidas"}};
    ASSERT_EQ(g.columnCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.column(i)->band()->caption(), QString::fromUtf8(bands[static_cast<std::size_t>(i)].band));
        EXPECT_EQ(g.column(i)->caption(), QString::fromUtf8(bands[static_cast<std::size_t>(i)].caption));
    }
    g.setFocus();
    const auto linha = [&](const char* sigla) {
        EXPECT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value(std::string(sigla)))) << sigla;
        g.setFocusedColumn(g.column(4));
        return lista.currentRow();
    };
    const auto clica = [&](int row, int column) {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row, column)).center());
    };
    const auto classes = [&](int row) { return g.rowValue(row, QStringLiteral("CLASSIFICACOES_PERMITIDAS")).asString(); };
    // Types a text into the focused row's cell, which must open.
    const auto escreve = [&](const char* texto) {
        press(Qt::Key_F2);
        ASSERT_TRUE(g.editing());
        editor<QLineEdit>()->selectAll();
        type(texto);
        press(Qt::Key_Return);
    };
    // CHL requires the classification: its cell opens and takes upper case.
    const int chl = linha("CHL");
    escreve("v;u");
    EXPECT_EQ(classes(chl), "V;U");
    // EUR does not: neither F2, nor typing, nor a double click open it.
    const int eur = linha("EUR");
    ASSERT_EQ(lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat(), 0);
    const std::string antes = lista.fieldByName("CLASSIFICACOES_PERMITIDAS").asString();
    press(Qt::Key_F2);
    type("V");
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(eur, 4)).center());
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(classes(eur), antes);
    // Ticking "Exige" opens it at once (the tick is posted); unticking closes it again.
    clica(eur, 3);
    EXPECT_EQ(g.rowValue(eur, QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")).asFloat(), 1);
    EXPECT_EQ(lista.state(), db::DataSetState::Browse);
    clica(eur, 4);
    escreve("c;o");
    EXPECT_EQ(classes(eur), "C;O");
    clica(eur, 3);
    EXPECT_EQ(g.rowValue(eur, QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")).asFloat(), 0);
    clica(eur, 4);
    press(Qt::Key_F2);
    EXPECT_FALSE(g.editing());
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();

    // The page in the three languages, for a look.
    for (const char* suffix : {"es", "en", "pt"}) {
        ui::languageDispatcher().setActiveLanguage(suffix == std::string("es")   ? ui::LanguageDispatcher::Spanish
                                                   : suffix == std::string("en") ? ui::LanguageDispatcher::English
                                                                                 : ui::LanguageDispatcher::Portuguese);
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(artefatos() + QStringLiteral("/procedencias_%1.png").arg(QLatin1String(suffix))));
    }
}

VORNA_FOR_EACH_BACKEND(ChileGrid);

}  // namespace
}  // namespace vorna::destination::test
