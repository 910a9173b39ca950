#pragma once
#include "platform/db/export.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vorna::db::dialect {

enum class TokenKind {
    Whitespace,
    LineComment,   // -- up to the end of the line
    BlockComment,  // /* ... */, hints and program markers included
    Word,          // identifier or keyword, as written
    QuotedIdent,   // "Name", quotes included
    String,        // 'text' with '' escapes; also q'[...]' and N'...'
    Number,
    Bind,          // :name, :1, :"Name"
    Symbol,        // operators and punctuation: ( ) , ; . || <> := ...
};

struct Token {
    TokenKind kind = TokenKind::Symbol;
    std::string text;
    std::size_t offset = 0;    // in the statement; meaningless for generated tokens
    bool terminated = true;    // false for a literal, quoted name or comment cut by the end of the text
    bool generated = false;    // written by a rewrite, not by the statement's author

    bool isTrivia() const {
        return kind == TokenKind::Whitespace || kind == TokenKind::LineComment ||
               kind == TokenKind::BlockComment;
    }
};

// ASCII case-insensitive comparison, the way Oracle compares unquoted names.
VORNA_DB_API bool sameWord(std::string_view a, std::string_view b);
VORNA_DB_API std::string lowerAscii(std::string_view s);
VORNA_DB_API std::string upperAscii(std::string_view s);

}  // namespace vorna::db::dialect
