#pragma once
// Why a destination or origin cannot be deleted, in the user's words: the
// dependants the module knows and the way out (unticking "Ativo").
#include <QString>

namespace vorna::destination {

// The explanation added to a refused delete of the row `idDestinoAbate`.
QString explicaExclusaoRecusada(double idDestinoAbate);

}  // namespace vorna::destination
