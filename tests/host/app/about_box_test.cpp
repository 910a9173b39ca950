// The host's menu opens an About box with the program's version (the build's
// project version), in the host's language.
#include "host/app/main_window.h"
#include "host/app/host_texts.h"
#include "host/app/module_loader.h"
#include "host/database/host_database.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vorna;

namespace {

// Triggers the About action of a new main window in each host language and checks the menu
// caption, the box's title and the two version lines. The action blocks while the box is open, so
// a timer set beforehand reads the box from inside its event loop and presses OK. What it read is
// kept in locals and compared after the trigger returns.
TEST(HostAbout, TheMenusAboutBoxShowsTheVersionInTheHostsLanguage) {
    struct Case {
        int language;
        const char* menu;
        const char* title;
        const char* version;
        const char* schema;
    };
    const Case cases[] = {
        {1, "&Sobre o Vorna ERP...", "Sobre o Vorna ERP", "Versão %1", "Versão do esquema do banco de dados: %1"},
        {2, "&Acerca de Vorna ERP...", "Acerca de Vorna ERP", "Versión %1", "Versión del esquema de la base de datos: %1"},
        {3, "&About Vorna ERP...", "About Vorna ERP", "Version %1", "Database schema version: %1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        host::useHostLanguage(c.language);
        host::HostOptions options;
        options.language = c.language;
        host::ModuleLoader module;
        host::MainWindow window(options, QStringLiteral("MARIA"), module);
        auto* about = window.findChild<QAction*>(QStringLiteral("Sobre1"));
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->text(), QString::fromUtf8(c.menu));
        QString title, text;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                title = box->windowTitle();
                // Both parts are joined, so the checks hold whichever of them carries a version
                // line.
                text = box->text() + QLatin1Char('\n') + box->informativeText();
                box->button(QMessageBox::Ok)->click();
            } else if (shown) {
                // Any other modal window is closed so that the trigger can return; title and text
                // then stay empty and the checks below fail instead of the test hanging.
                shown->close();
            }
        });
        about->trigger();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        // The expected line is filled in the same way, "%1" giving way to the build's version.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.version).arg(QStringLiteral(VORNA_PROJECT_VERSION))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.schema).arg(hostdb::latestSchemaVersion()))) << text.toStdString();
    }
    // Puts language 1 back for tests that follow in this process.
    host::useHostLanguage(1);
}

}  // namespace
