// vorna-host: the reference host. Opens the database, logs the user in, hands
// the session over to the module and opens its screen from a menu.
#include "host/app/host_options.h"
#include "host/app/host_texts.h"
#include "host/app/main_window.h"
#include "host/app/module_loader.h"
#include "host/app/open_refusal.h"
#include "host/app/screenshots.h"
#include "host/app/session_handover.h"
#include "host/app/startup_trace.h"
#include "host/database/host_database.h"

#include "platform/db/backend.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

bool wantsScreenshot(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--screenshot", 12) == 0) return true;
    return false;
}

// Says why the host cannot start: on stderr, and in a dialog holding the
// technical details behind its button; under --screenshot the dialog is
// pictured into that folder instead of waiting for the user.
int refuse(bool headless, const QString& pictures, const vorna::host::Refusal& refusal) {
    vorna::host::sayRefusal("vorna-host", refusal);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vorna ERP"), refusal.text, QMessageBox::Ok);
    box.setDetailedText(refusal.details);
    // wide enough that a command to type and a path keep to a line
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 32em; }"));
    if (!headless) box.exec();
    else if (!pictures.isEmpty())
        for (const QString& file : vorna::host::saveRefusal(box, pictures))
            std::printf("saved %s\n", file.toLocal8Bit().constData());
    return 1;
}

int fail(bool headless, const QString& pictures, const QString& message) {
    return refuse(headless, pictures, {message, {}});
}

// The command line is read before any display is needed: help and refusals
// work on a terminal without one.
std::optional<vorna::host::HostOptions> readCommandLine(int argc, char** argv, int& status) {
    QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationName("vorna-host");
    vorna::host::useHostLanguage(vorna::host::commandLineLanguage(QCoreApplication::arguments()));
    QString error;
    bool help = false;
    auto options = vorna::host::parseOptions(QCoreApplication::arguments(), error, &help);
    if (!options) {
        std::fprintf(help ? stdout : stderr, "%s\n", error.toLocal8Bit().constData());
        status = help ? 0 : 2;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    int refused = 0;
    const auto options = readCommandLine(argc, argv, refused);
    if (!options) return refused;
    const bool headless = !options->screenshotDir.isEmpty() || wantsScreenshot(argc, argv);
    // An offscreen platform asked for with its own options (a screen of
    // 1024x768 from a configfile) keeps them.
    if (headless && !qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("vorna-host");
    vorna::host::startupMark("qt");

    QString error;
    vorna::host::useHostLanguage(options->language);
    vorna::host::startupMark("translations");
    // Read: the password need not stay in the arguments every user can list.
    bool passwordInArguments = false;
    for (int i = 1; i < argc; ++i) passwordInArguments |= vorna::hostdb::hidePasswordInArgument(argv[i]);
    if (passwordInArguments || vorna::db::urlCarriesPassword(options->database.toStdString()))
        std::fprintf(stderr, "vorna-host: %s\n",
                     vorna::host::hostText("aviso: a URL do banco de dados leva uma senha; informe-a por "
                                           "PGPASSWORD ou ~/.pgpass")
                         .toLocal8Bit()
                         .constData());

    vorna::hostdb::registerRoutines();
    auto& session = vorna::db::EngineSession::get("Default");
    vorna::db::Handle handle = 0;
    QString user;
    std::optional<vorna::host::HandoverRows> handover;
    try {
        handle = session.adopt(vorna::hostdb::openHostDatabase(vorna::host::connectionUrl(*options).toStdString()));
        auto connection = session.attach(handle);
        user = QString::fromStdString(connection->userName());
        handover.emplace(connection, *options);
    } catch (const std::exception& e) {
        return refuse(headless, options->screenshotDir,
                      vorna::host::startRefusal(e, options->database.toStdString()));
    }

    vorna::host::startupMark("session");
    vorna::host::ModuleLoader module;
    if (!module.load(options->modulePath, error)) return fail(headless, options->screenshotDir, error);
    vorna::host::startupMark("module");
    try {
        module.dbSync(handle);
    } catch (const std::exception& e) {
        return fail(headless, options->screenshotDir, "DBSync: " + QString::fromUtf8(e.what()));
    }
    vorna::host::startupMark("adoption");
    handover->clear();  // adopted: nothing more is read from the rows

    int status = 0;
    {
        vorna::host::MainWindow window(*options, user, module);
        window.show();
        if (options->openScreen) {
            vorna::host::quitAfterListPainted();
            QTimer::singleShot(0, &window, [&window, &options, headless] {
                // a modal screen would hold the screenshot back
                window.openDestinations(options->modal && !headless);
                vorna::host::startupMark("open");
            });
        }
        if (headless)
            QTimer::singleShot(1000, &app, [&options, &window] {
                QStringList files = vorna::host::saveScreenshots(options->screenshotDir);
                files += vorna::host::saveDetailPages(options->screenshotDir);
                files += vorna::host::saveHelpAndAbout(window, options->screenshotDir);
                for (const QString& file : files) std::printf("saved %s\n", file.toLocal8Bit().constData());
                QApplication::quit();
            });
        status = QApplication::exec();
    }
    module.unload();
    session.close(handle);
    return status;
}
