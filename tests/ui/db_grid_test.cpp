/*
 * Drives a data-bound grid the way a user would, with clicks and keystrokes, and checks that grid
 * and data set stay in step. The fixture connects a small data set of lots to a data source, and
 * the form's grid reads and moves the records through that source. Input enters through the form,
 * the grid or its viewport; results are read back from the grid's model, the data set's state and
 * record number, and the scripted messages. Grid rows count from 0 while record numbers count from
 * 1, so row 1 is record 2.
 */
#include "platform/db/dataset/client_dataset.h"
#include "platform/ui/abort.h"
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vorna;
using namespace vorna::ui;
using db::DataSetState;
using db::FieldType;

namespace {

// Sample data whose values follow from the row number. With the default three rows, record 2 holds
// CODIGO 2, DESCRICAO "Lote 2", PESO 2000.5 and ATIVO 0.
class Lots : public db::ClientDataSet {
public:
    explicit Lots(int rows = 3) : ClientDataSet("Lots") {
        addFieldDef("CODIGO", FieldType::Integer);
        addFieldDef("DESCRICAO", FieldType::Text, 30);
        addFieldDef("PESO", FieldType::Float);
        addFieldDef("ATIVO", FieldType::Float);
        open();
        fieldByName("PESO").setDisplayFormat("#,##0.00");
        // Bound controls are held off during the fill, and first() runs before they are released,
        // so whoever attaches later starts on record 1 and not on the last one appended.
        disableControls();
        for (int i = 1; i <= rows; ++i) {
            append();
            fieldByName("CODIGO").setAsInteger(i);
            fieldByName("DESCRICAO").setAsString("Lote " + std::to_string(i));
            fieldByName("PESO").setAsFloat(1000.0 * i + 0.5);
            // Alternates 1, 0, 1 over the rows. The check box and radio group of the screenshot
            // test depend on record 2 holding 0.
            fieldByName("ATIVO").setAsInteger(i % 2);
            post();
        }
        first();
        enableControls();
    }
};

// A form whose Enter handling is the templates' one.
class GridForm : public Form {
public:
    // Gives the grid three columns of its own and leaves ATIVO out, so its model has 3 columns
    // although the data set has 4 fields. The source must outlive the form, because the grid is
    // handed its address.
    explicit GridForm(DataSource& source) {
        resize(420, 240);
        grid = new DBGrid(this);
        grid->setGeometry(0, 0, 420, 200);
        grid->setDataSource(&source);
        grid->addColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"), 60);
        grid->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 180)
            ->setTitleAlignment(Qt::AlignCenter);
        grid->addColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 100);
        other = new QLineEdit(this);
        other->setGeometry(0, 210, 100, 22);
        // Key preview lets the form's OnKeyPress see a key before the focused control does, which
        // is how Enter in the grid gets to enterMovesFocus.
        setKeyPreview(true);
        OnKeyPress = [this](QObject*, QChar& key) { enterMovesFocus(*this, key, MemoEnter::BreaksLine); };
    }
    // Plain pointers are enough here: both widgets are children of the form, and Qt deletes them
    // with it.
    DBGrid* grid;
    QLineEdit* other;
};

// Members are destroyed in reverse order of declaration, so the form goes first, while the source,
// the data set and the message scope it may still use exist.
class DBGridTest : public ::testing::Test {
protected:
    // Builds the form on first use and returns the same one afterwards. The data set is attached
    // before the grid is created, and the grid gets the focus so that typed keys go to it. A test
    // that doesn't call form() or grid() has to attach the data set itself.
    GridForm& form() {
        if (!form_) {
            source.setDataSet(&lots);
            form_ = std::make_unique<GridForm>(source);
            showActive(*form_);
            form_->grid->setFocus();
        }
        return *form_;
    }
    DBGrid& grid() { return *form().grid; }

    QString cell(int row, int column) { return grid().model()->index(row, column).data().toString(); }
    // The point is in viewport coordinates. For a row that is scrolled away it falls outside the
    // viewport, which the ten thousand row test uses to prove scrolling.
    QPoint cellCentre(int row, int column) { return grid().visualRect(grid().model()->index(row, column)).center(); }
    void clickCell(int row, int column) { QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(row, column)); }

    ScriptedMessages messages;
    ScopedMessages messagesScope{messages};
    Lots lots;
    DataSource source;

private:
    std::unique_ptr<GridForm> form_;
};

}  // namespace

