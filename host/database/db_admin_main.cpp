// vorna-db-admin: the operator's tool for a site's host database.
//
//   vorna-db-admin [--language N] create URL    an empty host database with its
//                                               reference data, no destinations
//   vorna-db-admin [--language N] upgrade URL   a copy first (SQLite), then the
//                                               missing upgrade steps
//   vorna-db-admin [--language N] version URL   the database's schema version and
//                                               this program's
//   vorna-db-admin [--language N] backup URL FILE            a checked copy of a live
//                                                            SQLite database
//   vorna-db-admin [--language N] restore [--force] FILE URL puts a copy back; a
//                                                            database that holds
//                                                            anything only with --force
//
// URL is "sqlite:PATH" or a libpq "postgresql://..." URL. It speaks the host's
// language: the --language asked for (1 Portuguese, 2 Spanish, 3 English), else
// the workstation's.
#include "host/app/host_texts.h"
#include "host/app/open_refusal.h"
#include "host/app/operator_command.h"
#include "host/database/host_database.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <QCoreApplication>
#include <QDateTime>

#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>
#include <string>

namespace {

using namespace vorna;
using host::hostText;
using host::say;
using host::shownUrl;

void fail(const QString& text) { say(stderr, QStringLiteral("vorna-db-admin: ") + text); }

constexpr const char* kUsage =
    "uso: vorna-db-admin [--language N] create URL\n"
    "     vorna-db-admin [--language N] upgrade URL\n"
    "     vorna-db-admin [--language N] version URL\n"
    "     vorna-db-admin [--language N] backup URL ARQUIVO\n"
    "     vorna-db-admin [--language N] restore [--force] ARQUIVO URL\n"
    "create: cria um banco de dados do host vazio, com os dados de referência e sem destinos\n"
    "upgrade: copia o banco de dados e o atualiza para a versão do esquema deste programa\n"
    "version: mostra a versão do esquema do banco de dados e a deste programa\n"
    "backup: copia um banco de dados SQLite em uso e verifica a cópia\n"
    "restore: põe uma cópia no lugar de um banco de dados SQLite que ninguém tenha aberto; no de um que tenha "
    "dados, só com --force\n"
    "URL: sqlite:CAMINHO ou postgresql://...\n"
    "--language N: 1 português, 2 espanhol, 3 inglês (sem ele, o idioma da estação)";

int create(const std::string& url) {
    const auto connection = host::openDatabaseToMake(
        url, "vorna-db-admin",
        hostText("%1 não está vazio: nada foi alterado (o create só cria um banco de dados novo; um banco de dados "
                 "do host mais antigo se atualiza com upgrade)"));
    if (!connection) return 1;
    hostdb::createHostDatabase(*connection);
    say(stdout, hostText("Banco de dados do host criado em %1: esquema da versão %2, com os dados de referência e sem "
                         "destinos.")
                    .arg(shownUrl(url), QString::number(hostdb::latestSchemaVersion())));
    return 0;
}

// The copy an upgrade takes first: an SQLite database beside its file, named
// for the version it holds and the time; PostgreSQL: how to take one.
void backUp(db::Connection& connection, const std::string& url, int version) {
    if (const auto path = host::sqliteFile(url)) {
        const std::string target =
            *path + ".v" + std::to_string(version) + "-" +
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toStdString() + ".bak";
        hostdb::copySqliteDatabase(connection, *path, target);
        say(stdout, hostText("Cópia de segurança da versão %1 em %2").arg(QString::number(version),
                                                                        QString::fromStdString(target)));
        return;
    }
    say(stdout, hostText("PostgreSQL: cada passo é uma transação, e um passo que falha não altera nada. Tenha uma "
                         "cópia de segurança antes, feita com: pg_dump --format=custom --file=ARQUIVO.dump %1")
                    .arg(QString::fromStdString(hostdb::shellQuoted(db::displayUrl(url)))));
}

// A host database of any version; nullptr after saying that there is none.
std::unique_ptr<db::Connection> openExisting(const std::string& url, int& found) {
    auto connection = hostdb::openHostDatabaseOfAnyVersion(url);
    found = hostdb::schemaVersion(*connection);
    if (found != 0) return connection;
    fail(hostText("%1 não tem o esquema do host").arg(shownUrl(url)));
    return nullptr;
}

int upgrade(const std::string& url) {
    int found = 0;
    const auto connection = openExisting(url, found);
    if (!connection) return 1;
    const int latest = hostdb::latestSchemaVersion();
    if (found > latest) throw hostdb::SchemaVersionError(found, latest, db::displayUrl(url));
    if (found == latest) {
        say(stdout, hostText("%1 já está na versão %2 do esquema: nada foi alterado.")
                        .arg(shownUrl(url), QString::number(latest)));
        return 0;
    }
    backUp(*connection, url, found);
    int shown = 0;
    hostdb::upgradeSchema(*connection, [&shown](const hostdb::UpgradePoint& at) {
        if (at.version == shown) return;
        shown = at.version;
        say(stdout, hostText("passo %1...").arg(at.version));
    });
    // opened again as the host will: an SQLite file's old sequence file moves in now
    hostdb::openHostDatabase(url);
    say(stdout, hostText("%1 atualizado da versão %2 para a versão %3 do esquema.")
                    .arg(shownUrl(url), QString::number(found), QString::number(latest)));
    return 0;
}

int version(const std::string& url) {
    int found = 0;
    if (!openExisting(url, found)) return 1;
    const int latest = hostdb::latestSchemaVersion();
    say(stdout, hostText("banco de dados: versão %1 do esquema").arg(found));
    say(stdout, hostText("este programa: versão %1 do esquema").arg(latest));
    if (found < latest)
        say(stdout,
            hostText("Atualize-o com: %1").arg(QString::fromStdString(hostdb::upgradeCommand(db::displayUrl(url)))));
    else if (found > latest)
        say(stdout, hostText("O banco de dados é mais novo que este programa: use uma versão do programa que conheça o "
                             "esquema %1.")
                        .arg(found));
    return 0;
}


// A file a copy goes to, or comes from, must be an SQLite database's; for
// PostgreSQL, pg_dump and pg_restore do it.
std::optional<std::string> sqliteFileOf(const std::string& url) {
    if (const auto path = host::sqliteFile(url)) return path;
    fail(hostText("%1 não é um banco de dados SQLite: copie um banco de dados PostgreSQL com pg_dump e "
                  "restaure-o com pg_restore (veja o README)")
             .arg(shownUrl(url)));
    return std::nullopt;
}

int backup(const std::string& url, const std::string& file) {
    const auto path = sqliteFileOf(url);
    if (!path) return 1;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        fail(hostText("%1 já existe: nada foi copiado").arg(QString::fromStdString(file)));
        return 1;
    }
    const auto connection = hostdb::openHostDatabaseOfAnyVersion(url);
    hostdb::copySqliteDatabase(*connection, *path, file);
    if (const std::string problem = hostdb::sqliteIntegrityProblem(file); !problem.empty()) {
        fail(hostText("a cópia %1 não passou na verificação de integridade: %2")
                 .arg(QString::fromStdString(file), QString::fromStdString(problem)));
        return 1;
    }
    say(stdout, hostText("Cópia de %1 em %2, verificada.").arg(shownUrl(url), QString::fromStdString(file)));
    return 0;
}

