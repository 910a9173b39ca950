#pragma once
#include "platform/db/dialect/token.h"
#include "platform/db/export.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorna::db::dialect {

// Splits an Oracle statement or block into tokens. Never fails: every byte of
// the input lands in exactly one token, so joining the texts gives the input
// back. Unterminated literals, quoted names and comments run to the end and
// are marked as such.
VORNA_DB_API std::vector<Token> lex(std::string_view text);

// The text of a string literal without quotes and escapes ('it''s' -> it's,
// q'[x]' -> x, N'x' -> x).
VORNA_DB_API std::string stringValue(const Token& literal);

// The name of a bind marker without the colon (and without quotes for :"x").
VORNA_DB_API std::string bindName(const Token& marker);

// The name of a quoted identifier without its quotes ("" read as ").
VORNA_DB_API std::string quotedName(const Token& identifier);

// A string literal for a text, quotes doubled.
VORNA_DB_API std::string quoteLiteral(std::string_view text);

}  // namespace vorna::db::dialect
