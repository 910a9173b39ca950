// Bind markers become the backend's numbered placeholders. One number per
// distinct name (names compare without regard to case, as Oracle's do), so a
// name written twice takes one value.

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/passes.h"

namespace vorna::db::dialect {
namespace {

void number(Nodes& nodes, const char* prefix, std::vector<std::string>& names) {
    for (Node& n : nodes) {
        if (n.group) {
            number(n.children, prefix, names);
            continue;
        }
        if (!n.is(TokenKind::Bind)) continue;
        const std::string name = bindName(n.token);
        std::size_t k = 0;
        while (k < names.size() && !sameWord(names[k], name)) ++k;
        if (k == names.size()) names.push_back(name);
        n = gen(TokenKind::Symbol, prefix + std::to_string(k + 1));
    }
}

}  // namespace

std::vector<std::string> numberPlaceholders(Nodes& nodes, PassContext& ctx) {
    std::vector<std::string> names;
    number(nodes, ctx.dialect.placeholderPrefix, names);
    return names;
}

// ":x IS NULL": an untyped parameter there has no type the server could infer.
void typeBareParams(Nodes& nodes, PassContext& ctx) {
    if (!ctx.dialect.untypedParams) return;
    forEachSequence(nodes, [&](Nodes& seq) {
        for (std::size_t i = 0; i < seq.size(); ++i) {
            if (!seq[i].is(TokenKind::Bind)) continue;
            const std::size_t next = nextSig(seq, i + 1);
            if (next >= seq.size() || !seq[next].isWord("IS")) continue;
            Nodes cast = castTo(Nodes{seq[i]}, ctx.dialect.textType);
            seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(i));
            seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(i), cast.begin(), cast.end());
            i += cast.size() - 1;
        }
    });
}

}  // namespace vorna::db::dialect
