// Oracle's (+) outer joins rebuilt as LEFT JOINs.
//
// For every query block whose WHERE holds (+) markers: each top-level
// conjunct with markers belongs to the ON of the one table its marked columns
// name (constant conditions such as t.x(+) = 'P' included); the tables its
// unmarked columns name must be joined before it. The FROM list is then
// written as a chain of joins in which every ON references only tables
// already joined (inner tables by CROSS JOIN, their conditions staying in
// WHERE), which both backends accept.

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/passes.h"
#include "platform/db/dialect/query_block.h"
#include "platform/db/error.h"

#include <algorithm>
#include <set>

namespace vorna::db::dialect {
namespace {

// A name as Oracle compares it: unquoted in upper case, quoted as written.
std::string normalName(const Node& n) {
    // So t, T and "T" are the same name, while "t" is a different one.
    return n.token.kind == TokenKind::QuotedIdent ? quotedName(n.token) : upperAscii(n.token.text);
}

// Joins only the first count parts, so a caller can leave the column off a reference and keep its
// qualifier.
std::string normalDotted(const Nodes& nodes, const std::vector<std::size_t>& parts, std::size_t count) {
    std::string out;
    for (std::size_t k = 0; k < count; ++k) {
        if (k) out += '.';
        out += normalName(nodes[parts[k]]);
    }
    return out;
}

// One entry of the FROM list. Entries are known by their index in items_, which after, Reference
// and joinOrder() all use, so the list must not be reordered once it is read.
struct FromItem {
    Range range;                     // trimmed, in the FROM list
    std::vector<std::string> names;  // how columns may qualify it
    bool outer = false;
    std::set<std::size_t> after;     // items that must be joined before it
    std::vector<Nodes> on;           // its ON conditions
};

struct Reference {
    std::size_t item;
    bool marked;
};

// Works on one node sequence, block by block: read the FROM items, hand each marked condition to
// the item it makes optional, then write WHERE without those conditions and FROM as joins. items_
// belongs to the block in hand and is refilled for each.
class OuterJoinRewriter {
public:
    OuterJoinRewriter(Nodes& nodes, PassContext& ctx) : nodes_(nodes), ctx_(ctx) {}

    void run() {
        auto blocks = queryBlocks(nodes_);
        // Later blocks first, so that rewriting one leaves the others' positions valid.
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) rewrite(*it);
    }

private:
    // Subqueries are left out because their markers belong to their own query block.
    static bool hasMarker(const Nodes& nodes, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const Node& n = nodes[i];
            if (isOuterJoinMarker(n)) return true;
            if (n.group && !isSubquery(n) && hasMarker(n.children, 0, n.children.size())) return true;
        }
        return false;
    }

    // Changes nothing until both replacements are built, since ranges, conditions and blanks are
    // all read from the nodes as they stand. For FROM a, b WHERE a.id = b.id(+) AND a.x = 1, the
    // first condition moves to b and the result is FROM a LEFT JOIN b ON a.id = b.id WHERE a.x =
    // 1.
    void rewrite(const QueryBlock& block) {
        if (block.where == kNone) return;
        const std::size_t whereEnd = block.clauseEnd(block.where);
        if (!hasMarker(nodes_, block.where + 1, whereEnd)) return;
        if (block.from == kNone) ctx_.fail("an outer join (+) needs a FROM list");
        if (hasTopLevelOr(nodes_, block.where + 1, whereEnd))
            ctx_.fail(oracleMessage(1719, "outer join operator (+) not allowed in operand of OR or IN"));

        items_.clear();
        for (Range r : splitCommas(nodes_, block.from + 1, block.where)) items_.push_back(parseItem(trimmed(nodes_, r)));

        const std::vector<Range> conds = conjuncts(nodes_, block.where + 1, whereEnd);
        std::vector<bool> moved(conds.size(), false);
        for (std::size_t c = 0; c < conds.size(); ++c) {
            std::vector<Reference> refs;
            collect(nodes_, conds[c].begin, conds[c].end, refs);
            std::set<std::size_t> optional, required;
            for (const Reference& r : refs) (r.marked ? optional : required).insert(r.item);
            // A condition without markers stays in WHERE and is applied after the joins.
            if (optional.empty()) continue;
            if (optional.size() > 1)
                ctx_.fail(oracleMessage(1468, "a predicate may reference only one outer-joined table"));
            const std::size_t target = *optional.begin();
            // A condition may also name its own table without a marker. Left in, the table would
            // have to wait for itself and joinOrder() would find no place for it.
            required.erase(target);
            FromItem& item = items_[target];
            item.outer = true;
            item.after.insert(required.begin(), required.end());
            // The markers are removed from a copy; the ranges in conds still point into the
            // original nodes, which whereWithout() reads below.
            Nodes on = slice(nodes_, conds[c]);
            removeMarkers(on);
            item.on.push_back(std::move(on));
            moved[c] = true;
        }

        Replacement where = whereWithout(nodes_, block.where, whereEnd, conds, moved);
        // Must run before either replace(), because it copies the FROM items from nodes_ by their
        // old positions.
        Nodes from = rebuildFrom(block, where.begin);
        // WHERE first: it lies after FROM.
        replace(where.begin, whereEnd, std::move(where.nodes));
        replace(block.from + 1, where.begin, std::move(from));
    }

