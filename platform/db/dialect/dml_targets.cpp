// DELETE without FROM, and table aliases of DELETE and UPDATE, which SQLite
// accepts only after AS (PostgreSQL takes both forms).

#include "platform/db/dialect/passes.h"

namespace vorna::db::dialect {
namespace {

void insertAt(Nodes& nodes, std::size_t at, Node node) {
    nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
}

// The target table at `target`; an alias right after it gets AS.
void markAlias(Nodes& nodes, std::size_t target) {
    const std::size_t end = nodes[target].group ? target + 1 : dottedName(nodes, target);
    if (end == target) return;
    const std::size_t alias = nextSig(nodes, end);
    if (alias < nodes.size() && nodes[alias].isName() && !isReservedWord(nodes[alias]))
        insertAt(nodes, alias, genWord("AS "));
}

}  // namespace

void rewriteDmlTargets(Nodes& nodes, PassContext&) {
    const std::size_t verb = nextSig(nodes, 0);
    if (verb >= nodes.size()) return;
    std::size_t target = nextSig(nodes, verb + 1);
    if (target >= nodes.size()) return;
    if (nodes[verb].isWord("DELETE")) {
        if (nodes[target].isWord("FROM")) {
            target = nextSig(nodes, target + 1);
            if (target >= nodes.size()) return;
        } else {
            insertAt(nodes, target, genWord("FROM "));
            ++target;
        }
        markAlias(nodes, target);
    } else if (nodes[verb].isWord("UPDATE")) {
        markAlias(nodes, target);
    }
}

}  // namespace vorna::db::dialect
