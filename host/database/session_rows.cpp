// The host's side of the session handover: rows of vorna.vorna_session that
// belong to the writer's own session, so that workstations sharing one
// database never read or clear each other's.
#include "host/database/host_database.h"

namespace vorna::hostdb {

void writeSessionParameters(db::Connection& connection,
                            const std::vector<std::pair<std::string, std::string>>& parameters) {
    // Rows this session may have left behind, and those of sessions that ended
    // without their module taking them (a host that failed or was killed).
    clearSessionParameters(connection);
    connection.execute(
        "delete vorna.vorna_session where name like '*BDE*%' and (sessao is null or"
        " vorna.pkg_vorna.sessao_ativa(sessao) = 0)");
    double order = 1;
    for (const auto& [key, value] : parameters)
        connection.execute(
            "insert into vorna.vorna_session (name, c_value, n_value, sessao)"
            " values (:name, :c_value, :n_value, vorna.pkg_vorna.get_sessao)",
            {db::Param{"name", "*BDE*" + key}, db::Param{"c_value", value}, db::Param{"n_value", order++}});
}

void clearSessionParameters(db::Connection& connection) {
    connection.execute(
        "delete vorna.vorna_session where name like '*BDE*%' and sessao = vorna.pkg_vorna.get_sessao");
}

}  // namespace vorna::hostdb
