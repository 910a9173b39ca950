/*
 * Holds the SQL that lists, updates, inserts, locks and deletes rows of VORNA_PEC.DESTINO_ABATE
 * and counts what depends on one. The list uses outer joins, so a row without reason, sector or
 * block still appears; :tipo 0 keeps 'D', 1 keeps 'P', and another value compares the column with
 * itself and so keeps both. Its sort sits in the inner SELECT, which lets appended lines start
 * with their own WHERE. A new table column has to be added to the column array, the UPDATE and
 * both halves of the INSERT. The row lock lasts until commit or rollback, so the deletes it
 * protects belong in the same transaction.
 */
#pragma once
// The statements of the destination list form and of its main table.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- destination list
// Parameters :ativo and :tipo (floating point), and the type's words in the
// user's language :texto_destino and :texto_procedencia; lines may be
// appended after the last one.
inline constexpr std::string_view kDestinoAbateLista =
    "SELECT *\n"
    "  FROM (SELECT d.*,\n"
    "               decode(d.tipo_destino,'D',:texto_destino,:texto_procedencia) descricao_tipo,\n"
    "               md.descricao descricao_motivo,\n"
    "               substr(vorna.converte_numero_em_horas(d.tempo_parada_lote), 1, 10) desc_tempo_parada_lote,\n"
    "               si.codigo_setor codigo_setor_industria,\n"
    "               si.descricao descricao_setor_industria,\n"
    "               mb.codigo_motivo_bloqueio,\n"
    "               mb.descricao descricao_motivo_bloqueio\n"
    "          FROM vorna_pec.destino_abate d,\n"
    "               vorna_pec.motivo_desclassificacao md,\n"
    "               vorna_pcp.setor_industria si,\n"
    "               vorna_pcp.motivo_bloqueio mb\n"
    "         WHERE mb.id_motivo_bloqueio(+) = d.id_motivo_bloqueio\n"
    "           AND si.id_setor_industria(+) = d.id_setor_industria\n"
    "           AND md.sigla(+) = d.motivo_desclass_cronologia\n"
    "           AND d.ativo = :ativo\n"
    "           AND D.tipo_destino = DECODE(:tipo , 0 , 'D' , 1 , 'P' ,D.tipo_destino )\n"
    "         ORDER BY d.prioridade)";

