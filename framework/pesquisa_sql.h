#pragma once
// How the lookup dialogs wrap a caller's statement.
#include <string>
#include <string_view>

#include "framework/templates_sql.h"

namespace vorna::module_sql {

// ---------------------------------------------------------------- lookup dialog
// The caller's statement is wrapped as a subquery, conditions and ordering
// follow the markers.
inline std::string pesquisaSql(std::string_view callerSql, std::string_view orderField = {}) {
    std::string sql = "SELECT * FROM (\n" + std::string(callerSql) + "\n)\n" + std::string(kWhereMarker) + "\n" +
                      std::string(kOrderByMarker);
    if (!orderField.empty()) sql += "\nORDER BY \"" + std::string(orderField) + "\"";
    return sql;
}
inline std::string pesquisaReportSql(std::string_view callerSql) {
    return "SELECT T.*  FROM (\n" + std::string(callerSql) + "\n) T \n" + std::string(kWhereMarker) + "\n" +
           std::string(kOrderByMarker);
}

}  // namespace vorna::module_sql
