#pragma once
// The host schema's one source (sql/schema.sql) as a backend's script: the
// common text with its names and types in the backend's terms, and that
// backend's own blocks ("-- @sqlite" / "-- @postgres" up to "-- @end").
// vorna-schema-gen runs it at build time; the catalogue test runs it again.
#include "platform/db/backend.h"

#include <string>
#include <string_view>

namespace vorna::hostdb {

// Raises std::runtime_error for a block left open or an unknown marker.
std::string schemaFromSource(std::string_view source, db::BackendKind kind);

}  // namespace vorna::hostdb
