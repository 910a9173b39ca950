#include "host/app/host_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "platform/db/backend.h"

namespace vorna::host {

std::optional<HostOptions> parseOptions(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Reference host of the destination registry module");
    parser.addHelpOption();
    const QCommandLineOption database({"d", "database"}, "Database URL (sqlite:PATH or postgresql://...).", "url");
    const QCommandLineOption user({"u", "user"}, "Login of the session.", "name", qEnvironmentVariable("USER", "vorna"));
    const QCommandLineOption language({"l", "language"}, "Interface language: 1 Portuguese, 2 Spanish, 3 English.", "n", "1");
    const QCommandLineOption company({"c", "company"}, "Company of the session.", "code", "1");
    const QCommandLineOption modeless("modeless", "Open the destination screen modelessly.");
    const QCommandLineOption open("open", "Open the destination screen at start.");
    const QCommandLineOption module("module", "Path of the module library.", "path");
    const QCommandLineOption screenshot("screenshot", "Save a PNG of each open window into DIR, then exit.", "dir");
    parser.addOptions({database, user, language, company, modeless, open, module, screenshot});
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet("help")) {
        error = parser.helpText();
        return std::nullopt;
    }

    HostOptions o;
    o.database = parser.value(database);
    if (o.database.isEmpty()) {
        error = "no database: give --database sqlite:PATH or postgresql://...";
        return std::nullopt;
    }
    o.user = parser.value(user).trimmed();
    static const QRegularExpression login("^[A-Za-z_][A-Za-z0-9_$#]{0,29}$");
    if (!login.match(o.user).hasMatch()) {
        error = "invalid login: " + o.user;
        return std::nullopt;
    }
    bool ok = false;
    o.language = parser.value(language).toInt(&ok);
    if (!ok || o.language < 1 || o.language > 3) {
        error = "language must be 1, 2 or 3";
        return std::nullopt;
    }
    o.company = parser.value(company).toInt(&ok);
    if (!ok || o.company < 1) {
        error = "company must be a positive number";
        return std::nullopt;
    }
    o.modal = !parser.isSet(modeless);
    o.openScreen = parser.isSet(open);
    o.modulePath = parser.value(module);
    if (o.modulePath.isEmpty())
        o.modulePath = QDir(QCoreApplication::applicationDirPath()).filePath("../lib/libdestinoabate.so");
    o.screenshotDir = parser.value(screenshot);
    return o;
}

QString connectionUrl(const HostOptions& options) {
    if (options.database.startsWith("sqlite:") && !options.database.contains("?user="))
        return options.database + "?user=" + options.user;
    return options.database;
}

QString displayUrl(const QString& url) {
    // read as libpq reads it, so that nothing of the password can show
    return QString::fromStdString(vorna::db::displayUrl(url.toStdString()));
}

}  // namespace vorna::host
