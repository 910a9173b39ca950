/*
 * Holds Oracle statements as compile-time constants, plus small inline builders that paste names
 * or whole statements into a template. The constants take their values through binds, so renaming
 * a bind also means changing the code that fills it; the builders' arguments become SQL text and
 * are not values. For edited rows, the modify and delete texts find the row by an :OLD_ key, the
 * one it had when read. The session constants also stand in data_module_sql.h under the same
 * namespace, so a source file can include only one of the two headers, and both copies must stay
 * identical.
 */
#pragma once
// Every SQL text the destination module sends, in the Oracle dialect, kept in
// one place: the module's code and the host's statement catalogue test read the
// same constants. Statements of several lines keep their lines, joined with
// "\n"; markers, comments and blanks are part of the text.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- session adoption
// Only the rows of this session: another workstation's handover is not ours.
inline constexpr std::string_view kSessionSelect =
    "select * from vorna.vorna_session where name like '*BDE*%' and sessao = vorna.pkg_vorna.get_sessao"
    " order by n_value";
// Repeats the filter of kSessionSelect so that it targets the rows just read; change both
// together. The asterisks are plain characters in LIKE, and only the closing % is a wildcard.
inline constexpr std::string_view kSessionDelete =
    "delete vorna.vorna_session where name like '*BDE*%' and sessao = vorna.pkg_vorna.get_sessao";
// Has no binds. The connect hook runs it after enabling the role and before setting the company.
inline constexpr std::string_view kSetNlsParameters = "BEGIN VORNA.SET_NLS_PARAMETERS; END;";
// The connect hook and SetEmpresa both bind :empresa as a floating-point number.
inline constexpr std::string_view kSetEmpresa = "BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;";
// Followed by the role password (a deployment setting).
inline constexpr std::string_view kSetRolePrefix = "SET ROLE VORNA_USER IDENTIFIED BY ";

// ---------------------------------------------------------------- shared routines
inline constexpr std::string_view kNomeEmpresa =
    "select RAZAO_SOCIAL NOME from VORNA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa";
// Takes the company from the package instead of a bind, unlike kNomeEmpresa, so the company has to
// be set beforehand. If GET_EMPRESA returns null, no row matches.
inline constexpr std::string_view kLogotipoEmpresa =
    "SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA\n"
    " WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA.GET_EMPRESA";
// USER is a reserved word in Oracle, so the alias needs its quotes. The value is the database user
// of the session, not the workstation's login.
inline constexpr std::string_view kUsuarioAtual = "select user \"USER\" from dual";
// Reads the company from the package that kSetEmpresa writes to, as one row with the column
// EMPRESA.
inline constexpr std::string_view kEmpresaAtual = "select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual";
// The clock of the database server, not of the workstation. The quoted alias keeps its mixed case;
// unquoted, it would come back as DATA.
inline constexpr std::string_view kDataHoraServidor = "SELECT SYSDATE \"Data\" FROM DUAL";
// An unknown id gives no row at all, which is a different result from a row whose ativo is 0.
inline constexpr std::string_view kLayoutAtivo =
    "SELECT ativo FROM vorna_ven.layout_exp WHERE id_layout_exp = :id_layout_exp";

// buscaValor / buscaRegistro: "SELECT columns FROM table WHERE key = :1", and
// "AND (condition)" on a second line when there is a condition.
inline std::string buscaSql(std::string_view table, std::string_view columns, std::string_view keyColumn,
                            std::string_view condition = {}) {
    // Only the key's value is a bind. Table PAIS, columns NOME and key ID give SELECT NOME FROM
    // PAIS WHERE ID = :1.
    std::string sql = "SELECT " + std::string(columns) + " FROM " + std::string(table) + " WHERE " +
                      std::string(keyColumn) + " = :1";
    // The parentheses hold an OR inside the condition together: A = 1 OR B = 2 becomes ID = :1 AND
    // (A = 1 OR B = 2). Without them AND would bind first, and rows with B = 2 would match
    // whatever their key.
    if (!condition.empty()) sql += "\nAND (" + std::string(condition) + ")";
    return sql;
}

