/*
 * Classifies a statement by its first token after whitespace, comments and opening parentheses, so
 * (SELECT 1) is a Query. A first token that is not a word gives Command, and so does a text with
 * nothing left after the skipping.
 */
#include "platform/db/dialect/statement_kind.h"

namespace vorna::db::dialect {

StatementKind statementKind(const std::vector<Token>& tokens) {
    for (const Token& t : tokens) {
        if (t.isTrivia() || (t.kind == TokenKind::Symbol && t.text == "(")) continue;
        if (t.kind != TokenKind::Word) return StatementKind::Command;
        if (sameWord(t.text, "SELECT") || sameWord(t.text, "WITH")) return StatementKind::Query;
        if (sameWord(t.text, "INSERT") || sameWord(t.text, "UPDATE") || sameWord(t.text, "DELETE") ||
            sameWord(t.text, "MERGE"))
            return StatementKind::Dml;
        if (sameWord(t.text, "BEGIN") || sameWord(t.text, "DECLARE")) return StatementKind::Block;
        return StatementKind::Command;
    }
    return StatementKind::Command;
}

}  // namespace vorna::db::dialect
