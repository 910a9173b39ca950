#include "host/app/session_handover.h"

#include "host/database/host_database.h"

#include <utility>
#include <vector>

namespace vorna::host {

using vorna::db::Param;

void writeHandover(vorna::db::Connection& connection, const HostOptions& options) {
    const std::vector<std::pair<const char*, QString>> rows = {
        {"SERVER NAME", displayUrl(options.database)},
        {"USER NAME", options.user.toUpper()},
        {"NET PROTOCOL", "TNS"},
        {"OPEN MODE", "READ/WRITE"},
        {"SQLQRYMODE", "SERVER"},
        {"SQLPASSTHRU MODE", "SHARED AUTOCOMMIT"},
        {"LANGDRIVER", "BLLT1PT0"},
        {"DEFAULT COMPANY", QString::number(options.company)},
        {"LANGUAGE", QString::number(options.language)},
    };
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const auto& [key, value] : rows) parameters.emplace_back(key, value.toStdString());
    connection.begin();
    try {
        vorna::hostdb::writeSessionParameters(connection, parameters);
        connection.execute("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;",
                           {Param{"empresa", double(options.company), vorna::db::FieldType::Float}});
        connection.commit();
    } catch (...) {
        connection.rollback();
        throw;
    }
}

}  // namespace vorna::host
