#pragma once
#include <optional>
#include <string>

namespace vorna::plugin {

// The role password the module enables VORNA_USER with when it opens a
// connection of its own. A deployment setting, never compiled in: the
// environment variable VORNA_ROLE_PASSWORD, else the key "role_password" of
// $XDG_CONFIG_HOME/vorna/destinoabate.conf (~/.config when unset), else of
// /etc/vorna/destinoabate.conf. Never logged or shown.
std::optional<std::string> rolePassword();

}  // namespace vorna::plugin
