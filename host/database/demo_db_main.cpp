// vorna-demo-db: creates the host database with its demo data.
//
//   vorna-demo-db URL                 creates the schema and the demo data
//   vorna-demo-db --ctb-online URL    on an existing demo database: prepares
//                                     inconsistencies, so the next save of a
//                                     destination fails the online posting
//
// URL is "sqlite:PATH" or a libpq "postgresql://..." URL. A database that
// already holds the host schema is never touched by the first form.
#include "host/database/host_database.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: vorna-demo-db URL\n"
                 "       vorna-demo-db --ctb-online URL\n"
                 "URL: sqlite:PATH or postgresql://...\n");
    return 2;
}

// What may be shown of a URL: never a password.
std::string shownUrl(const std::string& url) { return vorna::db::displayUrl(url); }

}  // namespace

int main(int argc, char** argv) {
    using namespace vorna;
    bool ctbOnline = false;
    std::string url;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ctb-online") == 0) ctbOnline = true;
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return usage(), 0;
        else if (url.empty() && argv[i][0] != '-') url = argv[i];
        else return usage();
    }
    if (url.empty()) return usage();
    // The password need not stay in the arguments every user can list.
    for (int i = 1; i < argc; ++i) vorna::hostdb::hidePasswordInArgument(argv[i]);
    if (db::urlCarriesPassword(url))
        std::fprintf(stderr,
                     "vorna-demo-db: warning: the URL carries a password; give it through PGPASSWORD or ~/.pgpass "
                     "instead\n");
    // The files hold a password hash: for their owner only.
    ::umask(077);

    try {
        hostdb::registerRoutines();
        db::Connection connection(db::openBackend(url));
        if (ctbOnline) {
            if (!hostdb::hasSchema(connection)) {
                std::fprintf(stderr, "vorna-demo-db: %s has no host schema\n", shownUrl(url).c_str());
                return 1;
            }
            hostdb::prepareAccountingInconsistencies(connection);
            std::printf("Prepared accounting inconsistencies in %s: the next save of a destination fails "
                        "with CTB_ONLINE.\n", shownUrl(url).c_str());
            return 0;
        }
        if (hostdb::hasSchema(connection)) {
            std::fprintf(stderr, "vorna-demo-db: %s already has the host schema; nothing was changed\n",
                         shownUrl(url).c_str());
            return 1;
        }
        hostdb::createSchema(connection);
        hostdb::loadDemoData(connection);

        std::printf("Created the host database in %s\n", shownUrl(url).c_str());
        std::printf("  schemas vorna, vorna_fis, vorna_pec, vorna_pcp and vorna_ven: tables, view "
                    "v_sigla_ident_rastreabilidade, 5 sequences, triggers and stored routines\n");
        std::printf("  demo data:\n");
        for (const auto& [table, rows] : hostdb::countRows(connection))
            std::printf("    %-42s %6lld rows\n", table.c_str(), static_cast<long long>(rows));
        std::printf("  role VORNA_USER: password from VORNA_DEMO_ROLE_PASSWORD%s\n",
                    std::getenv("VORNA_DEMO_ROLE_PASSWORD") ? "" : " (not set: the demo default)");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorna-demo-db: %s\n", e.what());
        return 1;
    }
}
