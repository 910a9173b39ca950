#pragma once
#include <cstdint>
#include <string>

namespace vorna::plugin {

// What the library does when it is loaded and unloaded, and the bodies of the
// exported entry points. Exceptions travel back to the caller.
void moduleLoad();
void moduleUnload();
void dbSync(std::uint32_t hDBIDb);
void libExit();

}  // namespace vorna::plugin