// proximoSequencial: the (trimmed) sequence name goes between the two parts.
inline std::string proximoSequencialSql(std::string_view sequence) {
    // The name is used exactly as passed, so trimming is the caller's part. Each run draws a new
    // number that a rollback does not return, so gaps in the keys are normal.
    return "SELECT " + std::string(sequence) + ".NEXTVAL SEQUENCIAL FROM DUAL";
}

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
// An SQL comment, so a statement with nothing added at the marker still runs. Both lookup builders
// write it through this constant.
inline constexpr std::string_view kWhereMarker = "/* Clausula WHERE */";
// Stands after the WHERE marker in both builders because SQL wants conditions ahead of the
// ordering.
inline constexpr std::string_view kOrderByMarker = "/* Clausula ORDER BY */";

// ---------------------------------------------------------------- lookup dialog
// The caller's statement is wrapped as a subquery, conditions and ordering
// follow the markers.
inline std::string pesquisaSql(std::string_view callerSql, std::string_view orderField = {}) {
    // As a subquery, the caller's statement can have its own joins, WHERE or grouping, and added
    // conditions can name its result columns by alias. The line break before the closing
    // parenthesis keeps a trailing -- comment from swallowing it. The caller's text must not end
    // in a semicolon.
    std::string sql = "SELECT * FROM (\n" + std::string(callerSql) + "\n)\n" + std::string(kWhereMarker) + "\n" +
                      std::string(kOrderByMarker);
    // Quoted because the lookups use aliases with accents and lower case, such as Descrição, which
    // Oracle then matches exactly. A column whose alias was not quoted has to be passed in upper
    // case.
    if (!orderField.empty()) sql += "\nORDER BY \"" + std::string(orderField) + "\"";
    return sql;
}
// Differs from pesquisaSql in naming the subquery T, so that added conditions can qualify its
// columns, and in taking no order field: the text ends with the ordering marker.
inline std::string pesquisaReportSql(std::string_view callerSql) {
    return "SELECT T.*  FROM (\n" + std::string(callerSql) + "\n) T \n" + std::string(kWhereMarker) + "\n" +
           std::string(kOrderByMarker);
}

// The lookups of the destination detail form: result column 1, search column 2.
inline constexpr std::string_view kPesquisaLayout =
    "SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM vorna_ven.layout_exp WHERE ATIVO = 1";
// The code offered is the sigla itself, the value that kDestinoAbateLista joins to
// motivo_desclass_cronologia, so a picked reason needs no translation into an id.
inline constexpr std::string_view kPesquisaMotivoCronologia =
    "SELECT sigla \"Sigla\", descricao \"Descrição\" FROM vorna_pec.motivo_desclassificacao "
    "WHERE ativo = 1 AND visib_cronologia = 1";
// Offers codigo_setor, while the destination row stores id_setor_industria; kSetorIndustriaAtivo
// turns one into the other. Oracle accepts an ORDER BY inside a subquery, so the text can be
// wrapped as it stands.
inline constexpr std::string_view kPesquisaSetorIndustria =
    "SELECT codigo_setor \"Código\", descricao \"Descrição\" FROM vorna_pcp.setor_industria "
    "WHERE ativo = 1 ORDER BY descricao ASC";
// Uses the same two tests, type B and active, as kMotivoBloqueioAtivo, so that a reason offered
// here is also found when its code is resolved. Keep the filters in step.
inline constexpr std::string_view kPesquisaMotivoBloqueio =
    "SELECT CODIGO_MOTIVO_BLOQUEIO \"Código\", DESCRICAO \"Descrição\" FROM VORNA_PCP.MOTIVO_BLOQUEIO "
    "WHERE TIPO = 'B' AND ATIVO = 1 ORDER BY DESCRICAO ASC";
// No active filter here: all ages are offered. The column shown is CODIGO_IDADE, but
// classification rows refer to ID_IDADE, so a picked code still has to be turned into an id.
inline constexpr std::string_view kPesquisaIdade =
    "SELECT I.CODIGO_IDADE \"Código\", I.Descricao \"Descrição\" FROM VORNA_PEC.IDADE I ORDER BY I.CODIGO_IDADE";
