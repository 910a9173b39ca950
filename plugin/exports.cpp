// The host's entry points: plain procedures with 32-bit arguments. Nothing
// else leaves the library (it is built with hidden visibility).
#include "plugin/module_lifecycle.h"
#include "destination/ex_f_destino_abate.h"

#include <cstdint>

#define VORNA_EXPORT extern "C" __attribute__((visibility("default")))

__attribute__((constructor)) static void vornaModuleLoad() { vorna::plugin::moduleLoad(); }
__attribute__((destructor)) static void vornaModuleUnload() { vorna::plugin::moduleUnload(); }

VORNA_EXPORT void DBSync(std::uint32_t, std::uint32_t hDBIDb, std::uint32_t) { vorna::plugin::dbSync(hDBIDb); }

VORNA_EXPORT void LibExit(void) { vorna::plugin::libExit(); }

VORNA_EXPORT void Ex_F_DestinoAbate(std::uint32_t, std::uint32_t modal) { vorna::destination::Ex_F_DestinoAbate(modal); }
