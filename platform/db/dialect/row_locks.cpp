// "SELECT ... FOR UPDATE [OF ...] [NOWAIT | WAIT n | SKIP LOCKED]": SQLite
// has no row locks and needs none, since its write transaction already holds
// the whole database; the clause goes there and stays on a server.

#include "platform/db/dialect/passes.h"

namespace vorna::db::dialect {

void dropRowLocks(Nodes& nodes, PassContext& ctx) {
    if (ctx.dialect.kind != BackendKind::Sqlite) return;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].isWord("FOR")) continue;
        const std::size_t next = nextSig(nodes, i + 1);
        if (next >= nodes.size() || !nodes[next].isWord("UPDATE")) continue;
        std::size_t begin = i;
        while (begin > 0 && nodes[begin - 1].is(TokenKind::Whitespace)) --begin;
        std::size_t end = next;
        while (end < nodes.size() && !nodes[end].isSymbol(";")) ++end;
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(begin), nodes.begin() + static_cast<std::ptrdiff_t>(end));
        return;
    }
}

}  // namespace vorna::db::dialect