// The first column is the id that classification rows store in id_qualidade_carcaca, so the picked
// value can be used directly, unlike an age code.
inline constexpr std::string_view kPesquisaQualidade =
    "SELECT I.ID_QUALIDADE_CARCACA \"Código\", I.Descricao \"Descrição\" FROM VORNA_PEC.QUALIDADE_CARCACA I "
    "ORDER BY I.ID_QUALIDADE_CARCACA";

// ---------------------------------------------------------------- error form
inline constexpr std::string_view kMensagemErro = "select vorna.pkg_erro.mensagem_erro(:1) mensagem from dual";
// The literals are joined without line breaks, so the blanks that open the second one are needed:
// without them BEGIN would run into the schema name.
inline constexpr std::string_view kGravaInconsistencia =
    "BEGIN"
    "  VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
    "END;";
// Calls the package's reset, then deletes the whole table without a filter; kInconsistencias reads
// that table, so its report has nothing to show until new rows are written. The block itself holds
// no COMMIT, which leaves ending the transaction to the caller.
inline constexpr std::string_view kZeraInconsistencia =
    "BEGIN"
    "  VORNA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
    "  DELETE VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
    "END;";

// ---------------------------------------------------------------- destination list
// Parameters :ativo and :tipo (floating point); lines may be appended after the last one.
inline constexpr std::string_view kDestinoAbateLista =
    "SELECT *\n"
    "  FROM (SELECT d.*,\n"
    "               decode(d.tipo_destino,'D','Destino','Procedência') descricao_tipo,\n"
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
// Writes every column of kDestinoAbateColumns, changed or not, so each bind must be filled from
// the current row; a null bind blanks its column. The key appears twice: the new value in SET, and
// the value it had when read in WHERE. A new column has to go into that array, into this text and
// into both lists of kUpdDestinoAbateInsert.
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
// The two lists are matched by position, not by name, so a column and its bind must stand at the
// same place in each. If they drift apart, values land in the wrong columns. No sequence is drawn
// here: the key arrives through :ID_DESTINO_ABATE, and proximoSequencialSql builds a statement
// that can supply one.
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
// Comes last in a delete: first the lock of kBloqueiaDestino, then the removal of the links, then
// this row.
inline constexpr std::string_view kUpdDestinoAbateDelete =
    "delete /*PRG#7731*/ from vorna_pec.destino_abate\n"
    "where\n"
    "ID_DESTINO_ABATE = :OLD_ID_DESTINO_ABATE";

// ---------------------------------------------------------------- save rules
inline constexpr std::string_view kClassificacaoDuplicada =
    "SELECT DESCRICAO  \n"
    " FROM VORNA_PEC.DESTINO_ABATE D  \n"
    " WHERE ID_DESTINO_ABATE <> :ID_DESTINO_ABATE \n"
    "  AND CLASSIFICACAO_RASTREABILIDADE =   :CLASSIFICACAO_RASTREABILIDADE \n"
    "  AND ATIVO = 1 ";
// Turns a sector code into the id that the destination row stores. No row means that the code is
// unknown or its sector inactive; the result does not tell which.
inline constexpr std::string_view kSetorIndustriaAtivo =
    "SELECT SI.ID_SETOR_INDUSTRIA, \n"
    "       SI.DESCRICAO \n"
    "  FROM VORNA_PCP.SETOR_INDUSTRIA SI \n"
    " WHERE SI.CODIGO_SETOR = :CODIGO_SETOR \n"
    "   AND SI.ATIVO = 1 ";
// The same translation for a blocking reason, with the type as a further test: a code that exists
// only under another type gives no row. The id belongs in ID_MOTIVO_BLOQUEIO.
inline constexpr std::string_view kMotivoBloqueioAtivo =
    "SELECT MB.ID_MOTIVO_BLOQUEIO, \n"
    "       MB.DESCRICAO \n"
    "  FROM VORNA_PCP.MOTIVO_BLOQUEIO MB \n"
    " WHERE MB.TIPO = 'B' \n"
    "   AND MB.ATIVO = 1 \n"
    "   AND MB.CODIGO_MOTIVO_BLOQUEIO  = :CODIGO_MOTIVO_BLOQUEIO ";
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
// gerarSiglasPontoRastreabilidade: the three control-point codes of an origin that has none; commits always.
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
    "  COMMIT;\n"
    "END;";

