#pragma once
// The statements of the Chile classification grid.
#include <string>
#include <string_view>

namespace vorna::module_sql {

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
inline constexpr std::string_view kUpdClassChileInsert =
    "insert into vorna_pec.destino_abate_class_carcaca\n"
    "  (id_destino_abate_class_carcaca, id_destino_abate, id_idade, sexo, peso_inicial, peso_final,\n"
    "   classificacao_peso, id_qualidade_carcaca, classificacao_qualidade, classificacao_idade_sexo)\n"
    "values\n"
    "  (:id_destino_abate_class_carcaca, :id_destino_abate, :id_idade, :sexo, :peso_inicial, :peso_final,\n"
    "   :classificacao_peso, :id_qualidade_carcaca, :classificacao_qualidade, :classificacao_idade_sexo)";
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

}  // namespace vorna::module_sql
