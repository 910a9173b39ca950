#pragma once
#include "platform/db/dialect/dialect_traits.h"
#include "platform/db/dialect/token.h"
#include "platform/db/dialect/translate.h"

#include <optional>
#include <vector>

namespace vorna::db::dialect {

// The host routine that enables a role with its password.
inline constexpr const char* kEnableRoleRoutine = "vorna.habilita_papel";

// SET ROLE name [IDENTIFIED BY password]: a call of the host routine with the
// role and the password as lifted values, so that the password is never part
// of the statement's text (logs, error messages). Nothing for other statements.
std::optional<Translation> translateSetRole(const std::vector<Token>& tokens, const DialectTraits& dialect);

}  // namespace vorna::db::dialect
