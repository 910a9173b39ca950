#pragma once
#include "platform/db/backend.h"
#include "platform/db/export.h"
#include "platform/db/value.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db {

// What a host routine implemented in C++ (the embedded backend's stand-in for
// stored code) can reach: the calling connection and its per-session state.
class VORNA_DB_API RoutineContext {
public:
    virtual ~RoutineContext() = default;
    virtual BackendConnection& connection() = 0;
    virtual Value sessionValue(const std::string& key) const = 0;
    virtual void setSessionValue(const std::string& key, Value value) = 0;
};

// A stored routine of the host database that statements may call by its
// Oracle name. On PostgreSQL it is a server function created by the host's
// schema script ("schema.package.name" becomes "schema.package__name"); on
// SQLite it is this C++ function, registered on every connection.
struct HostRoutine {
    std::string name;        // Oracle name in lower case, e.g. "vorna.pkg_vorna.get_empresa"
    int arity = 0;           // -1: any number of arguments
    bool procedure = false;  // called as a statement of a block, never inside an expression
    std::function<Value(RoutineContext&, std::span<const Value>)> sqlite;
    // Sets state of the session the server keeps (role, language, company): a
    // connection that replaces a lost session calls it again, as last called.
    bool setsSession = false;
};

// The process-wide catalogue of host routines (the host registers them once,
// before opening connections). Names are matched without regard to case.
VORNA_DB_API void registerHostRoutine(HostRoutine routine);
VORNA_DB_API const HostRoutine* findHostRoutine(std::string_view name);
VORNA_DB_API std::vector<const HostRoutine*> hostRoutines();

// The routine's name as the backend knows it, ready to be called.
VORNA_DB_API std::string nativeRoutineName(const HostRoutine& routine, BackendKind kind);

}  // namespace vorna::db
