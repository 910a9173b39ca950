#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorna::host {

struct HostOptions {
    QString database;      // engine URL
    QString user;          // login; for SQLite also the session's USER
    int language = 1;      // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;
    bool modal = true;
    bool openScreen = false;
    QString modulePath;
    QString screenshotDir;  // offscreen: save a PNG of each open window, exit
};

// The language the command line's help and refusals speak, before any screen
// is shown: the --language asked for when it reads as 1, 2 or 3, else the
// workstation's (Qt reads it from LC_ALL, LC_MESSAGES or LANG): Spanish 2,
// English 3, Portuguese and any other 1. Put it in force with useHostLanguage
// before parseOptions.
int commandLineLanguage(const QStringList& arguments, const QLocale& workstation = QLocale::system());

// Reads the command line; nullopt with a message in error for bad input or
// --help (the help text, and *help set), in the host's language in force.
std::optional<HostOptions> parseOptions(const QStringList& arguments, QString& error, bool* help = nullptr);

// The module a host in programFolder loads when no --module is given: the
// installed plug-in folder when it holds the module, else the build tree's
// lib folder beside bin. Both relative, so a moved tree still finds its own.
QString defaultModulePath(const QString& programFolder);

// The URL as the session connects with it: SQLite carries the login as USER.
QString connectionUrl(const HostOptions& options);

// The URL as shown to a person: never a password.
QString displayUrl(const QString& url);

}  // namespace vorna::host
