/*
 * Locates the SELECT blocks in one flat sequence of nodes and takes their WHERE clauses apart. A
 * rewrite gets its blocks from queryBlocks, bounds a clause with clauseEnd, splits the condition
 * with conjuncts, and passes the ranges with a drop flag for each to whereWithout, which builds
 * the new clause. All results are indexes into the sequence given, so they hold only until it is
 * edited. Groups count as single nodes and are not entered.
 */
#include "platform/db/dialect/query_block.h"

namespace vorna::db::dialect {

bool isSetOperator(const Node& node) {
    return node.isWord("UNION") || node.isWord("INTERSECT") || node.isWord("MINUS") || node.isWord("EXCEPT");
}

std::size_t QueryBlock::clauseEnd(std::size_t clause) const {
    // The nearest keyword past the clause wins, whatever its kind: with WHERE at 8, ORDER at 20
    // and the tail at 30, WHERE ends at 20.
    std::size_t best = end;
    for (std::size_t k : {from, where, groupBy, having, orderBy, tail})
        if (k != kNone && k > clause && k < best) best = k;
    return best;
}

namespace {

bool followedBy(const Nodes& nodes, std::size_t i, std::string_view word) {
    const std::size_t j = nextSig(nodes, i + 1);
    return j < nodes.size() && nodes[j].isWord(word);
}

}  // namespace

std::vector<QueryBlock> queryBlocks(const Nodes& nodes) {
    std::vector<QueryBlock> blocks;
    QueryBlock* current = nullptr;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (n.isWord("SELECT")) {
            if (current) current->end = i;
            blocks.push_back(QueryBlock{});
            // Taken anew after each push_back, which may move the blocks and leave an older
            // pointer dangling.
            current = &blocks.back();
            current->select = i;
            continue;
        }
        // Nodes before the first SELECT, or between a set operator and the next SELECT, belong to
        // no block.
        if (!current) continue;
        if (isSetOperator(n) || n.isSymbol(";")) {
            current->end = i;
            current = nullptr;
            continue;
        }
        // The first keyword of each kind counts. A FROM after WHERE is not the clause but part of
        // a condition, as in a IS DISTINCT FROM b.
        if (n.isWord("FROM") && current->from == kNone && current->where == kNone) current->from = i;
        else if (n.isWord("WHERE") && current->where == kNone) current->where = i;
        else if (n.isWord("GROUP") && followedBy(nodes, i, "BY") && current->groupBy == kNone) current->groupBy = i;
        else if (n.isWord("HAVING") && current->having == kNone) current->having = i;
        else if (n.isWord("ORDER") && followedBy(nodes, i, "BY") && current->orderBy == kNone) current->orderBy = i;
        else if (current->tail == kNone &&
                 ((n.isWord("FOR") && followedBy(nodes, i, "UPDATE")) || n.isWord("LIMIT") || n.isWord("OFFSET") ||
                  (n.isWord("CONNECT") && followedBy(nodes, i, "BY")) || (n.isWord("START") && followedBy(nodes, i, "WITH"))))
            current->tail = i;
    }
    if (current) current->end = nodes.size();
    return blocks;
}

std::vector<Range> conjuncts(const Nodes& nodes, std::size_t begin, std::size_t end) {
    std::vector<Range> out;
    // Set from BETWEEN to the AND that joins its bounds, so that AND does not split: a BETWEEN 1
    // AND 5 AND b = 2 gives two ranges.
    bool between = false;
    std::size_t start = begin;
    auto close = [&](std::size_t stop) {
        std::size_t b = nextSig(nodes, start);
        std::size_t e = stop;
        while (e > b && nodes[e - 1].isTrivia()) --e;
        if (b < e) out.push_back({b, e});
    };
    for (std::size_t i = begin; i < end; ++i) {
        if (nodes[i].isWord("BETWEEN")) between = true;
        else if (nodes[i].isWord("AND")) {
            if (between) {
                between = false;
                continue;
            }
            close(i);
            start = i + 1;
        }
    }
    close(end);
    return out;
}

bool hasTopLevelOr(const Nodes& nodes, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        if (nodes[i].isWord("OR")) return true;
    return false;
}

std::size_t blankBefore(const Nodes& nodes, std::size_t index) {
    while (index > 0 && nodes[index - 1].is(TokenKind::Whitespace)) --index;
    return index;
}

Replacement whereWithout(const Nodes& nodes, std::size_t where, std::size_t whereEnd, const std::vector<Range>& conds,
                         const std::vector<bool>& drop) {
    Replacement out{blankBefore(nodes, where), {}};
    bool any = false;
    for (std::size_t c = 0; c < conds.size(); ++c) {
        if (drop[c]) continue;
        // The first kept conjunct brings the blank and WHERE with it, a later one the separator
        // just before it. Dropping b from WHERE a AND b AND c leaves WHERE a AND c; dropping a
        // leaves WHERE b AND c.
        const std::size_t sepBegin = any ? conds[c - 1].end : out.begin;
        const std::size_t sepEnd = any ? conds[c].begin : conds.front().begin;
        for (std::size_t i = sepBegin; i < sepEnd; ++i) out.nodes.push_back(nodes[i]);
        for (std::size_t i = conds[c].begin; i < conds[c].end; ++i) out.nodes.push_back(nodes[i]);
        any = true;
    }
    const std::size_t tail = conds.empty() ? where + 1 : conds.back().end;
    for (std::size_t i = tail; i < whereEnd; ++i) out.nodes.push_back(nodes[i]);
    return out;
}

}  // namespace vorna::db::dialect
