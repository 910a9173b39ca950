// PostgreSQL 15 wants an alias on every subquery in FROM; the lookup dialogs
// write "SELECT * FROM (" statement ")" without one.

#include "platform/db/dialect/passes.h"
#include "platform/db/dialect/query_block.h"

namespace vorna::db::dialect {
namespace {

bool opensTable(const Node& n) {
    if (n.isWord("FROM") || n.isSymbol(",")) return true;
    if (!n.isWord()) return false;
    // A word token may hold a whole join phrase: "LEFT JOIN " loses its trailing blank and matches
    // by its last four characters.
    std::string_view t = n.token.text;
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t.size() >= 4 && sameWord(t.substr(t.size() - 4), "JOIN");
}

}  // namespace

void aliasDerivedTables(Nodes& nodes, PassContext& ctx) {
    if (!ctx.dialect.derivedTablesNeedAlias) return;
    forEachSequence(nodes, [&](Nodes& seq) {
        auto blocks = queryBlocks(seq);
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
            if (it->from == kNone) continue;
            const std::size_t end = it->clauseEnd(it->from);
            // Runs from the last node of the clause down to the one after FROM, so an inserted
            // alias does not move the nodes still to be visited.
            for (std::size_t j = end; j-- > it->from + 1;) {
                if (!isSubquery(seq[j])) continue;
                const std::size_t before = prevSig(seq, j);
                if (before == kNone || !opensTable(seq[before])) continue;
                const std::size_t after = nextSig(seq, j + 1);
                // A name counts as an alias with or without AS, but only inside this FROM clause;
                // a reserved word there belongs to the next part of the statement.
                if (after < end && (seq[after].isWord("AS") || (seq[after].isName() && !isReservedWord(seq[after]))))
                    continue;
                // The counter lives in ctx, so numbering continues across blocks and sequences:
                // sq1, sq2.
                seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(j + 1),
                           genWord(" sq" + std::to_string(++ctx.derivedTables)));
            }
        }
    });
}

}  // namespace vorna::db::dialect
