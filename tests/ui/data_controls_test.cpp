/*
 * Checks the controls bound to a data set: how they show the current record, when typing puts the
 * data set into edit state, and when a control's contents reach the field. An in-memory data set
 * feeds a DataSource, to which the controls of a small form are bound; tests act by keys, mouse
 * and clipboard and compare control, field and state. Edits and memos write when they lose the
 * focus or when the data set posts, check boxes and radio groups at the click. That is why many
 * tests move the focus to an unbound line edit before reading a field.
 */
#include "platform/db/dataset/client_dataset.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::ui;
using db::DataSetState;
using db::FieldType;

namespace {

// An animal register in memory: two records.
class Animals : public db::ClientDataSet {
public:
    // The fields are defined before open(), which makes the data set ready for records. Numbers
    // are given as text with a decimal comma, as a user would type them.
    Animals() : ClientDataSet("Animals") {
        addFieldDef("NOME", FieldType::Text, 20);
        addFieldDef("PESO", FieldType::Float);
        addFieldDef("ATIVO", FieldType::Float);
        addFieldDef("TIPO", FieldType::Text, 1);
        addFieldDef("HORA", FieldType::Text, 5);
        addFieldDef("OBS", FieldType::Memo);
        open();
        add("Boi", "450,5", "1", "D");
        add("Vaca", "380", "0", "P");
        // Appending leaves the last record current; the tests expect to start on Boi.
        first();
    }
    // Adds a record the way a form would, by append, field texts and post. HORA and OBS are not
    // set and stay empty, which the memo test relies on after its cancel.
    void add(const char* nome, const char* peso, const char* ativo, const char* tipo) {
        append();
        fieldByName("NOME").setText(nome);
        fieldByName("PESO").setText(peso);
        fieldByName("ATIVO").setText(ativo);
        fieldByName("TIPO").setText(tipo);
        post();
    }
    // Reads the field and not the control, so a test can tell what has been written from what is
    // merely shown.
    std::string text(const char* name) const { return fieldByName(name).text(); }
};

// A detail-like form: Enter moves on, a memo keeps its Enter.
class EditForm : public Form {
public:
    // The source must have its data set before the controls are bound if they are to show a record
    // at once. All controls are children of the form, which deletes them.
    explicit EditForm(DataSource& source) {
        resize(360, 260);
        nome = new DBEdit(this);
        peso = new DBEdit(this);
        hora = new DBMaskedEdit(this);
        ativo = new DBCheckBox(QStringLiteral("Ativo"), this);
        obs = new DBMemo(this);
        other = new QLineEdit(this);
        nome->setGeometry(10, 10, 150, 22);
        peso->setGeometry(10, 40, 150, 22);
        hora->setGeometry(10, 70, 60, 22);
        ativo->setGeometry(10, 100, 100, 22);
        obs->setGeometry(10, 130, 150, 60);
        other->setGeometry(10, 200, 150, 22);
        nome->setDataSource(&source);
        nome->setDataField(QStringLiteral("NOME"));
        peso->setDataSource(&source);
        peso->setDataField(QStringLiteral("PESO"));
        hora->setEditMask(QStringLiteral("99:99"));
        hora->setDataSource(&source);
        hora->setDataField(QStringLiteral("HORA"));
        ativo->setDataSource(&source);
        ativo->setDataField(QStringLiteral("ATIVO"));
        obs->setDataSource(&source);
        obs->setDataField(QStringLiteral("OBS"));
        // With key preview on, the form's OnKeyPress gets a key before the focused control does;
        // that lets one handler turn Enter into a focus move for every control but the memo.
        setKeyPreview(true);
        OnKeyPress = [this](QObject*, QChar& key) { enterMovesFocus(*this, key, MemoEnter::BreaksLine); };
    }
    DBEdit* nome;
    DBEdit* peso;
    DBMaskedEdit* hora;
    DBCheckBox* ativo;
    DBMemo* obs;
    QLineEdit* other;
};

// Holds what a test needs, in an order that matters: members are destroyed last to first, so the
// form goes before the source and data set its controls are bound to, and the message scope before
// the messages it refers to. The form is built on the first call of form(), so that a test can
// prepare the data set or the source beforehand.
class DataControlsTest : public ::testing::Test {
protected:
    // The handler is shared by the whole program, so one set during a test must not carry over
    // into the next.
    void TearDown() override { setExceptionHandler(nullptr); }

