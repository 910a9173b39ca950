// vorna-demo-db: creates the host database with its demo data.
//
//   vorna-demo-db [--language N] URL               creates the schema and the
//                                                  demo data in an empty database
//   vorna-demo-db [--language N] --ctb-online URL  on an existing demo database:
//                                                  prepares inconsistencies, so the
//                                                  next save of a destination fails
//                                                  the online posting
//
// URL is "sqlite:PATH" or a libpq "postgresql://..." URL. The first form never
// touches a database that holds anything. It speaks the host's language: the
// --language asked for (1 Portuguese, 2 Spanish, 3 English), else the
// workstation's.
#include "host/app/host_texts.h"
#include "host/database/host_database.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using vorna::host::hostText;

void say(std::FILE* to, const QString& text) { std::fprintf(to, "%s\n", text.toLocal8Bit().constData()); }
void fail(const QString& text) { say(stderr, QStringLiteral("vorna-demo-db: ") + text); }

int usage(std::FILE* to, int status) {
    say(to, hostText("uso: vorna-demo-db [--language N] URL\n"
                     "     vorna-demo-db [--language N] --ctb-online URL\n"
                     "URL: sqlite:CAMINHO ou postgresql://...\n"
                     "--language N: 1 português, 2 espanhol, 3 inglês (sem ele, o idioma da estação)"));
    return status;
}

// What may be shown of a URL: never a password.
QString shown(const std::string& url) { return QString::fromStdString(vorna::db::displayUrl(url)); }

// The SQLite file of a URL, when it names one.
std::optional<std::string> sqliteFile(const std::string& url) {
    if (url.rfind("sqlite:", 0) != 0) return std::nullopt;
    std::string path = url.substr(7);
    path = path.substr(0, path.find('?'));
    if (path == ":memory:") return std::nullopt;
    return path;
}

struct Arguments {
    bool ctbOnline = false;
    std::string url;
    std::optional<std::string> language;
    bool help = false;
};

// nullopt for a command line that makes no sense
std::optional<Arguments> read(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ctb-online") a.ctbOnline = true;
        else if (arg == "--help" || arg == "-h") a.help = true;
        else if (arg == "--language" || arg == "-l") {
            if (++i == argc) return std::nullopt;
            a.language = argv[i];
        } else if (arg.rfind("--language=", 0) == 0) a.language = arg.substr(11);
        else if (a.url.empty() && !arg.empty() && arg[0] != '-') a.url = arg;
        else return std::nullopt;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vorna;
    const auto arguments = read(argc, argv);
    // The password need not stay in the arguments every user can list.
    for (int i = 1; i < argc; ++i) hostdb::hidePasswordInArgument(argv[i]);
    QCoreApplication app(argc, argv);

    const std::optional<int> asked =
        arguments && arguments->language ? host::languageNumber(QString::fromStdString(*arguments->language))
                                         : std::nullopt;
    host::useHostLanguage(asked ? *asked : host::workstationLanguage());
    if (!arguments) return usage(stderr, 2);
    if (arguments->help) return usage(stdout, 0);
    if (arguments->language && !asked) {
        fail(hostText("o idioma deve ser 1, 2 ou 3"));
        return 2;
    }
    const std::string& url = arguments->url;
    if (url.empty()) return usage(stderr, 2);
    if (db::urlCarriesPassword(url))
        fail(hostText("aviso: a URL do banco de dados leva uma senha; informe-a por PGPASSWORD ou ~/.pgpass"));
    // The files hold a password hash: for their owner only.
    ::umask(077);

    try {
        hostdb::registerRoutines();
        if (arguments->ctbOnline) {
            // an existing host database only: nothing is made where there is none
            const auto connection = hostdb::openHostDatabase(url);
            if (!hostdb::hasSchema(*connection)) {
                fail(hostText("%1 não tem o esquema do host").arg(shown(url)));
                return 1;
            }
            hostdb::prepareAccountingInconsistencies(*connection);
            say(stdout, hostText("Inconsistências contábeis preparadas em %1: o próximo salvamento de um destino "
                                 "falha com CTB_ONLINE.")
                            .arg(shown(url)));
            return 0;
        }
        // Opening an SQLite file writes to it (journal mode, a sequence file
        // beside it): a file that holds anything is refused unopened.
        if (const auto path = sqliteFile(url)) {
            std::error_code ec;
            const bool exists = std::filesystem::exists(*path, ec);
            if (exists && (!std::filesystem::is_regular_file(*path, ec) || std::filesystem::file_size(*path, ec) != 0)) {
                fail(hostText("%1 não está vazio: nada foi alterado (o vorna-demo-db só cria um banco de dados novo)")
                         .arg(shown(url)));
                return 1;
            }
        }
        db::Connection connection(db::openBackend(url));
        if (hostdb::hasSchema(connection)) {
            fail(hostText("%1 já tem o esquema do host: nada foi alterado").arg(shown(url)));
            return 1;
        }
        if (!hostdb::isEmpty(connection)) {
            fail(hostText("%1 não está vazio: nada foi alterado (o vorna-demo-db só cria um banco de dados novo)")
                     .arg(shown(url)));
            return 1;
        }
        hostdb::createSchema(connection);
        hostdb::loadDemoData(connection);

        say(stdout, hostText("Banco de dados do host criado em %1").arg(shown(url)));
        say(stdout, QStringLiteral("  ") +
                        hostText("esquemas vorna, vorna_fis, vorna_pec, vorna_pcp e vorna_ven: tabelas, visão "
                                 "v_sigla_ident_rastreabilidade, 5 sequências, gatilhos e rotinas armazenadas"));
        say(stdout, QStringLiteral("  ") + hostText("dados de demonstração:"));
        for (const auto& [table, rows] : hostdb::countRows(connection))
            say(stdout, QStringLiteral("    %1 %2")
                            .arg(QString::fromStdString(table), -42)
                            .arg(hostText("%1 linhas").arg(static_cast<qlonglong>(rows), 6)));
        say(stdout, QStringLiteral("  ") +
                        (std::getenv("VORNA_DEMO_ROLE_PASSWORD")
                             ? hostText("papel VORNA_USER: senha de VORNA_DEMO_ROLE_PASSWORD")
                             : hostText("papel VORNA_USER: senha de VORNA_DEMO_ROLE_PASSWORD (não definida: a "
                                        "padrão da demonstração)")));
        return 0;
    } catch (const hostdb::HostFileError& e) {
        fail(host::hostFileMessage(e));
        return 1;
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        return 1;
    }
}
