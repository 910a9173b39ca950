#pragma once
// The columns a reader of a result counts on. A result of another shape (a
// view redefined, a column dropped, an answer meant for another statement) is
// refused with a clear error before anything is read from it, so that no
// reader indexes past what the result holds.
#include "platform/db/backend.h"
#include "platform/db/export.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vorna::db {

// Exactly `count` columns.
VORNA_DB_API void requireColumnCount(const BackendResult& result, std::size_t count, std::string_view statement);

// Exactly these columns, in this order: names as the statement writes them
// (double quotes and case do not matter).
VORNA_DB_API void requireColumns(const BackendResult& result, std::span<const std::string> names,
                                 std::string_view statement);

}  // namespace vorna::db