    // Replaces the control's whole text as the user does: select all, type.
    static void retype(QWidget* control, const char* text) {
        // The focus comes first: a number loses its display format on gaining it, and only a
        // control that has the focus can lose it later and so write its text.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control, QString::fromUtf8(text));
    }

    ScriptedMessages messages;
    ScopedMessages messagesScope{messages};
    Animals animals;
    DataSource source;
    EditForm& form() {
        // Later calls return the same form, with its state kept.
        if (!form_) {
            source.setDataSet(&animals);
            form_ = std::make_unique<EditForm>(source);
            showActive(*form_);
        }
        return *form_;
    }

private:
    std::unique_ptr<EditForm> form_;
};

}  // namespace

TEST_F(DataControlsTest, EditShowsTheFieldAndFollowsTheCurrentRecord) {
    // Set before the form exists, so the first text shown already has the format.
    animals.fieldByName("PESO").setDisplayFormat("#,##0.00");
    EditForm& f = form();
    EXPECT_EQ(f.nome->text(), QStringLiteral("Boi"));
    EXPECT_EQ(f.peso->text(), QStringLiteral("450,50"));
    EXPECT_EQ(f.nome->maxLength(), 40);  // room for 20 characters of two UTF-16 units each
    // Focused, the number is edited without its display format.
    f.peso->setFocus();
    EXPECT_EQ(f.peso->text(), QStringLiteral("450,5"));
    f.other->setFocus();
    EXPECT_EQ(f.peso->text(), QStringLiteral("450,50"));

    animals.next();
    EXPECT_EQ(f.nome->text(), QStringLiteral("Vaca"));
    EXPECT_FALSE(f.ativo->isChecked());
    animals.prior();
    EXPECT_EQ(f.nome->text(), QStringLiteral("Boi"));
    EXPECT_TRUE(f.ativo->isChecked());

    // With no data set the edit is emptied and refuses typing, though it stays bound to the
    // source.
    source.setDataSet(nullptr);
    EXPECT_TRUE(f.nome->text().isEmpty());
    EXPECT_TRUE(f.nome->isReadOnly());
}

