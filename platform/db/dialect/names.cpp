// Schema-qualified names and quoted names.
//
// SQLite has no schemas here: vorna_pec.destino_abate is the table
// "vorna_pec.destino_abate" (lower case). PostgreSQL folds unquoted names to
// lower case, so a quoted all-upper-case name ("DESCRICAO"), which Oracle
// matches with an unquoted one, is written in lower case there.

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/passes.h"

namespace vorna::db::dialect {
namespace {

bool hasLowerCase(std::string_view s) {
    for (char c : s)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

std::string quoteName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

// A part as Oracle stores it, then in the case the backend wants.
std::string partName(const Node& n) {
    if (n.token.kind == TokenKind::Word) return lowerAscii(n.token.text);
    const std::string name = quotedName(n.token);
    return hasLowerCase(name) ? name : lowerAscii(name);
}

}  // namespace

void rewriteNames(Nodes& nodes, PassContext& ctx) {
    const DialectTraits& d = ctx.dialect;
    forEachSequence(nodes, [&](Nodes& seq) {
        for (std::size_t i = 0; i < seq.size(); ++i) {
            if (!seq[i].isName() || seq[i].token.generated) continue;
            if (i > 0 && seq[i - 1].isSymbol(".")) continue;
            std::vector<std::size_t> parts;
            const std::size_t end = dottedName(seq, i, &parts);
            if (parts.empty()) continue;
            if (d.lowerCaseQuotedUpperNames) {
                for (std::size_t p : parts) {
                    Node& n = seq[p];
                    if (n.is(TokenKind::QuotedIdent) && !hasLowerCase(quotedName(n.token)))
                        n = gen(TokenKind::QuotedIdent, quoteName(lowerAscii(quotedName(n.token))));
                }
            }
            if (d.schemaInTableName && parts.size() >= 2 && seq[parts[0]].isName() &&
                isHostSchema(seq[parts[0]].token.kind == TokenKind::Word ? seq[parts[0]].token.text
                                                                          : quotedName(seq[parts[0]].token))) {
                const std::string joined = partName(seq[parts[0]]) + "." + partName(seq[parts[1]]);
                seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(parts[0] + 1),
                          seq.begin() + static_cast<std::ptrdiff_t>(parts[1] + 1));
                seq[parts[0]] = gen(TokenKind::QuotedIdent, quoteName(joined));
                i = parts[0];
                continue;
            }
            i = end - 1;
        }
    });
}

}  // namespace vorna::db::dialect
