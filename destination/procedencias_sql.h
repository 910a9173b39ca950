/*
 * Lists the active destinations of type 'P' as possible origins of one destination, and finds or
 * deletes the links stored for it. The links are filtered inside the subquery, before the outer
 * join, so an origin linked only to some other destination still appears. If destination 5 is
 * linked to origin 9 alone, active origin 12 comes back with a null link key, destination 5 and
 * PERMITIR 0.
 */
#pragma once
// The statements of the accepted-origins list.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- accepted origins and countries
inline constexpr std::string_view kCarregaProcedencias =
    "SELECT /*PRG#7732*/                                                                               "
    "procedencias.id_destino_abate_procedencia,                                                 "
    "nvl(procedencias.id_destino_abate, :id_destino_abate) id_destino_abate,                    "
    "nvl(procedencias.id_destino_procedencia, d.id_destino_abate) id_destino_procedencia,       "
    "nvl(procedencias.permitir, 0) permitir,                                                    "
    "d.sigla sigla_procedencia,                                                                 "
    "d.descricao descricao_procedencia  ,                                                       "
    "nvl(procedencias.exige_classificacao_chile, 0 ) exige_classificacao_chile ,                "
    "procedencias.classificacoes_permitidas                                                "
    "FROM vorna_pec.destino_abate d,                                                                 "
    "(SELECT dp.*                                                                                  "
    "FROM vorna_pec.destino_abate_procedencia dp                                               "
    "WHERE dp.id_destino_abate = :id_destino_abate) procedencias                        "
    "WHERE d.id_destino_abate  = procedencias.id_destino_procedencia(+)                           "
    "AND d.tipo_destino      = 'P'    AND d.ativo = 1 ";
// Serves as an existence test: the caller looks only at whether any row came back.
inline constexpr std::string_view kProcedenciasDoDestino =
    "Select id_destino_abate   "
    "FROM vorna_pec.destino_abate_procedencia d  WHERE d.id_destino_abate  = :id_destino_abate ";
// Removes the links the destination owns; those where it is merely the origin of another
// destination are not matched.
inline constexpr std::string_view kExcluirProcedencias =
    "DELETE /*PRG#7732*/    "
    "FROM vorna_pec.destino_abate_procedencia d  WHERE d.id_destino_abate  = :id_destino_abate ";

}  // namespace vorna::module_sql
