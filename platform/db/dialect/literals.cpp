// Oracle's empty string is NULL; q'[...]' and N'...' become plain literals.

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/passes.h"

namespace vorna::db::dialect {

void rewriteLiterals(Nodes& nodes, PassContext&) {
    forEachSequence(nodes, [](Nodes& seq) {
        for (Node& n : seq) {
            if (!n.is(TokenKind::String) || n.token.generated) continue;
            const bool plain = n.token.text.front() == '\'';
            if (plain && n.token.text != "''") continue;
            const std::string value = stringValue(n.token);
            n = value.empty() ? genWord("NULL") : gen(TokenKind::String, quoteLiteral(value));
        }
    });
}

}  // namespace vorna::db::dialect
