// Each distinct text is translated once per backend. Entries are never
// removed, so the references handed out stay valid for the process's life.

#include "platform/db/dialect/translate.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace vorna::db::dialect {
namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Cache {
    std::shared_mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<const Translation>, TextHash, std::equal_to<>> entries[2];
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

const Translation& cachedTranslation(std::string_view oracleSql, BackendKind target) {
    Cache& c = cache();
    auto& entries = c.entries[target == BackendKind::Postgres ? 1 : 0];
    {
        std::shared_lock lock(c.mutex);
        if (auto it = entries.find(oracleSql); it != entries.end()) return *it->second;
    }
    // Translated outside the lock; a failure is not kept, so it is raised again next time.
    auto translation = std::make_unique<const Translation>(translate(oracleSql, target));
    std::unique_lock lock(c.mutex);
    auto [it, inserted] = entries.try_emplace(std::string(oracleSql), std::move(translation));
    return *it->second;
}

}  // namespace vorna::db::dialect