TEST_F(DataControlsTest, TypingEditsTheDataSetAndLeavingWritesTheField) {
    EditForm& f = form();
    retype(f.nome, "Novilho");
    // The first change puts the data set into edit state, but the field keeps its old value until
    // the control is left.
    EXPECT_EQ(animals.state(), DataSetState::Edit);
    EXPECT_EQ(animals.text("NOME"), "Boi");  // not written before the control is left
    // Enter is sent to the form, whose key handler moves the focus from nome to peso; losing the
    // focus is what writes the text.
    vorna::testing::pressKey(f, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.peso);
    EXPECT_EQ(animals.text("NOME"), "Novilho");
    EXPECT_EQ(messages.beeps(), 0);

    // A post writes what a control holds even while it has the focus.
    retype(f.peso, "500,25");
    animals.post();
    EXPECT_DOUBLE_EQ(animals.fieldByName("PESO").asFloat(), 500.25);
    // Reads the stored record itself, row 0 and column 0 (NOME), not the field of the current
    // record.
    EXPECT_EQ(animals.valueAt(0, 0).asString(), "Novilho");
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(DataControlsTest, TextLongerThanTheFieldIsCutAtItsSize) {
    EditForm& f = form();
    // Of the 26 letters typed the column of 20 keeps a to t.
    retype(f.nome, "abcdefghijklmnopqrstuvwxyz");
    f.other->setFocus();
    EXPECT_EQ(animals.text("NOME"), "abcdefghijklmnopqrst");
}

// Pasted (Ctrl+V, as the user does) into the bound edit, then the edit left.
// A pasted tab or line break separates words (a blank; CR LF one blank); the
// other control characters go.
TEST_F(DataControlsTest, ASingleLineEditTakesNoControlCharacters) {
    struct Case {
        const char* what;
        QString pasted;
        const char* stored;
    };
    // In the fourth case the control character at the front vanishes and the line separator
    // becomes the blank between x and y. The literal of the third is split because a hexadecimal
    // escape swallows every hexadecimal digit after it: b would otherwise become part of \x01.
    const Case cases[] = {
        {"tab", QStringLiteral("Boi\tgordo"), "Boi gordo"},
        {"line breaks", QStringLiteral("um\r\ndois\ntres"), "um dois tres"},
        {"0x01 and DEL", QString::fromLatin1("a\x01" "b\x7F" "c"), "abc"},
        {"C1 control and line separator", QString(QChar(0x85)) + "x" + QChar(0x2028) + "y", "x y"},
        {"accented letters stay", QStringLiteral("Exportação"), "Exportação"},
    };
    EditForm& f = form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.nome->setFocus();
        // Selecting all makes the paste replace what the previous case left.
        QTest::keyClick(f.nome, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(f.nome, Qt::Key_V, Qt::ControlModifier);
        // Leaving the edit writes it, so what is compared is the cleaned text as stored.
        f.other->setFocus();
        EXPECT_EQ(animals.text("NOME"), c.stored);
    }
    // typed control keys add nothing either
    retype(f.nome, "ab");
    QTest::keyClick(f.nome, Qt::Key_Tab, Qt::ControlModifier);
    f.other->setFocus();
    EXPECT_EQ(animals.text("NOME"), "ab");
}

// The column's size counts characters as the database does: a character
// outside the basic plane is one, though it takes two UTF-16 units.
TEST_F(DataControlsTest, TheColumnsSizeIsCountedInCharacters) {
    struct Case {
        const char* what;
        QString before;  // the text, cursor after `before`, then `after`
        QString after;
        QString pasted;
        QString shown;
    };
    const QString ox = QString::fromUtf8("\xF0\x9F\x90\x82");  // U+1F402, two UTF-16 units
    QString twentyOxen, twentyFiveOxen;
    for (int i = 0; i < 20; ++i) twentyOxen += ox;
    for (int i = 0; i < 25; ++i) twentyFiveOxen += ox;
    // The room left is 20 less what stays in the edit. In the fourth case "Boi " and " gordo" take
    // 4 and 6, so 10 of the 16 pasted digits go in. In the last, 19 letters leave room for one ox,
    // whose two units stay together, and the second is dropped.
    const Case cases[] = {
        {"twenty wide characters fit", {}, {}, twentyOxen, twentyOxen},
        {"the rest of what is pasted is dropped", {}, {}, twentyFiveOxen, twentyOxen},
        {"ASCII as before", {}, {}, QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
         QStringLiteral("abcdefghijklmnopqrst")},
        {"pasting in the middle keeps the text after the cursor", QStringLiteral("Boi "),
         QStringLiteral(" gordo"), QStringLiteral("0123456789012345"), QStringLiteral("Boi 0123456789 gordo")},
        {"a character is never cut in half", QStringLiteral("abcdefghijklmnopqrs"), {}, ox + ox,
         QStringLiteral("abcdefghijklmnopqrs") + ox},
    };
    EditForm& f = form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.nome->setFocus();
        QTest::keyClick(f.nome, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(c.before + c.after);
        QTest::keyClick(f.nome, Qt::Key_V, Qt::ControlModifier);
        // Cursor positions count UTF-16 units, as size() does.
        f.nome->setCursorPosition(static_cast<int>(c.before.size()));
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(f.nome, Qt::Key_V, Qt::ControlModifier);
        // Compared before and after leaving: the limit holds while editing, and writing must not
        // shorten the text again.
        EXPECT_EQ(f.nome->text(), c.shown);
        f.other->setFocus();
        EXPECT_EQ(QString::fromStdString(animals.text("NOME")), c.shown);
    }
    // once full, a typed character is refused
    f.nome->setFocus();
    // The last case left 20 characters in 21 units. The edit's own limit of 40 units would still
    // let the x in, so the refusal comes from counting characters.
    QTest::keyClick(f.nome, Qt::Key_End);
    QTest::keyClicks(f.nome, QStringLiteral("x"));
    f.other->setFocus();
    EXPECT_EQ(QString::fromStdString(animals.text("NOME")), cases[4].shown);
}

// A memo bound to a text column (as the blocking remark is): line breaks are
// its own, the size still counts, each break as one character.
TEST_F(DataControlsTest, AMemoOnATextColumnTakesAtMostItsSize) {
    EditForm& f = form();
    auto* memo = new DBMemo(&f);
    memo->setGeometry(200, 10, 150, 60);
    memo->setDataSource(&source);
    memo->setDataField(QStringLiteral("NOME"));
    // A child added to a form already on screen stays hidden until shown, and a hidden control
    // cannot take the focus.
    memo->show();
    struct Case {
        const char* what;
        QString pasted;
        QString shown;
    };
    const QString ox = QString::fromUtf8("\xF0\x9F\x90\x82");
    QString oxen;
    for (int i = 0; i < 25; ++i) oxen += ox;
    // Each of the first two lines takes 8 with its break, which makes 16 and leaves 4 for "linh".
    // In the second case left(40) counts units: 40 of them are 20 oxen.
    const Case cases[] = {
        {"line breaks stay and count", QStringLiteral("linha 1\nlinha 2\nlinha 3"), QStringLiteral("linha 1\nlinha 2\nlinh")},
        {"wide characters count once", oxen, oxen.left(40)},
        {"what fits is kept whole", QStringLiteral("curta\nsim"), QStringLiteral("curta\nsim")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memo->setFocus();
        memo->selectAll();
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText(), c.shown);
        f.other->setFocus();
        EXPECT_EQ(QString::fromStdString(animals.text("NOME")), c.shown);
    }
    // typing in the middle of a full memo takes the typed character back
    memo->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("abcdefghijklmnopqrst"));
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // From the start of the text, an inserted X would push the t past the limit. The X has to go
    // and not the t, so typing into a full memo never loses text at its end.
    QTest::keyClick(memo, Qt::Key_Home);
    QTest::keyClicks(memo, QStringLiteral("X"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(DataControlsTest, BadNumberIsShownAndKeepsTheFocus) {
    EditForm& f = form();
    retype(f.peso, "12x");
    // Leaving tries to write "12x" and fails: the user gets one message, the focus returns to the
    // edit with the bad text still in it, and the field keeps 450.5.
    f.other->setFocus();
    // Stops here when there is no message, since the next line reads the first entry.
    ASSERT_EQ(messages.count(MessageKind::Error), 1);
    EXPECT_TRUE(messages.entries().front().text.contains(QStringLiteral("12x")));
    EXPECT_EQ(f.focusWidget(), f.peso);
    EXPECT_EQ(f.peso->text(), QStringLiteral("12x"));
    EXPECT_DOUBLE_EQ(animals.fieldByName("PESO").asFloat(), 450.5);

    retype(f.peso, "12,5");
    vorna::testing::pressKey(f, Qt::Key_Tab);
    // Still the one message from before: leaving with the corrected number adds none.
    EXPECT_EQ(messages.count(MessageKind::Error), 1);
    EXPECT_NE(f.focusWidget(), f.peso);
    EXPECT_DOUBLE_EQ(animals.fieldByName("PESO").asFloat(), 12.5);
}

TEST_F(DataControlsTest, BadNumberFailsThePostThatWouldWriteIt) {
    EditForm& f = form();
    retype(f.peso, "abc");
    // The edit still has the focus, so post() is what tries to write "abc". The exception stops
    // the post; dispatch reports it as one message and returns false.
    bool posted = dispatch(nullptr, [&] { animals.post(); });
    EXPECT_FALSE(posted);
    // The data set stays in edit state, so the user can correct the number and post again.
    EXPECT_EQ(animals.state(), DataSetState::Edit);
    EXPECT_EQ(messages.count(MessageKind::Error), 1);
}

TEST_F(DataControlsTest, ReadOnlyControlsChangeNothing) {
    struct Case {
        const char* name;
        bool fieldReadOnly;
        bool controlReadOnly;
    };
    const Case cases[] = {{"field", true, false}, {"control", false, true}};
    EditForm& f = form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are assigned in each round, so the second case also takes back the
        // read-only fields of the first.
        animals.fieldByName("NOME").setReadOnly(c.fieldReadOnly);
        animals.fieldByName("ATIVO").setReadOnly(c.fieldReadOnly);
        f.nome->setReadOnly(c.controlReadOnly);
        f.ativo->setReadOnly(c.controlReadOnly);
        animals.first();  // the field's setting is seen when the record is shown again
        EXPECT_TRUE(f.nome->isReadOnly());
        retype(f.nome, "x");
        QTest::mouseClick(f.ativo, Qt::LeftButton);
        EXPECT_EQ(f.nome->text(), QStringLiteral("Boi"));
        EXPECT_TRUE(f.ativo->isChecked());
        // A refused key or click must not even start an edit, or a later post would run for
        // nothing.
        EXPECT_EQ(animals.state(), DataSetState::Browse);
        EXPECT_EQ(animals.text("ATIVO"), "1");
    }
}

TEST_F(DataControlsTest, WithoutAutoEditTypingBeepsAndChangesNothing) {
    // Without automatic editing only the program may start an edit, so the typed key is refused
    // with a beep and the text stays.
    source.setAutoEdit(false);
    EditForm& f = form();
    retype(f.nome, "x");
    EXPECT_EQ(f.nome->text(), QStringLiteral("Boi"));
    EXPECT_EQ(animals.state(), DataSetState::Browse);
    // Only a lower bound, since the number of beeps for one retype is not what matters here.
    EXPECT_GE(messages.beeps(), 1);
}

TEST_F(DataControlsTest, CheckBoxWritesOneAndZeroAtOnce) {
    EditForm& f = form();
    QTest::mouseClick(f.ativo, Qt::LeftButton);
    EXPECT_EQ(animals.state(), DataSetState::Edit);
    EXPECT_FALSE(f.ativo->isChecked());
    // The field changes with the click itself, while the box still has the focus.
    EXPECT_EQ(animals.text("ATIVO"), "0");
    QTest::mouseClick(f.ativo, Qt::LeftButton);
    EXPECT_TRUE(f.ativo->isChecked());
    EXPECT_EQ(animals.text("ATIVO"), "1");
    animals.post();
    animals.next();
    EXPECT_FALSE(f.ativo->isChecked());
    f.ativo->setFocus();
    // The second record holds 0, so the space bar ticks the box and writes 1, just as a click
    // would.
    QTest::keyClick(f.ativo, Qt::Key_Space);
    EXPECT_EQ(animals.text("ATIVO"), "1");
}

TEST_F(DataControlsTest, CheckBoxWithItsOwnValues) {
    EditForm& f = form();
    f.ativo->setDataField(QStringLiteral("TIPO"));
    // Set after the field is bound, so the box has to compare the field again when its values
    // change: D in the first record must now show as ticked.
    f.ativo->setValueChecked(QStringLiteral("D"));
    f.ativo->setValueUnchecked(QStringLiteral("P"));
    EXPECT_TRUE(f.ativo->isChecked());
    QTest::mouseClick(f.ativo, Qt::LeftButton);
    EXPECT_EQ(animals.text("TIPO"), "P");
}

TEST_F(DataControlsTest, MemoBreaksLinesAndWritesWhenLeft) {
    EditForm& f = form();
    f.obs->setFocus();
    QTest::keyClicks(f.obs, QStringLiteral("linha 1"));
    // Goes through the form's key handler like any Enter, but in a memo it breaks the line and the
    // focus stays.
    vorna::testing::pressKey(f, Qt::Key_Return);
    QTest::keyClicks(f.obs, QStringLiteral("linha 2"));
    EXPECT_EQ(f.focusWidget(), f.obs);
    EXPECT_EQ(animals.state(), DataSetState::Edit);
    f.other->setFocus();
    EXPECT_EQ(animals.text("OBS"), "linha 1\nlinha 2");
    // Cancelling drops the written text as well, and the memo returns to the record's empty OBS.
    animals.cancel();
    EXPECT_TRUE(f.obs->toPlainText().isEmpty());
}

TEST_F(DataControlsTest, MaskedEditWritesTheMaskedTextOrNothing) {
    EditForm& f = form();
    f.hora->setFocus();
    // In a masked edit the digits fill the places from the cursor on, so it has to start at the
    // first; the colon is skipped, and 0730 becomes 07:30.
    QTest::keyClick(f.hora, Qt::Key_Home);
    QTest::keyClicks(f.hora, QStringLiteral("0730"));
    EXPECT_EQ(f.hora->text(), QStringLiteral("07:30"));
    f.other->setFocus();
    EXPECT_EQ(animals.text("HORA"), "07:30");

    f.hora->setFocus();
    QTest::keyClick(f.hora, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.hora, Qt::Key_Delete);
    f.other->setFocus();
    // An emptied mask still holds its colon as text. The field must become null instead of storing
    // that.
    EXPECT_TRUE(animals.fieldByName("HORA").isNull());
}

TEST_F(DataControlsTest, RadioGroupChoosesByValueAndWritesTheClickedOne) {
    source.setDataSet(&animals);
    DBRadioGroup group;
    group.setItems({QStringLiteral("Destino"), QStringLiteral("Procedência")});
    group.setValues({QStringLiteral("D"), QStringLiteral("P")});
    group.setDataSource(&source);
    group.setDataField(QStringLiteral("TIPO"));
    int clicks = 0;
    group.OnClick = [&](QObject*) { ++clicks; };
    showActive(group);
    EXPECT_EQ(group.itemIndex(), 0);
    animals.next();
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicks, 0);  // choices that follow the data run no click

    // The second record holds P, so choosing the first button is a real change: it starts the
    // edit, writes D at once and runs OnClick once.
    QTest::mouseClick(group.button(0), Qt::LeftButton);
    EXPECT_EQ(animals.state(), DataSetState::Edit);
    EXPECT_EQ(animals.text("TIPO"), "D");
    EXPECT_EQ(clicks, 1);

    animals.fieldByName("TIPO").setText("X");
    // A value that matches none of the group's values leaves no button chosen, and the field keeps
    // its X.
    EXPECT_EQ(group.itemIndex(), -1);

    group.setReadOnly(true);
    // On a read-only group the click is undone: the field keeps X and no button stays chosen.
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    EXPECT_EQ(animals.text("TIPO"), "X");
    EXPECT_EQ(group.itemIndex(), -1);
}

TEST_F(DataControlsTest, ControlsOutliveTheirSourceAndDataSet) {
    // Held by pointer so that the test decides the order: first the data set goes while the source
    // is bound to it, then the source while the edit is bound to it. Each must clear the
    // references to itself, or the edit would reach into freed memory.
    auto ds = std::make_unique<Animals>();
    auto src = std::make_unique<DataSource>();
    src->setDataSet(ds.get());
    DBEdit edit;
    edit.setDataSource(src.get());
    edit.setDataField(QStringLiteral("NOME"));
    EXPECT_EQ(edit.text(), QStringLiteral("Boi"));
    ds.reset();
    EXPECT_EQ(src->dataSet(), nullptr);
    EXPECT_EQ(edit.field(), nullptr);
    src.reset();
    EXPECT_EQ(edit.dataSource(), nullptr);
    EXPECT_EQ(edit.field(), nullptr);
}

TEST_F(DataControlsTest, TypingIntoAnEmptyDataSetInsertsAndKeepsTheFirstKey) {
    // Emptied before the form is built, so the controls start with no record to show.
    animals.emptyDataSet();
    EditForm& f = form();
    f.nome->setFocus();
    // The first key has to insert a record, and showing that blank record must not wipe the B that
    // caused it: all three letters have to be there.
    QTest::keyClicks(f.nome, QStringLiteral("Boi"));
    EXPECT_EQ(animals.state(), DataSetState::Insert);
    EXPECT_EQ(f.nome->text(), QStringLiteral("Boi"));
    animals.post();
    EXPECT_EQ(animals.recordCount(), 1);
    EXPECT_EQ(animals.text("NOME"), "Boi");
}

TEST_F(DataControlsTest, SourceReportsStateAndDataChanges) {
    source.setDataSet(&animals);
    std::vector<DataSetState> states;
    std::vector<std::string> fields;
    // The handlers are set after the data set is attached, so nothing reported by attaching gets
    // into the lists.
    source.OnStateChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &source);
        states.push_back(source.state());
    };
    // A null field means that the record as a whole may have changed; it is noted as an asterisk.
    source.OnDataChange = [&](QObject*, db::Field* field) { fields.push_back(field ? field->fieldName() : "*"); };
    animals.edit();
    animals.fieldByName("NOME").setText("Touro");
    animals.post();
    animals.next();
    // Moving to the next record leaves the state as it is, so only edit and post appear.
    EXPECT_EQ(states, (std::vector<DataSetState>{DataSetState::Edit, DataSetState::Browse}));
    // Setting the field reports that field by name; the two whole-record reports come after it,
    // from post and next. Starting the edit reports no change of data.
    EXPECT_EQ(fields, (std::vector<std::string>{"NOME", "*", "*"}));
}
