#pragma once
// The statements of the shared routines.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- shared routines
inline constexpr std::string_view kNomeEmpresa =
    "select RAZAO_SOCIAL NOME from VORNA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa";
inline constexpr std::string_view kLogotipoEmpresa =
    "SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA\n"
    " WHERE CODIGO_EMPRESA = VORNA.PKG_VORNA.GET_EMPRESA";
inline constexpr std::string_view kUsuarioAtual = "select user \"USER\" from dual";
inline constexpr std::string_view kEmpresaAtual = "select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual";
inline constexpr std::string_view kDataHoraServidor = "SELECT SYSDATE \"Data\" FROM DUAL";
inline constexpr std::string_view kLayoutAtivo =
    "SELECT ativo FROM vorna_ven.layout_exp WHERE id_layout_exp = :id_layout_exp";

// buscaValor / buscaRegistro: "SELECT columns FROM table WHERE key = :1", and
// "AND (condition)" on a second line when there is a condition.
inline std::string buscaSql(std::string_view table, std::string_view columns, std::string_view keyColumn,
                            std::string_view condition = {}) {
    std::string sql = "SELECT " + std::string(columns) + " FROM " + std::string(table) + " WHERE " +
                      std::string(keyColumn) + " = :1";
    if (!condition.empty()) sql += "\nAND (" + std::string(condition) + ")";
    return sql;
}

// proximoSequencial: the (trimmed) sequence name goes between the two parts.
inline std::string proximoSequencialSql(std::string_view sequence) {
    return "SELECT " + std::string(sequence) + ".NEXTVAL SEQUENCIAL FROM DUAL";
}

}  // namespace vorna::module_sql
