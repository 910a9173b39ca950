/*
 * Replaces each MINUS word with EXCEPT at every nesting depth, leaving alone words that a rewrite
 * generated.
 */
#include "platform/db/dialect/passes.h"

namespace vorna::db::dialect {

void rewriteSetOperators(Nodes& nodes, PassContext&) {
    forEachSequence(nodes, [](Nodes& seq) {
        for (Node& n : seq)
            if (n.isWord("MINUS") && !n.token.generated) n = genWord("EXCEPT");
    });
}

}  // namespace vorna::db::dialect
