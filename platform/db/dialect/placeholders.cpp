// Bind markers become the backend's numbered placeholders. One number per
// distinct name (names compare without regard to case, as Oracle's do), so a
// name written twice takes one value. Where every name is written once, a
// backend may take bare placeholders, numbered by their order.

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/passes.h"

#include <unordered_map>

namespace vorna::db::dialect {
namespace {

// numbers: upper-case name -> placeholder number, so each marker costs one look-up.
void number(Nodes& nodes, const char* prefix, std::vector<std::string>& names,
            std::unordered_map<std::string, std::size_t>& numbers, std::vector<Node*>& marks) {
    for (Node& n : nodes) {
        if (n.group) {
            number(n.children, prefix, names, numbers, marks);
            continue;
        }
        if (!n.is(TokenKind::Bind)) continue;
        std::string name = bindName(n.token);
        auto [it, added] = numbers.try_emplace(upperAscii(name), names.size() + 1);
        if (added) names.push_back(std::move(name));
        n = gen(TokenKind::Symbol, prefix + std::to_string(it->second));
        marks.push_back(&n);
    }
}

}  // namespace

std::vector<std::string> numberPlaceholders(Nodes& nodes, PassContext& ctx) {
    std::vector<std::string> names;
    std::unordered_map<std::string, std::size_t> numbers;
    std::vector<Node*> marks;
    number(nodes, ctx.dialect.placeholderPrefix, names, numbers, marks);
    if (ctx.dialect.bareDistinctPlaceholders && marks.size() == names.size())
        for (Node* mark : marks) *mark = gen(TokenKind::Symbol, ctx.dialect.placeholderPrefix);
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
