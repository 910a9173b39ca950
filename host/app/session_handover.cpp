#include "host/app/session_handover.h"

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
    connection.begin();
    try {
        // Rows a crashed earlier run may have left behind.
        connection.execute("delete vorna.vorna_session where name like '*BDE*%'");
        double order = 1;
        for (const auto& [key, value] : rows) {
            connection.execute("insert into vorna.vorna_session (name, c_value, n_value) values (:name, :c_value, :n_value)",
                               {Param{"name", std::string("*BDE*") + key},
                                Param{"c_value", value.toStdString()},
                                Param{"n_value", order++}});
        }
        connection.execute("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;",
                           {Param{"empresa", double(options.company), vorna::db::FieldType::Float}});
        connection.commit();
    } catch (...) {
        connection.rollback();
        throw;
    }
}

}  // namespace vorna::host
