/*
 * Fills an in-memory list with the origins of a destination, changes its ticks in bulk and
 * condenses it into a text for comparison. Loading and deleting both begin with
 * abreListaProcedencias, which defines the fields if needed and leaves the list open without rows.
 * Ticks set by marcaProcedencias stay in the list and reach no table from here. A signature taken
 * after loading can be compared with a later one to detect edits.
 */
#include "destination/procedencias.h"

#include "destination/procedencias_sql.h"

#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"

namespace vorna::destination {
namespace {

using db::FieldType;

constexpr const char* kDatabase = "Data_Base";

void bindDestino(db::Query& query, double id) {
    auto& p = query.paramByName("id_destino_abate");
    p.setDataType(FieldType::Float);
    p.setAsFloat(id);
}

}  // namespace

void abreListaProcedencias(db::ClientDataSet& lista) {
    if (lista.fieldDefs().empty()) {
        lista.addFieldDef("ID_DESTINO_ABATE_PROCEDENCIA", FieldType::Float);
        lista.addFieldDef("ID_DESTINO_ABATE", FieldType::Float);
        lista.addFieldDef("ID_DESTINO_PROCEDENCIA", FieldType::Float);
        lista.addFieldDef("PERMITIR", FieldType::Integer);
        lista.addFieldDef("SIGLA_PROCEDENCIA", FieldType::Text, 80);
        lista.addFieldDef("DESCRICAO_PROCEDENCIA", FieldType::Text, 100);
        lista.addFieldDef("CLASSIFICACOES_PERMITIDAS", FieldType::Text, 30);
        lista.addFieldDef("EXIGE_CLASSIFICACAO_CHILE", FieldType::Integer);
    }
    // An open list is kept and just emptied, so calling this again works as a reset.
    if (!lista.active()) lista.createDataSet();
    lista.emptyDataSet();
}

void carregaProcedencias(db::ClientDataSet& lista, double idDestinoAbate) {
    try {
        abreListaProcedencias(lista);
        db::Query query({}, kDatabase);
        query.sql().setText(module_sql::kCarregaProcedencias);
        bindDestino(query, idDestinoAbate);
        query.open();
        for (query.first(); !query.eof(); query.next()) {
            lista.append();
            // An origin without a stored link has a null ID_DESTINO_ABATE_PROCEDENCIA. Copying the
            // Value rather than a number keeps it distinct from a real key.
            for (const char* name : {"ID_DESTINO_ABATE_PROCEDENCIA", "ID_DESTINO_ABATE", "ID_DESTINO_PROCEDENCIA", "PERMITIR",
                                     "SIGLA_PROCEDENCIA", "DESCRICAO_PROCEDENCIA", "CLASSIFICACOES_PERMITIDAS"})
                lista.fieldByName(name).setValue(query.fieldByName(name).value());
            lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").setAsFloat(query.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat());
            lista.post();
        }
        lista.first();
    } catch (const std::exception&) {
        // Drops a row whose append was cut short, so the list holds complete rows only.
        if (lista.active() && lista.editing()) lista.cancel();
    }
}

void excluirProcedenciasDestinoAbate(db::ClientDataSet& lista, double pDestinoAbate) {
    try {
        // The list is emptied before the links are looked up, so it ends without rows even if
        // there is nothing to delete or the delete fails.
        abreListaProcedencias(lista);
        db::Query busca({}, kDatabase);
        busca.sql().setText(module_sql::kProcedenciasDoDestino);
        bindDestino(busca, pDestinoAbate);
        busca.open();
        if (busca.isEmpty()) return;
        db::Query exclui({}, kDatabase);
        exclui.sql().setText(module_sql::kExcluirProcedencias);
        bindDestino(exclui, pDestinoAbate);
        exclui.execSQL();
    } catch (const std::exception&) {
    }
}

void marcaProcedencias(char modo, db::DataSet& lista) {
    const int lembrada = lista.active() ? lista.recNo() : 0;
    lista.disableControls();
    struct Volta {
        db::DataSet& l;
        int linha;
        // The row is restored while the display is still held, so the grid does not show the jump.
        // Both steps also run when the loop throws.
        ~Volta() {
            if (linha > 0 && l.active()) l.setRecNo(linha);
            l.enableControls();
        }
    } volta{lista, lembrada};
    lista.first();
    while (!lista.eof()) {
        lista.edit();
        auto& permitir = lista.fieldByName("PERMITIR");
        // Inverting treats any nonzero value as ticked: 1 becomes 0 and 0 becomes 1. A modo other
        // than these three letters leaves the ticks as they are.
        if (modo == 'I') permitir.setAsInteger(permitir.asFloat() != 0 ? 0 : 1);
        else if (modo == 'T') permitir.setAsInteger(1);
        else if (modo == 'N') permitir.setAsInteger(0);
        lista.post();
        lista.next();
    }
}

std::string assinaturaProcedencias(const db::DataSet& lista) {
    if (!lista.active()) return {};
    std::string texto;
    // Only the columns that can be edited count, plus the origin's id to tell the rows apart.
    // Values are read by row and column index, so the current row does not move.
    const int colunas[] = {lista.fieldByName("ID_DESTINO_PROCEDENCIA").index(), lista.fieldByName("PERMITIR").index(),
                           lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").index(),
                           lista.fieldByName("CLASSIFICACOES_PERMITIDAS").index()};
    for (int r = 0; r < lista.rowCount(); ++r) {
        for (int c : colunas) {
            const db::Value v = lista.valueAt(r, c);
            // Null gets a mark of its own, so it differs from empty text. The separators after
            // each value and row keep 1 followed by 12 from looking like 11 followed by 2.
            texto += v.isNull() ? std::string("\x01") : v.asString();
            texto += '\x1f';
        }
        texto += '\x1e';
    }
    return texto;
}

}  // namespace vorna::destination