    static std::string oracleMessage(int code, const char* text) { return oraclePrefix(code) + text; }

    // Finds the names by which columns may refer to an item. An alias replaces the table name;
    // without one, vorna_pec.t can be called both VORNA_PEC.T and T. A subquery without an alias
    // has no name, so no column can be traced to it.
    FromItem parseItem(Range r) {
        FromItem item;
        item.range = r;
        // Looks only at the item's top level; a JOIN inside a subquery's parentheses does no harm.
        for (std::size_t i = r.begin; i < r.end; ++i)
            if (nodes_[i].isWord("JOIN")) ctx_.fail("(+) cannot be combined with JOIN in one FROM list");
        const std::size_t first = nextSig(nodes_, r.begin);
        if (first >= r.end) ctx_.fail("empty item in the FROM list");
        std::size_t afterRef = first + 1;
        std::vector<std::size_t> parts;
        if (!nodes_[first].group) {
            afterRef = dottedName(nodes_, first, &parts);
            if (parts.empty()) ctx_.fail("cannot read the FROM item");
        }
        std::size_t alias = nextSig(nodes_, afterRef);
        if (alias < r.end && nodes_[alias].isWord("AS")) alias = nextSig(nodes_, alias + 1);
        if (alias < r.end && nodes_[alias].isName() && !isReservedWord(nodes_[alias])) {
            item.names.push_back(normalName(nodes_[alias]));
        } else if (!parts.empty()) {
            item.names.push_back(normalDotted(nodes_, parts, parts.size()));
            item.names.push_back(normalName(nodes_[parts.back()]));
        }
        return item;
    }

    // The first item wins when two share a name. A result of kNone means the qualifier is not from
    // this FROM list.
    std::size_t findItem(const std::string& name) const {
        for (std::size_t k = 0; k < items_.size(); ++k)
            for (const std::string& n : items_[k].names)
                if (n == name) return k;
        return kNone;
    }

    // Column references (qualifier.column) of the items, and whether (+) follows them.
    void collect(const Nodes& nodes, std::size_t begin, std::size_t end, std::vector<Reference>& refs) {
        // Descends into groups, so the column in NVL(b.x(+), 0) is found as well. A name is read
        // together with its marker and the position moves past both.
        for (std::size_t i = begin; i < end;) {
            const Node& n = nodes[i];
            if (n.isName() && !(i > 0 && nodes[i - 1].isSymbol("."))) {
                std::vector<std::size_t> parts;
                const std::size_t e = dottedName(nodes, i, &parts);
                if (parts.size() >= 2) {
                    // Everything before the last part is the qualifier: vorna_pec.t.id looks for
                    // VORNA_PEC.T.
                    const std::size_t item = findItem(normalDotted(nodes, parts, parts.size() - 1));
                    const std::size_t next = nextSig(nodes, e);
                    const bool marked = next < end && isOuterJoinMarker(nodes[next]);
                    // An unmarked reference to an unknown qualifier is ignored, but a marked one
                    // cannot be placed in any ON and fails.
                    if (item != kNone) refs.push_back({item, marked});
                    else if (marked) ctx_.fail("cannot tell which table the outer-joined column " +
                                               print(slice(nodes, {i, e})) + " belongs to");
                    i = marked ? next + 1 : e;
                    continue;
                }
                // An unqualified name cannot be assigned to a table. Unmarked it passes and sets
                // no join order; marked it fails.
                if (e > i) {
                    const std::size_t next = nextSig(nodes, e);
                    if (next < end && isOuterJoinMarker(nodes[next]))
                        ctx_.fail("qualify the outer-joined column " + n.token.text + " with its table");
                    i = e;
                    continue;
                }
            }
            // Markers after a name were consumed above, so one met here follows something else,
            // such as a literal or a closing parenthesis.
            if (isOuterJoinMarker(n)) ctx_.fail("(+) must follow a column");
            if (n.group) collect(n.children, 0, n.children.size(), refs);
            ++i;
        }
    }

