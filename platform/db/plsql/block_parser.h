#pragma once
#include "platform/db/plsql/block_ast.h"

#include <memory>
#include <string_view>

namespace vorna::db::plsql {

// Parses an anonymous block. Raises DbError(Translation) for what the runner
// does not support, naming the construct, before any statement has run.
std::shared_ptr<ParsedBlock> parseBlock(std::string_view text);

}  // namespace vorna::db::plsql
