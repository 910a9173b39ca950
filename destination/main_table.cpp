/*
 * Prepares the data set behind the destination list: its query and the statements that write its
 * rows, the starting values of a new destination and the number formats. The configuration must
 * run before the query is opened, the defaults once a new row is being inserted, and the formats
 * when the fields exist.
 */
#include "destination/main_table.h"

#include "destination/destino_abate_sql.h"
#include "datamodule/shared_routines.h"

#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"

#include <QCoreApplication>

namespace vorna::destination {

// Passes the two type names to the query as parameters, so the result carries them in the current
// language. After a language change they must be set again and the query reopened.
void traduzTipos(db::Query& MainTable) {
    MainTable.paramByName("texto_destino").setAsString(QCoreApplication::translate("TF_DestinoAbate", "Destino").toStdString());
    MainTable.paramByName("texto_procedencia")
        .setAsString(QCoreApplication::translate("TF_DestinoAbate", "Procedência").toStdString());
}

// Cached updates hold posted rows back until they are applied, when the update object supplies the
// modify, insert or delete statement. The SQL text is set before the parameters because they come
// from it. "ativo" and "tipo" get just a type here; their values are left to the caller.
void configuraMainTable(db::Query& MainTable, db::UpdateSQL& UPD_MainTable) {
    MainTable.close();
    MainTable.setDatabaseName("Data_Base");
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    MainTable.sql().setText(module_sql::kDestinoAbateLista);
    MainTable.paramByName("ativo").setDataType(db::FieldType::Float);
    MainTable.paramByName("tipo").setDataType(db::FieldType::Float);
    traduzTipos(MainTable);
    UPD_MainTable.modifySQL().setText(module_sql::kUpdDestinoAbateModify);
    UPD_MainTable.insertSQL().setText(module_sql::kUpdDestinoAbateInsert);
    UPD_MainTable.deleteSQL().setText(module_sql::kUpdDestinoAbateDelete);
}

void valoresNovoDestino(db::DataSet& MainTable) {
    MainTable.fieldByName("ID_DESTINO_ABATE").setAsFloat(plugin::proximoSequencial("vorna_pec.sq_destino_abate"));
    static constexpr const char* kFlags[] = {
        "CLASSIFICA_BRINCO_DIF_DIA",   "UTILIZA_CRONOLOGIA",          "DATA_ABATE",
        "PH",                          "TEMPO_MATURACAO",             "CLASSIFICADO_ABATE",
        "IMPRIME_ETIQUETA",            "UTILIZA_CONTROLE_PECA",       "EXIGENCIA_CRONOLOGIA",
        "DESCLASSIFICA_PH",            "MERCADO_INTERNO",             "DATA_PRODUCAO_DATA_ABATE",
        "VALIDAR_SEXO_CARCACA_QUARTEIO", "LOTE_ABATE_TESTEIRA",       "EXIGE_CONFERENCIA_ASSINATURA",
        "EXIGE_ETIQUETA_INTERNA",      "REBAIXA_PROCEDENCIA_LOTE_AUT", "RASTREADO",
        "UTILIZA_SEPARACAO_LOTE",      "COLETA_PRIMEIRA_CAIXA_LOTE",  "COLETA_ALEATORIA_CAIXA_LOTE",
        "COLETA_ULTIMA_CAIXA_LOTE",    "UTILIZA_COLETA_LOTE",         "CONTROLE_LOTE_POR_OP",
        "UTILIZA_CLASSIFICACAO_CHILE", "EXIGE_CONTROLE_CONTRA_MARCA", "GERAR_PRODUCAO_BLOQUEADA",
        "MES_MININO_CRONOLOGIA",       "MES_MAXIMO_CRONOLOGIA",
    };
    // Each flag starts as an explicit 0 rather than null.
    for (const char* name : kFlags) MainTable.fieldByName(name).setAsFloat(0);
    MainTable.fieldByName("ATIVO").setAsFloat(1);
    MainTable.fieldByName("FORMA_CLASSIFICACAO_CRONOLOGIA").setAsString("G");
    MainTable.fieldByName("MODELO_RASTREABILIDADE").setAsString("S");
    MainTable.fieldByName("TIPO_DESTINO").setAsString("D");
}

// Affects display only, not the stored value: pH limits show two decimals and weights three, so
// 5.8 reads 5.80 and 12.5 reads 12.500.
void formatosMainTable(db::DataSet& MainTable) {
    for (const char* name : {"LIMITE_PH", "MINIMO_PH", "LIMITE_PH_MATURADO", "MINIMO_PH_MATURADO"})
        MainTable.fieldByName(name).setDisplayFormat("0.00");
    for (const char* name : {"QTDE_MAXIMA_KG_LOTE", "PESO_MAXIMO_CONTRA_MARCA"})
        MainTable.fieldByName(name).setDisplayFormat("0.000");
}

}  // namespace vorna::destination
