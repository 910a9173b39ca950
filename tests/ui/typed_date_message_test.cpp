// A date typed wrong into a data-aware edit: the engine's refusal reaches the
// user in the language the dispatcher has in force, Portuguese first.
#include "platform/db/dataset/client_dataset.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"
#include "platform/ui/languages.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::ui;
using db::FieldType;

namespace {

// Holds one posted record whose date, 28/02/2024, really exists, giving the test a known stored
// value to compare with after each refusal.
class Births : public db::ClientDataSet {
public:
    Births() : ClientDataSet("Nascimentos") {
        addFieldDef("NASCIMENTO", FieldType::DateTime);
        open();
        append();
        fieldByName("NASCIMENTO").setText("28/02/2024");
        post();
    }
};

// The second edit is there to take the focus away from the date edit. Both edits are children of
// the form, which deletes them.
class BirthForm : public Form {
public:
    explicit BirthForm(DataSource& source) {
        resize(240, 90);
        date = new DBEdit(this);
        other = new QLineEdit(this);
        date->setGeometry(10, 10, 150, 22);
        other->setGeometry(10, 50, 150, 22);
        date->setDataSource(&source);
        date->setDataField(QStringLiteral("NASCIMENTO"));
    }
    DBEdit* date;
    QLineEdit* other;
};

class TypedDateMessage : public ::testing::Test {
protected:
    void SetUp() override { languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese); }
    // The dispatcher's language outlives the fixture, so Portuguese is put back for whichever test
    // runs next.
    void TearDown() override {
        languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese);
        setExceptionHandler(nullptr);
    }
    ScriptedMessages messages;
    // Declared after messages because it is built from it; members are destroyed in reverse, so
    // the scope ends while messages still exists.
    ScopedMessages messagesScope{messages};
};

}  // namespace

TEST_F(TypedDateMessage, ADateThatDoesNotExistIsRefusedInTheLanguageInForce) {
    struct Case {
        int language;
        const char* typed;
        const char* shown;
    };
    // 29/02 fails only because 2023 is not a leap year. Portuguese returns in the last case, after
    // English, to show the wording follows a switch back.
    const Case cases[] = {
        {LanguageDispatcher::Portuguese, "31/02/2024", "'31/02/2024' não é uma data e hora válida"},
        {LanguageDispatcher::Spanish, "30/02/2023", "'30/02/2023' no es una fecha y hora válida"},
        {LanguageDispatcher::English, "29/02/2023", "'29/02/2023' is not a valid date and time"},
        {LanguageDispatcher::Portuguese, "32/01/2024", "'32/01/2024' não é uma data e hora válida"},
    };
    Births births;
    DataSource source;
    source.setDataSet(&births);
    BirthForm form(source);
    showActive(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The language changes while the form is already open, so the text must be chosen at
        // refusal time.
        languageDispatcher().setActiveLanguage(c.language);
        // Without this, errors from earlier cases would add to the count and front() would return
        // the first case's text.
        messages.clear();
        form.date->setFocus();
        // Selects the text left in the edit, such as 31/02/2024 on the second pass, so that typing
        // replaces it.
        QTest::keyClick(form.date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.date, QString::fromUtf8(c.typed));
        // Leaving the edit is what submits the typed text; the test makes no explicit post.
        form.other->setFocus();
        // Stops the test here when no error arrived, since front() needs an entry to read.
        ASSERT_EQ(messages.count(MessageKind::Error), 1);
        EXPECT_EQ(messages.entries().front().text.toStdString(), c.shown);
        // the edit keeps what was typed and the field its stored date
        EXPECT_EQ(form.date->text().toStdString(), c.typed);
        EXPECT_EQ(births.fieldByName("NASCIMENTO").asDateTime(), db::DateTime::fromParts(2024, 2, 28));
    }
}