int restore(const std::string& file, const std::string& url, bool force) {
    const auto target = sqliteFileOf(url);
    if (!target) return 1;
    const std::string fileUrl = "sqlite:" + file;
    const auto source = hostdb::openHostDatabaseOfAnyVersion(fileUrl);
    if (const int version = hostdb::schemaVersion(*source); version > hostdb::latestSchemaVersion())
        throw hostdb::SchemaVersionError(version, hostdb::latestSchemaVersion(), fileUrl);
    if (const std::string problem = hostdb::sqliteIntegrityProblem(file); !problem.empty()) {
        fail(hostText("a cópia %1 não passou na verificação de integridade: %2")
                 .arg(QString::fromStdString(file), QString::fromStdString(problem)));
        return 1;
    }
    std::error_code ec;
    if (std::filesystem::exists(*target, ec) && std::filesystem::file_size(*target, ec) != 0) {
        if (hostdb::sqliteDatabaseInUse(*target)) {
            fail(hostText("%1 está aberto em outro programa ou estação: feche-o em todas antes de restaurar; nada "
                          "foi alterado")
                     .arg(QString::fromStdString(*target)));
            return 1;
        }
        if (!force) {
            fail(hostText("%1 não está vazio: nada foi alterado (para substituí-lo pela cópia, use restore --force)")
                     .arg(QString::fromStdString(*target)));
            return 1;
        }
    }
    hostdb::restoreSqliteDatabase(*source, file, *target);
    say(stdout, hostText("%1 restaurado da cópia %2.").arg(shownUrl(url), QString::fromStdString(file)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = host::readOperatorCommandLine(argc, argv);
    QCoreApplication app(argc, argv);
    if (const auto status = host::settleOperatorCommandLine(arguments, "vorna-db-admin", kUsage)) return *status;
    const auto& words = arguments->words;
    const std::string command = words.empty() ? std::string() : words[0];
    const bool force = arguments->flags == std::vector<std::string>{"--force"};
    const bool copies = command == "backup" || command == "restore";
    if ((command != "create" && command != "upgrade" && command != "version" && !copies) ||
        words.size() != (copies ? 3u : 2u) || (!arguments->flags.empty() && !(force && command == "restore")))
        return host::refuseCommandLine(kUsage);
    const std::string& url = command == "restore" ? words[2] : words[1];
    if (db::urlCarriesPassword(url))
        fail(hostText("aviso: a URL do banco de dados leva uma senha; informe-a por PGPASSWORD ou ~/.pgpass"));
    // The files (a database, its copies) hold a password hash: for their owner only.
    ::umask(077);

    try {
        hostdb::registerRoutines();
        if (command == "create") return create(url);
        if (command == "upgrade") return upgrade(url);
        if (command == "backup") return backup(url, words[2]);
        if (command == "restore") return restore(words[1], url, force);
        return version(url);
    } catch (const std::exception& e) {
        // a copy restore reads is the database its refusal names
        if (const auto refusal = host::openRefusal(e, url)) host::sayRefusal("vorna-db-admin", *refusal);
        else fail(QString::fromUtf8(e.what()));
    }
    return 1;
}
