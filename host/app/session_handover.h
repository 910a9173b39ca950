#pragma once
#include "host/app/host_options.h"

#include "platform/db/connection.h"

#include <memory>

namespace vorna::host {

// Writes the connection parameters the module adopts with DBSync into the
// session table, as rows named "*BDE*KEY", and makes the company and the
// language current in the database session.
// Never a password: the module works on the host's connection.
void writeHandover(vorna::db::Connection& connection, const HostOptions& options);

// Removes this session's handover rows and commits, whatever state the module
// left them in. Never throws: it runs on the way out of failures too.
void clearHandover(vorna::db::Connection& connection) noexcept;

// The handover of one run: written when made, cleared when DBSync is over or
// when the run ends on any path (a module that fails to load or to adopt the
// session would otherwise leave its rows behind).
class HandoverRows {
public:
    HandoverRows(std::shared_ptr<vorna::db::Connection> connection, const HostOptions& options);
    ~HandoverRows() { clear(); }
    HandoverRows(const HandoverRows&) = delete;
    HandoverRows& operator=(const HandoverRows&) = delete;

    void clear() noexcept;

private:
    std::shared_ptr<vorna::db::Connection> connection_;
};

}  // namespace vorna::host
