#pragma once
// The list form's dataset of DESTINO_ABATE rows: its statement with the
// situation and type parameters, the statements that write its cached
// changes, a new row's defaults and the display formats.
namespace vorna::db {
class DataSet;
class Query;
class UpdateSQL;
}

namespace vorna::destination {

// Statement, both parameters as floating point, cached updates through UPD_MainTable.
void configuraMainTable(db::Query& MainTable, db::UpdateSQL& UPD_MainTable);
// The list's "Tipo" column in the user's language (the stored value stays 'D'/'P').
void traduzTipos(db::Query& MainTable);

// MainTableAfterInsert: the key from vorna_pec.sq_destino_abate and every
// default of a new row (an active destination, chronology "G", model "S",
// flags 0).
void valoresNovoDestino(db::DataSet& MainTable);

// MainTableAfterOpen's formats: pH limits with two decimals, kilograms with three.
void formatosMainTable(db::DataSet& MainTable);

}  // namespace vorna::destination