// The columns of VORNA_PEC.DESTINO_ABATE in the order the row is written.
inline constexpr std::string_view kDestinoAbateColumns[] = {
    "ID_DESTINO_ABATE",
    "SIGLA",
    "DESCRICAO",
    "CLASSIFICA_BRINCO_DIF_DIA",
    "UTILIZA_CRONOLOGIA",
    "FORMA_CLASSIFICACAO_CRONOLOGIA",
    "MODELO_RASTREABILIDADE",
    "DATA_ABATE",
    "PH",
    "TEMPO_MATURACAO",
    "CLASSIFICADO_ABATE",
    "IMPRIME_ETIQUETA",
    "QUANTIDADE_TEMPO",
    "LAYOUT_ETIQUETA",
    "UTILIZA_CONTROLE_PECA",
    "EXIGENCIA_CRONOLOGIA",
    "MES_MININO_CRONOLOGIA",
    "MES_MAXIMO_CRONOLOGIA",
    "CLASSIFICACAO_RASTREABILIDADE",
    "DESCLASSIFICA_PH",
    "LIMITE_PH",
    "MINIMO_PH",
    "LIMITE_PH_MATURADO",
    "MINIMO_PH_MATURADO",
    "MERCADO_INTERNO",
    "TIPO_DESTINO",
    "TEXTO_ADICIONAL",
    "DATA_PRODUCAO_DATA_ABATE",
    "VALIDAR_SEXO_CARCACA_QUARTEIO",
    "PRIORIDADE",
    "LOTE_ABATE_TESTEIRA",
    "EXIGE_CONFERENCIA_ASSINATURA",
    "ATIVO",
    "USUARIO_DESATIVACAO",
    "DATA_DESATIVACAO",
    "MOTIVO_DESCLASS_CRONOLOGIA",
    "EXIGE_ETIQUETA_INTERNA",
    "REBAIXA_PROCEDENCIA_LOTE_AUT",
    "RASTREADO",
    "UTILIZA_SEPARACAO_LOTE",
    "QTDE_MAXIMA_KG_LOTE",
    "FORMATACAO_LOTE",
    "TEMPO_PARADA_LOTE",
    "COLETA_PRIMEIRA_CAIXA_LOTE",
    "COLETA_ALEATORIA_CAIXA_LOTE",
    "QTDE_CAIXA_COLETA_LOTE",
    "COLETA_ULTIMA_CAIXA_LOTE",
    "UTILIZA_COLETA_LOTE",
    "CONTROLE_LOTE_POR_OP",
    "UTILIZA_CLASSIFICACAO_CHILE",
    "EXIGE_CONTROLE_CONTRA_MARCA",
    "GERAR_PRODUCAO_BLOQUEADA",
    "ID_SETOR_INDUSTRIA",
    "ID_MOTIVO_BLOQUEIO",
    "OBSERVACAO_BLOQUEIO",
    "VOLUME_MAXIMO_CONTRA_MARCA",
    "PESO_MAXIMO_CONTRA_MARCA",
};
// Writes one whole row: each column is set, changed or not, and a null parameter stores null. The
// row is found by OLD_ID_DESTINO_ABATE, a separate parameter from the ID_DESTINO_ABATE being
// written, so a row whose key went from 7 to 8 is still looked up as 7. The description columns
// that the list adds from the joined tables are left out because they do not belong to this table.
// A column missing from this SET list would be edited on screen and silently not saved. When no
// row has the old key, Oracle updates zero rows and raises no error.
inline constexpr std::string_view kUpdDestinoAbateModify =
    "UPDATE VORNA_PEC.DESTINO_ABATE\n"
    "SET\n"
    "  ID_DESTINO_ABATE = :ID_DESTINO_ABATE,\n"
    "  SIGLA = :SIGLA,\n"
    "  DESCRICAO = :DESCRICAO,\n"
    "  CLASSIFICA_BRINCO_DIF_DIA = :CLASSIFICA_BRINCO_DIF_DIA,\n"
    "  UTILIZA_CRONOLOGIA = :UTILIZA_CRONOLOGIA,\n"
    "  FORMA_CLASSIFICACAO_CRONOLOGIA = :FORMA_CLASSIFICACAO_CRONOLOGIA,\n"
    "  MODELO_RASTREABILIDADE = :MODELO_RASTREABILIDADE,\n"
    "  DATA_ABATE = :DATA_ABATE,\n"
    "  PH = :PH,\n"
    "  TEMPO_MATURACAO = :TEMPO_MATURACAO,\n"
    "  CLASSIFICADO_ABATE = :CLASSIFICADO_ABATE,\n"
    "  IMPRIME_ETIQUETA = :IMPRIME_ETIQUETA,\n"
    "  QUANTIDADE_TEMPO = :QUANTIDADE_TEMPO,\n"
    "  LAYOUT_ETIQUETA = :LAYOUT_ETIQUETA,\n"
    "  UTILIZA_CONTROLE_PECA = :UTILIZA_CONTROLE_PECA,\n"
    "  EXIGENCIA_CRONOLOGIA = :EXIGENCIA_CRONOLOGIA,\n"
    "  MES_MININO_CRONOLOGIA = :MES_MININO_CRONOLOGIA,\n"
    "  MES_MAXIMO_CRONOLOGIA = :MES_MAXIMO_CRONOLOGIA,\n"
    "  CLASSIFICACAO_RASTREABILIDADE = :CLASSIFICACAO_RASTREABILIDADE,\n"
    "  DESCLASSIFICA_PH = :DESCLASSIFICA_PH,\n"
    "  LIMITE_PH = :LIMITE_PH,\n"
    "  MINIMO_PH = :MINIMO_PH,\n"
    "  LIMITE_PH_MATURADO = :LIMITE_PH_MATURADO,\n"
    "  MINIMO_PH_MATURADO = :MINIMO_PH_MATURADO,\n"
    "  MERCADO_INTERNO = :MERCADO_INTERNO,\n"
    "  TIPO_DESTINO = :TIPO_DESTINO,\n"
    "  TEXTO_ADICIONAL = :TEXTO_ADICIONAL,\n"
    "  DATA_PRODUCAO_DATA_ABATE = :DATA_PRODUCAO_DATA_ABATE,\n"
    "  VALIDAR_SEXO_CARCACA_QUARTEIO = :VALIDAR_SEXO_CARCACA_QUARTEIO,\n"
    "  PRIORIDADE = :PRIORIDADE,\n"
    "  LOTE_ABATE_TESTEIRA = :LOTE_ABATE_TESTEIRA,\n"
    "  EXIGE_CONFERENCIA_ASSINATURA = :EXIGE_CONFERENCIA_ASSINATURA,\n"
    "  ATIVO = :ATIVO,\n"
    "  USUARIO_DESATIVACAO = :USUARIO_DESATIVACAO,\n"
    "  DATA_DESATIVACAO = :DATA_DESATIVACAO,\n"
    "  MOTIVO_DESCLASS_CRONOLOGIA = :MOTIVO_DESCLASS_CRONOLOGIA,\n"
    "  EXIGE_ETIQUETA_INTERNA = :EXIGE_ETIQUETA_INTERNA,\n"
    "  REBAIXA_PROCEDENCIA_LOTE_AUT = :REBAIXA_PROCEDENCIA_LOTE_AUT,\n"
    "  RASTREADO = :RASTREADO,\n"
    "  UTILIZA_SEPARACAO_LOTE = :UTILIZA_SEPARACAO_LOTE,\n"
    "  QTDE_MAXIMA_KG_LOTE = :QTDE_MAXIMA_KG_LOTE,\n"
    "  FORMATACAO_LOTE = :FORMATACAO_LOTE,\n"
    "  TEMPO_PARADA_LOTE = :TEMPO_PARADA_LOTE,\n"
    "  COLETA_PRIMEIRA_CAIXA_LOTE = :COLETA_PRIMEIRA_CAIXA_LOTE,\n"
    "  COLETA_ALEATORIA_CAIXA_LOTE = :COLETA_ALEATORIA_CAIXA_LOTE,\n"
    "  QTDE_CAIXA_COLETA_LOTE = :QTDE_CAIXA_COLETA_LOTE,\n"
    "  COLETA_ULTIMA_CAIXA_LOTE = :COLETA_ULTIMA_CAIXA_LOTE,\n"
    "  UTILIZA_COLETA_LOTE = :UTILIZA_COLETA_LOTE,\n"
    "  CONTROLE_LOTE_POR_OP = :CONTROLE_LOTE_POR_OP,\n"
    "  UTILIZA_CLASSIFICACAO_CHILE = :UTILIZA_CLASSIFICACAO_CHILE,\n"
    "  EXIGE_CONTROLE_CONTRA_MARCA = :EXIGE_CONTROLE_CONTRA_MARCA,\n"
    "  GERAR_PRODUCAO_BLOQUEADA = :GERAR_PRODUCAO_BLOQUEADA,\n"
    "  ID_SETOR_INDUSTRIA = :ID_SETOR_INDUSTRIA,\n"
    "  ID_MOTIVO_BLOQUEIO = :ID_MOTIVO_BLOQUEIO,\n"
    "  OBSERVACAO_BLOQUEIO = :OBSERVACAO_BLOQUEIO,\n"
    "  VOLUME_MAXIMO_CONTRA_MARCA = :VOLUME_MAXIMO_CONTRA_MARCA,\n"
    "  PESO_MAXIMO_CONTRA_MARCA = :PESO_MAXIMO_CONTRA_MARCA\n"
    "WHERE\n"
    "  ID_DESTINO_ABATE = :OLD_ID_DESTINO_ABATE";
