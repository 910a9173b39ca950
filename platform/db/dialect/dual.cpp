// FROM DUAL: both backends select without a FROM list.

#include "platform/db/dialect/passes.h"
#include "platform/db/dialect/query_block.h"

#include <algorithm>

namespace vorna::db::dialect {
namespace {

// Matches DUAL or SYS.DUAL and nothing more. An item with an alias, as in DUAL d, has a further
// node before item.end and is kept.
bool isDual(const Nodes& nodes, Range item) {
    std::vector<std::size_t> parts;
    const std::size_t b = nextSig(nodes, item.begin);
    if (b >= item.end || dottedName(nodes, b, &parts) == b) return false;
    const Node& last = nodes[parts.back()];
    if (!last.isWord("DUAL")) return false;
    if (parts.size() == 2 && !nodes[parts.front()].isWord("SYS")) return false;
    return parts.size() <= 2 && nextSig(nodes, parts.back() + 1) >= item.end;
}

}  // namespace

void dropDual(Nodes& nodes, PassContext&) {
    forEachSequence(nodes, [](Nodes& seq) {
        auto blocks = queryBlocks(seq);
        // Blocks are taken from the back, so an erase leaves the positions of the blocks still to
        // come valid.
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
            if (it->from == kNone) continue;
            const std::size_t end = it->clauseEnd(it->from);
            const Range item = trimmed(seq, {it->from + 1, end});
            if (splitCommas(seq, it->from + 1, end).size() != 1 || !isDual(seq, item)) continue;
            // The blank before FROM goes with it, but never the SELECT word: SELECT 1 FROM DUAL
            // WHERE x becomes SELECT 1 WHERE x.
            const std::size_t begin = std::max(blankBefore(seq, it->from), it->select + 1);
            seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(begin), seq.begin() + static_cast<std::ptrdiff_t>(item.end));
        }
    });
}

}  // namespace vorna::db::dialect
