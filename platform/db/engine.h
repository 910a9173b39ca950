#pragma once
#include "platform/db/connection.h"
#include "platform/db/export.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vorna::db {

using Handle = std::uint32_t;

// An engine session: the table of open connections, each known by a 32-bit
// handle that carries the session's number, so a handle of another session is
// told apart from an unknown one. The host and the module share "Default".
class VORNA_DB_API EngineSession {
public:
    static EngineSession& get(const std::string& name = "Default");

    const std::string& name() const { return name_; }
    Handle open(const std::string& url);
    Handle adopt(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> attach(Handle handle) const;  // raises DbError(Handle)
    void close(Handle handle);
    bool isOpen(Handle handle) const;

private:
    EngineSession(std::string name, std::uint32_t number);
    std::string name_;
    std::uint32_t number_;
    mutable std::mutex mutex_;
    std::uint32_t next_ = 1;
    std::map<Handle, std::shared_ptr<Connection>> connections_;
};

}  // namespace vorna::db
