/*
 * Holds the SQL texts that the error form runs: one lookup of a user message and two PL/SQL blocks
 * for accounting inconsistencies.
 */
#pragma once
// The statements of the error form.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- error form
inline constexpr std::string_view kMensagemErro = "select vorna.pkg_erro.mensagem_erro(:1) mensagem from dual";
// The pieces join without line breaks, so the leading blanks keep BEGIN apart from the name.
inline constexpr std::string_view kGravaInconsistencia =
    "BEGIN"
    "  VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
    "END;";
inline constexpr std::string_view kZeraInconsistencia =
    "BEGIN"
    "  VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
    "  DELETE VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
    "END;";

}  // namespace vorna::module_sql