    static void removeMarkers(Nodes& nodes) {
        for (std::size_t i = 0; i < nodes.size();) {
            if (isOuterJoinMarker(nodes[i])) {
                // The blanks before the marker go too: b.id (+) = a.id becomes b.id = a.id.
                std::size_t from = i;
                while (from > 0 && nodes[from - 1].is(TokenKind::Whitespace)) --from;
                nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(from), nodes.begin() + static_cast<std::ptrdiff_t>(i + 1));
                i = from;
                continue;
            }
            if (nodes[i].group && !isSubquery(nodes[i])) removeMarkers(nodes[i].children);
            ++i;
        }
    }

    // Picks the next item to join until all are placed, each time searching from the front, so the
    // written order is kept wherever the dependencies allow it. With FROM b, a where b depends on
    // a, the first round skips b and takes a, the second takes b.
    std::vector<std::size_t> joinOrder() const {
        std::vector<std::size_t> order;
        std::vector<bool> placed(items_.size(), false);
        // A chain of joins has to start from a table that is not optional.
        if (std::all_of(items_.begin(), items_.end(), [](const FromItem& i) { return i.outer; }))
            ctx_.fail(oracleMessage(1416, "two tables cannot be outer-joined to each other"));
        while (order.size() < items_.size()) {
            std::size_t pick = kNone;
            for (std::size_t k = 0; k < items_.size() && pick == kNone; ++k) {
                if (placed[k]) continue;
                const FromItem& item = items_[k];
                // Inner tables can be placed at any time. An optional one needs something to its
                // left even when its conditions name no other table, as with b.x(+) = 1, hence the
                // test for an empty order.
                if (!item.outer) pick = k;
                else if (!order.empty() &&
                         std::all_of(item.after.begin(), item.after.end(), [&](std::size_t d) { return placed[d]; }))
                    pick = k;
            }
            // The items left over wait for each other, for example b after c and c after b.
            if (pick == kNone) ctx_.fail(oracleMessage(1416, "two tables cannot be outer-joined to each other"));
            placed[pick] = true;
            order.push_back(pick);
        }
        return order;
    }

    // Commas and blanks between the items are dropped, as the join words take their place. Items
    // are copied whole with their aliases.
    Nodes rebuildFrom(const QueryBlock& block, std::size_t fromEnd) const {
        Nodes out;
        // the blanks around the list stay as they were
        const Range first = items_.front().range;
        const Range last = items_.back().range;
        for (std::size_t i = block.from + 1; i < first.begin; ++i) out.push_back(nodes_[i]);
        bool firstItem = true;
        for (std::size_t k : joinOrder()) {
            const FromItem& item = items_[k];
            // An outer item always has at least one ON condition, because rewrite() sets the flag
            // and adds the condition together.
            if (!firstItem) out.push_back(genWord(item.outer ? " LEFT JOIN " : " CROSS JOIN "));
            firstItem = false;
            for (std::size_t i = item.range.begin; i < item.range.end; ++i) out.push_back(nodes_[i]);
            for (std::size_t c = 0; c < item.on.size(); ++c) {
                out.push_back(genWord(c == 0 ? " ON " : " AND "));
                out.insert(out.end(), item.on[c].begin(), item.on[c].end());
            }
        }
        for (std::size_t i = last.end; i < fromEnd; ++i) out.push_back(nodes_[i]);
        return out;
    }

    // Shifts everything after begin, which is why rewrite() replaces the later range first.
    void replace(std::size_t begin, std::size_t end, Nodes with) {
        nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(begin), nodes_.begin() + static_cast<std::ptrdiff_t>(end));
        nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(begin), with.begin(), with.end());
    }

    Nodes& nodes_;
    PassContext& ctx_;
    std::vector<FromItem> items_;
};

}  // namespace

void rewriteOuterJoins(Nodes& nodes, PassContext& ctx) {
    forEachSequence(nodes, [&](Nodes& seq) { OuterJoinRewriter(seq, ctx).run(); });
}

}  // namespace vorna::db::dialect
