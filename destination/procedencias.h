#pragma once
#include <string>
// The in-memory list of the origins a destination accepts, and the removal of
// a destination's stored links. The detail form owns the list; the save
// rules write it.
namespace vorna::db {
class ClientDataSet;
class DataSet;
}

namespace vorna::destination {

// Defines the list's fields (once) and opens it empty.
void abreListaProcedencias(db::ClientDataSet& lista);

// One row per active origin for the destination, with its stored link when
// there is one. Errors are swallowed: the list keeps the rows read so far.
void carregaProcedencias(db::ClientDataSet& lista, double idDestinoAbate);

// Deletes the destination's stored links (inside the caller's transaction).
// Errors are swallowed; the delete of the row may then be refused.
void excluirProcedenciasDestinoAbate(db::ClientDataSet& lista, double pDestinoAbate);

// "Selecionar Todos" ('T'), "Desmarcar Todos" ('N'), "Inverter Seleção"
// ('I') over PERMITIR only, in memory; the current row stays where it was
// and the grid is repainted once at the end.
void marcaProcedencias(char modo, db::DataSet& lista);

// What the user can change of the list, row by row, as one text: two equal
// texts mean nothing was edited.
std::string assinaturaProcedencias(const db::DataSet& lista);

}  // namespace vorna::destination
