#pragma once
// The countries page of a destination: each tick links or unlinks one country
// at once (Q_AtualizarPaises commits), and the list shows the stored state.
#include "platform/db/dataset/query.h"
#include "platform/db/value.h"

#include <QString>

#include <exception>

namespace vorna::destination {

// Q_AtualizarPaises: links (inserir 1) or unlinks (0) the country with this
// code; the database refuses a country another destination holds (-20001).
void atualizaPais(double codigoPais, double inserir, const db::Value& idDestinoAbate);

// A tick changed on Q_Paises' current row (the new SELECIONADO is in the
// row). On a refusal the list is read again, the row found again by its code,
// and the refusal shown; false then.
bool cxGridDBColumnSelecionadoPropertiesEditValueChanged(db::Query& Q_Paises, const db::Value& idDestinoAbate);

// Every country to `valor` (1 or 0), or each one inverted, from the first
// row to the last, one statement per country; the grid is repainted once at
// the end. The first refusal stops the loop and propagates; the countries
// before it stay stored, and the list is read again, on the refused row.
void marcaTodosPaises(db::Query& Q_Paises, int valor, const db::Value& idDestinoAbate);
void invertePaises(db::Query& Q_Paises, const db::Value& idDestinoAbate);

// The text a refusal is shown with: the server's message without its
// "ORA-NNNNN: " prefix.
QString mensagemRecusa(const std::exception& erro);

}  // namespace vorna::destination