// ---------------------------------------------------------------- detail form
inline constexpr std::string_view kContaProcedencias =
    "SELECT count(1) contador                          FROM vorna_pec.destino_abate_procedencia dp    "
    "WHERE dp.id_destino_abate = :id_destino_abate  ";
// Uses the condition of kContaProcedencias, so that count tells how many links this would remove.
// Links in which the same id stands on the origin side, in id_destino_procedencia, are not
// touched.
inline constexpr std::string_view kRemoveProcedencias =
    "DELETE vorna_pec.destino_abate_procedencia dp  WHERE dp.id_destino_abate = :id_destino_abate";

// ---------------------------------------------------------------- Chile classification grid
inline constexpr std::string_view kClassChile =
    "SELECT DA.* ,\n"
    "       I.CODIGO_IDADE , \n"
    "       I.DESCRICAO DESCRICAO_IDADE , \n"
    "       Q.DESCRICAO DESCRICAO_QUALIDADE  ,\n"
    "       DECODE(DA.SEXO , 'F' , 'Fêmea' , 'I' , 'Macho Inteiro' , 'C' , 'Macho Castrado' , "
    "'Macho Castrado Quimicamente' ) DESCRICAO_SEXO \n"
    "  FROM VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA DA  ,\n"
    "       VORNA_PEC.IDADE I , \n"
    "       VORNA_PEC.QUALIDADE_CARCACA Q \n"
    "  WHERE DA.ID_IDADE            = I.ID_IDADE(+)\n"
    "    AND Q.ID_QUALIDADE_CARCACA(+) = DA.ID_QUALIDADE_CARCACA\n"
    "    AND DA.ID_DESTINO_ABATE    = :ID_DESTINO_ABATE \n"
    "  ORDER BY I.CODIGO_IDADE     ";
// The row's own key is not in the SET list, so it cannot change here. The age, quality and sex
// descriptions of kClassChile are display values and are not written. On changed weights,
// kClassChileDuplicada works like this: a stored band of 100 to 200 conflicts with 200 to 300,
// since 100 <= 300 and 200 >= 200, but not with 201 to 300.
inline constexpr std::string_view kUpdClassChileModify =
    "update vorna_pec.destino_abate_class_carcaca\n"
    "set\n"
    "  id_destino_abate = :id_destino_abate,\n"
    "  id_idade = :id_idade,\n"
    "  sexo = :sexo,\n"
    "  peso_inicial = :peso_inicial,\n"
    "  peso_final = :peso_final,\n"
    "  classificacao_peso = :classificacao_peso,\n"
    "  id_qualidade_carcaca = :id_qualidade_carcaca,\n"
    "  classificacao_qualidade = :classificacao_qualidade,\n"
    "  classificacao_idade_sexo = :classificacao_idade_sexo\n"
    "where\n"
    "  id_destino_abate_class_carcaca = :old_id_destino_abate_class_carcaca";
// Ten columns and ten binds, matched by position. The key must be known before
// kClassChileDuplicada runs, not just before this insert: with a null key its <> test is never
// true, and the check would count no rows.
inline constexpr std::string_view kUpdClassChileInsert =
    "insert into vorna_pec.destino_abate_class_carcaca\n"
    "  (id_destino_abate_class_carcaca, id_destino_abate, id_idade, sexo, peso_inicial, peso_final,\n"
    "   classificacao_peso, id_qualidade_carcaca, classificacao_qualidade, classificacao_idade_sexo)\n"
    "values\n"
    "  (:id_destino_abate_class_carcaca, :id_destino_abate, :id_idade, :sexo, :peso_inicial, :peso_final,\n"
    "   :classificacao_peso, :id_qualidade_carcaca, :classificacao_qualidade, :classificacao_idade_sexo)";
