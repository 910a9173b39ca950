/*
 * Keeps one map of host routines for the whole process, guarded by a mutex. Registration and
 * lookup both lower-case the name, so the two always meet on the same key. Entries live on the
 * heap and are not removed, which keeps the pointers that lookups return usable after the lock is
 * released.
 */
#include "platform/db/host_routines.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>

namespace vorna::db {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct Catalogue {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<HostRoutine>, std::less<>> routines;
};

// Built on first use, so it also works for registrations made during static initialisation.
Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

}  // namespace

void registerHostRoutine(HostRoutine routine) {
    auto& c = catalogue();
    std::lock_guard lock(c.mutex);
    routine.name = lower(routine.name);
    auto& slot = c.routines[routine.name];
    // Open connections hold on to the entry: a new registration replaces its
    // contents, never the entry itself.
    if (slot) *slot = std::move(routine);
    else slot = std::make_unique<HostRoutine>(std::move(routine));
}

const HostRoutine* findHostRoutine(std::string_view name) {
    auto& c = catalogue();
    std::lock_guard lock(c.mutex);
    auto it = c.routines.find(lower(name));
    return it == c.routines.end() ? nullptr : it->second.get();
}

std::vector<const HostRoutine*> hostRoutines() {
    auto& c = catalogue();
    std::lock_guard lock(c.mutex);
    std::vector<const HostRoutine*> out;
    for (auto& [_, r] : c.routines) out.push_back(r.get());
    return out;
}

std::string nativeRoutineName(const HostRoutine& routine, BackendKind kind) {
    // The quotes make SQLite read the dotted name as one function name.
    if (kind == BackendKind::Sqlite) return "\"" + routine.name + "\"";
    // PostgreSQL has schemas but no packages: schema.package.name -> schema.package__name
    const auto first = routine.name.find('.');
    if (first == std::string::npos) return routine.name;
    // Only the first dot survives: vorna.pkg_erro.mensagem_erro becomes
    // vorna.pkg_erro__mensagem_erro.
    std::string rest = routine.name.substr(first + 1);
    for (std::size_t p; (p = rest.find('.')) != std::string::npos;) rest.replace(p, 1, "__");
    return routine.name.substr(0, first) + "." + rest;
}

}  // namespace vorna::db
