#pragma once
// The origin's Chile carcass classification rows (Q_ClassChile): the rules a
// row passes before it is stored, the stored-at-once cycle, the age and
// quality codes typed or chosen in the grid.
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/value.h"

#include <QString>

#include <functional>

namespace vorna::destination {

// The company parameters read when the detail form is shown.
struct ParametrosChile {
    int localImpEtqRastreabilidade = 0;  // FLocalImpEtqRastreabilidade
    int modoClassificacaoFinal = 0;      // FModoClassificacaoFinal
};

// The Portuguese text of the first rule the row breaks, in the order the
// rules run; null when the row may be stored. The duplicate rule asks the
// database.
const char* regraClassChileRecusada(const db::DataSet& row, const ParametrosChile& parametros);

// Q_ClassChileBeforePost: shows the broken rule's text in an error dialog and
// refuses the post silently.
void Q_ClassChileBeforePost(db::DataSet& row, const ParametrosChile& parametros);

// Statement, update object and dataset events of Q_ClassChile: a new row is
// numbered from its sequence and tied to the origin; each posted row is
// checked and written at once.
void configuraClassChile(db::Query& query, db::UpdateSQL& update, std::function<db::Value()> idDestinoAbate,
                         std::function<ParametrosChile()> parametros);

// The three buttons, over the dataset (the grid moves the focus itself).
void incluiClassChile(db::DataSet& query);
void alteraClassChile(db::DataSet& query);
// Asks first; deletes the current row and writes the deletion at once.
void excluiClassChile(db::DataSet& query);

// A code chosen in the lookup dialog (null: nothing chosen, nothing changes).
void aplicaIdadeEscolhida(db::DataSet& query, const db::Value& codigo);
void aplicaQualidadeEscolhida(db::DataSet& query, const db::Value& codigo);
// A code typed in the cell. False after the "not found" error: the editor
// drops the value. A text that is not a number raises the field's own error
// before any statement runs.
bool validaIdadeDigitada(db::DataSet& query, const QString& digitado);
bool validaQualidadeDigitada(db::DataSet& query, const QString& digitado);

}  // namespace vorna::destination
