// Table views and banded table views over real queries on a scratch database
// (SQLite always, PostgreSQL when the test server is set), driven through the
// widgets on the offscreen platform.
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "platform/ui/grid/banded_table_view.h"
#include "platform/ui/grid/table_footer.h"
#include "platform/ui/grid/table_view.h"
#include "platform/ui/grid_texts.h"
#include "platform/ui/languages.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace vorna;
using namespace vorna::ui;
using db::DataSetState;

namespace {

// The parameter of the suite: the kind selects the database engine, and the name becomes the
// ending of the test names in the instantiation at the end.
struct Backend {
    const char* name;
    db::BackendKind kind;
};

// A form whose Enter handling is the templates' one.
class ViewForm : public Form {
public:
    // Reparenting hands the view to the form, which deletes it as a Qt child; tests may therefore
    // create a view with new and not free it. The edit is created after the view, and it is where
    // Tab goes from the last cell.
    explicit ViewForm(TableView* v) : view(v) {
        resize(640, 320);
        view->setParent(this);
        view->setGeometry(0, 0, 640, 280);
        other = new QLineEdit(this);
        other->setGeometry(0, 290, 100, 22);
        setKeyPreview(true);
        OnKeyPress = [this](QObject*, QChar& key) { enterMovesFocus(*this, key, MemoEnter::BreaksLine); };
    }
    TableView* view;
    QLineEdit* other;
};

// Tests usually call showView once, which fills the table, opens the query and puts the view on a
// shown form. They then act on the view with mouse and keys and compare three places: the cell
// text, the field of the current record and, through stored(), the row in the database.
class TableViewTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // A skipped test still goes through TearDown, with the pointers null and the handle 0; the
        // check on the handle there is for this case.
        if (!test::ScratchDatabase::available(GetParam().kind)) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        scratch = std::make_unique<test::ScratchDatabase>(GetParam().kind);
        handle = db::EngineSession::get().open(scratch->url());
        connection = db::EngineSession::get().attach(handle);
        const bool pg = GetParam().kind == db::BackendKind::Postgres;
        // SQLite accepts any type name and derives the column's affinity from it: NUMBER becomes
        // numeric and VARCHAR2 text. PostgreSQL knows neither name, hence its own types.
        const std::string number = pg ? "numeric" : "NUMBER";
        const std::string text = pg ? "varchar" : "VARCHAR2";
        connection->backend().runScript("CREATE TABLE LOTE (ID " + number + " PRIMARY KEY, DESCRICAO " + text +
                                        "(40), PESO " + number + ", ATIVO " + number + ", SEXO " + text + "(1))");
        // The queries name their database as "Data_Base" when they are created, so this name has
        // to match theirs.
        database = std::make_unique<db::Database>("Data_Base");
        database->attach(handle);
    }

    // Takes things down from the user of a thing to the thing used: the form with its view, the
    // data source, the query, the database object and the connection, then the handle is closed.
    // The scratch database goes last, when nothing is connected to it through this fixture.
    void TearDown() override {
        form.reset();
        source.reset();
        query.reset();
        database.reset();
        connection.reset();
        if (handle) db::EngineSession::get().close(handle);
        scratch.reset();
    }

    // Row i has the weight 1000 * i + 0.5, and odd rows are active and "F", even ones inactive and
    // "C". Row 2 is thus "Lote 2", 2000.5, 0, "C", and sits at view row 1. The value "I" is left
    // out on purpose of the data, so a test that picks it sees a real change. One transaction
    // keeps ten thousand inserts quick; a count of 0 leaves the table empty.
    void addRows(int count) {
        connection->begin();
        for (int i = 1; i <= count; ++i)
            connection->execute("INSERT INTO LOTE (ID, DESCRICAO, PESO, ATIVO, SEXO) VALUES (:1, :2, :3, :4, :5)",
                                {{"", db::Value(double(i))},
                                 {"", db::Value("Lote " + std::to_string(i))},
                                 {"", db::Value(1000.0 * i + 0.5)},
                                 {"", db::Value(double(i % 2))},
                                 {"", db::Value(i % 2 ? "F" : "C")}});
        connection->commit();
    }

    // The rows as a list query does: cached updates, each post applied at once.
    void openQuery() {
        // With cached updates a post alone stays in the query. The shared handler for post and
        // delete applies the cache and then commits it, which is what lets stored() see the change
        // in the table.
        query = std::make_unique<db::Query>("Q_Lote", "Data_Base");
        query->sql().add("SELECT ID, DESCRICAO, PESO, ATIVO, SEXO FROM LOTE ORDER BY ID");
        query->setCachedUpdates(true);
        update.modifySQL().add(
            "UPDATE LOTE SET DESCRICAO = :DESCRICAO, PESO = :PESO, ATIVO = :ATIVO, SEXO = :SEXO WHERE ID = :OLD_ID");
        update.insertSQL().add(
            "INSERT INTO LOTE (ID, DESCRICAO, PESO, ATIVO, SEXO) VALUES (:ID, :DESCRICAO, :PESO, :ATIVO, :SEXO)");
        update.deleteSQL().add("DELETE FROM LOTE WHERE ID = :OLD_ID");
        query->setUpdateObject(&update);
        query->afterPost = query->afterDelete = [](db::DataSet& ds) {
            ds.applyUpdates();
            ds.commitUpdates();
        };
        query->open();
        source = std::make_unique<DataSource>();
        source->setDataSet(query.get());
    }

    // A table view of the usual columns, in a shown form.
    TableView& showView(TableView* v = nullptr, int rows = 5) {
        // The rows must exist before the query opens, as the view shows what the query has read. A
        // view passed in keeps the columns its test gave it; without one, the usual five are made,
        // with the indexes the tests use: 0 ID, 1 DESCRICAO, 2 PESO, 3 ATIVO, 4 SEXO. The count of
        // rows applies in both cases.
        addRows(rows);
        openQuery();
        TableView* made = v ? v : new TableView;
        if (!v) {
            made->addColumn("ID", "Código", 60)->setReadOnly(true);
            made->addColumn("DESCRICAO", "Descrição", 200);
            made->addColumn("PESO", "Peso", 100)->setDisplayFormat(",0.00");
            made->addColumn("ATIVO", "Ativo", 60)->setEditor(ColumnEditor::CheckBox);
            TableColumn* sexo = made->addColumn("SEXO", "Sexo", 150);
            sexo->setEditor(ColumnEditor::ComboList);
            sexo->setItems({{"F", "Fêmea"}, {"I", "Macho Inteiro"}, {"C", "Macho Castrado"}});
        }
        made->setDataSource(source.get());
        form = std::make_unique<ViewForm>(made);
        showActive(*form);
        made->setFocus();
        // Lets the events queued by showing and focusing run first, so a test starts from a
        // settled view.
        QCoreApplication::processEvents();
        return *made;
    }

    QString stored(int id, const char* column) {
        db::Query q("Q_Check", "Data_Base");
        q.sql().add(std::string("SELECT ") + column + " FROM LOTE WHERE ID = :ID");
        q.params().paramByName("ID").setAsFloat(id);
        q.open();
        return q.eof() ? QStringLiteral("<none>") : QString::fromStdString(q.field(0).text());
    }

    void setFocusToView(TableView& v) {
        v.setFocus();
        QCoreApplication::processEvents();
    }
    QModelIndex cellIndex(TableView& v, int row, int column) { return v.model()->index(row, column); }
    QString cell(TableView& v, int row, int column) { return cellIndex(v, row, column).data().toString(); }
    QPoint centre(TableView& v, int row, int column) { return v.visualRect(cellIndex(v, row, column)).center(); }
    void click(TableView& v, int row, int column) {
        // Mouse events go to the viewport because visualRect gives coordinates in it. The cell
        // must be scrolled into sight, or its centre lies outside.
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, centre(v, row, column));
    }
    void press(Qt::Key key) { vorna::testing::pressKey(*form, key); }
    std::pair<int, int> at(TableView& v) { return {v.currentIndex().row(), v.currentIndex().column()}; }

    std::unique_ptr<test::ScratchDatabase> scratch;
    db::Handle handle = 0;
    std::shared_ptr<db::Connection> connection;
    std::unique_ptr<db::Database> database;
    // Handed to the query by address, so it is held by value here and outlives the query, which
    // TearDown destroys before the fixture's members go.
    db::UpdateSQL update;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<DataSource> source;
    std::unique_ptr<ViewForm> form;
    ScriptedMessages messages;
    ScopedMessages messagesScope{messages};
};

