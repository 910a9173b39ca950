/*
 * Opens real QMessageBox dialogs through QtMessages and checks what the user would see and what
 * the caller gets back. A message call blocks until its box closes, so showAndAnswer first queues
 * a timer that inspects the box and clicks a button from inside the modal loop. What it saw comes
 * back as a BoxSeen value. The expected captions are Portuguese, so the tests depend on that being
 * the active language and the last one ends by restoring it.
 */
#include "platform/ui/languages.h"
#include "platform/ui/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace vorna::ui;

namespace {

struct BoxSeen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    QString yesText;
};

// Shows a message through the Qt service, looks at the box while it is up and
// closes it with the given button.
BoxSeen showAndAnswer(const std::function<void()>& show, QMessageBox::StandardButton press) {
    BoxSeen seen;
    // Must be queued before show(), which does not return until the box is closed. Capturing the
    // locals by reference works because the timer fires during that call.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Records a failure and leaves, since everything below would dereference the null box.
        if (!box) {
            ADD_FAILURE() << "no message box is shown";
            return;
        }
        seen.icon = box->icon();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.buttons = box->standardButtons();
        // A box with OK alone has no Yes button, so button() returns null and yesText stays empty.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) seen.yesText = yes->text();
        // Comes last because the click closes the box. The button asked for must be one the box
        // has, otherwise button() gives null here.
        box->button(press)->click();
    });
    show();
    return seen;
}

struct BoxCase {
    const char* name;
    std::function<void(QtMessages&)> show;
    QMessageBox::Icon icon;
    const char* caption;
};

}  // namespace

TEST(QtMessagesTest, EachKindHasItsIconCaptionAndSingleOk) {
    QtMessages service;
    // The warning and the warning box share an icon and differ in the caption, which has the
    // decorated form ".:: Advertência ::." for the box.
    const BoxCase cases[] = {
        {"error", [](QtMessages& m) { m.error(QStringLiteral("e")); }, QMessageBox::Critical, "Erro"},
        {"warning", [](QtMessages& m) { m.warning(QStringLiteral("w")); }, QMessageBox::Warning,
         "Advertência"},
        {"warning box", [](QtMessages& m) { m.warningBox(QStringLiteral("b")); }, QMessageBox::Warning,
         ".:: Advertência ::."},
        {"information", [](QtMessages& m) { m.information(QStringLiteral("i")); },
         QMessageBox::Information, "Informação"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxSeen seen = showAndAnswer([&] { c.show(service); }, QMessageBox::Ok);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

TEST(QtMessagesTest, QuestionsReturnTheButtonPressedAndUseTheirCaption) {
    QtMessages service;
    ModalResult answer = mrNone;
    BoxSeen seen = showAndAnswer(
        [&] {
            answer = service.askYesNo(QStringLiteral("Deseja remover?"), QStringLiteral(".:: Confirmação ::."),
                                      MessageIcon::Warning);
        },
        QMessageBox::No);
    // The answer is assigned inside the callback, so it is set by the time showAndAnswer returns.
    // Starting from mrNone shows that a button was really mapped to a result.
    EXPECT_EQ(answer, mrNo);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.caption, QStringLiteral(".:: Confirmação ::."));
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

    seen = showAndAnswer([&] { answer = service.askYesNoCancel(QStringLiteral("Dados alterados.")); },
                         QMessageBox::Cancel);
    EXPECT_EQ(answer, mrCancel);
    // No caption was passed here, so the default for questions appears, along with the question
    // icon instead of the warning one given above.
    EXPECT_EQ(seen.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    seen = showAndAnswer([&] { answer = service.askYesNo(QStringLiteral("Deseja excluir registro?")); },
                         QMessageBox::Yes);
    EXPECT_EQ(answer, mrYes);
}

TEST(QtMessagesTest, ButtonsFollowTheInterfaceLanguage) {
    QtMessages service;
    // Opens a new box per call, because the button text is read when a box is made; each language
    // change is thus seen by the next box.
    auto yesText = [&] {
        return showAndAnswer([&] { service.askYesNo(QStringLiteral("?")); }, QMessageBox::Yes).yesText;
    };
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese);
    EXPECT_EQ(yesText(), QStringLiteral("&Sim"));
    languageDispatcher().setActiveLanguage(LanguageDispatcher::English);
    EXPECT_EQ(yesText(), QStringLiteral("&Yes"));
    languageDispatcher().setActiveLanguage(LanguageDispatcher::Portuguese);
    EXPECT_EQ(yesText(), QStringLiteral("&Sim"));
}
