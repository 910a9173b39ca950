/*
 * Reads the countries with their ticks for one destination, and stores one changed tick through a
 * PL/SQL block. Linking a pair already stored changes nothing. A country linked to another
 * destination is refused, unless this destination's description begins with the country's: "CHILE"
 * may be linked again to "CHILE SUL". An unknown country code or destination fails in the first
 * two SELECT INTO statements, even when unlinking, while unlinking a pair that is not stored
 * simply deletes nothing. The closing COMMIT ends the session's whole transaction, so pending work
 * in the same session is committed too.
 */
#pragma once
// The statements of the countries list.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// The subquery gives 1 for a linked country and null for any other, which NVL turns into 0. It
// must find at most one link per country and destination, or Oracle rejects the query; the block
// below counts the pair before inserting for that reason too.
inline constexpr std::string_view kPaises =
    "SELECT p.id_pais ,\n"
    "       p.codigo_pais ,\n"
    "       p.descricao  ,\n"
    "       NVL((SELECT 1 \n"
    "              FROM vorna_pec.destino_abate_pais dp \n"
    "             WHERE dp.id_pais  = p.id_pais \n"
    "               AND dp.id_destino_abate = :id_destino_abate  ) ,0) selecionado \n"
    "  FROM vorna_fis.pais p\n"
    " ORDER BY NLSSORT(p.descricao) ";
// Q_AtualizarPaises: links (:INSERIR = 1) or unlinks one country; commits.
// :TEXTO_RECUSA is the refusal in the user's language, %1 the country, %2 the
// destination that holds it.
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
    "        raise_application_error(-20001, REPLACE(REPLACE(:TEXTO_RECUSA, '%1', V_PAISES.descricao), '%2', V_SIGLA));\n"
    "      END IF;\n"
    "    END IF;\n"
    "  ELSE\n"
    "         DELETE FROM VORNA_PEC.DESTINO_ABATE_PAIS\n"
    "          WHERE ID_PAIS = V_PAISES.id_pais\n"
    "            AND ID_DESTINO_ABATE = :id_destino_abate ;\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;";

}  // namespace vorna::module_sql