// Columns and values are paired by position, not by name, so a column added to the first list
// needs its parameter at the same place in the second; one slip would store values in neighbouring
// columns. Both lists follow the order of kDestinoAbateColumns, which makes them easy to compare.
// The key arrives as a parameter and is not drawn from a sequence here, so the row must have its
// number before this runs. Parameters left null insert an explicit null, and an ordinary column
// default in Oracle does not replace it.
inline constexpr std::string_view kUpdDestinoAbateInsert =
    "INSERT INTO VORNA_PEC.DESTINO_ABATE\n"
    "(\n"
    "  ID_DESTINO_ABATE,\n"
    "  SIGLA,\n"
    "  DESCRICAO,\n"
    "  CLASSIFICA_BRINCO_DIF_DIA,\n"
    "  UTILIZA_CRONOLOGIA,\n"
    "  FORMA_CLASSIFICACAO_CRONOLOGIA,\n"
    "  MODELO_RASTREABILIDADE,\n"
    "  DATA_ABATE,\n"
    "  PH,\n"
    "  TEMPO_MATURACAO,\n"
    "  CLASSIFICADO_ABATE,\n"
    "  IMPRIME_ETIQUETA,\n"
    "  QUANTIDADE_TEMPO,\n"
    "  LAYOUT_ETIQUETA,\n"
    "  UTILIZA_CONTROLE_PECA,\n"
    "  EXIGENCIA_CRONOLOGIA,\n"
    "  MES_MININO_CRONOLOGIA,\n"
    "  MES_MAXIMO_CRONOLOGIA,\n"
    "  CLASSIFICACAO_RASTREABILIDADE,\n"
    "  DESCLASSIFICA_PH,\n"
    "  LIMITE_PH,\n"
    "  MINIMO_PH,\n"
    "  LIMITE_PH_MATURADO,\n"
    "  MINIMO_PH_MATURADO,\n"
    "  MERCADO_INTERNO,\n"
    "  TIPO_DESTINO,\n"
    "  TEXTO_ADICIONAL,\n"
    "  DATA_PRODUCAO_DATA_ABATE,\n"
    "  VALIDAR_SEXO_CARCACA_QUARTEIO,\n"
    "  PRIORIDADE,\n"
    "  LOTE_ABATE_TESTEIRA,\n"
    "  EXIGE_CONFERENCIA_ASSINATURA,\n"
    "  ATIVO,\n"
    "  USUARIO_DESATIVACAO,\n"
    "  DATA_DESATIVACAO,\n"
    "  MOTIVO_DESCLASS_CRONOLOGIA,\n"
    "  EXIGE_ETIQUETA_INTERNA,\n"
    "  REBAIXA_PROCEDENCIA_LOTE_AUT,\n"
    "  RASTREADO,\n"
    "  UTILIZA_SEPARACAO_LOTE,\n"
    "  QTDE_MAXIMA_KG_LOTE,\n"
    "  FORMATACAO_LOTE,\n"
    "  TEMPO_PARADA_LOTE,\n"
    "  COLETA_PRIMEIRA_CAIXA_LOTE,\n"
    "  COLETA_ALEATORIA_CAIXA_LOTE,\n"
    "  QTDE_CAIXA_COLETA_LOTE,\n"
    "  COLETA_ULTIMA_CAIXA_LOTE,\n"
    "  UTILIZA_COLETA_LOTE,\n"
    "  CONTROLE_LOTE_POR_OP,\n"
    "  UTILIZA_CLASSIFICACAO_CHILE,\n"
    "  EXIGE_CONTROLE_CONTRA_MARCA,\n"
    "  GERAR_PRODUCAO_BLOQUEADA,\n"
    "  ID_SETOR_INDUSTRIA,\n"
    "  ID_MOTIVO_BLOQUEIO,\n"
    "  OBSERVACAO_BLOQUEIO,\n"
    "  VOLUME_MAXIMO_CONTRA_MARCA,\n"
    "  PESO_MAXIMO_CONTRA_MARCA\n"
    ")\n"
    "VALUES\n"
    "(\n"
    "  :ID_DESTINO_ABATE,\n"
    "  :SIGLA,\n"
    "  :DESCRICAO,\n"
    "  :CLASSIFICA_BRINCO_DIF_DIA,\n"
    "  :UTILIZA_CRONOLOGIA,\n"
    "  :FORMA_CLASSIFICACAO_CRONOLOGIA,\n"
    "  :MODELO_RASTREABILIDADE,\n"
    "  :DATA_ABATE,\n"
    "  :PH,\n"
    "  :TEMPO_MATURACAO,\n"
    "  :CLASSIFICADO_ABATE,\n"
    "  :IMPRIME_ETIQUETA,\n"
    "  :QUANTIDADE_TEMPO,\n"
    "  :LAYOUT_ETIQUETA,\n"
    "  :UTILIZA_CONTROLE_PECA,\n"
    "  :EXIGENCIA_CRONOLOGIA,\n"
    "  :MES_MININO_CRONOLOGIA,\n"
    "  :MES_MAXIMO_CRONOLOGIA,\n"
    "  :CLASSIFICACAO_RASTREABILIDADE,\n"
    "  :DESCLASSIFICA_PH,\n"
    "  :LIMITE_PH,\n"
    "  :MINIMO_PH,\n"
    "  :LIMITE_PH_MATURADO,\n"
    "  :MINIMO_PH_MATURADO,\n"
    "  :MERCADO_INTERNO,\n"
    "  :TIPO_DESTINO,\n"
    "  :TEXTO_ADICIONAL,\n"
    "  :DATA_PRODUCAO_DATA_ABATE,\n"
    "  :VALIDAR_SEXO_CARCACA_QUARTEIO,\n"
    "  :PRIORIDADE,\n"
    "  :LOTE_ABATE_TESTEIRA,\n"
    "  :EXIGE_CONFERENCIA_ASSINATURA,\n"
    "  :ATIVO,\n"
    "  :USUARIO_DESATIVACAO,\n"
    "  :DATA_DESATIVACAO,\n"
    "  :MOTIVO_DESCLASS_CRONOLOGIA,\n"
    "  :EXIGE_ETIQUETA_INTERNA,\n"
    "  :REBAIXA_PROCEDENCIA_LOTE_AUT,\n"
    "  :RASTREADO,\n"
    "  :UTILIZA_SEPARACAO_LOTE,\n"
    "  :QTDE_MAXIMA_KG_LOTE,\n"
    "  :FORMATACAO_LOTE,\n"
    "  :TEMPO_PARADA_LOTE,\n"
    "  :COLETA_PRIMEIRA_CAIXA_LOTE,\n"
    "  :COLETA_ALEATORIA_CAIXA_LOTE,\n"
    "  :QTDE_CAIXA_COLETA_LOTE,\n"
    "  :COLETA_ULTIMA_CAIXA_LOTE,\n"
    "  :UTILIZA_COLETA_LOTE,\n"
    "  :CONTROLE_LOTE_POR_OP,\n"
    "  :UTILIZA_CLASSIFICACAO_CHILE,\n"
    "  :EXIGE_CONTROLE_CONTRA_MARCA,\n"
    "  :GERAR_PRODUCAO_BLOQUEADA,\n"
    "  :ID_SETOR_INDUSTRIA,\n"
    "  :ID_MOTIVO_BLOQUEIO,\n"
    "  :OBSERVACAO_BLOQUEIO,\n"
    "  :VOLUME_MAXIMO_CONTRA_MARCA,\n"
    "  :PESO_MAXIMO_CONTRA_MARCA\n"
    ")";
