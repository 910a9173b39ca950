// The list form template over a scratch table, on both backends: command
// enabling by rights and rows, title-click ordering, the listing's call
// point, the kept filter criteria and the translated texts.
#include "framework/filtro_global2.h"
#include "framework/listing_call.h"
#include "framework/template_sql.h"
#include "platform/ui/grid/banded_table_view.h"
#include "platform/ui/languages.h"
#include "tests/framework/templates_fixture.h"

#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vorna::framework::test {
namespace {

using ListTest = TemplatesTest;

// The next filter dialog keeps the rows whose VALOR is 20 or more.
void filtraValorDe20(ui::ScriptedModal& modal) {
    // Only queues the script: it runs when the filter button opens the dialog, so this has to be
    // called before that click.
    modal.queue([](ui::Form& form) {
        // The cast is to a reference, so if some other form is shown first it throws std::bad_cast
        // and does not go on with a wrong pointer.
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        // The insert comes first because the choices after it fill in that new criterion. With
        // rows of 30, 10 and 20 the finished filter keeps Alfa and O'Brien and holds back Beta.
        f.DBNavigator1->btInsert->click();
        f.DBComboBox1->choose(QStringLiteral("VALOR"));
        f.DBComboBox2->choose(QStringLiteral("MAIOR IGUAL"));
        f.Q_Criterio->fieldByName("VALOR1").setAsString("20");
        f.B_OK->click();
    });
}

// Groups the four states so that one comparison covers them all, for the toolbar as well as for
// the menu.
struct Buttons {
    bool novo, altera, exclui, print;
    friend bool operator==(const Buttons&, const Buttons&) = default;
    // Lets a failed comparison print the four flags by name in place of raw bytes.
    friend std::ostream& operator<<(std::ostream& o, const Buttons& b) {
        return o << "novo " << b.novo << " altera " << b.altera << " exclui " << b.exclui << " print " << b.print;
    }
};

// The values are given by position, so their order has to follow the fields of Buttons. itemsOf()
// reads the menu in the same order, which lets both be compared with one expected value.
Buttons buttonsOf(TF_EntryGrid5& f) {
    return {f.B_Novo->isEnabled(), f.B_Altera->isEnabled(), f.B_Exclui->isEnabled(), f.B_Print->isEnabled()};
}
Buttons itemsOf(TF_EntryGrid5& f) {
    return {f.Novo1->isEnabled(), f.Altera1->isEnabled(), f.Exclui1->isEnabled(), f.Imprime1->isEnabled()};
}

TEST_P(ListTest, CommandsFollowTheRightsAndWhetherThereAreRows) {
    struct Case {
        const char* name;
        int noInsert, noUpdate, noDelete;
        bool empty;
        Buttons expected;
    };
    // Without rows, altera, exclui and print are off whatever the rights say, while novo depends
    // on the insert right alone. Deleting needs both the right and a row. A denied update does not
    // switch altera off, because the record can still be looked at.
    const Case cases[] = {
        {"every right, rows", 0, 0, 0, false, {true, true, true, true}},
        {"every right, no rows", 0, 0, 0, true, {true, false, false, false}},
        {"insert denied", 1, 0, 0, false, {false, true, true, true}},
        {"update denied: the detail form shows read-only", 0, 1, 0, false, {true, true, true, true}},
        {"delete denied", 0, 0, 1, false, {true, true, false, true}},
        {"delete denied, no rows", 0, 0, 1, true, {true, false, false, false}},
        {"everything denied", 1, 1, 1, false, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rights are set before the form is shown, since showing it is when they are read.
        nega(c.noInsert, c.noUpdate, c.noDelete);
        auto form = ui::createForm<TF_TesteLista>();
        // MINIMO is the lowest VALOR the list's query lets through. The largest stored value is
        // 30, so 1000 gives an empty list without deleting anything, and 0 lets all three rows in.
        form->MainTable->paramByName("MINIMO").setAsFloat(c.empty ? 1000 : 0);
        ui::showActive(*form);
        EXPECT_EQ(form->NO_Insert, c.noInsert == 1);
        EXPECT_EQ(form->NO_Update, c.noUpdate == 1);
        EXPECT_EQ(form->NO_Delete, c.noDelete == 1);
        EXPECT_EQ(buttonsOf(*form), c.expected);
        EXPECT_EQ(itemsOf(*form), c.expected);
        form->close();
    }
}

// The commands follow the rows whatever changed them, through the real
// detail form: a delete that failed and came back, a new row discarded.
TEST_P(ListTest, CommandsFollowTheRowsAfterAFailedDeleteOrADiscardedNewRow) {
    const Buttons rows{true, true, true, true}, none{true, false, false, false};
    // Ignores its argument, so the same hook breaks a delete in the first case and a save in the
    // third.
    auto failOnCommit = [](bool) { throw std::runtime_error("falha no commit"); };
    struct Case {
        const char* name;
        double minimo;  // 25: only Alfa; 1000: no rows
        std::function<void(TF_TesteLista&)> act;
        Buttons expected;
        int rows;
    };
    const Case cases[] = {
        {"the only row's delete fails and it comes back", 25,
         [&](TF_TesteLista& l) {
             // The hook has to be in place before the click. The row leaves the list in the cache,
             // the commit fails and the row comes back, and the commands must end up enabled
             // again.
             l.detalhe->OnCommit = failOnCommit;
             messages.queueAnswer(ui::mrYes);
             l.B_Exclui->click();
         },
         rows, 1},
        {"a new row on an empty list, closed with No", 1000,
         [&](TF_TesteLista& l) {
             // The inner script captures the form by reference and runs inside the Novo click
             // below, while the reference still holds.
             modal.queue([&](ui::Form&) {
                 l.detalhe->EditNome->setFocus();
                 QTest::keyClicks(l.detalhe->EditNome, QStringLiteral("Kapa"));
                 messages.queueAnswer(ui::mrNo);
                 l.detalhe->B_Sair->click();
             });
             l.B_Novo->click();
         },
         none, 0},
        {"a new row on an empty list whose save failed, then discarded", 1000,
         [&](TF_TesteLista& l) {
             l.detalhe->OnCommit = failOnCommit;
             modal.queue([&](ui::Form&) {
                 l.detalhe->EditNome->setFocus();
                 QTest::keyClicks(l.detalhe->EditNome, QStringLiteral("Lambda"));
                 // This save fails, so the form stays open with the row still there; leaving with
                 // No then has to remove it. A row left behind would make the count 1 and wrongly
                 // enable altera, exclui and print.
                 l.detalhe->B_Grava->click();
                 messages.queueAnswer(ui::mrNo);
                 l.detalhe->B_Sair->click();
             });
             l.B_Novo->click();
         },
         none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // All three cases fail or discard on purpose, so the stored rows at the end must equal
        // this snapshot.
        const auto before = gravados();
        auto form = ui::createForm<TF_TesteLista>();
        form->MainTable->paramByName("MINIMO").setAsFloat(c.minimo);
        ui::showActive(*form);
        c.act(*form);
        EXPECT_EQ(form->MainTable->recordCount(), c.rows);
        EXPECT_EQ(buttonsOf(*form), c.expected);
        EXPECT_EQ(itemsOf(*form), c.expected);
        if (c.rows == 0) {
            // "&Altera" on no rows neither opens the detail form nor starts an insert.
            const auto shown = modal.shown().size();
            // The menu item is triggered directly, although it is disabled on an empty list, to
            // show that the command itself does nothing without a row. The number of forms shown
            // is compared before and after.
            EXPECT_NO_THROW(form->Altera1->Click());
            EXPECT_EQ(modal.shown().size(), shown);
            EXPECT_EQ(form->MainTable->state(), db::DataSetState::Browse);
        }
        EXPECT_EQ(gravados(), before);
        form->close();
    }
}

TEST_P(ListTest, RightsAreReadAgainAtEveryShowAndHiddenButtonsKeepTheirState) {
    auto form = ui::createForm<TF_TesteLista>();
    // The button is hidden and disabled before the first show. Rows are present, so a visible
    // print button would be enabled; this one must stay as it was set.
    form->B_Print->hide();
    form->B_Print->setEnabled(false);
    ui::showActive(*form);
    EXPECT_TRUE(form->B_Novo->isEnabled());
    EXPECT_FALSE(form->B_Print->isEnabled()) << "a hidden button is never changed";
    EXPECT_FALSE(form->Imprime1->isEnabled());
    form->close();

    // The rights change while the form is closed and the same form object is shown again, so a
    // value kept from the first show would be noticed here.
    nega(1, 0, 1);
    ui::showActive(*form);
    EXPECT_FALSE(form->B_Novo->isEnabled());
    EXPECT_FALSE(form->B_Exclui->isEnabled());
    // Deleting the last row through the cache disables what needs a row.
    form->MainTable->paramByName("MINIMO").setAsFloat(25);
    // A changed parameter takes effect only when the query is opened again. With a minimum of 25
    // only Alfa, at 30, is left.
    form->MainTable->close();
    form->MainTable->open();
    ASSERT_EQ(form->MainTable->recordCount(), 1);
    EXPECT_TRUE(form->B_Altera->isEnabled());
    // The delete stays in the cached updates, and the commands must react to it at once, without
    // waiting for a save.
    form->MainTable->deleteRecord();
    EXPECT_FALSE(form->B_Altera->isEnabled());
    EXPECT_FALSE(form->Altera1->isEnabled());
    // Drops the cached delete, so nothing is written and the form closes with no pending change.
    form->MainTable->cancelUpdates();
    form->close();
}

TEST_P(ListTest, TitleClicksOrderTheListAndReplaceEachOther) {
    auto form = ui::createForm<TF_TesteLista>();
    ui::showActive(*form);
    // The length of the designed statement, taken before any click. The lines that ordering adds
    // are then found by their offset from it, whatever the design contains.
    const std::size_t designed = form->MainTable->sql().count();
    ui::DBGrid& grid = *form->grid;
    const int nome = form->MainTable->fieldByName("NOME").index();
    const int valor = form->MainTable->fieldByName("VALOR").index();

    clickTitle(grid, nome);
    EXPECT_EQ(nomes(*form->MainTable), (std::vector<std::string>{"Alfa", "Beta", "O'Brien"}));
    std::vector<std::string> lines = form->MainTable->sql().lines();
    // The first ordering adds three lines: the WHERE marker, the ORDER BY marker and the clause
    // itself. The WHERE marker appears even though no filter is set.
    ASSERT_EQ(lines.size(), designed + 3);
    EXPECT_EQ(lines[designed], "/* Clausula WHERE */");
    EXPECT_EQ(lines[designed + 1], "/* Clausula ORDER BY */");
    // A text column is wrapped in NLSSORT, while the numeric VALOR further down is ordered by its
    // plain quoted name.
    EXPECT_EQ(lines[designed + 2], "ORDER BY NLSSORT(\"NOME\")");

    clickTitle(grid, valor);
    // By value the rows run 10, 20, 30, which is Beta, O'Brien, Alfa and differs from the order by
    // name, so the second click is seen to have taken effect.
    EXPECT_EQ(nomes(*form->MainTable), (std::vector<std::string>{"Beta", "O'Brien", "Alfa"}));
    lines = form->MainTable->sql().lines();
    ASSERT_EQ(lines.size(), designed + 3) << "the second click replaces the first ordering";
    EXPECT_EQ(lines[designed + 2], "ORDER BY \"VALOR\"");
    // Changing the SQL means running the query again, so it has to be open afterwards and still
    // hold the parameter it was opened with.
    EXPECT_TRUE(form->MainTable->active());
    EXPECT_EQ(form->MainTable->paramByName("MINIMO").asFloat(), 0);

    // A second click on the same title reverses the order; the title shows the arrow.
    QHeaderView* header = grid.horizontalHeader();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), valor);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // Clicks on one title alternate: ascending first, then DESC, then ascending again on the
    // third. The SQL line and the header's arrow are checked together, so they cannot drift apart
    // unnoticed.
    clickTitle(grid, valor);
    EXPECT_EQ(nomes(*form->MainTable), (std::vector<std::string>{"Alfa", "O'Brien", "Beta"}));
    EXPECT_EQ(form->MainTable->sql().lines().back(), "ORDER BY \"VALOR\" DESC");
    EXPECT_EQ(header->sortIndicatorSection(), valor);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    clickTitle(grid, valor);
    EXPECT_EQ(form->MainTable->sql().lines().back(), "ORDER BY \"VALOR\"");
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickTitle(grid, nome);
    EXPECT_EQ(form->MainTable->sql().lines().back(), "ORDER BY NLSSORT(\"NOME\")") << "another title starts ascending";
    EXPECT_EQ(header->sortIndicatorSection(), nome);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    form->close();
}

// A title click on a text column sorts it in the workstation's collation,
// the same on both backends; a second click reverses it, and the order comes
// back in the next run.
TEST_P(ListTest, TitleClicksSortNamesInTheWorkstationsCollation) {
    // The names are added before any list is opened, so both runs below read them.
    addNomesAcentuados();
    auto abre = [] {
        auto form = ui::createForm<TF_TesteLista>();
        ui::showActive(*form);
        return form;
    };
    // Built from the expected ascending list read backwards, so the two orders cannot disagree
    // with each other.
    const std::vector<std::string> descending(kNomesOrdenados.rbegin(), kNomesOrdenados.rend());
    auto first = abre();
    const int nome = first->MainTable->fieldByName("NOME").index();
    clickTitle(*first->grid, nome);
    EXPECT_EQ(nomes(*first->MainTable), kNomesOrdenados);
    clickTitle(*first->grid, nome);
    EXPECT_EQ(nomes(*first->MainTable), descending);
    EXPECT_EQ(first->grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The first form is left the way a user leaves it, before the second one is created, so the
    // second finds the order that was kept.
    first->B_Sair->click();

    auto second = abre();
    EXPECT_EQ(nomes(*second->MainTable), descending);
    // The clause in the new form's SQL shows that the order came back as part of the query, and
    // not only as an arrow in the header.
    EXPECT_EQ(second->MainTable->sql().lines().back(), "ORDER BY NLSSORT(\"NOME\") DESC");
    second->Padrao1->trigger();
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    second->B_Sair->click();
}

// What the user leaves the list as (its size, column widths, order and last
// filter) comes back the next time the list runs, read from the settings
// file; "Restaurar o padrão da tela" forgets it and puts the design back.
TEST_P(ListTest, WidthsOrderAndLastFilterComeBackInTheNextRun) {
    // Each run creates a new form and adds the columns with their designed widths, 120 and 80. Any
    // other width found after showing it can only have come from the kept settings.
    auto abre = [&] {
        auto form = ui::createForm<TF_TesteLista>();
        form->grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
        form->grid->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
        ui::showActive(*form);
        return form;
    };
    // The lambda is called on the spot, so the first form is destroyed at its end and only the
    // line count remains. The next run cannot borrow anything from a form that is still alive.
    const std::size_t designed = [&] {
        auto first = abre();
        EXPECT_EQ(first->borderStyle(), ui::BorderStyle::Sizeable);
        EXPECT_TRUE(first->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Counted before a title is clicked or a filter set, so it is the length of the design to
        // which the restore has to return.
        const std::size_t lines = first->MainTable->sql().count();
        first->grid->horizontalHeader()->resizeSection(0, 210);
        first->resize(700, 400);
        clickTitle(*first->grid, 1);
        clickTitle(*first->grid, 1);  // descending
        // The order is already descending by VALOR when the filter is applied, so Alfa at 30 comes
        // before O'Brien at 20. This shows that filtering keeps the ordering.
        filtraValorDe20(modal);
        first->B_Filtro->click();
        EXPECT_EQ(nomes(*first->MainTable), (std::vector<std::string>{"Alfa", "O'Brien"}));
        first->B_Sair->click();
        return lines;
    }();

    // The next run: as it was left.
    auto second = abre();
    EXPECT_EQ(second->grid->column(0)->width(), 210);
    // The column that the user did not touch keeps its designed width.
    EXPECT_EQ(second->grid->column(1)->width(), 80);
    EXPECT_EQ(second->size(), QSize(700, 400));
    EXPECT_EQ(nomes(*second->MainTable), (std::vector<std::string>{"Alfa", "O'Brien"}));
    EXPECT_EQ(second->MainTable->sql().lines().back(), "ORDER BY \"VALOR\" DESC");
    EXPECT_EQ(second->Q_Criterio_Filtro2->recordCount(), 1);
    QHeaderView* header = second->grid->horizontalHeader();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The kept criterion is the dialog's again.
    modal.queue([&](ui::Form& form) {
        // Opening the dialog again shows that the criterion is back as an editable row, and not
        // merely built into the query. Cancelling leaves it as it is.
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
        EXPECT_EQ(f.Q_Criterio->recordCount(), 1);
        EXPECT_EQ(f.Q_Criterio->fieldByName("VALOR1").asString(), "20");
        f.B_Cancela->click();
    });
    second->B_Filtro->click();

    // Back to the design: now and in the next run.
    second->Padrao1->trigger();
    EXPECT_EQ(second->grid->column(0)->width(), 120);
    // The markers, the filter and the ordering are all gone from the statement once it is back to
    // its designed length, and with them the restriction to two rows.
    EXPECT_EQ(second->MainTable->sql().count(), designed);
    EXPECT_EQ(second->MainTable->recordCount(), 3);
    EXPECT_FALSE(header->isSortIndicatorShown());
    second->B_Sair->click();
    // Destroying the form also ends the grid's header, so the header pointer above must not be
    // used after this line.
    second.reset();
    auto third = abre();
    // The third run proves that the restore also removed what was kept: with only the screen put
    // back, the old width and filter would return here.
    EXPECT_EQ(third->grid->column(0)->width(), 120);
    EXPECT_EQ(third->MainTable->recordCount(), 3);
    EXPECT_EQ(third->Q_Criterio_Filtro2->recordCount(), 0);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
}

// The strip under the grid counts the rows listed and says when a filter
// holds some back; "Limpar filtro" (Ctrl+Shift+F) lists them all again.
TEST_P(ListTest, TheStripCountsTheRowsAndShowsAndClearsTheFilter) {
    auto form = ui::createForm<TF_TesteLista>();
    form->grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
    form->grid->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
    ui::showActive(*form);
    EXPECT_EQ(form->L_Registros->text(), QStringLiteral("Registros listados: 3"));
    EXPECT_FALSE(form->L_Filtro->isVisible());
    EXPECT_FALSE(form->LimpaFiltro1->isEnabled());
    // An order is set before the filter so that clearing the filter can be shown to leave it in
    // place.
    clickTitle(*form->grid, 1);
    filtraValorDe20(modal);
    form->B_Filtro->click();
    // Beta, at 10, falls below the limit of 20. The test stops if the filter did not work, as the
    // strip's texts would then mean nothing.
    ASSERT_EQ(form->MainTable->recordCount(), 2);
    EXPECT_EQ(form->L_Registros->text(), QStringLiteral("Registros listados: 2"));
    EXPECT_TRUE(form->L_Filtro->isVisible());
    // Only the beginning is compared, up to the number of criteria; the rest of the label is left
    // open.
    EXPECT_TRUE(form->L_Filtro->text().startsWith(QStringLiteral("Filtro ativo (1 critério(s))")))
        << form->L_Filtro->text().toStdString();
    EXPECT_TRUE(form->LimpaFiltro1->isEnabled());

    // The keys are sent to the grid, not to the menu item, so the shortcut is tested from where
    // the user normally is.
    QTest::keyClick(form->grid, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->MainTable->recordCount(), 3);
    EXPECT_EQ(form->L_Registros->text(), QStringLiteral("Registros listados: 3"));
    EXPECT_FALSE(form->L_Filtro->isVisible());
    EXPECT_EQ(form->Q_Criterio_Filtro2->recordCount(), 0);
    EXPECT_EQ(form->MainTable->sql().lines().back(), "ORDER BY \"VALOR\"") << "the order stays";
    // A row posted or deleted is counted at once.
    form->MainTable->first();
    // The delete is only cached, yet the count has to drop from 3 to 2 right away. It is cancelled
    // afterwards, so no row is really removed.
    form->MainTable->deleteRecord();
    EXPECT_EQ(form->L_Registros->text(), QStringLiteral("Registros listados: 2"));
    form->MainTable->cancelUpdates();
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    form->close();
}

TEST_P(ListTest, HeaderClicksOnATableViewToggleTheDirection) {
    auto form = ui::createForm<TF_TesteLista>();
    // The form is passed as parent and owns the view, so the test does not delete it.
    auto* view = new ui::TableView(form.get());
    view->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    view->setDataSource(form->DS_MainTable);
    view->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
    view->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80);
    view->setGeometry(0, 41, 400, 200);
    // The handler belongs to the list template, so the derived test form is cast to it for the
    // binding.
    view->OnColumnHeaderClick.bind(static_cast<TF_EntryGrid5*>(form.get()), &TF_EntryGrid5::CliqueTituloCxGrid);
    form->cxGridTV = view;
    ui::showActive(*form);
    db::Query& q = *form->MainTable;
    const std::size_t designed = q.sql().count();
    struct Step {
        int column;
        const char* line;
        std::vector<std::string> rows;
    };
    // The steps run on one form and build on each other: three clicks on column 0 give ASC, DESC,
    // ASC, and a first click on column 1 starts again at ASC. For a table view the ascending
    // direction is written out, unlike for the plain grid.
    const Step steps[] = {
        {0, "ORDER BY NLSSORT(\"NOME\") ASC", {"Alfa", "Beta", "O'Brien"}},
        {0, "ORDER BY NLSSORT(\"NOME\") DESC", {"O'Brien", "Beta", "Alfa"}},
        {0, "ORDER BY NLSSORT(\"NOME\") ASC", {"Alfa", "Beta", "O'Brien"}},
        {1, "ORDER BY \"VALOR\" ASC", {"Beta", "O'Brien", "Alfa"}},
        {1, "ORDER BY \"VALOR\" DESC", {"Alfa", "O'Brien", "Beta"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        clickTitle(*view, step.column);
        // The length stays at the design plus three lines after every step, so each ordering
        // replaces the one before it and none pile up.
        ASSERT_EQ(q.sql().count(), designed + 3);
        EXPECT_EQ(q.sql()[designed], "/* Clausula WHERE */");
        EXPECT_EQ(q.sql()[designed + 1], "/* Clausula ORDER BY */");
        EXPECT_EQ(q.sql()[designed + 2], step.line);
        EXPECT_EQ(nomes(q), step.rows);
    }
    // After the last step only VALOR may carry a direction; the mark on NOME has to be cleared
    // when another column takes over.
    EXPECT_EQ(view->column(1)->sortOrder(), ui::SortOrder::Descending);
    EXPECT_EQ(view->column(0)->sortOrder(), ui::SortOrder::None);
    EXPECT_TRUE(messages.entries().isEmpty());
    form->close();
}

TEST_P(ListTest, TenThousandRowsOpenWithoutWalkingThem) {
    // The backends need different ways to generate rows. Both insert the IDs 4 to 10003, with
    // VALOR equal to the ID, which makes 10003 rows with the three already there.
    if (GetParam() == db::BackendKind::Postgres)
        db().backend().runScript("INSERT INTO TESTE_LISTA SELECT i, 'Nome ' || i, i, timestamp '2026-01-01' "
                                 "FROM generate_series(4, 10003) i");
    else
        db().backend().runScript("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 10003) "
                                 "INSERT INTO TESTE_LISTA SELECT i, 'Nome ' || i, i, '2026-01-01 00:00:00' FROM n");
    auto form = ui::createForm<TF_TesteLista>();
    int scrolls = 0;
    // Counts the moves of the current row and is attached before the list is shown. A walk through
    // the table would call it thousands of times.
    form->MainTable->afterScroll = [&](db::DataSet&) { ++scrolls; };
    ui::showActive(*form);
    EXPECT_EQ(form->MainTable->recordCount(), 10003);
    EXPECT_EQ(form->grid->model()->rowCount(), 10003);
    EXPECT_LE(scrolls, 2) << "nothing walks the rows to show the list";
    EXPECT_TRUE(form->B_Altera->isEnabled());
    clickTitle(*form->grid, form->MainTable->fieldByName("VALOR").index());
    // Ordered by VALOR ascending, the last row is the generated one with 10003 in both columns,
    // well above the original 10, 20 and 30.
    form->MainTable->last();
    EXPECT_EQ(form->MainTable->fieldByName("ID").asFloat(), 10003);
    form->close();
}

TEST(ReorderLines, ListAndDetailRulesForTheMarkers) {
    struct Case {
        const char* name;
        std::vector<std::string> sql;
        // WhenAbsent adds the WHERE marker only if none is found, so one left by a filter is
        // reused. WhenNoOrderBy adds it whenever there is no ordering yet, even if that puts a
        // second marker after the filter.
        WhereMarkerRule rule;
        std::vector<std::string> expected;
    };
    const std::string W = "/* Clausula WHERE */", O = "/* Clausula ORDER BY */", by = "ORDER BY \"X\"";
    // A marker on the first line does not count as found, as the fourth case shows: the existing
    // line stays where it is and a full set of markers is added at the end.
    const Case cases[] = {
        {"list, plain", {"SELECT * FROM T"}, WhereMarkerRule::WhenAbsent, {"SELECT * FROM T", W, O, by}},
        {"list, a filter's WHERE marker stays alone",
         {"SELECT * FROM T", W, "WHERE ", "  \"A\" = 1"},
         WhereMarkerRule::WhenAbsent,
         {"SELECT * FROM T", W, "WHERE ", "  \"A\" = 1", O, by}},
        {"list, an ordering is replaced",
         {"SELECT * FROM T", W, O, "ORDER BY \"A\""},
         WhereMarkerRule::WhenAbsent,
         {"SELECT * FROM T", W, O, by}},
        {"list, a marker on the first line is not found",
         {O, "SELECT * FROM T"},
         WhereMarkerRule::WhenAbsent,
         {O, "SELECT * FROM T", W, O, by}},
        {"detail, no ordering yet: WHERE marker even after a filter",
         {"SELECT * FROM T", W, "WHERE ", "  \"A\" = 1"},
         WhereMarkerRule::WhenNoOrderBy,
         {"SELECT * FROM T", W, "WHERE ", "  \"A\" = 1", W, O, by}},
        {"detail, an ordering is replaced without a new WHERE marker",
         {"SELECT * FROM T", W, O, "ORDER BY \"A\""},
         WhereMarkerRule::WhenNoOrderBy,
         {"SELECT * FROM T", W, O, by}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::StringList sql;
        sql.assign(c.sql);
        replaceOrderBy(sql, by, c.rule);
        EXPECT_EQ(sql.lines(), c.expected);
    }
    // Quotes inside a name or a literal are doubled, so they cannot end it early: Nome "X" becomes
    // "Nome ""X""", and O'Brien becomes 'O''Brien'.
    EXPECT_EQ(quotedName("Nome \"X\""), "\"Nome \"\"X\"\"\"");
    EXPECT_EQ(stringLiteral("O'Brien"), "'O''Brien'");
}

// Records what the list form gave the listing.
struct ListingStandIn : ListingReport {
    // Lives in the test and not in the report, because the report is already destroyed when the
    // test looks at what happened to it.
    struct Seen {
        QWidget* grid = nullptr;
        const char* kind = "";
        QString title;
        int previews = 0;
        int made = 0;
        int freed = 0;
    };
    explicit ListingStandIn(Seen& s) : seen(s) { ++seen.made; }
    ~ListingStandIn() override { ++seen.freed; }
    // The whole record is assigned anew by position: grid and kind are replaced, while the title
    // and the counters are copied over. A field added to Seen has to be added in these overloads
    // too, or it would be reset on every call.
    void CriaRelatorio(ui::DBGrid& grid) override { seen = {&grid, "grid", seen.title, seen.previews, seen.made, seen.freed}; }
    void CriaRelatorio(ui::TableView& view) override { seen = {&view, "table", seen.title, seen.previews, seen.made, seen.freed}; }
    void CriaRelatorio(ui::BandedTableView& view) override {
        seen = {&view, "banded", seen.title, seen.previews, seen.made, seen.freed};
    }
    void setTitle(const QString& title) override { seen.title = title; }
    // Counts before it may throw, so a failed preview is included in the number.
    void Preview() override {
        ++seen.previews;
        if (fail) throw std::runtime_error("impressora indisponível");
    }
    Seen& seen;
    bool fail = false;
};

TEST_P(ListTest, PrintGivesTheGridAndTheTitleToTheListing) {
    ListingStandIn::Seen seen;
    bool failing = false;
    // The previous maker is kept and put back at the end. The lambda refers to locals of this
    // test, so it must not stay installed after they are gone.
    const ListingMaker previous = setListingMaker([&] {
        auto listing = std::make_unique<ListingStandIn>(seen);
        // The flag is read when the report is made, so the test can switch failure on and off
        // between two prints without changing the maker.
        listing->fail = failing;
        return listing;
    });
    auto form = ui::createForm<TF_TesteLista>();
    ui::showActive(*form);
    form->Imprime1->Click();
    EXPECT_EQ(seen.grid, form->grid);
    EXPECT_STREQ(seen.kind, "grid");
    EXPECT_EQ(seen.title, QStringLiteral("Listagem Teste"));
    EXPECT_EQ(seen.previews, 1);
    // The form frees the report once the preview returns. Together with the count after the
    // failing print, this shows that a report is neither leaked nor freed twice.
    EXPECT_EQ(seen.freed, 1);

    // A failing preview still frees the report; the failure reaches the user.
    failing = true;
    form->B_Print->click();
    EXPECT_EQ(seen.freed, 2);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("impressora indisponível")));

    // Then a table view, then a banded one: the first that is set.
    failing = false;
    // These views are declared after the form, so they are destroyed first and leave their parent
    // before it goes.
    ui::TableView table(form.get());
    ui::BandedTableView banded(form.get());
    form->cxGridTV = &table;
    form->cxGridBandTV = &banded;
    form->B_Print->Click();
    // All three kinds are set now, and the plain grid still wins. Setting Grid and then cxGridTV
    // to null uncovers the next one each time.
    EXPECT_STREQ(seen.kind, "grid");
    form->Grid = nullptr;
    form->B_Print->Click();
    EXPECT_EQ(seen.grid, &table);
    EXPECT_STREQ(seen.kind, "table");
    form->cxGridTV = nullptr;
    form->B_Print->Click();
    EXPECT_EQ(seen.grid, &banded);
    EXPECT_STREQ(seen.kind, "banded");
    // One report for each print so far: the menu item, the failing preview, the grid again, the
    // table view and the banded view.
    EXPECT_EQ(seen.made, 5);

    // Without a grid there is nothing to print.
    form->cxGridBandTV = nullptr;
    form->B_Print->Click();
    // The number made stays at 5, so with no grid set the form does not even create a report.
    EXPECT_EQ(seen.made, 5);
    EXPECT_EQ(seen.freed, 5);
    form->close();
    setListingMaker(previous);
}

TEST_P(ListTest, PopupItemsClickTheirButtonsWithTheirShortcuts) {
    auto form = ui::createForm<TF_TesteLista>();
    EXPECT_EQ(form->Novo1->shortCut(), 45);
    EXPECT_EQ(form->Altera1->shortCut(), 32781);
    EXPECT_EQ(form->Exclui1->shortCut(), 16430);
    EXPECT_EQ(form->Filtro1->shortCut(), 16454);
    EXPECT_EQ(form->Imprime1->shortCut(), 16464);
    EXPECT_EQ(form->Sair1->shortCut(), 32883);
    // isHidden() tells whether the button itself was hidden, which can be asked before the form is
    // shown; until then isVisible() would be false for every control.
    EXPECT_TRUE(form->B_Pesquisa_Principal->isHidden());
    EXPECT_TRUE(form->Template_Panel1->isAncestorOf(form->ToolBar1));
    ui::showActive(*form);
    int altera = 0;
    // The handler is replaced after the form was built, so the shortcut has to look up the
    // button's current handler and not one stored at creation. It also keeps the detail form from
    // opening.
    form->B_Altera->OnClick = [&](QObject*) { ++altera; };
    QTest::keyClick(form->grid, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(altera, 1) << "Alt+Enter reaches the button bound now";
    QTest::keyClick(form->grid, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Q_Criterio_Filtro2->active()) << "closing forgets the criteria";
}

TEST(ListTexts, InTheThreeLanguages) {
    // The form is created but not shown, so no rows are listed and the strip reads 0 in each
    // language.
    auto form = ui::createForm<TF_TesteLista>();
    struct Case {
        int language;
        const char* novo;
        const char* localiza;
        const char* sair;
        const char* hint;
        const char* ids0;
        const char* limpa;
        const char* registros;
    };
    // Portuguese is the last entry, so the shared language setting is left on it for later tests.
    const Case cases[] = {
        {ui::LanguageDispatcher::Spanish, "&Nuevo", "En&contra", "&Salir", "Crea un nuevo registro", "Listado ",
         "&Limpiar filtro", "Registros listados: 0"},
        {ui::LanguageDispatcher::English, "&New", "&Find", "E&xit", "Creates a new record", "Report ", "C&lear filter",
         "Rows listed: 0"},
        {ui::LanguageDispatcher::Portuguese, "&Novo", "&Localiza", "&Sair", "Cria um novo registro", "Listagem ",
         "&Limpar filtro", "Registros listados: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ui::languageDispatcher().setActiveLanguage(c.language);
        EXPECT_EQ(form->B_Novo->text(), QString::fromUtf8(c.novo));
        // Button and menu item are compared with the same text, so a translation that reaches only
        // one of them is noticed.
        EXPECT_EQ(form->Novo1->text(), QString::fromUtf8(c.novo));
        EXPECT_EQ(form->B_Localiza->text(), QString::fromUtf8(c.localiza));
        EXPECT_EQ(form->B_Sair->text(), QString::fromUtf8(c.sair));
        EXPECT_EQ(form->B_Novo->hint(), QString::fromUtf8(c.hint));
        EXPECT_EQ(TF_EntryGrid5::IDS_0(), QString::fromUtf8(c.ids0));
        EXPECT_EQ(form->LimpaFiltro1->text(), QString::fromUtf8(c.limpa));
        EXPECT_EQ(form->L_Registros->text(), QString::fromUtf8(c.registros));
    }
}

// Instantiates the parameterised tests for the backends; ReorderLines and ListTexts are plain
// tests and do not depend on it.
VORNA_FOR_EACH_BACKEND(ListTest);

}  // namespace
}  // namespace vorna::framework::test
