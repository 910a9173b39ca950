#pragma once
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

// Reads the command line; nullopt with a message in error for bad input.
std::optional<HostOptions> parseOptions(const QStringList& arguments, QString& error);

// The URL as the session connects with it: SQLite carries the login as USER.
QString connectionUrl(const HostOptions& options);

// The URL as shown to a person: never a password.
QString displayUrl(const QString& url);

}  // namespace vorna::host
