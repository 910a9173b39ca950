#pragma once
// The rules that run when a destination or origin row of the list form's
// MainTable is posted: validation and normalisation before the post, then
// writing the row, its accepted origins and an origin's control-point codes.
// The list form's MainTableBeforePost / MainTableAfterPost call these.
#include "platform/db/value.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QCheckBox;
class QLineEdit;

namespace vorna::db {
class DataSet;
class Field;
class Query;
}

namespace vorna::destination {

// What the rules read of the detail form.
struct DetalheParaRegras {
    QCheckBox* imprimeEtiqueta = nullptr;  // "Imprime Etiqueta na Desossa"
    QLineEdit* layout = nullptr;           // the layout edit (LAYOUT_ETIQUETA)
    db::DataSet* procedencias = nullptr;   // cdsDestinoProcedencia
    bool removeProcedencias = false;       // the user agreed to drop the links of a destination made an origin
    QLineEdit* sigla = nullptr;            // focused when missing
    QLineEdit* descricao = nullptr;
    // Reads the origin list again, keeping the user's ticks of the origins
    // that remain (one was deleted by another workstation meanwhile).
    std::function<void()> recarregaProcedencias;
};

// MainTableBeforePost's checks in their order; a refused row shows its
// message and raises the silent abort.
void validaDestinoAntesDoPost(db::DataSet& MainTable, const DetalheParaRegras* detalhe);

// MainTableAfterPost after the template's step: writes the posted row, then
// the accepted origins (destinations) and the control-point codes (origins).
void gravaDestinoAposPost(db::Query& MainTable, const DetalheParaRegras* detalhe);

// Checks every row of the origin list of the destination being saved, then
// stores them all inside the save's transaction (of its own when none is
// open). A deadlock or serialization failure goes on to the save, which runs
// again; any other failure tells the user and aborts, so the row stays
// pending on the open form instead of being half saved. An origin keeps no
// links: those the user agreed to drop are deleted here.
void salvarProcedenciasDestino(db::Query& MainTable, const DetalheParaRegras* detalhe);

// The three codes "NR", "SB", "SB-EX" of an origin that has none, in the
// save's transaction.
void gerarSiglasPontoRastreabilidade(double idDestinoAbate);

// The accepted Chile classes: letters V, C, U, O, N at odd positions, ";" at
// even ones. One warning per offending position.
bool validaColunaClassificacaoChile(const QString& pString);

// Leading and trailing characters of code 32 or below removed.
QString semBrancos(const QString& text);

// A field's value as text ("" for null).
QString textoDe(const db::Field& field);

// The active register row of a code typed on the form (sector or blocking
// reason): its key column and DESCRICAO. Nothing when there is none, and
// for a code that is not a number (the code is bound as one).
struct RegistroDoCodigo {
    db::Value id;
    db::Value descricao;
};
std::optional<RegistroDoCodigo> buscaCodigo(std::string_view sql, const char* parametro, const char* campoId,
                                            const QString& codigo);

}  // namespace vorna::destination
