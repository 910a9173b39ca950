#pragma once
// The screen's entry point: creates a destination list form and shows it,
// modally only when the server's and the workstation's clocks agree.
#include "platform/db/value.h"

#include <cstdint>
#include <functional>

namespace vorna::destination {

// Ex_F_DestinoAbate's body; only the modal flag's low byte counts.
void Ex_F_DestinoAbate(std::uint32_t modal);

// The clocks may differ by up to 3 hours (0.125 day), that much included.
bool relogiosConferem(db::DateTime servidor, db::DateTime local);

// The workstation's clock (tests stand in another; empty restores the real one).
void setRelogioLocal(std::function<db::DateTime()> relogio);

}  // namespace vorna::destination
