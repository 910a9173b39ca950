#pragma once
// The host database's SQL scripts, compiled into the library.
#include <string_view>

namespace vorna::hostdb::scripts {

extern const std::string_view schemaSqlite;
extern const std::string_view schemaPostgres;
extern const std::string_view demoData;

}  // namespace vorna::hostdb::scripts