// Takes the folder from the environment or falls back to one beside the program's directory, and
// creates it if needed. The screenshots saved there are for looking at; the tests check only that
// saving worked.
QString artifacts() {
    const QString dir = qEnvironmentVariableIsSet("VORNA_TEST_ARTIFACTS")
                            ? qEnvironmentVariable("VORNA_TEST_ARTIFACTS")
                            : QCoreApplication::applicationDirPath() + QStringLiteral("/../test-artifacts");
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

TEST_P(TableViewTest, ColumnsShowCaptionsWidthsAlignmentAndFollowTheRecordBothWays) {
    TableView& v = showView();
    QAbstractItemModel& m = *v.model();
    ASSERT_EQ(m.rowCount(), 5);
    ASSERT_EQ(v.columnCount(), 5);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(cell(v, 1, 1), QStringLiteral("Lote 2"));
    // View row 1 is record 2, whose weight is 2 * 1000 + 0.5. The format ",0.00" gives two
    // decimals and thousands separators, written here in the Portuguese way as 2.000,50.
    EXPECT_EQ(cell(v, 1, 2), QStringLiteral("2.000,50"));  // the column's display format
    EXPECT_EQ(cell(v, 0, 4), QStringLiteral("Fêmea"));     // a list shows the caption of the stored value
    EXPECT_EQ(cell(v, 1, 4), QStringLiteral("Macho Castrado"));
    EXPECT_TRUE(cell(v, 0, 3).isEmpty());  // a check box, no text
    EXPECT_EQ(cellIndex(v, 0, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(cellIndex(v, 1, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // No alignment was set on these columns, so this is the default by field type: numbers to the
    // right, text to the left. The calls below then override it, for cells and title separately.
    EXPECT_TRUE(v.column(2)->alignment() & Qt::AlignRight);
    EXPECT_TRUE(v.column(1)->alignment() & Qt::AlignLeft);
    v.column(1)->setAlignment(Qt::AlignCenter);
    EXPECT_EQ(cellIndex(v, 0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    v.column(1)->setTitleAlignment(Qt::AlignCenter);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(v.columnWidth(1), 200);
    EXPECT_FALSE(v.verticalHeader()->isVisible());  // no record indicator in the views
    EXPECT_TRUE(v.grab().save(artifacts() + QStringLiteral("/table_view_columns.png")));

    v.column(0)->setVisible(false);
    EXPECT_TRUE(v.isColumnHidden(0));
    // A hidden column keeps its place in the list but has no visible index. The ones after it
    // close up, so column 2 is now the second visible one, at index 1.
    EXPECT_EQ(v.column(0)->visibleIndex(), -1);
    EXPECT_EQ(v.column(2)->visibleIndex(), 1);
    EXPECT_FALSE(m.flags(cellIndex(v, 0, 0)) & Qt::ItemIsEditable);  // read-only column
    v.column(1)->setEditor(ColumnEditor::Label);
    EXPECT_FALSE(m.flags(cellIndex(v, 0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(cellIndex(v, 0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(cellIndex(v, 0, 3)) & Qt::ItemIsUserCheckable);
    // Switches off the whole view, whatever the columns allow: PESO loses its editing and ATIVO
    // its tick box.
    v.setEditable(false);
    EXPECT_FALSE(m.flags(cellIndex(v, 0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(cellIndex(v, 0, 3)) & Qt::ItemIsUserCheckable);

    // Record numbers start at 1 and view rows at 0, so record 4 is row 3. The click below checks
    // the way back: row 1 makes record 2 current.
    query->setRecNo(4);
    EXPECT_EQ(v.currentIndex().row(), 3);
    EXPECT_EQ(v.focusedRow(), 3);
    click(v, 1, 2);
    EXPECT_EQ(query->recNo(), 2);
    EXPECT_EQ(v.focusedColumn(), v.column(2));
}

TEST_P(TableViewTest, BandsSpanTheirColumnsAndTheWalkGivesEveryColumnInOrder) {
    auto* v = new BandedTableView;
    GridBand* idade = v->addBand("Classificação por Idade e Sexo");
    GridBand* peso = v->addBand("Classificação por Peso");
    v->addColumn(idade, "ID", "Idade", 60);
    v->addColumn(idade, "DESCRICAO", "Descrição", 180)->setEditor(ColumnEditor::Label);
    v->addColumn(idade, "SEXO", "Sexo", 120);
    // Hidden on purpose: the column must still come up in the walk over the columns, with its
    // width and band, though it is not on screen.
    v->addColumn(peso, "PESO", "Inicial", 90)->setVisible(false);
    v->addColumn(peso, "ATIVO", "Final", 90);
    for (int i = 0; i < v->columnCount(); ++i) v->column(i)->setTitleAlignment(Qt::AlignCenter);
    showView(v);

    ASSERT_EQ(v->bandCount(), 2);
    EXPECT_EQ(v->band(1)->caption(), QStringLiteral("Classificação por Peso"));
    std::vector<QString> fields;
    for (TableColumn* c : idade->columns()) fields.push_back(c->fieldName());
    EXPECT_EQ(fields, (std::vector<QString>{"ID", "DESCRICAO", "SEXO"}));

    // The defaulted comparison covers every member, the band pointer included, so a column listed
    // under the wrong band makes the walk differ.
    struct Walked {
        QString caption, field;
        int width;
        bool visible;
        GridBand* band;
        bool operator==(const Walked&) const = default;
    };
    std::vector<Walked> walk;
    for (int i = 0; i < v->columnCount(); ++i) {
        TableColumn* c = v->column(i);
        walk.push_back({c->caption(), c->fieldName(), c->width(), c->visible(), c->band()});
    }
    const std::vector<Walked> expected{{"Idade", "ID", 60, true, idade},
                                       {"Descrição", "DESCRICAO", 180, true, idade},
                                       {"Sexo", "SEXO", 120, true, idade},
                                       {"Inicial", "PESO", 90, false, peso},
                                       {"Final", "ATIVO", 90, true, peso}};
    EXPECT_TRUE(walk == expected);

    // The header holds a band row above the captions; clicking it is no title click.
    BandedHeader* header = v->bandedHeader();
    EXPECT_EQ(v->horizontalHeader(), header);
    EXPECT_GT(header->bandRowHeight(), 0);
    EXPECT_GE(header->height(), header->bandRowHeight() + header->fontMetrics().height());
    std::vector<QString> clicked;
    v->OnColumnHeaderClick = [&](TableView* view, TableColumn* c) {
        EXPECT_EQ(view, v);
        clicked.push_back(c->fieldName());
    };
    // Section 2 is the SEXO column. The same x is used for two clicks that differ in height: the
    // middle of the band row, which must report nothing, and 4 pixels above the bottom edge, which
    // falls on the caption.
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->bandRowHeight() / 2));
    EXPECT_TRUE(clicked.empty());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() - 4));
    EXPECT_EQ(clicked, std::vector<QString>{"SEXO"});

    // Widths the user drags stay the columns' own, so a listing prints them.
    header->resizeSection(1, 150);
    // The column was made 180 wide; dragging its header section has to change the column's own
    // width and not just the header.
    EXPECT_EQ(v->column(1)->width(), 150);
    EXPECT_TRUE(v->grab().save(artifacts() + QStringLiteral("/banded_table_view.png")));
}

TEST_P(TableViewTest, TenThousandRowsAreReadOnlyWhereShown) {
    auto* v = new TableView;
    v->addColumn("ID", "Código", 60);
    v->addColumn("DESCRICAO", "Descrição", 200);
    std::set<int> painted;
    // Gathers the numbers of the rows that are really painted. As a set it counts a row once,
    // however many of its cells are drawn.
    v->OnCustomDrawCell = [&](TableView*, int row, TableColumn*, CellStyle&) { painted.insert(row); };
    v->setFooterVisible(true);
    v->addSummary(v->column(0), SummaryKind::Count, "Total:,0");
    showView(v, 10000);
    ASSERT_EQ(v->model()->rowCount(), 10000);
    // Grabbing forces a paint. The view is 280 pixels high, so only a few dozen rows fit, and
    // fewer than 50 painted out of 10,000 shows that the rest were left alone.
    v->grab();
    ASSERT_FALSE(painted.empty());
    EXPECT_LT(painted.size(), 50u);
    EXPECT_LT(*painted.rbegin(), 50);
    // The count covers all rows, painted or not, and ",0" adds the thousands separator: 10000
    // becomes "10.000".
    EXPECT_EQ(v->summaryText(0), QStringLiteral("Total:10.000"));

    // Forgets the rows painted at the top, so that after the jump to the end the smallest number
    // in the set must be above 9900.
    painted.clear();
    query->last();
    EXPECT_EQ(v->currentIndex().row(), 9999);
    v->grab();
    EXPECT_LT(painted.size(), 50u);
    EXPECT_TRUE(painted.count(9999));
    EXPECT_GT(*painted.begin(), 9900);
    EXPECT_EQ(cell(*v, 9999, 1), QStringLiteral("Lote 10000"));
}

TEST_P(TableViewTest, EachEditorWritesItsValue) {
    TableView& v = showView();
    v.setPostOnEditEnd(true);
    std::vector<QString> changed, closed;
    for (int i = 0; i < v.columnCount(); ++i) {
        // The callbacks add to two lists over the whole test, and the check at the end compares
        // the full order of changes. An edit that reports twice or not at all therefore shows up
        // there.
        v.column(i)->OnEditValueChanged = [&](TableColumn* c) { changed.push_back(c->fieldName()); };
        v.column(i)->OnCloseUp = [&](TableColumn* c) { closed.push_back(c->fieldName()); };
    }

    // Text: typed, forced to upper case, posted when the edit ends.
    v.column(1)->setCharCase(CharCase::Upper);
    click(v, 0, 1);
    vorna::testing::typeText(*form, "novo");
    ASSERT_TRUE(v.editing());
    press(Qt::Key_Return);
    EXPECT_EQ(stored(1, "DESCRICAO"), QStringLiteral("NOVO"));
    // Enter ended the edit of column 1 and went one cell to the right, where the weight's editor
    // opened by itself.
    EXPECT_EQ(at(v), std::make_pair(0, 2));
    EXPECT_TRUE(v.editing());  // the next cell's editor

    // Drop-down list: the chosen entry's value is written, then the list
    // reports its closing.
    click(v, 1, 4);
    v.showEditor();
    // The open editor has the keyboard focus, so the form's focus widget is the editor itself. The
    // cast gives null for another kind of editor, and the assertion then stops the test.
    auto* combo = qobject_cast<QComboBox*>(form->focusWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Macho Castrado"));
    combo->showPopup();
    // The list holds F, I, C in this order, so index 1 is "I", shown as "Macho Inteiro". Setting
    // it while the list is open and then hiding the list imitates a user's choice.
    combo->setCurrentIndex(1);
    combo->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, std::vector<QString>{"SEXO"});
    EXPECT_EQ(query->fieldByName("SEXO").asString(), "I");
    EXPECT_EQ(cell(v, 1, 4), QStringLiteral("Macho Inteiro"));
    press(Qt::Key_Return);
    // SEXO is the last column, so Enter goes on to the first cell of the next row, and leaving the
    // edit posts the record.
    EXPECT_EQ(at(v), std::make_pair(2, 0));
    EXPECT_EQ(stored(2, "SEXO"), QStringLiteral("I"));

    // Check box: a click anywhere in the cell stores "1" or "0", posted at once.
    click(v, 1, 3);
    // Record 2 starts with ATIVO 0, so the first click stores 1 and the second brings back 0.
    EXPECT_EQ(query->fieldByName("ATIVO").asInteger(), 1);
    EXPECT_EQ(stored(2, "ATIVO"), QStringLiteral("1"));
    click(v, 1, 3);
    EXPECT_EQ(stored(2, "ATIVO"), QStringLiteral("0"));

    // Button: its handler writes the field and the open editor shows it.
    v.column(1)->setCharCase(CharCase::Normal);
    v.column(1)->setEditor(ColumnEditor::ButtonText);
    v.column(1)->OnButtonClick = [&](TableColumn* c) {
        EXPECT_EQ(c, v.column(1));
        // Writes to the field and not to the editor; the view has to carry the new value into the
        // line edit that is already open.
        query->fieldByName("DESCRICAO").setAsString("Escolhido");
    };
    click(v, 2, 1);
    v.showEditor();
    auto* line = qobject_cast<QLineEdit*>(form->focusWidget());
    ASSERT_NE(line, nullptr);
    auto* button = line->findChild<QAction*>(QStringLiteral("lookupButton"));
    ASSERT_NE(button, nullptr);
    button->trigger();
    EXPECT_EQ(line->text(), QStringLiteral("Escolhido"));
    press(Qt::Key_Return);
    EXPECT_EQ(stored(3, "DESCRICAO"), QStringLiteral("Escolhido"));

    // One entry for the typed text, one for the list choice and two for the ticks. The value
    // written by the button's handler is not reported, and neither is the weight's editor, which
    // opened and closed without a change.
    EXPECT_EQ(changed, (std::vector<QString>{"DESCRICAO", "SEXO", "ATIVO", "ATIVO"}));
    EXPECT_TRUE(messages.entries().isEmpty());
}

// A list's closing is reported once per list opened; an editor closed without
// its list ever open (Enter, Escape, moving away) reports nothing.
TEST_P(TableViewTest, AListReportsItsClosingOnlyWhenItWasOpen) {
    TableView& v = showView();
    std::vector<int> closedOnRow;
    v.column(4)->OnCloseUp = [&](TableColumn*) { closedOnRow.push_back(v.focusedRow()); };
    for (Qt::Key leave : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab}) {
        SCOPED_TRACE(leave);
        // Enter and Tab move the focus away from this column, so it is set again on each pass.
        v.setFocusedColumn(v.column(4));
        v.showEditor();
        ASSERT_NE(qobject_cast<QComboBox*>(form->focusWidget()), nullptr);
        press(leave);
        QCoreApplication::processEvents();
        // Enter and Tab from the last column land on ID in the next row. That column is read-only,
        // so no new editor opens there and the view is not editing after any of the three keys.
        EXPECT_FALSE(v.editing());
    }
    EXPECT_TRUE(closedOnRow.empty());
    // The loop has moved down the rows; going back to the first record makes the expected row 0.
    query->first();
    v.setFocusedColumn(v.column(4));
    v.showEditor();
    auto* combo = qobject_cast<QComboBox*>(form->focusWidget());
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    combo->hidePopup();
    QCoreApplication::processEvents();
    press(Qt::Key_Return);  // the editor closes after its list did
    QCoreApplication::processEvents();
    // A single entry shows that closing the editor after its list is not reported a second time.
    // The row is still 0, so the report came before Enter moved on.
    EXPECT_EQ(closedOnRow, std::vector<int>{0});
}

TEST_P(TableViewTest, ValidationMayReplaceOrRefuseAValue) {
    TableView& v = showView();
    TableColumn* descricao = v.column(1);
    // The value, the error flag and the text come by reference. Setting the flag refuses the edit
    // and shows the text; changing the value replaces what is stored, and an empty QVariant
    // becomes a null field.
    descricao->OnValidate = [&](TableColumn*, QVariant& value, bool& error, QString& errorText) {
        if (value.toString() == "X") {
            error = true;
            errorText = "Valor inválido";
        } else if (value.toString() == "limpa") {
            value = QVariant();
        }
    };
    click(v, 0, 1);
    vorna::testing::typeText(*form, "X");
    press(Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{"Valor inválido"});
    // Runs queued events first, so an editor that was only waiting to be closed would be gone
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(v.editing());  // the editor stays open with what was typed
    auto* line = qobject_cast<QLineEdit*>(form->focusWidget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("X"));
    EXPECT_EQ(query->fieldByName("DESCRICAO").asString(), "Lote 1");

    // Goes on in the same editor that was refused. The handler turns "limpa" into an empty value,
    // so the field ends up null and not with that word in it.
    line->setText("limpa");
    press(Qt::Key_Return);
    EXPECT_TRUE(query->fieldByName("DESCRICAO").isNull());
}

// A column editable on some rows only: the description and the sex only on
// rows whose ATIVO is 1, read from the row as it is now.
TEST_P(TableViewTest, ACellMayBeEditableOnSomeRowsOnly) {
    TableView& v = showView();
    v.setPostOnEditEnd(true);
    std::vector<int> asked;
    // The rule reads the row it is asked about, not the current record, because the view may ask
    // about any row it shows. It decides through the reference parameter.
    const auto ativo = [&](TableColumn* c, int row, bool& editable) {
        EXPECT_EQ(c->view(), &v);
        asked.push_back(row);
        editable = v.rowValue(row, "ATIVO").asInteger() == 1;
    };
    v.column(1)->OnCellEditable = ativo;
    v.column(4)->OnCellEditable = ativo;
    QAbstractItemModel& m = *v.model();
    // Rows 1, 3, 5 have ATIVO 1 (rows 0, 2, 4 of the view).
    struct Case {
        int row, column;
        bool editable;
    };
    // The last case is a row with ATIVO 0 in the PESO column, which has no rule of its own and so
    // stays editable.
    for (const Case& c : std::vector<Case>{{0, 1, true}, {1, 1, false}, {2, 4, true}, {3, 4, false}, {1, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        EXPECT_EQ(bool(m.flags(cellIndex(v, c.row, c.column)) & Qt::ItemIsEditable), c.editable);
    }
    EXPECT_FALSE(asked.empty());

    // On a refused row neither typing, nor F2, nor a double click opens an editor.
    click(v, 1, 1);
    vorna::testing::typeText(*form, "x");
    press(Qt::Key_F2);
    QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, centre(v, 1, 1));
    EXPECT_FALSE(v.editing());
    // The refused attempts must not even put the dataset into edit, or a record without changes
    // would be waiting for a post.
    EXPECT_EQ(query->state(), DataSetState::Browse);
    // Nor does a value set on the model reach the field.
    EXPECT_FALSE(m.setData(cellIndex(v, 1, 1), QStringLiteral("Direto"), Qt::EditRole));
    EXPECT_EQ(stored(2, "DESCRICAO"), QStringLiteral("Lote 2"));

    // Ticking the row's box makes its cell editable at once.
    click(v, 1, 3);
    // The tick was posted at once, and the next click asks the rule again, which now reads 1. No
    // reopening of the query is needed in between.
    EXPECT_EQ(stored(2, "ATIVO"), QStringLiteral("1"));
    click(v, 1, 1);
    vorna::testing::typeText(*form, "Liberado");
    ASSERT_TRUE(v.editing());
    press(Qt::Key_Return);
    EXPECT_EQ(stored(2, "DESCRICAO"), QStringLiteral("Liberado"));

    // A check box column follows the rule too: no tick on a refused row.
    v.column(3)->OnCellEditable = [&](TableColumn*, int row, bool& editable) { editable = row != 0; };
    // Row 0 holds ATIVO 1 and the rule refuses exactly this row. If the click got through, the
    // stored value would turn to 0.
    click(v, 0, 3);
    EXPECT_EQ(stored(1, "ATIVO"), QStringLiteral("1"));
    EXPECT_FALSE(m.flags(cellIndex(v, 0, 3)) & Qt::ItemIsUserCheckable);
    // A rule that fails leaves the cell read-only, without a message.
    v.column(1)->OnCellEditable = [](TableColumn*, int, bool&) { throw std::runtime_error("sem regra"); };
    // The model asks for flags while painting, so an exception from the rule must be caught on the
    // way. It counts as a refusal, and the message service stays silent.
    EXPECT_FALSE(m.flags(cellIndex(v, 0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_P(TableViewTest, EnterAndTabMoveToTheNextCellAndOnToTheNextRow) {
    TableView& v = showView();
    v.column(2)->setVisible(false);
    std::vector<std::pair<int, int>> seen;
    // Enter and Tab take turns, beginning with Enter, to show that both walk the same way. Each
    // position is noted before its key and the last one after the loop, which makes six for five
    // keys.
    for (int i = 0; i < 5; ++i) {
        seen.push_back(at(v));
        press(i % 2 ? Qt::Key_Tab : Qt::Key_Return);
    }
    seen.push_back(at(v));
    // The hidden column is passed over; past the last column the next row begins.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}, {1, 1}}));
    EXPECT_EQ(query->recNo(), 2);
    // Walking over cells opens editors but changes nothing, so no record is left in edit.
    EXPECT_EQ(query->state(), DataSetState::Browse);

    // While editing, Enter ends the edit, moves exactly one cell and the next editor opens.
    vorna::testing::typeText(*form, "Outro");
    ASSERT_TRUE(v.editing());
    press(Qt::Key_Return);
    // From column 1 the next visible column is 3, because PESO is hidden. It must be one step: if
    // both the editor and the view handled Enter, the focus would go on to column 4.
    EXPECT_EQ(at(v), std::make_pair(1, 3));
    EXPECT_EQ(query->fieldByName("DESCRICAO").asString(), "Outro");
    EXPECT_FALSE(v.editing());  // a check box opens no editor
    press(Qt::Key_Tab);
    EXPECT_EQ(at(v), std::make_pair(1, 4));

    // Tab in an open editor ends the edit and opens the next cell's editor.
    click(v, 2, 1);
    vorna::testing::typeText(*form, "Tab");
    press(Qt::Key_Tab);
    EXPECT_EQ(at(v), std::make_pair(2, 3));
    EXPECT_EQ(query->fieldByName("DESCRICAO").asString(), "Tab");
    click(v, 2, 1);
    v.showEditor();
    std::vector<int> editKeys;
    // Sees each key before the open editor does, with the key by reference as in the form's own
    // handlers. Setting it to 0 drops x and keeps Tab from leaving the cell, while y passes
    // through.
    v.OnEditKeyDown = [&](TableView*, TableColumn* c, int& key, Qt::KeyboardModifiers) {
        EXPECT_EQ(c, v.column(1));
        editKeys.push_back(key);
        if (key == Qt::Key_Tab || key == Qt::Key_X) key = 0;  // the screen's own Tab, and a refused letter
    };
    vorna::testing::typeText(*form, "xy");
    press(Qt::Key_Tab);
    EXPECT_EQ(editKeys, (std::vector<int>{Qt::Key_X, Qt::Key_Y, Qt::Key_Tab}));
    // The editor is still on the same cell, since the handler took the Tab that would have moved
    // it on.
    EXPECT_EQ(at(v), std::make_pair(2, 1));
    auto* line = qobject_cast<QLineEdit*>(form->focusWidget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("y"));  // typing replaced the selected text; the x never came
    v.OnEditKeyDown = nullptr;
    press(Qt::Key_Escape);
    EXPECT_FALSE(v.editing());
    // Gives the view itself the focus, as the next part tests its own key handler and not the one
    // for open editors.
    setFocusToView(v);

    // A key handler may take Tab for itself.
    int tabs = 0;
    v.OnKeyDown = [&](TableView*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Tab) {
            ++tabs;
            key = 0;
        }
    };
    const auto before = at(v);
    press(Qt::Key_Tab);
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(at(v), before);

    // At the last cell Tab leaves the view.
    v.OnKeyDown = nullptr;
    // Puts the focus on the last row and the last column, where no next cell exists; Tab then
    // behaves as between ordinary controls and goes to the edit.
    query->last();
    v.setFocusedColumn(v.column(4));
    press(Qt::Key_Tab);
    EXPECT_EQ(form->focusWidget(), form->other);
}

TEST_P(TableViewTest, EnterInAViewOfOneColumnGoesDownTheRows) {
    auto* v = new TableView;
    v->addColumn("DESCRICAO", "Descrição", 200);
    // With one column each cell is the last of its row, so a step to the next cell is a step to
    // the next record: two Enter keys lead from row 0 to row 2, the third stays there.
    showView(v, 3);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(at(*v), std::make_pair(2, 0));
    EXPECT_EQ(query->recNo(), 3);
    press(Qt::Key_Return);  // the last cell: nowhere further
    EXPECT_EQ(at(*v), std::make_pair(2, 0));
}

TEST_P(TableViewTest, PostsARowWhenItsEditEndsOnlyWhereSetSo) {
    TableView& v = showView();
    click(v, 0, 1);
    vorna::testing::typeText(*form, "Sem post");
    press(Qt::Key_Return);
    // Posting is off by default: the value is in the field but the record stays in edit, and the
    // table still has the old text.
    EXPECT_EQ(query->state(), DataSetState::Edit);
    EXPECT_EQ(stored(1, "DESCRICAO"), QStringLiteral("Lote 1"));
    // Posts by hand, so the next part starts with a record that is no longer in edit.
    query->post();

    v.setPostOnEditEnd(true);
    click(v, 2, 2);
    // Typed with a decimal comma, as the display uses it. The field must hold 7.25 as a number,
    // which the check on asFloat shows.
    vorna::testing::typeText(*form, "7,25");
    press(Qt::Key_Return);
    EXPECT_EQ(query->state(), DataSetState::Browse);
    EXPECT_EQ(stored(3, "PESO"), QStringLiteral("7,25"));
    EXPECT_DOUBLE_EQ(query->fieldByName("PESO").asFloat(), 7.25);

    // Leaving the view ends the edit too: the value is kept and posted, not cancelled.
    click(v, 4, 1);
    vorna::testing::typeText(*form, "Fora");
    // Moving the focus to another control ends the edit without any key. The events are run
    // afterwards so that closing the editor and posting are complete.
    form->other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(v.editing());
    EXPECT_EQ(stored(5, "DESCRICAO"), QStringLiteral("Fora"));
    EXPECT_EQ(query->state(), DataSetState::Browse);
    v.setFocus();

    // A refused post leaves the row in edit with the user's value, and says why.
    query->beforePost = [](db::DataSet& ds) {
        // Refuses just this one text by throwing, which is how a screen's own checks stop a post.
        // The error is shown, the record stays in edit with the new text, and the table keeps
        // "Lote 4".
        if (ds.fieldByName("DESCRICAO").asString() == "Recusado") throw std::runtime_error("Descrição recusada");
    };
    click(v, 3, 1);
    vorna::testing::typeText(*form, "Recusado");
    press(Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{"Descrição recusada"});
    EXPECT_EQ(query->state(), DataSetState::Edit);
    EXPECT_EQ(query->fieldByName("DESCRICAO").asString(), "Recusado");
    EXPECT_EQ(stored(4, "DESCRICAO"), QStringLiteral("Lote 4"));
}

TEST_P(TableViewTest, FooterCountAndSumFollowTheRows) {
    auto* v = new TableView;
    v->addColumn("ID", "Código", 60);
    v->addColumn("DESCRICAO", "Descrição", 200);
    v->addColumn("PESO", "Peso", 120);
    v->setFooterVisible(true);
    v->addSummary(v->column(0), SummaryKind::Count, "Total:,0");
    v->addSummary(v->column(2), SummaryKind::Sum, ",0.00");
    v->setPostOnEditEnd(true);
    showView(v, 3);
    EXPECT_EQ(v->summaryText(0), QStringLiteral("Total:3"));
    // The three weights are 1000.5, 2000.5 and 3000.5, together 6001.5.
    EXPECT_EQ(v->summaryText(1), QStringLiteral("6.001,50"));
    // The footer lies under the rows, not over them.
    auto* footer = v->findChild<TableFooter*>();
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->isVisible());
    EXPECT_GE(footer->geometry().top(), v->viewport()->geometry().bottom());

    click(*v, 0, 2);
    vorna::testing::typeText(*form, "10");
    press(Qt::Key_Return);
    // The first weight went from 1000.5 to 10, so the sum is 10 + 2000.5 + 3000.5 = 5011. It must
    // change without the query being opened again.
    EXPECT_EQ(v->summaryText(1), QStringLiteral("5.011,00"));

    // Adds a record through the dataset and not through the view, so the footer has to follow the
    // data itself: the sum grows by 0.5 to 5011.5 and the count to 4.
    query->append();
    query->fieldByName("ID").setAsFloat(4);
    query->fieldByName("PESO").setAsFloat(0.5);
    query->post();
    EXPECT_EQ(v->summaryText(0), QStringLiteral("Total:4"));
    EXPECT_EQ(v->summaryText(1), QStringLiteral("5.011,50"));
    query->first();
    // The shared handler applies the deletion at once, so the count falls back to 3 and the row is
    // gone from the table too.
    query->deleteRecord();
    EXPECT_EQ(v->summaryText(0), QStringLiteral("Total:3"));
    EXPECT_EQ(stored(1, "PESO"), QStringLiteral("<none>"));
    EXPECT_TRUE(v->grab().save(artifacts() + QStringLiteral("/table_view_footer.png")));
}

TEST_P(TableViewTest, RowsArePaintedByTheHookAndTheFocusedRowByItsColours) {
    auto* v = new TableView;
    v->addColumn("ID", "Código", 60);
    v->addColumn("DESCRICAO", "Descrição", 200);
    const QColor navy(10, 36, 106);  // 6956042 as the screens give it
    v->setFocusedRowColors(navy, Qt::white);
    v->OnCustomDrawCell = [v](TableView* view, int row, TableColumn*, CellStyle& style) {
        EXPECT_EQ(view, v);
        // ATIVO is not a column of this view; rowValue reads it from the record. The focused row
        // is left out, so that its own colours are not painted over.
        if (!style.focused && view->rowValue(row, "ATIVO").asInteger() != 1) style.background = Qt::red;
    };
    showView(v, 4);
    query->setRecNo(3);
    const QImage image = v->viewport()->grab().toImage();
    auto colourAt = [&](int row) {
        const QRect r = v->visualRect(v->model()->index(row, 1));
        // Takes a pixel 3 from the right edge at half height, where the left-aligned text does not
        // reach and the background shows.
        return image.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(colourAt(0), v->palette().color(QPalette::Base));  // ATIVO 1
    EXPECT_EQ(colourAt(1), QColor(Qt::red));                     // ATIVO 0
    EXPECT_EQ(colourAt(2), navy);                                // focused
    EXPECT_EQ(colourAt(3), QColor(Qt::red));
    EXPECT_TRUE(v->grab().save(artifacts() + QStringLiteral("/table_view_rows.png")));
}

// On the focused (navy) row of an editable view the cell the keys act on
// stands out, light and framed, and a tick is as visible as on any row.
TEST_P(TableViewTest, TheFocusedCellAndTheTicksOfTheFocusedRowAreVisible) {
    auto* v = new TableView;
    const QColor navy(10, 36, 106);
    v->setFocusedRowColors(navy, Qt::white);
    TableView& view = showView(v, 3);
    // The columns are added after the view is shown and bound to its data, so the events are run
    // once before anything is measured.
    view.addColumn("ID", "Código", 60);
    view.addColumn("DESCRICAO", "Descrição", 200);
    view.addColumn("ATIVO", "Ativo", 60)->setEditor(ColumnEditor::CheckBox);
    QCoreApplication::processEvents();
    auto indicator = [&](const QImage& image, int row) {
        const QRect cellRect = view.visualRect(view.model()->index(row, 2));
        // A square of 15 pixels, 7 on each side of the cell's centre, which is where the check box
        // is drawn.
        return image.copy(QRect(cellRect.center() - QPoint(7, 7), QSize(15, 15)));
    };
    query->setRecNo(1);  // ATIVO 1
    view.setFocusedColumn(view.column(1));
    const QImage ticked = view.viewport()->grab().toImage();
    const QRect focused = view.visualRect(view.model()->index(0, 1));
    // Close to the right edge but inside the frame; the pixel 1 from the left edge, used below,
    // lies on the frame itself.
    const QPoint inside(focused.right() - 4, focused.center().y());  // clear of the cell's text
    EXPECT_EQ(ticked.pixelColor(inside), view.palette().color(QPalette::Base)) << "the focused cell is light";
    EXPECT_EQ(ticked.pixelColor(focused.left() + 1, focused.center().y()), navy) << "and framed";
    const QRect rowCell = view.visualRect(view.model()->index(0, 0));
    EXPECT_EQ(ticked.pixelColor(rowCell.center().x(), rowCell.top() + 2), navy) << "the rest of its row is the row's";
    // A read-only view has no focused cell of its own.
    view.setEditable(false);
    // The same pixel as before, so what changes is only whether the view can be edited.
    EXPECT_NE(view.viewport()->grab().toImage().pixelColor(inside), view.palette().color(QPalette::Base));
    view.setEditable(true);

    query->setRecNo(2);  // ATIVO 0, now the focused row
    const QImage unticked = view.viewport()->grab().toImage();
    // Both pictures show a box on the focused row, one ticked and one not, so the row's colours
    // are the same and the difference is the tick.
    EXPECT_NE(indicator(ticked, 0), indicator(unticked, 1)) << "a tick on the focused row shows";
    // The tick itself is drawn in the text colour, not in the row's white.
    int dark = 0;
    const QImage box = indicator(ticked, 0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const QColor c = box.pixelColor(x, y);
            // Navy itself has a lightness of (106 + 10) / 2 = 58 and would pass as dark. The
            // second condition leaves it out: the blue part must differ from 106 by more than 40,
            // as it does in a black stroke.
            if (c.lightness() < 80 && std::abs(c.blue() - navy.blue()) > 40) ++dark;
        }
    EXPECT_GT(dark, 3);
    EXPECT_TRUE(v->grab().save(artifacts() + QStringLiteral("/table_view_focused_cell.png")));
}

TEST_P(TableViewTest, AutoWidthSharesTheViewAmongTheVisibleColumnsAndKeepsTheirOwnWidths) {
    TableView& v = showView();
    v.column(4)->setVisible(false);
    v.setColumnAutoWidth(true);
    const int available = v.viewport()->width();
    int total = 0;
    // Adds up columns 0 to 3, as column 4 is hidden. The sum must match the viewport to the pixel,
    // so rounding may leave neither a gap nor a scroll bar.
    for (int i = 0; i < 4; ++i) total += v.columnWidth(i);
    EXPECT_EQ(total, available);
    // The column widths are 200 and 60, a ratio of about 3.33. The tolerance allows for rounding
    // to whole pixels.
    EXPECT_NEAR(double(v.columnWidth(1)) / v.columnWidth(0), 200.0 / 60.0, 0.1);  // in their proportion
    // The share shown on screen is kept apart from the column's own width, which stays what it was
    // set to.
    EXPECT_EQ(v.column(1)->width(), 200);
    form->resize(800, 320);
    // No layout ties the view to its form, so it has to be resized as well.
    v.resize(800, 280);
    QCoreApplication::processEvents();
    total = 0;
    for (int i = 0; i < 4; ++i) total += v.columnWidth(i);
    EXPECT_EQ(total, v.viewport()->width());
}

TEST_P(TableViewTest, SortOrderIsOneColumnsFlagShownInTheHeader) {
    TableView& v = showView();
    TableColumn* descricao = v.column(1);
    TableColumn* peso = v.column(2);
    EXPECT_EQ(descricao->sortOrder(), SortOrder::None);
    // The toggle of a title click: ascending becomes descending, anything else ascending.
    auto toggle = [](TableColumn* c) {
        c->setSortOrder(c->sortOrder() == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending);
    };
    toggle(descricao);
    EXPECT_EQ(descricao->sortOrder(), SortOrder::Ascending);
    EXPECT_TRUE(v.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(v.horizontalHeader()->sortIndicatorSection(), 1);
    toggle(descricao);
    EXPECT_EQ(descricao->sortOrder(), SortOrder::Descending);
    EXPECT_EQ(v.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    toggle(peso);
    EXPECT_EQ(peso->sortOrder(), SortOrder::Ascending);
    // Sorting one column takes the mark off the other, so at most one of the two is marked and the
    // header's indicator moves with it.
    EXPECT_EQ(descricao->sortOrder(), SortOrder::None);
    EXPECT_EQ(v.horizontalHeader()->sortIndicatorSection(), 2);
    peso->setSortOrder(SortOrder::None);
    EXPECT_FALSE(v.horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(query->recordCount(), 5);  // the flag alone re-reads nothing
}

TEST_P(TableViewTest, AnEmptyViewSaysSoInTheGridTextsLanguage) {
    // With 0 rows the query opens on an empty table and the view shows its text in place of
    // records.
    TableView& v = showView(nullptr, 0);
    EXPECT_EQ(v.model()->rowCount(), 0);
    EXPECT_EQ(v.noDataText(), QStringLiteral("<Nenhum dado para exibir>"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("texts.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One section per language. The interface is still Portuguese and index 1 picks the Spanish
    // section, so the text "Sin datos" can only come from this file.
    file.write("[Portuguese]\nNoData=Sem dados\n[Spanish]\nNoData=Sin datos\n");
    file.close();
    GridTexts& texts = gridTexts();
    texts.loadFromFile(file.fileName());
    texts.setLanguageIndex(1);
    texts.setActive(true);
    EXPECT_EQ(v.noDataText(), QStringLiteral("Sin datos"));
    EXPECT_TRUE(v.grab().save(artifacts() + QStringLiteral("/table_view_empty.png")));
    // The grid texts are shared by the whole program; left active they would hide the interface
    // language from later tests, and the next one asserts that they are off.
    texts.setActive(false);
}

// Without a localiser file the empty view's text follows the interface language.
TEST_P(TableViewTest, AnEmptyViewWithoutALocaliserSpeaksTheInterfaceLanguage) {
    TableView& v = showView(nullptr, 0);
    ASSERT_FALSE(gridTexts().active());
    struct Case {
        int language;
        const char* text;
    };
    // Portuguese comes last so that the shared dispatcher is left in the language the other tests
    // here expect; this fixture does not reset it.
    for (const Case& c : {Case{LanguageDispatcher::Spanish, "<Ningún dato para mostrar>"},
                          Case{LanguageDispatcher::English, "<No data to display>"},
                          Case{LanguageDispatcher::Portuguese, "<Nenhum dado para exibir>"}}) {
        SCOPED_TRACE(c.language);
        languageDispatcher().setActiveLanguage(c.language);
        EXPECT_EQ(v.noDataText(), QString::fromUtf8(c.text));
    }
}

// Runs every test of the suite once per backend and uses the parameter's name as the ending, so a
// failure shows which database it came from. Names must be unique and made of letters, digits or
// underscores. The tests of a backend that is not available are skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(Backends, TableViewTest,
                         ::testing::Values(Backend{"Sqlite", db::BackendKind::Sqlite},
                                           Backend{"Postgres", db::BackendKind::Postgres}),
                         [](const ::testing::TestParamInfo<Backend>& info) { return info.param.name; });
