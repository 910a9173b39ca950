#include "platform/db/abort.h"

namespace vorna::db {

// Defined out of line so that the type's identity lives in this library only
// and a throw in one shared object is caught by a handler in another.
Abort::~Abort() = default;

const char* Abort::what() const noexcept { return "Operation aborted"; }

void raiseAbort() { throw Abort(); }

}  // namespace vorna::db
