#pragma once
#include "platform/db/dialect/token.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db::dialect {

// A token, or a parenthesised group of nodes: the only structure the rewrite
// passes need besides the flat token order.
struct Node {
    Token token;                 // the leaf, or the "(" of a group
    bool group = false;
    std::vector<Node> children;  // what the parentheses hold
    Token close;                 // the ")" of a group

    bool isTrivia() const { return !group && token.isTrivia(); }
    bool isWord() const { return !group && token.kind == TokenKind::Word; }
    bool isWord(std::string_view word) const { return isWord() && sameWord(token.text, word); }
    bool isSymbol(std::string_view symbol) const {
        return !group && token.kind == TokenKind::Symbol && token.text == symbol;
    }
    bool is(TokenKind kind) const { return !group && token.kind == kind; }
    // An identifier part: a word or a quoted name.
    bool isName() const { return !group && (token.kind == TokenKind::Word || token.kind == TokenKind::QuotedIdent); }
};

using Nodes = std::vector<Node>;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Builds the tree; raises DbError(Translation) for unbalanced parentheses,
// unterminated literals, quoted names or comments, and nesting too deep to rewrite.
Nodes buildTree(std::vector<Token> tokens, std::string_view statement);

// The text of the nodes; a blank is put between two tokens that would
// otherwise run together.
std::string print(const Nodes& nodes);
void printTo(const Nodes& nodes, std::string& out);

// Index of the first significant node at or after `from` (nodes.size() if none).
std::size_t nextSig(const Nodes& nodes, std::size_t from);
// Index of the last significant node before `before` (kNone if none).
std::size_t prevSig(const Nodes& nodes, std::size_t before);

// Nodes written by a rewrite.
Node gen(TokenKind kind, std::string text);
Node genWord(std::string text);
Node genSymbol(std::string text);
Node genGroup(Nodes children);

// "(+)", also written "( + )".
bool isOuterJoinMarker(const Node& node);
// A group whose first significant node is SELECT or WITH (or such a group).
bool isSubquery(const Node& node);
bool startsQuery(const Nodes& nodes);

// Splits [begin, end) at the top-level nodes for which `separator` holds;
// returns the ranges between them (the separators excluded).
struct Range {
    std::size_t begin;
    std::size_t end;
};
template <typename Pred>
std::vector<Range> splitAt(const Nodes& nodes, std::size_t begin, std::size_t end, Pred separator) {
    std::vector<Range> out;
    std::size_t start = begin;
    for (std::size_t i = begin; i < end; ++i) {
        if (separator(nodes[i])) {
            out.push_back({start, i});
            start = i + 1;
        }
    }
    out.push_back({start, end});
    return out;
}
std::vector<Range> splitCommas(const Nodes& nodes, std::size_t begin, std::size_t end);

// The range without leading and trailing whitespace (comments stay).
Range trimmed(const Nodes& nodes, Range r);
Nodes slice(const Nodes& nodes, Range r);

// Reserved words that are never a name or an alias.
bool isReservedWord(const Node& node);

// A dotted name a.b.c starting at `i`: returns the index after its last part
// (i when nodes[i] is not a name). `parts` receives each part's node index.
std::size_t dottedName(const Nodes& nodes, std::size_t i, std::vector<std::size_t>* parts = nullptr);

// Applies `fn` to the nodes and to every group inside them, outermost first.
template <typename Fn>
void forEachSequence(Nodes& nodes, Fn&& fn) {
    fn(nodes);
    for (Node& n : nodes)
        if (n.group) forEachSequence(n.children, fn);
}

}  // namespace vorna::db::dialect
