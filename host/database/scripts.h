#pragma once
// The host database's SQL scripts, compiled into the library.
#include <span>
#include <string_view>

namespace vorna::hostdb::scripts {

extern const std::string_view schemaSqlite;
extern const std::string_view schemaPostgres;
extern const std::string_view referenceData;
extern const std::string_view demoData;
// The upgrade steps: upgradeSteps[0] makes version 2 of version 1, and so on.
extern const std::span<const std::string_view> upgradeSteps;

}  // namespace vorna::hostdb::scripts
