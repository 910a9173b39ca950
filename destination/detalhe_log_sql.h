/*
 * Holds the SQL that lists an origin's control-point codes, stores an edited one and reads the log
 * of such edits. The list selects from a view while the update writes a table; the log query finds
 * that table by its literal name, so both spellings must stay in step.
 */
#pragma once
// The statements of the control-point codes and their change log.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- control-point codes and their log
inline constexpr std::string_view kPontoControle =
    "select * \n"
    "  from VORNA_PEC.V_SIGLA_IDENT_RASTREABILIDADE S \n"
    " WHERE S.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_ABATE  ";
inline constexpr std::string_view kUpdPontoControleModify =
    "update VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE\n"
    "set\n"
    "  IDENTIFICACAO_SIGLA = :IDENTIFICACAO_SIGLA\n"
    "where\n"
    "  ID_SIGLA_IDENT_RASTREABILIDADE = :OLD_ID_SIGLA_IDENT_RASTREABILIDADE";
// The first 23 characters of the logged key are skipped, so :chave must hold just what follows
// them. Both values are cut to 20 characters.
inline constexpr std::string_view kLogPontoControle =
    "select data_alteracao ,\n"
    "       usuario ,\n"
    "       nome_campo ,\n"
    "       subStr(l.valor_anterior,1 ,20) valor_anterior,\n"
    "       subStr(valor_atual ,1,20) valor_atual \n"
    "  from vorna.parametro_log l\n"
    " where nome_tabela = 'VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE'\n"
    "   and substr(chave_tabela,24,length(chave_tabela)) = :chave\n"
    "order by l.data_alteracao desc";

}  // namespace vorna::module_sql