// Taken before a destination's links are deleted, so that a delete and a
// save of the same destination lock the row first and its links after, and
// no link can be added between the delete of the links and of the row.
inline constexpr std::string_view kBloqueiaDestino =
    "SELECT ID_DESTINO_ABATE FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE FOR UPDATE";
// What keeps a destination or origin from being deleted, as the list names
// it to the user (the accepted-origin links go with the row). The automatic
// control-point codes are the three an origin gets when it is created, as
// they were created.
inline constexpr std::string_view kDependentesDestino =
    "SELECT (SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PAIS P\n"
    "         WHERE P.ID_DESTINO_ABATE = :ID_DESTINO_ABATE) PAISES,\n"
    "       (SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA L\n"
    "         WHERE L.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_ABATE) DESTINOS,\n"
    "       (SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA C\n"
    "         WHERE C.ID_DESTINO_ABATE = :ID_DESTINO_ABATE) CLASSES,\n"
    "       (SELECT COUNT(*) FROM VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE S\n"
    "         WHERE S.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_ABATE) SIGLAS,\n"
    "       (SELECT COUNT(*) FROM VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE S\n"
    "         WHERE S.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_ABATE\n"
    "           AND S.SIGLA IN ('NR', 'SB', 'SB-EX') AND S.IDENTIFICACAO_SIGLA = S.SIGLA) SIGLAS_AUTOMATICAS\n"
    "  FROM DUAL";
// Finds the row by its old key alone, so changes saved by others since it was read do not stop the
// delete. Rows that refer to it through an enforced foreign key make Oracle refuse the statement;
// this is why the accepted-origin links have to be removed first and why kDependentesDestino
// exists to explain the refusal. If the row is already gone, zero rows are deleted and Oracle
// reports no error. The comment inside the text is sent along with the statement; it is not an
// optimizer hint, which would need a plus sign after the opening.
inline constexpr std::string_view kUpdDestinoAbateDelete =
    "delete /*PRG#7731*/ from vorna_pec.destino_abate\n"
    "where\n"
    "ID_DESTINO_ABATE = :OLD_ID_DESTINO_ABATE";

}  // namespace vorna::module_sql
