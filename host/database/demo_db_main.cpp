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
#include "host/app/open_refusal.h"
#include "host/app/operator_command.h"
#include "host/database/host_database.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

using vorna::host::hostText;
using vorna::host::say;
using vorna::host::shownUrl;

void fail(const QString& text) { say(stderr, QStringLiteral("vorna-demo-db: ") + text); }

constexpr const char* kUsage =
    "uso: vorna-demo-db [--language N] URL\n"
    "     vorna-demo-db [--language N] --ctb-online URL\n"
    "URL: sqlite:CAMINHO ou postgresql://...\n"
    "--language N: 1 português, 2 espanhol, 3 inglês (sem ele, o idioma da estação)";

}  // namespace

int main(int argc, char** argv) {
    using namespace vorna;
    const auto arguments = host::readOperatorCommandLine(argc, argv);
    QCoreApplication app(argc, argv);
    if (const auto status = host::settleOperatorCommandLine(arguments, "vorna-demo-db", kUsage)) return *status;
    const bool ctbOnline = arguments->flags == std::vector<std::string>{"--ctb-online"};
    if (arguments->words.size() != 1 || (!arguments->flags.empty() && !ctbOnline))
        return host::refuseCommandLine(kUsage);
    const std::string& url = arguments->words.front();
    if (db::urlCarriesPassword(url))
        fail(hostText("aviso: a URL do banco de dados leva uma senha; informe-a por PGPASSWORD ou ~/.pgpass"));
    // The files hold a password hash: for their owner only.
    ::umask(077);

    try {
        hostdb::registerRoutines();
        if (ctbOnline) {
            // an existing host database only: nothing is made where there is none
            const auto connection = hostdb::openHostDatabase(url);
            if (!hostdb::hasSchema(*connection)) {
                fail(hostText("%1 não tem o esquema do host").arg(shownUrl(url)));
                return 1;
            }
            hostdb::prepareAccountingInconsistencies(*connection);
            say(stdout, hostText("Inconsistências contábeis preparadas em %1: o próximo salvamento de um destino "
                                 "falha com CTB_ONLINE.")
                            .arg(shownUrl(url)));
            return 0;
        }
        const auto made = host::openDatabaseToMake(
            url, "vorna-demo-db",
            hostText("%1 não está vazio: nada foi alterado (o vorna-demo-db só cria um banco de dados novo)"));
        if (!made) return 1;
        db::Connection& connection = *made;
        // what the operator's create makes, and the demo on top
        hostdb::createHostDatabase(connection);
        hostdb::loadDemoData(connection, false);

        say(stdout, hostText("Banco de dados do host criado em %1").arg(shownUrl(url)));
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
    } catch (const std::exception& e) {
        if (const auto refusal = host::openRefusal(e, url, host::DatabaseMaker::Demo))
            host::sayRefusal("vorna-demo-db", *refusal);
        else
            fail(QString::fromUtf8(e.what()));
        return 1;
    }
}
