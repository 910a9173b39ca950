/*
 * Checks that the process-wide language dispatcher chooses the texts, tells its listeners and
 * makes open forms retranslate. Changing the active language is the one trigger: catalogues are
 * loaded for it, listeners are called while their context object lives, and forms get
 * retranslateUi. Because that state is shared by the whole program, the fixture sets Portuguese
 * before and after each of its tests. Other tests register catalogues late or from a form's
 * constructor, where the order of registration and control creation matters.
 */
#include "platform/ui/form.h"
#include "platform/ui/languages.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

using namespace vorna::ui;

namespace {

class LanguagesTest : public ::testing::Test {
protected:
    void SetUp() override { languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese); }
    void TearDown() override { languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese); }
};

class CountingForm : public Form {
public:
    int retranslated = 0;
    QString caption;

protected:
    // Reads the caption anew on each call, so it shows whether the new language was already in
    // force when the form was told.
    void retranslateUi() override {
        ++retranslated;
        caption = warningCaption();
    }
};

}  // namespace

TEST_F(LanguagesTest, TextsComeFromTheActiveLanguagesCatalogue) {
    struct Case {
        int language;
        const char* error;
        const char* warning;
        const char* confirmation;
    };
    // Spanish and English share the word "Error", so only the warning and confirmation texts tell
    // those two apart.
    const Case cases[] = {
        {LanguageDispatcher::Spanish, "Error", "Advertencia", "Confirmación"},
        {LanguageDispatcher::English, "Error", "Warning", "Confirmation"},
        {LanguageDispatcher::Portuguese, "Erro", "Advertência", "Confirmação"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        languageDispatcher().setActiveLanguage(c.language);
        EXPECT_EQ(languageDispatcher().activeLanguage(), c.language);
        EXPECT_EQ(errorCaption(), QString::fromUtf8(c.error));
        EXPECT_EQ(warningCaption(), QString::fromUtf8(c.warning));
        EXPECT_EQ(confirmationCaption(), QString::fromUtf8(c.confirmation));
    }
}

TEST_F(LanguagesTest, NumberOutsideTheLanguagesKeepsTheCurrentOne) {
    languageDispatcher().setActiveLanguage(LanguageDispatcher::English);
    QObject context;
    int calls = 0;
    languageDispatcher().addListener(&context, [&](int) { ++calls; });
    // The languages are numbered 1 to 3, so 0 and 4 are the nearest values outside. A refused
    // number changes neither the texts nor calls the listeners.
    for (int language : {0, 4, -1, 99}) languageDispatcher().setActiveLanguage(language);
    EXPECT_EQ(languageDispatcher().activeLanguage(), LanguageDispatcher::English);
    EXPECT_EQ(warningCaption(), QStringLiteral("Warning"));
    EXPECT_EQ(calls, 0);
}

TEST_F(LanguagesTest, ListenersHearEveryChangeWhileTheirContextLives) {
    std::vector<int> heard;
    auto context = std::make_unique<QObject>();
    languageDispatcher().addListener(context.get(), [&](int language) { heard.push_back(language); });
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Spanish);
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Spanish);  // no change
    languageDispatcher().setActiveLanguage(LanguageDispatcher::English);
    // Destroying the context ends the subscription, so the return to Portuguese goes unheard. The
    // list holds 2 for Spanish, once despite the repeated call, and 3 for English.
    context.reset();
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese);
    EXPECT_EQ(heard, (std::vector<int>{2, 3}));
}

TEST_F(LanguagesTest, OpenFormsRetranslateAtOnce) {
    CountingForm form;
    form.show();
    // Showing the form may retranslate it as well, so the test compares with this count and not
    // with a fixed number.
    const int before = form.retranslated;
    languageDispatcher().setActiveLanguage(LanguageDispatcher::English);
    EXPECT_GT(form.retranslated, before);
    EXPECT_EQ(form.caption, QStringLiteral("Warning"));
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese);
    EXPECT_EQ(form.caption, QStringLiteral("Advertência"));
}

void vorna_translations_vorna_ui_test();

// A form whose constructor registers a catalogue before it has made its
// controls, as the form templates do.
class CatalogueInConstructorForm : public Form {
public:
    CatalogueInConstructorForm() {
        // Registering a catalogue can bring on a language change while the label is still null,
        // and retranslateUi uses the label without a check. The dispatcher must therefore not call
        // it from within this step.
        languageDispatcher().addCatalogue(QStringLiteral("vorna_ui_ctor"));
        label = new QLabel(this);
        retranslateUi();
    }
    QLabel* label = nullptr;

protected:
    void retranslateUi() override { label->setText(QCoreApplication::translate("CatalogueInConstructor", "&Sair")); }
};

TEST_F(LanguagesTest, ACatalogueRegisteredInAConstructorReachesTheFormWhole) {
    vorna_translations_vorna_ui_test();
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Spanish);
    CatalogueInConstructorForm form;
    EXPECT_EQ(form.label->text(), QStringLiteral("&Salir"));
    // Delivers whatever language change events are still queued, to show that they leave the
    // translated text as it is.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.label->text(), QStringLiteral("&Salir"));
}

TEST(LanguageNamesTest, NumberedFromOne) {
    EXPECT_EQ(LanguageDispatcher::languageNames(),
              (QStringList{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}));
}

void vorna_translations_vorna_ui_test();

TEST_F(LanguagesTest, CatalogueAddedLaterIsLoadedForTheActiveLanguage) {
    vorna_translations_vorna_ui_test();
    // Translates afresh at each call, so it follows the catalogue loaded at that moment. The
    // source text "&Sair" comes back when no catalogue has a translation, as before registration
    // and in English.
    auto sair = [] { return QCoreApplication::translate("CatalogueTest", "&Sair"); };
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Spanish);
    EXPECT_EQ(sair(), QStringLiteral("&Sair"));
    languageDispatcher().addCatalogue(QStringLiteral("vorna_ui_test"));
    EXPECT_EQ(sair(), QStringLiteral("&Salir"));
    languageDispatcher().setActiveLanguage(LanguageDispatcher::English);  // no English file
    EXPECT_EQ(sair(), QStringLiteral("&Sair"));
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Spanish);
    EXPECT_EQ(sair(), QStringLiteral("&Salir"));
}
