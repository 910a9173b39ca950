#pragma once
// The statements and marker lines of the list and detail templates.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- list and detail templates
inline constexpr std::string_view kDireitos =
    "SELECT NVL(vorna.pkg_vorna.get_NO_INSERT,0) NO_INSERT, NVL(vorna.pkg_vorna.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(vorna.pkg_vorna.get_NO_DELETE,0) NO_DELETE from DUAL";
// The always-empty criteria dataset of the list and filter forms.
inline constexpr std::string_view kCriterioFiltro =
    "select rpad(' ', 2) CONECTOR,\n"
    "       rpad(' ', 30) CAMPO,\n"
    "       rpad(' ', 15) OPERADOR,\n"
    "       rpad(' ', 40) VALOR1,\n"
    "       rpad(' ', 40) VALOR2\n"
    "  from dual\n"
    " where 1 = 0";
inline constexpr std::string_view kWhereMarker = "/* Clausula WHERE */";
inline constexpr std::string_view kOrderByMarker = "/* Clausula ORDER BY */";

}  // namespace vorna::module_sql
