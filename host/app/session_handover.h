#pragma once
#include "host/app/host_options.h"

#include "platform/db/connection.h"

namespace vorna::host {

// Writes the connection parameters the module adopts with DBSync into the
// session table, as rows named "*BDE*KEY", and makes the company current.
// Never a password: the module works on the host's connection.
void writeHandover(vorna::db::Connection& connection, const HostOptions& options);

}  // namespace vorna::host
