/*
 * Looks up the role password afresh on each call and returns the first one found, from the
 * environment or from the files in order. A file that cannot be opened yields no lines, so the
 * search moves on.
 */
#include "datamodule/deployment_settings.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace vorna::plugin {
namespace {

std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<std::string> fromFile(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.rfind("role_password", 0) != 0) continue;
        const auto eq = line.find('=');
        // The prefix test also lets through a key such as role_password_old; comparing the trimmed
        // key rejects it.
        if (eq == std::string::npos || trimmed(line.substr(0, eq)) != "role_password") continue;
        // An empty value still ends the search; the connect hook's pattern then refuses it.
        return trimmed(line.substr(eq + 1));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> rolePassword() {
    if (const char* env = std::getenv("VORNA_ROLE_PASSWORD"); env && *env) return std::string(env);
    std::vector<std::string> files;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        files.push_back(std::string(xdg) + "/vorna/destinoabate.conf");
    else if (const char* home = std::getenv("HOME"); home && *home)
        files.push_back(std::string(home) + "/.config/vorna/destinoabate.conf");
    files.emplace_back("/etc/vorna/destinoabate.conf");
    for (const auto& f : files)
        if (auto p = fromFile(f)) return p;
    return std::nullopt;
}

}  // namespace vorna::plugin
