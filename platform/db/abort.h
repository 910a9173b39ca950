#pragma once
#include "platform/db/export.h"

#include <exception>

namespace vorna::db {

// The silent abort: raised by a handler to cancel the operation in progress
// without any message. Whoever dispatches events swallows it; nothing shows it.
// It is deliberately not a DbError, so no error handler mistakes it for one.
class VORNA_DB_API Abort : public std::exception {
public:
    Abort() noexcept = default;
    ~Abort() override;
    const char* what() const noexcept override;
};

// Raises Abort.
[[noreturn]] VORNA_DB_API void raiseAbort();

}  // namespace vorna::db
