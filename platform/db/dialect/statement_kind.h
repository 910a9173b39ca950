#pragma once
#include "platform/db/dialect/token.h"
#include "platform/db/dialect/translate.h"

#include <vector>

namespace vorna::db::dialect {

// Query (SELECT, WITH, or one in parentheses), Dml (INSERT, UPDATE, DELETE,
// MERGE), Block (BEGIN, DECLARE) or Command, from the first word.
StatementKind statementKind(const std::vector<Token>& tokens);

}  // namespace vorna::db::dialect
