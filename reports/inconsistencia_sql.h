#pragma once
// The statement of the inconsistency report.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- inconsistency report
inline constexpr std::string_view kInconsistencias =
    "select i.*,\n"
    "       substr(i.descricao_erro, 1, 250) descricao\n"
    "  from vorna_fis.inconsistencia_contabilizacao i\n"
    "order by i.data,\n"
    "         i.especie\n"
    " ";

}  // namespace vorna::module_sql
