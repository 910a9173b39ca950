// "WHERE ... AND ROWNUM = 1" (or <= n, < n), the Oracle way to read the
// first rows, becomes LIMIT. Oracle stops after n rows in no stated order,
// so taking them after ORDER BY is one of the answers it may give; with
// grouping or DISTINCT the meaning would change, and that is refused.

#include "platform/db/dialect/passes.h"
#include "platform/db/dialect/query_block.h"

#include <algorithm>

namespace vorna::db::dialect {
namespace {

bool mentionsRownum(const Nodes& nodes) {
    for (const Node& n : nodes) {
        if (n.isWord("ROWNUM")) return true;
        if (n.group && mentionsRownum(n.children)) return true;
    }
    return false;
}

// ROWNUM = 1, ROWNUM <= n, ROWNUM < n: the row count, or -1.
long long limitOf(const Nodes& nodes, Range c) {
    const std::size_t a = c.begin;
    const std::size_t op = nextSig(nodes, a + 1);
    const std::size_t value = nextSig(nodes, op + 1);
    // Anything after the number means this is no plain limit, so ROWNUM <= 5 + 1 gives -1. The
    // bounds are tested before nodes[op] or nodes[value] is read.
    if (!nodes[a].isWord("ROWNUM") || op >= c.end || value >= c.end || nextSig(nodes, value + 1) < c.end) return -1;
    if (!nodes[value].is(TokenKind::Number)) return -1;
    const std::string& t = nodes[value].token.text;
    // Digits only, and at most 12 of them, so stoll can neither throw nor overflow.
    if (t.empty() || t.size() > 12 || t.find_first_not_of("0123456789") != std::string::npos) return -1;
    const long long n = std::stoll(t);
    // Only = 1 is a row limit; ROWNUM = 2 gives -1 and stays in the condition.
    if (nodes[op].isSymbol("=")) return n == 1 ? 1 : -1;
    if (nodes[op].isSymbol("<=")) return n;
    // ROWNUM < 4 keeps three rows; ROWNUM < 1 and ROWNUM < 0 both give LIMIT 0.
    if (nodes[op].isSymbol("<")) return n > 0 ? n - 1 : 0;
    return -1;
}

bool aggregates(const Nodes& nodes, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const Node& n = nodes[i];
        if (n.isWord("DISTINCT") || n.isWord("UNIQUE")) return true;
        // The name must be followed by a group, so a plain column called MAX does not count as an
        // aggregate.
        for (const char* fn : {"COUNT", "SUM", "MIN", "MAX", "AVG"})
            if (n.isWord(fn) && nextSig(nodes, i + 1) < end && nodes[nextSig(nodes, i + 1)].group) return true;
    }
    return false;
}

void rewriteBlocks(Nodes& seq, PassContext& ctx) {
    auto blocks = queryBlocks(seq);
    // Last block first: an edit moves only what follows it, so the positions held for earlier
    // blocks stay right.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        const QueryBlock& b = *it;
        if (b.where == kNone) continue;
        const std::size_t whereEnd = b.clauseEnd(b.where);
        // Under an OR the ROWNUM test is not a limit on the whole block. It is left in place, and
        // rewriteRowLimits then fails on it.
        if (hasTopLevelOr(seq, b.where + 1, whereEnd)) continue;
        const auto conds = conjuncts(seq, b.where + 1, whereEnd);
        std::vector<bool> drop(conds.size(), false);
        long long limit = -1;
        for (std::size_t c = 0; c < conds.size(); ++c) {
            const long long n = limitOf(seq, conds[c]);
            if (n < 0) continue;
            drop[c] = true;
            // All the tests must hold together, so the smallest wins: ROWNUM <= 5 AND ROWNUM < 4
            // gives LIMIT 3.
            limit = limit < 0 ? n : std::min(limit, n);
        }
        // Blocks without a row limit leave here, so grouping and set operations are refused only
        // together with ROWNUM.
        if (limit < 0) continue;
        const std::size_t listEnd = b.from != kNone ? b.from : b.clauseEnd(b.select);
        if (b.groupBy != kNone || b.having != kNone || aggregates(seq, b.select + 1, listEnd))
            ctx.fail("ROWNUM with grouping, DISTINCT or aggregates is not supported");
        if (b.end < seq.size() && isSetOperator(seq[nextSig(seq, b.end)]))
            ctx.fail("ROWNUM in one branch of a set operation is not supported");
        Replacement where = whereWithout(seq, b.where, whereEnd, conds, drop);
        // The block's positions were taken before the edit, so those after WHERE must shift by
        // this. Cutting WHERE ROWNUM <= 5 before FOR UPDATE replaces nine nodes, blanks included,
        // by the one blank before FOR: delta is -8.
        const auto delta = static_cast<std::ptrdiff_t>(where.nodes.size()) -
                           static_cast<std::ptrdiff_t>(whereEnd - where.begin);
        seq.erase(seq.begin() + static_cast<std::ptrdiff_t>(where.begin), seq.begin() + static_cast<std::ptrdiff_t>(whereEnd));
        seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(where.begin), where.nodes.begin(), where.nodes.end());
        // LIMIT goes after the block's last significant node (before FOR UPDATE).
        const std::size_t stop = (b.tail != kNone && !seq[b.tail + delta].isWord("LIMIT") ? b.tail : b.end) + delta;
        // Inserting right after the last significant node keeps the blank that follows it, giving
        // FROM t LIMIT 5 FOR UPDATE.
        const std::size_t last = prevSig(seq, stop);
        const Nodes clause{gen(TokenKind::Whitespace, " "), genWord("LIMIT"), gen(TokenKind::Whitespace, " "),
                           gen(TokenKind::Number, std::to_string(limit))};
        seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(last + 1), clause.begin(), clause.end());
    }
}

}  // namespace

void rewriteRowLimits(Nodes& nodes, PassContext& ctx) {
    if (!mentionsRownum(nodes)) return;
    forEachSequence(nodes, [&](Nodes& seq) { rewriteBlocks(seq, ctx); });
    // A ROWNUM still in the tree, such as one in a select list or compared with a bind marker,
    // stops the translation here instead of reaching the backend.
    if (mentionsRownum(nodes)) ctx.fail("ROWNUM is supported only as a row limit: WHERE ... AND ROWNUM <= n");
}

}  // namespace vorna::db::dialect