// Affects one classification row only; the destination and its other bands stay.
inline constexpr std::string_view kUpdClassChileDelete =
    "delete vorna_pec.destino_abate_class_carcaca\n"
    " where id_destino_abate_class_carcaca = :old_id_destino_abate_class_carcaca";
// Duplicate check before a row is stored. Rows of the same origin, age and
// sex conflict when their weight bands overlap, bounds included (a carcass of
// exactly the shared weight would match both); a row without a band (both
// weights 0 or empty) stands for every weight, so it conflicts with any other
// row of that age and sex. Rows without age or sex are never duplicates.
inline constexpr std::string_view kClassChileDuplicada =
    "SELECT COUNT(1) QTDE\n"
    "  FROM VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA C\n"
    " WHERE C.ID_DESTINO_ABATE = :ID_DESTINO_ABATE\n"
    "   AND C.ID_IDADE = :ID_IDADE\n"
    "   AND C.SEXO = :SEXO\n"
    "   AND C.ID_DESTINO_ABATE_CLASS_CARCACA <> :ID_DESTINO_ABATE_CLASS_CARCACA\n"
    "   AND ((NVL(C.PESO_INICIAL, 0) = 0 AND NVL(C.PESO_FINAL, 0) = 0)\n"
    "     OR (NVL(:PESO_INICIAL, 0) = 0 AND NVL(:PESO_FINAL, 0) = 0)\n"
    "     OR (NVL(C.PESO_INICIAL, 0) <= NVL(:PESO_FINAL, 0)\n"
    "         AND NVL(C.PESO_FINAL, 0) >= NVL(:PESO_INICIAL, 0)))";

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
// Returns the destination's own id once per link, not the ids of the origins. It can show whether
// links exist and how many; kCarregaProcedencias gives the origins themselves.
inline constexpr std::string_view kProcedenciasDoDestino =
    "Select id_destino_abate   "
    "FROM vorna_pec.destino_abate_procedencia d  WHERE d.id_destino_abate  = :id_destino_abate ";
// Removes the links whether permitir is 0 or 1. Afterwards kCarregaProcedencias still lists the
// active origins through its outer join, now with a null link id and permitir 0, and
// kSalvarProcedencia takes its insert branch for them, because its update finds no row.
inline constexpr std::string_view kExcluirProcedencias =
    "DELETE /*PRG#7732*/    "
    "FROM vorna_pec.destino_abate_procedencia d  WHERE d.id_destino_abate  = :id_destino_abate ";
// Lists all countries, linked or not: the inner select gives null when there is no link, and NVL
// turns that into 0. A country may have only one link to a given destination, because Oracle
// raises an error when such a subquery returns several rows; kAtualizarPaises counts the links
// before it inserts one.
inline constexpr std::string_view kPaises =
    "SELECT p.id_pais ,\n"
    "       p.codigo_pais ,\n"
    "       p.descricao  ,\n"
    "       NVL((SELECT 1 \n"
    "              FROM vorna_pec.destino_abate_pais dp \n"
    "             WHERE dp.id_pais  = p.id_pais \n"
    "               AND dp.id_destino_abate = :id_destino_abate  ) ,0) selecionado \n"
    "  FROM vorna_fis.pais p\n"
    " ORDER BY p.descricao ";
