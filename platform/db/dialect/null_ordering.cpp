// Oracle sorts NULL after every value ascending and before them descending;
// where the backend does the opposite, each ORDER BY item says so.

#include "platform/db/dialect/passes.h"
#include "platform/db/dialect/query_block.h"

namespace vorna::db::dialect {

void orderNullsAsOracle(Nodes& nodes, PassContext& ctx) {
    if (!ctx.dialect.nullsSortFirst) return;
    forEachSequence(nodes, [](Nodes& seq) {
        auto blocks = queryBlocks(seq);
        // Both loops run backwards, so an insertion never shifts a block or an item still to be
        // handled.
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
            if (it->orderBy == kNone) continue;
            // The word after ORDER is BY; the items start behind it.
            const std::size_t by = nextSig(seq, it->orderBy + 1);
            const auto items = splitCommas(seq, by + 1, it->clauseEnd(it->orderBy));
            for (auto item = items.rbegin(); item != items.rend(); ++item) {
                const std::size_t last = prevSig(seq, item->end);
                // An item without significant nodes gets nothing.
                if (last == kNone || last < item->begin) continue;
                const std::size_t before = prevSig(seq, last);
                // An order of NULLs the statement gives itself is kept.
                if ((seq[last].isWord("FIRST") || seq[last].isWord("LAST")) && before != kNone &&
                    seq[before].isWord("NULLS"))
                    continue;
                // Only a last word DESC means descending: a, b DESC becomes a NULLS LAST, b DESC
                // NULLS FIRST.
                const char* nulls = seq[last].isWord("DESC") ? " NULLS FIRST" : " NULLS LAST";
                seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(last + 1), genWord(nulls));
            }
        }
    });
}

}  // namespace vorna::db::dialect
