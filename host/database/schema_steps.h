#pragma once
// Inside the host database library: the upgrade steps as the schema's creation
// and the upgrade run them.
#include "host/database/host_database.h"

#include <functional>
#include <string>
#include <string_view>

namespace vorna::hostdb {

// How the backend spells a schema-qualified name in its own SQL.
std::string nativeName(db::BackendKind kind, std::string_view qualified);

// Runs the steps that follow version `from`, up to the latest, in the caller's
// transaction.
void runUpgradeSteps(db::Connection& connection, int from, const std::function<void(const UpgradePoint&)>& observer);

}  // namespace vorna::hostdb
