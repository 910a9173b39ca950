#pragma once
// The statements of the destination detail form: its code lookups and the
// accepted origins of a destination that becomes an origin.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// The lookups of the destination detail form: result column 1, search column 2.
inline constexpr std::string_view kPesquisaLayout =
    "SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM vorna_ven.layout_exp WHERE ATIVO = 1";
inline constexpr std::string_view kPesquisaMotivoCronologia =
    "SELECT sigla \"Sigla\", descricao \"Descrição\" FROM vorna_pec.motivo_desclassificacao "
    "WHERE ativo = 1 AND visib_cronologia = 1";
inline constexpr std::string_view kPesquisaSetorIndustria =
    "SELECT codigo_setor \"Código\", descricao \"Descrição\" FROM vorna_pcp.setor_industria "
    "WHERE ativo = 1 ORDER BY NLSSORT(descricao) ASC";
inline constexpr std::string_view kPesquisaMotivoBloqueio =
    "SELECT CODIGO_MOTIVO_BLOQUEIO \"Código\", DESCRICAO \"Descrição\" FROM VORNA_PCP.MOTIVO_BLOQUEIO "
    "WHERE TIPO = 'B' AND ATIVO = 1 ORDER BY NLSSORT(DESCRICAO) ASC";
inline constexpr std::string_view kPesquisaIdade =
    "SELECT I.CODIGO_IDADE \"Código\", I.Descricao \"Descrição\" FROM VORNA_PEC.IDADE I ORDER BY I.CODIGO_IDADE";
inline constexpr std::string_view kPesquisaQualidade =
    "SELECT I.ID_QUALIDADE_CARCACA \"Código\", I.Descricao \"Descrição\" FROM VORNA_PEC.QUALIDADE_CARCACA I "
    "ORDER BY I.ID_QUALIDADE_CARCACA";

// A destination turned into an origin loses its accepted origins.
inline constexpr std::string_view kContaProcedencias =
    "SELECT count(1) contador                          FROM vorna_pec.destino_abate_procedencia dp    "
    "WHERE dp.id_destino_abate = :id_destino_abate  ";
inline constexpr std::string_view kRemoveProcedencias =
    "DELETE vorna_pec.destino_abate_procedencia dp  WHERE dp.id_destino_abate = :id_destino_abate";

}  // namespace vorna::module_sql