TEST_F(DBGridTest, ShowsTitlesAndDisplayTexts) {
    DBGrid& g = grid();
    QAbstractItemModel& m = *g.model();
    ASSERT_EQ(m.rowCount(), 3);
    ASSERT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(cell(1, 1), QStringLiteral("Lote 2"));
    // 1000.0 * 2 + 0.5 is 2000.5; the "#,##0.00" format shows it with a dot for thousands, a comma
    // for decimals and two places. The edit text below drops the grouping and the padding zero.
    EXPECT_EQ(cell(1, 2), QStringLiteral("2.000,50"));
    EXPECT_EQ(m.index(1, 2).data(Qt::EditRole).toString(), QStringLiteral("2000,5"));
    // The result is masked with AlignRight because the alignment may also carry a vertical flag.
    EXPECT_TRUE(m.index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_EQ(g.columnWidth(1), 180);

    // Hiding a column doesn't renumber the others: the title is still set and read at index 1
    // afterwards.
    g.column(0)->setVisible(false);
    EXPECT_TRUE(g.isColumnHidden(0));
    g.column(1)->setTitle(QStringLiteral("Lote"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Lote"));
}

TEST_F(DBGridTest, WithoutColumnsOfItsOwnShowsEveryField) {
    DBGrid g;
    // The source is still empty when the grid is connected, so the columns have to appear when the
    // data set arrives. With no columns defined, each field gets one, titled with the field's
    // name.
    g.setDataSource(&source);
    source.setDataSet(&lots);
    ASSERT_EQ(g.columnCount(), 4);
    EXPECT_EQ(g.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("ATIVO"));
    EXPECT_EQ(g.model()->index(2, 0).data().toString(), QStringLiteral("3"));
    source.setDataSet(nullptr);
    EXPECT_EQ(g.model()->rowCount(), 0);
}

TEST_F(DBGridTest, CurrentRowFollowsTheDataSetAndMovesIt) {
    DBGrid& g = grid();
    EXPECT_EQ(g.currentIndex().row(), 0);
    lots.last();
    EXPECT_EQ(g.currentIndex().row(), 2);
    // The row header marks the current record with an arrow and leaves the other rows blank.
    EXPECT_EQ(g.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
    EXPECT_TRUE(g.model()->headerData(0, Qt::Vertical).toString().isEmpty());

    clickCell(1, 1);
    EXPECT_EQ(lots.recNo(), 2);
    EXPECT_EQ(g.selectedIndex(), 1);
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(lots.recNo(), 1);
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(lots.recNo(), 3);
}

TEST_F(DBGridTest, AScrollThatTheDataSetRefusesPutsTheGridBack) {
    DBGrid& g = grid();
    // A silent abort shows nothing.
    lots.beforeScroll = [](db::DataSet&) { ui::abort(); };
    // The click asks for the third row, but the abort in beforeScroll stops the move, so the grid
    // has to return its own selection to row 0 to match record 1.
    clickCell(2, 0);
    EXPECT_EQ(lots.recNo(), 1);
    EXPECT_EQ(g.currentIndex().row(), 0);
    EXPECT_TRUE(messages.entries().isEmpty());

    // A post that fails on the way is shown; the record stays in edit.
    lots.beforeScroll = nullptr;
    // Throws only while DESCRICAO is null, which the clear() below brings about.
    lots.beforePost = [](db::DataSet& ds) {
        if (ds.fieldByName("DESCRICAO").isNull()) throw std::runtime_error("Descrição obrigatória");
    };
    lots.edit();
    lots.fieldByName("DESCRICAO").clear();
    // Leaving an edited record posts it first. The post throws, so the move is dropped, the
    // message is shown and the record keeps its Edit state.
    clickCell(2, 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Descrição obrigatória")});
    EXPECT_EQ(lots.state(), DataSetState::Edit);
    EXPECT_EQ(lots.recNo(), 1);
    EXPECT_EQ(g.currentIndex().row(), 0);
}

TEST_F(DBGridTest, EditingACellWritesTheFieldAndChangingRowPosts) {
    DBGrid& g = grid();
    clickCell(0, 1);
    // The first key opens the editor with that key, as typing into a cell does.
    vorna::testing::typeChar(form(), 'N');
    ASSERT_TRUE(g.editing());
    EXPECT_EQ(lots.state(), DataSetState::Edit);
    EXPECT_EQ(g.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("I"));
    vorna::testing::typeText(form(), "ovo");
    // Enter writes the editor's text to the field and moves on to column 2, but the record isn't
    // posted yet; the row change below does that.
    vorna::testing::pressKey(form(), Qt::Key_Return);
    EXPECT_EQ(lots.fieldByName("DESCRICAO").asString(), "Novo");
    EXPECT_EQ(g.selectedIndex(), 2);
    EXPECT_EQ(lots.state(), DataSetState::Edit);

    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(lots.state(), DataSetState::Browse);
    EXPECT_EQ(lots.recNo(), 2);
    // valueAt reads row 0 without moving the cursor, which is on record 2 by now.
    EXPECT_EQ(lots.valueAt(0, 1).asString(), "Novo");
    EXPECT_EQ(cell(0, 1), QStringLiteral("Novo"));
}

TEST_F(DBGridTest, ARefusedValueIsShownAndStaysInTheEditor) {
    DBGrid& g = grid();
    clickCell(0, 2);
    // "9x" can't be converted for the PESO float field, so the commit fails when Enter is pressed.
    vorna::testing::typeText(form(), "9x");
    vorna::testing::pressKey(form(), Qt::Key_Return);
    ASSERT_EQ(messages.count(MessageKind::Error), 1);
    EXPECT_TRUE(messages.entries().front().text.contains(QStringLiteral("9x")));
    // Lets pending events run first, so that a late close of the editor would show up in the
    // checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(g.currentIndex().column(), 2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("9x"));
    EXPECT_DOUBLE_EQ(lots.fieldByName("PESO").asFloat(), 1000.5);
}

TEST_F(DBGridTest, EnterMovesToTheNextColumnAndWraps) {
    DBGrid& g = grid();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // Each column is noted before Enter is pressed, so the list reads 0, 1, 2, 0 and the
        // fourth press leaves the grid on column 1.
        seen.push_back(g.selectedIndex());
        vorna::testing::pressKey(form(), Qt::Key_Return);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(g.currentIndex().column(), 1);
    EXPECT_EQ(lots.state(), DataSetState::Browse);  // moving between cells edits nothing

    // A hidden last column is passed over: from the middle one Enter wraps.
    g.column(2)->setVisible(false);
    vorna::testing::pressKey(form(), Qt::Key_Return);
    EXPECT_EQ(g.selectedIndex(), 0);
}

TEST_F(DBGridTest, EscapeInAnOpenEditorCancelsTheCellNotTheForm) {
    DBGrid& g = grid();
    int closes = 0;
    auto* menu = new PopupMenu(&form());
    // 27 is the character code of Escape, so the form's menu item and the open cell editor both
    // have a claim on that key.
    menu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), 27)->OnClick = [&](QObject*) { ++closes; };
    form().setPopupMenu(menu);
    clickCell(0, 1);
    vorna::testing::typeText(form(), "Outro");
    ASSERT_TRUE(g.editing());
    vorna::testing::pressKey(form(), Qt::Key_Escape);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(lots.valueAt(0, 1).asString(), "Lote 1");
    // With no editor open, Escape is the form's again.
    vorna::testing::pressKey(form(), Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
}

TEST_F(DBGridTest, ReadOnlyGridOpensNoEditorAndReportsClicks) {
    DBGrid& g = grid();
    g.setReadOnly(true);
    int doubleClicks = 0;
    std::vector<int> titles;
    g.OnDblClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &g);
        ++doubleClicks;
    };
    g.OnTitleClick = [&](DBGridColumn* column) {
        EXPECT_EQ(column->grid(), &g);
        titles.push_back(column->index());
    };
    QTest::keyClicks(&g, QStringLiteral("abc"));
    // A read-only grid still follows the mouse: the double click makes row 1 current.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(lots.state(), DataSetState::Browse);
    EXPECT_EQ(doubleClicks, 1);

    QHeaderView* header = g.horizontalHeader();
    // Middle of the third title: the section's left edge in the header's viewport plus half its
    // width.
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(titles, std::vector<int>{2});
    EXPECT_EQ(lots.recNo(), 2);  // the double click's row
}

TEST_F(DBGridTest, AReadOnlyFieldOrColumnIsNotEditable) {
    DBGrid& g = grid();
    g.column(0)->setReadOnly(true);
    lots.fieldByName("PESO").setReadOnly(true);
    // Either setting is enough to block editing: column 0 is locked in the grid, column 2 through
    // its field. Column 1 has neither and stays editable.
    EXPECT_FALSE(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(g.model()->flags(g.model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(g.model()->flags(g.model()->index(0, 2)) & Qt::ItemIsEditable);
}

TEST_F(DBGridTest, StaysInStepAfterDisabledControls) {
    DBGrid& g = grid();
    // Appending makes four rows and deleting "Lote 1" brings them back to three: "Lote 2", "Lote
    // 3", "Lote novo". last() and prior() then leave the cursor on record 2, which is row 1. As
    // the count is 3 before and after, the cell texts are what show that the grid was refreshed.
    lots.disableControls();
    lots.append();
    lots.fieldByName("DESCRICAO").setAsString("Lote novo");
    lots.post();
    lots.first();
    lots.deleteRecord();  // "Lote 1"
    lots.last();
    lots.prior();
    EXPECT_EQ(g.model()->rowCount(), 3);  // nothing seen while disabled
    lots.enableControls();
    ASSERT_EQ(g.model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Lote 2"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Lote novo"));
    EXPECT_EQ(g.currentIndex().row(), 1);
    EXPECT_EQ(g.columnWidth(1), 180);  // the columns keep their layout

    // This time the count does change, from 3 to 4, and the appended record stays current as row
    // 3.
    lots.disableControls();
    lots.append();
    lots.post();
    lots.enableControls();
    EXPECT_EQ(g.model()->rowCount(), 4);
    EXPECT_EQ(g.currentIndex().row(), 3);
}

TEST_F(DBGridTest, TenThousandRowsAreReadWhereShown) {
    Lots many(10000);
    DBGrid& g = grid();
    source.setDataSet(&many);
    ASSERT_EQ(g.model()->rowCount(), 10000);
    many.last();
    EXPECT_EQ(g.currentIndex().row(), 9999);
    EXPECT_EQ(cell(9999, 1), QStringLiteral("Lote 10000"));
    EXPECT_TRUE(g.viewport()->rect().contains(cellCentre(9999, 1)));  // scrolled into view
    many.setRecNo(5000);
    EXPECT_EQ(g.currentIndex().row(), 4999);
    EXPECT_TRUE(g.viewport()->rect().contains(cellCentre(4999, 1)));
}

TEST_F(DBGridTest, ScreenshotOfAFormWithAGridAndBoundControls) {
    GridForm& f = form();
    f.resize(420, 330);
    auto* label = new QLabel(QStringLiteral("Descrição"), &f);
    label->setGeometry(8, 236, 80, 22);
    auto* edit = new DBEdit(&f);
    edit->setGeometry(90, 236, 180, 22);
    edit->setDataSource(&source);
    edit->setDataField(QStringLiteral("DESCRICAO"));
    auto* check = new DBCheckBox(QStringLiteral("Ativo"), &f);
    check->setGeometry(290, 236, 100, 22);
    check->setDataSource(&source);
    check->setDataField(QStringLiteral("ATIVO"));
    auto* radio = new DBRadioGroup(&f);
    radio->setTitle(QStringLiteral("Ativo"));
    radio->setColumns(2);
    radio->setItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    radio->setValues({QStringLiteral("1"), QStringLiteral("0")});
    radio->setGeometry(90, 266, 180, 50);
    radio->setDataSource(&source);
    radio->setDataField(QStringLiteral("ATIVO"));
    f.other->hide();
    // Widgets added to a form that is already visible stay hidden until they are shown.
    label->show();
    edit->show();
    check->show();
    radio->show();
    // Record 2 has ATIVO 0, so the box is unchecked and the radio group picks "0", the second of
    // its values, at index 1.
    lots.setRecNo(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("Lote 2"));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(radio->itemIndex(), 1);

    // The environment variable chooses the output folder; without it the picture goes to
    // test-artifacts beside the program's own directory.
    const QString dir = qEnvironmentVariableIsSet("VORNA_TEST_ARTIFACTS")
                            ? qEnvironmentVariable("VORNA_TEST_ARTIFACTS")
                            : QCoreApplication::applicationDirPath() + QStringLiteral("/../test-artifacts");
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(f.grab().save(dir + QStringLiteral("/db_grid_form.png")));
}

TEST_F(DBGridTest, APostTakesTheTextOfAnOpenEditor) {
    DBGrid& g = grid();
    clickCell(0, 1);
    vorna::testing::typeText(form(), "Lote A");
    ASSERT_TRUE(g.editing());
    // The editor is still open and its text not yet written to the field, so post() has to collect
    // it before storing the record.
    lots.post();
    EXPECT_EQ(lots.state(), DataSetState::Browse);
    EXPECT_EQ(lots.valueAt(0, 1).asString(), "Lote A");

    clickCell(0, 2);
    vorna::testing::typeText(form(), "abc");
    ASSERT_TRUE(g.editing());
    // dispatch catches the conversion error, shows it and returns false; a bare post() would throw
    // out of the test. The editor stays open with the record in Edit.
    EXPECT_FALSE(dispatch(nullptr, [&] { lots.post(); }));
    EXPECT_EQ(lots.state(), DataSetState::Edit);
    EXPECT_EQ(messages.count(MessageKind::Error), 1);
    EXPECT_TRUE(g.editing());
}

TEST_F(DBGridTest, LeavingAnUntouchedNewRowRemovesItFromTheGrid) {
    DBGrid& g = grid();
    lots.append();
    ASSERT_EQ(g.model()->rowCount(), 4);
    EXPECT_EQ(g.currentIndex().row(), 3);
    EXPECT_EQ(g.model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
    // Nothing was typed into the new row, so moving away discards it where an edited one would be
    // posted: the count falls from 4 to 3 and record 1 becomes current.
    clickCell(0, 1);
    EXPECT_EQ(lots.state(), DataSetState::Browse);
    EXPECT_EQ(g.model()->rowCount(), 3);
    EXPECT_EQ(lots.recNo(), 1);
    EXPECT_EQ(g.currentIndex().row(), 0);
    EXPECT_EQ(g.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
}
