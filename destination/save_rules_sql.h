/*
 * Gives the save rules their SQL: lookups for clashes and typed codes, and two PL/SQL blocks that
 * write. The lookups see active rows alone, and the two that search for duplicates leave out the
 * row being saved by its key, so it never clashes with itself. The link block updates by key
 * first; a null or unknown key matches no row, SQL%NOTFOUND turns true and a row with a sequence
 * key is inserted. The code block counts before inserting, so a second run for the same origin
 * adds nothing. Neither block commits: the caller's transaction decides.
 */
#pragma once
// The statements of the save rules.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- save rules
inline constexpr std::string_view kClassificacaoDuplicada =
    "SELECT DESCRICAO  \n"
    " FROM VORNA_PEC.DESTINO_ABATE D  \n"
    " WHERE ID_DESTINO_ABATE <> :ID_DESTINO_ABATE \n"
    "  AND CLASSIFICACAO_RASTREABILIDADE =   :CLASSIFICACAO_RASTREABILIDADE \n"
    "  AND ATIVO = 1 ";
// Turns the sector code typed by the user into the key ID_SETOR_INDUSTRIA and its description. An
// inactive sector gives no row, exactly like an unknown code, so a caller cannot tell the two
// apart from this result.
inline constexpr std::string_view kSetorIndustriaAtivo =
    "SELECT SI.ID_SETOR_INDUSTRIA, \n"
    "       SI.DESCRICAO \n"
    "  FROM VORNA_PCP.SETOR_INDUSTRIA SI \n"
    " WHERE SI.CODIGO_SETOR = :CODIGO_SETOR \n"
    "   AND SI.ATIVO = 1 ";
// Same lookup for a blocking reason, with the extra condition TIPO = 'B'. A reason that carries
// the typed code under another TIPO is not found, even when it is active, so dropping that
// condition would let reasons of other types through.
inline constexpr std::string_view kMotivoBloqueioAtivo =
    "SELECT MB.ID_MOTIVO_BLOQUEIO, \n"
    "       MB.DESCRICAO \n"
    "  FROM VORNA_PCP.MOTIVO_BLOQUEIO MB \n"
    " WHERE MB.TIPO = 'B' \n"
    "   AND MB.ATIVO = 1 \n"
    "   AND MB.CODIGO_MOTIVO_BLOQUEIO  = :CODIGO_MOTIVO_BLOQUEIO ";
// Another active row of the same type with the Sigla being saved.
inline constexpr std::string_view kSiglaRepetida =
    "SELECT DESCRICAO \n"
    "  FROM VORNA_PEC.DESTINO_ABATE \n"
    " WHERE ID_DESTINO_ABATE <> :ID_DESTINO_ABATE \n"
    "   AND SIGLA = :SIGLA \n"
    "   AND TIPO_DESTINO = :TIPO_DESTINO \n"
    "   AND ATIVO = 1 ";
// salvarProcedenciasDestino: stores one accepted-origin link (update, or insert with a new key).
inline constexpr std::string_view kSalvarProcedencia =
    "DECLARE\n"
    "  V_ID_DESTINO_ABATE_PROCEDENCIA vorna_pec.destino_abate_procedencia.id_destino_abate_procedencia%TYPE;\n"
    "BEGIN\n"
    "  UPDATE /*PRG #7731*/ VORNA_PEC.DESTINO_ABATE_PROCEDENCIA\n"
    "     SET permitir = :PERMITIR,\n"
    "         CLASSIFICACOES_PERMITIDAS = :CLASSIFICACOES_PERMITIDAS,\n"
    "         EXIGE_CLASSIFICACAO_CHILE = :EXIGE_CLASSIFICACAO_CHILE\n"
    "   WHERE ID_DESTINO_ABATE_PROCEDENCIA = :ID_DESTINO_ABATE_PROCEDENCIA;\n"
    "  IF SQL%NOTFOUND THEN\n"
    "    SELECT /*PRG #7731*/ vorna_pec.sq_destino_abate_procedencia.NEXTVAL\n"
    "      INTO V_ID_DESTINO_ABATE_PROCEDENCIA\n"
    "      FROM DUAL;\n"
    "    INSERT /*PRG #7731*/ INTO vorna_pec.destino_abate_procedencia\n"
    "      (ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR,\n"
    "       EXIGE_CLASSIFICACAO_CHILE, CLASSIFICACOES_PERMITIDAS)\n"
    "    VALUES\n"
    "      (V_ID_DESTINO_ABATE_PROCEDENCIA, :ID_DESTINO_ABATE, :ID_DESTINO_PROCEDENCIA, :PERMITIR,\n"
    "       :EXIGE_CLASSIFICACAO_CHILE, :CLASSIFICACOES_PERMITIDAS);\n"
    "  END IF;\n"
    "END;";
// gerarSiglasPontoRastreabilidade: the three control-point codes of an origin that has none. The save
// that runs it commits them with the row.
inline constexpr std::string_view kGerarSiglasPontoRastreabilidade =
    "DECLARE\n"
    "  V_QTDE NUMBER;\n"
    "BEGIN\n"
    "  SELECT COUNT(1)\n"
    "    INTO V_QTDE\n"
    "    FROM VORNA_PEC.DESTINO_ABATE D\n"
    "   WHERE D.ID_DESTINO_ABATE = :ID_DESTINO_ABATE\n"
    "     AND D.TIPO_DESTINO = 'P'\n"
    "     AND NOT EXISTS (SELECT 1\n"
    "                       FROM VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE S\n"
    "                      WHERE S.ID_DESTINO_PROCEDENCIA = D.ID_DESTINO_ABATE);\n"
    "  IF V_QTDE > 0 THEN\n"
    "    INSERT INTO VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE\n"
    "      (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA)\n"
    "    VALUES (VORNA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE.NEXTVAL, 'NR', 'NR', :ID_DESTINO_ABATE);\n"
    "    INSERT INTO VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE\n"
    "      (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA)\n"
    "    VALUES (VORNA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE.NEXTVAL, 'SB', 'SB', :ID_DESTINO_ABATE);\n"
    "    INSERT INTO VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE\n"
    "      (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA)\n"
    "    VALUES (VORNA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE.NEXTVAL, 'SB-EX', 'SB-EX', :ID_DESTINO_ABATE);\n"
    "  END IF;\n"
    "END;";

}  // namespace vorna::module_sql
