/*
 * Fills the destination table with made-up rows that depend only on the row's index and the
 * column's name, so every run gets the same data. insertDestinations builds one insert from the
 * module's own column list, then asks destinationValue for each cell in that same order. Column
 * names and values are matched by position alone, so both loops must walk the same list.
 */
#pragma once
// Destinations as a registry in use holds them: every column the list reads
// filled, the references the demo may not hold left empty (the list's joins
// are outer). Shared by the benchmarks that grow a database to list it.
#include "destination/destino_abate_sql.h"
#include "platform/db/connection.h"

#include <string>
#include <string_view>

namespace vorna::bench {

// Names are compared exactly, in upper case. A name matched by no branch falls through to the 0/1
// value at the end, so a new text or date column needs a branch of its own.
inline db::Value destinationValue(std::string_view name, int i, double firstId) {
    const std::string s(name);
    if (s == "ID_DESTINO_ABATE") return firstId + i;
    if (s == "SIGLA") return "D" + std::to_string(i);
    if (s == "DESCRICAO") return "Destino de abate " + std::to_string(i) + (i % 2 ? " - mercado interno" : " - exportação");
    if (s == "TIPO_DESTINO") return "D";
    if (s == "ATIVO") return 1.0;
    if (s == "FORMA_CLASSIFICACAO_CRONOLOGIA") return "G";
    if (s == "MODELO_RASTREABILIDADE") return i % 2 ? "S" : "C";
    // Two digits at all times: 10 for i = 0, 99 for i = 89, then 10 again.
    if (s == "PRIORIDADE") return std::to_string(i % 90 + 10);
    if (s == "CLASSIFICACAO_RASTREABILIDADE") return "C" + std::to_string(i % 500);
    // Text in every third row and null in the others, so that the list meets both.
    if (s == "TEXTO_ADICIONAL") return i % 3 ? db::Value() : db::Value("Texto adicional da etiqueta " + std::to_string(i));
    if (s == "OBSERVACAO_BLOQUEIO") return i % 5 ? db::Value() : db::Value("Bloqueio por análise " + std::to_string(i));
    if (s == "FORMATACAO_LOTE") return "AAAA-MM-DD-###";
    if (s == "USUARIO_DESATIVACAO" || s == "DATA_DESATIVACAO" || s == "MOTIVO_DESCLASS_CRONOLOGIA" ||
        s == "ID_SETOR_INDUSTRIA" || s == "ID_MOTIVO_BLOQUEIO")
        return db::Value();
    // Runs from 5.4 to 6.0 in steps of 0.1.
    if (s == "LIMITE_PH" || s == "MINIMO_PH" || s == "LIMITE_PH_MATURADO" || s == "MINIMO_PH_MATURADO")
        return 5.4 + (i % 7) / 10.0;
    if (s == "TEMPO_PARADA_LOTE") return (i % 48) / 48.0;
    if (s == "QTDE_MAXIMA_KG_LOTE" || s == "PESO_MAXIMO_CONTRA_MARCA") return 1234.567 + i % 1000;
    if (s == "QUANTIDADE_TEMPO") return 12.5;
    if (s == "LAYOUT_ETIQUETA" || s == "QTDE_CAIXA_COLETA_LOTE" || s == "VOLUME_MAXIMO_CONTRA_MARCA")
        return double(i % 100);
    if (s == "MES_MININO_CRONOLOGIA") return 0.0;
    if (s == "MES_MAXIMO_CRONOLOGIA") return 30.0;
    // The name's length shifts the pattern: for i = 3 a ten-letter name gives 1 and an
    // eleven-letter one 0, so the options are not all equal within a row.
    return double((i + s.size()) % 2);  // the 0/1 options
}

// Adds `count` active destinations after the highest key, in one transaction.
inline void insertDestinations(db::Connection& connection, int count) {
    std::string columns, marks;
    int n = 0;
    for (std::string_view name : module_sql::kDestinoAbateColumns) {
        columns += (n ? ", " : "") + std::string(name);
        // Three columns give ":1, :2, :3".
        marks += (n ? ", :" : ":") + std::to_string(n + 1);
        ++n;
    }
    const std::string insert = "insert into vorna_pec.destino_abate (" + columns + ") values (" + marks + ")";
    auto last = connection.run("select coalesce(max(id_destino_abate), 0) from vorna_pec.destino_abate");
    last->next();
    // A highest key of 7 makes the new ones start at 8; an empty table, through coalesce, at 1.
    const double firstId = last->value(0).asFloat() + 1;
    last.reset();
    connection.begin();
    db::Params params(static_cast<std::size_t>(n));
    for (int i = 0; i < count; ++i) {
        int c = 0;
        // The parameter names stay empty, since the marks are numbered by position.
        for (std::string_view name : module_sql::kDestinoAbateColumns)
            params[static_cast<std::size_t>(c++)] = {"", destinationValue(name, i, firstId)};
        connection.execute(insert, params);
    }
    connection.commit();
}

}  // namespace vorna::bench
