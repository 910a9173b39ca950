#pragma once
#include "platform/db/dialect/syntax_tree.h"

#include <vector>

namespace vorna::db::dialect {

// One SELECT of a sequence (a statement or a parenthesised subquery): the
// positions of its top-level clause keywords. Set operators end a block.
struct QueryBlock {
    std::size_t select = kNone;
    std::size_t from = kNone;
    std::size_t where = kNone;
    std::size_t groupBy = kNone;
    std::size_t having = kNone;
    std::size_t orderBy = kNone;   // the ORDER word
    std::size_t tail = kNone;      // FOR UPDATE, LIMIT, CONNECT BY, START WITH...
    std::size_t end = 0;           // one past the block's last node

    // Where the clause starting at `clause` ends: the next clause keyword or the block's end.
    std::size_t clauseEnd(std::size_t clause) const;
};

// The blocks of a sequence, in order. Only top-level SELECTs count: those of
// subqueries belong to the groups that hold them.
std::vector<QueryBlock> queryBlocks(const Nodes& nodes);

// True for UNION, INTERSECT, MINUS and EXCEPT.
bool isSetOperator(const Node& node);

// Splits the condition [begin, end) at its top-level ANDs (those of
// BETWEEN x AND y excepted). Each range covers significant nodes only.
std::vector<Range> conjuncts(const Nodes& nodes, std::size_t begin, std::size_t end);
bool hasTopLevelOr(const Nodes& nodes, std::size_t begin, std::size_t end);

// The clause WHERE ... without the conjuncts marked in `drop`: the nodes that
// replace [begin, whereEnd), where begin includes the blank before WHERE.
// What separated the kept conjuncts (line breaks, comments) stays; with none
// kept the WHERE keyword and its blank go too.
struct Replacement {
    std::size_t begin;
    Nodes nodes;
};
Replacement whereWithout(const Nodes& nodes, std::size_t where, std::size_t whereEnd, const std::vector<Range>& conds,
                         const std::vector<bool>& drop);
// The start of the blank right before `index` (index itself when there is none).
std::size_t blankBefore(const Nodes& nodes, std::size_t index);

}  // namespace vorna::db::dialect
