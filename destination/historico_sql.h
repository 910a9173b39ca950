#pragma once
// The statements of a destination's history: its changes and those of its
// links, as the host's change log keeps them, and the names a link row shows.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- history of a destination
// :chave is "ID_DESTINO_ABATE=<id>"; a link's key goes on after a ';'. The
// key's '_' are escaped so that the pattern is a plain prefix an index serves.
// The keys themselves, logged with a row's creation, say nothing to the user.
inline constexpr std::string_view kHistoricoDestino =
    "select l.data_alteracao ,\n"
    "       l.usuario ,\n"
    "       l.nome_tabela ,\n"
    "       l.chave_tabela ,\n"
    "       l.nome_campo ,\n"
    "       l.valor_anterior ,\n"
    "       l.valor_atual \n"
    "  from vorna.parametro_log l\n"
    " where l.nome_tabela like 'VORNA_PEC.DESTINO_ABATE%'\n"
    "   and (l.chave_tabela = :chave or l.chave_tabela like replace(:chave, '_', '\\_') || ';%' escape '\\')\n"
    "   and l.nome_campo not in ('ID_DESTINO_ABATE', 'ID_DESTINO_ABATE_CLASS_CARCACA')\n"
    " order by l.data_alteracao desc, l.nome_tabela, l.chave_tabela, l.nome_campo";
inline constexpr std::string_view kHistoricoPais =
    "select p.descricao \n"
    "  from vorna_fis.pais p\n"
    " where p.id_pais = :id_pais";
inline constexpr std::string_view kHistoricoProcedencia =
    "select d.sigla ,\n"
    "       d.descricao \n"
    "  from vorna_pec.destino_abate d\n"
    " where d.id_destino_abate = :id_destino_abate";

}  // namespace vorna::module_sql
