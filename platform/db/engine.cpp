/*
 * Keeps named sessions, each with a table from handles to shared connections. A session is created
 * on first use and stays until the process ends. Opening or adopting a connection yields a handle,
 * and attaching turns that handle back into the connection. One mutex guards the map of sessions,
 * and one per session guards its counter and table.
 */
#include "platform/db/engine.h"

#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <cstdio>

namespace vorna::db {
namespace {

// The top byte of a handle is its session's number, the rest its index.
constexpr unsigned kSessionShift = 24;
// Session 2's fifth connection gets handle 0x02000005.
constexpr Handle kIndexMask = (1u << kSessionShift) - 1;

std::string hex(Handle h) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", h);
    return buf;
}

}  // namespace

EngineSession& EngineSession::get(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<EngineSession>> sessions;
    std::lock_guard lock(mutex);
    auto it = sessions.find(name);
    if (it == sessions.end()) {
        // Sessions are not removed, so size plus one is a fresh number; it must fit the handle's
        // top byte, which allows 255 sessions.
        const auto number = static_cast<std::uint32_t>(sessions.size() + 1);
        if (number > 0xFF) throw DbError(ErrorCategory::Usage, engineText(Text::TooManySessions));
        it = sessions.emplace(name, std::unique_ptr<EngineSession>(new EngineSession(name, number))).first;
    }
    return *it->second;
}

EngineSession::EngineSession(std::string name, std::uint32_t number)
    : name_(std::move(name)), number_(number) {}

Handle EngineSession::open(const std::string& url) {
    // The backend is opened before adopt takes the lock, so a slow connect does not block other
    // handles.
    return adopt(std::make_shared<Connection>(openBackend(url)));
}

Handle EngineSession::adopt(std::shared_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    // The counter only grows, so a closed handle is not given to a later connection.
    if (next_ > kIndexMask) throw DbError(ErrorCategory::Usage, engineText(Text::NoFreeHandles));
    const Handle h = (number_ << kSessionShift) | next_++;
    connections_.emplace(h, std::move(connection));
    return h;
}

std::shared_ptr<Connection> EngineSession::attach(Handle handle) const {
    // Handle 0 is never issued, so it skips this test and is reported as invalid.
    if ((handle >> kSessionShift) != number_ && handle != 0)
        throw DbError(ErrorCategory::Handle, engineText(Text::HandleOfOtherSession, {hex(handle), name_}));
    std::lock_guard lock(mutex_);
    auto it = connections_.find(handle);
    if (it == connections_.end())
        throw DbError(ErrorCategory::Handle, engineText(Text::InvalidHandle, {hex(handle)}));
    return it->second;
}

void EngineSession::close(Handle handle) {
    std::lock_guard lock(mutex_);
    // Drops only the table's share: a caller still holding the connection keeps it alive. An
    // unknown handle does nothing.
    connections_.erase(handle);
}

bool EngineSession::isOpen(Handle handle) const {
    std::lock_guard lock(mutex_);
    return connections_.count(handle) != 0;
}

}  // namespace vorna::db
