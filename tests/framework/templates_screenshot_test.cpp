// What the user sees of the list, detail and filter forms in the three
// languages: every command's caption fits its button, every header label its
// width; a PNG of each form and of the unsaved-changes question for a look.
#include "framework/filtro_global2.h"
#include "platform/ui/languages.h"
#include "platform/ui/qt_messages.h"
#include "tests/framework/templates_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QFontMetrics>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vorna::framework::test {
namespace {

using ScreenTest = TemplatesTest;

// The caption without its accelerator marker fits the control's width.
void expectFits(const QWidget* control, const QString& text) {
    // "&Novo" is drawn as "Novo" with an underlined letter, so the marker must not add to the
    // measured width. The text is measured in the control's own font and without any padding.
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    const int needed = QFontMetrics(control->font()).horizontalAdvance(shown);
    EXPECT_LE(needed, control->width()) << control->objectName().toStdString() << " [" << shown.toStdString() << "]";
}

// Writes a picture of the widget as it is drawn now, so the caller must have it in the wanted
// state. A failed ASSERT leaves only this function, and the test goes on with the next form.
void save(QWidget& form, const QString& name) {
    const QImage image = form.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // QImage::save does not create directories, and mkpath also succeeds when the path is already
    // there.
    QDir().mkpath(QStringLiteral(VORNA_TEST_ARTIFACTS));
    EXPECT_TRUE(image.save(QStringLiteral(VORNA_TEST_ARTIFACTS "/") + name + QStringLiteral(".png")));
}

TEST_P(ScreenTest, TheFormsInTheThreeLanguages) {
    // The body runs for one backend only, as three times the same pictures would overwrite each
    // other or add nothing.
    if (GetParam() != db::BackendKind::Sqlite) GTEST_SKIP() << "what is seen does not depend on the backend";
    const std::pair<int, const char*> languages[] = {
        {ui::LanguageDispatcher::Portuguese, "pt"}, {ui::LanguageDispatcher::Spanish, "es"}, {ui::LanguageDispatcher::English, "en"}};
    for (const auto& [language, suffix] : languages) {
        SCOPED_TRACE(suffix);
        // Switched before the list is created; its FormCreate creates the detail form too, so both
        // start out in this language.
        ui::languageDispatcher().setActiveLanguage(language);
        auto list = ui::createForm<TF_TesteLista>();
        ui::showActive(*list);
        for (ui::SpeedButton* b : {list->B_Novo, list->B_Altera, list->B_Exclui, list->B_Localiza, list->B_Filtro,
                                   list->B_Print, list->B_Sair})
            expectFits(b, b->text());
        save(*list, QStringLiteral("entry_grid5_") + QLatin1String(suffix));

        TF_TesteDetalhe& d = *list->detalhe;
        // Queued before the B_Altera click below, because that click opens the detail form and the
        // script has to be waiting by then.
        modal.queue([&](ui::Form&) {
            for (ui::SpeedButton* b : {d.B_Novo, d.B_Grava, d.B_Sair}) expectFits(b, b->text());
            save(d, QStringLiteral("detail_grid5_") + QLatin1String(suffix));
            // The unsaved-changes question as the Qt service shows it, answered No.
            ui::QtMessages qt;
            // Takes the place of the fixture's scripted messages until the end of this script, so
            // that a real QMessageBox appears.
            ui::ScopedMessages useQt{qt};
            // Gives the record an unsaved change, without which leaving the form would have
            // nothing to ask about.
            d.MainTable->fieldByName("NOME").setAsString("Gama");
            // Must be set before the B_Sair click: that click does not return while the question
            // is open, and the timer fires inside the question's own event loop. If another widget
            // or none is active, the cast gives null and a failure is recorded instead of using
            // it.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return ADD_FAILURE() << "no question is shown";
                for (QAbstractButton* b : box->buttons()) expectFits(b, b->text());
                save(*box, QStringLiteral("detail_grid5_pergunta_") + QLatin1String(suffix));
                box->button(QMessageBox::No)->click();
            });
            d.B_Sair->click();
            EXPECT_FALSE(d.isVisible());
        });
        list->B_Altera->click();

        modal.queue([&](ui::Form& form) {
            // A cast to a reference throws std::bad_cast if B_Filtro opens some other form.
            auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
            for (int i = 0; i < 3; ++i) {
                f.DBNavigator1->btInsert->click();
                f.DBComboBox1->choose(QStringLiteral("NOME"));
                // The values chosen are the same Portuguese words in all three languages; only the
                // item texts measured below change. The first two criteria get ENTRE and the third
                // MAIOR IGUAL, so the picture shows both.
                f.DBComboBox2->choose(i == 2 ? QStringLiteral("MAIOR IGUAL") : QStringLiteral("ENTRE"));
                f.Q_Criterio->fieldByName("VALOR1").setAsString("Valor " + std::to_string(i));
            }
            for (ui::SpeedButton* b : {f.B_OK, f.B_Cancela}) expectFits(b, b->text());
            for (QLabel* l : {f.Label2, f.Label3, f.Label4}) expectFits(l, l->text());
            // Every operator and connector, as this language says it, beside the list's arrow.
            for (QComboBox* combo : {static_cast<QComboBox*>(f.DBComboBox2), static_cast<QComboBox*>(f.DBComboBox3)})
                for (int i = 0; i < combo->count(); ++i) {
                    // The extra 24 pixels are room for the arrow: an item text 80 pixels wide
                    // needs a combo box of at least 104.
                    const int needed = QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i)) + 24;
                    EXPECT_LE(needed, combo->width()) << combo->itemText(i).toStdString();
                }
            save(f, QStringLiteral("filtro_global2_") + QLatin1String(suffix));
            f.B_Cancela->click();
        });
        list->B_Filtro->click();
        list->close();
    }
    // The dispatcher is shared, so the language is put back for tests that run later in the same
    // process.
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
}

VORNA_FOR_EACH_BACKEND(ScreenTest);

}  // namespace
}  // namespace vorna::framework::test
