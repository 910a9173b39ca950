#pragma once
// A deadlock or a serialization failure is the server's choice of a victim,
// not a fault of the save: its data are in memory, so the save runs again.
// Whatever part of a save meets one lets it go on to the save's retry.
#include "platform/db/error.h"

namespace vorna::framework {

inline bool servidorEscolheuEstaGravacao(const db::DbError& e) {
    return e.sqlstate() == "40P01" || e.sqlstate() == "40001";
}

}  // namespace vorna::framework