// Q_AtualizarPaises: links (:INSERIR = 1) or unlinks one country; commits.
inline constexpr std::string_view kAtualizarPaises =
    "DECLARE\n"
    "  V_PAISES           VORNA_FIS.PAIS%ROWTYPE;\n"
    "  V_DESCRICAO        vorna_pec.destino_abate.descricao%TYPE;\n"
    "  V_SIGLA            vorna_pec.destino_abate.sigla%TYPE;\n"
    "  V_DESCRICAO_VINC   vorna_pec.destino_abate.descricao%TYPE;\n"
    "  V_ID_DESTINO_VINC  vorna_pec.destino_abate.id_destino_abate%TYPE;\n"
    "  V_QTDE             NUMBER;\n"
    "BEGIN\n"
    "  SELECT *\n"
    "    INTO V_PAISES\n"
    "    FROM VORNA_FIS.PAIS\n"
    "   WHERE CODIGO_PAIS = :CODIGO_PAIS\n"
    "     AND ROWNUM = 1;\n"
    "  SELECT descricao\n"
    "    INTO V_DESCRICAO\n"
    "    FROM vorna_pec.destino_abate\n"
    "   WHERE id_destino_abate = :id_destino_abate;\n"
    "  IF :INSERIR = 1 THEN\n"
    "    SELECT COUNT(1)\n"
    "      INTO V_QTDE\n"
    "      FROM vorna_pec.destino_abate_pais\n"
    "     WHERE id_pais = V_PAISES.id_pais\n"
    "       AND id_destino_abate = :id_destino_abate;\n"
    "    IF V_QTDE = 0 THEN\n"
    "      SELECT COUNT(1)\n"
    "        INTO V_QTDE\n"
    "        FROM vorna_pec.destino_abate_pais dp\n"
    "       WHERE dp.id_pais = V_PAISES.id_pais;\n"
    "      IF V_QTDE > 0 THEN\n"
    "        SELECT dp.id_destino_abate, d.sigla, d.descricao\n"
    "          INTO V_ID_DESTINO_VINC, V_SIGLA, V_DESCRICAO_VINC\n"
    "          FROM vorna_pec.destino_abate_pais dp, vorna_pec.destino_abate d\n"
    "         WHERE d.id_destino_abate = dp.id_destino_abate\n"
    "           AND dp.id_pais = V_PAISES.id_pais\n"
    "           AND ROWNUM = 1;\n"
    "      END IF;\n"
    "      IF V_QTDE = 0 OR V_DESCRICAO LIKE V_PAISES.descricao || '%%' THEN\n"
    "        INSERT INTO vorna_pec.destino_abate_pais (id_destino_abate_pais, id_destino_abate, id_pais)\n"
    "        VALUES (VORNA_PEC.SQ_DESTINO_ABATE_PAIS.NEXTVAL, :id_destino_abate, V_PAISES.ID_PAIS);\n"
    "      ELSE\n"
    "        raise_application_error(-20001, 'Operação não permitida! País ' || V_PAISES.descricao ||\n"
    "                                        ' vinculado ao Destino ' || V_SIGLA);\n"
    "      END IF;\n"
    "    END IF;\n"
    "  ELSE\n"
    "         DELETE FROM VORNA_PEC.DESTINO_ABATE_PAIS\n"
    "          WHERE ID_PAIS = V_PAISES.id_pais\n"
    "            AND ID_DESTINO_ABATE = :id_destino_abate ;\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;";

// ---------------------------------------------------------------- control-point codes and their log
inline constexpr std::string_view kPontoControle =
    "select * \n"
    "  from VORNA_PEC.V_SIGLA_IDENT_RASTREABILIDADE S \n"
    " WHERE S.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_ABATE  ";
// Only the identification text can be edited; the code and its origin stay as
// kGerarSiglasPontoRastreabilidade inserted them. Rows are read through the view
// V_SIGLA_IDENT_RASTREABILIDADE but written to the table itself.
inline constexpr std::string_view kUpdPontoControleModify =
    "update VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE\n"
    "set\n"
    "  IDENTIFICACAO_SIGLA = :IDENTIFICACAO_SIGLA\n"
    "where\n"
    "  ID_SIGLA_IDENT_RASTREABILIDADE = :OLD_ID_SIGLA_IDENT_RASTREABILIDADE";
// The table name must match the logged one exactly, schema and upper case included. The first 23
// characters of chave_tabela are skipped and the rest is compared with :chave, so a logged key of
// 23 characters or fewer never matches. Old and new values are cut to 20 characters, which means
// that two long values may look the same here although they differ further on. The newest change
// comes first.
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

// ---------------------------------------------------------------- inconsistency report
inline constexpr std::string_view kInconsistencias =
    "select i.*,\n"
    "       substr(i.descricao_erro, 1, 250) descricao\n"
    "  from vorna_fis.inconsistencia_contabilizacao i\n"
    "order by i.data,\n"
    "         i.especie\n"
    " ";

}  // namespace vorna::module_sql
