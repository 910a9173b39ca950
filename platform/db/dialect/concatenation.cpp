// Oracle's a || b skips NULL operands, and a result with nothing in it is
// NULL. Each chain of || becomes one call of the backend's concatenation.
//
// An operand is a term: primaries (literals, markers, names, function calls,
// parenthesised expressions, CASE ... END) joined by * / + -, which bind
// tighter here than ||.

#include "platform/db/dialect/passes.h"

namespace vorna::db::dialect {
namespace {

bool isArithmetic(const Node& n) { return n.isSymbol("+") || n.isSymbol("-") || n.isSymbol("*") || n.isSymbol("/"); }

// NULL may stand as an operand, so it passes even when it counts as a reserved word.
bool isNameLike(const Node& n) { return n.isName() && (!isReservedWord(n) || n.isWord("NULL")); }

// Rewrites one node sequence in place. Positions are indices into n_ and hold only until run
// splices in a call.
class ConcatRewriter {
public:
    ConcatRewriter(Nodes& nodes, PassContext& ctx) : n_(nodes), ctx_(ctx) {}

    // The first || found fixes the start of the chain by a walk to the left, then each further ||
    // extends it to the right: a || b || c is gathered as three operands for one call.
    void run() {
        for (std::size_t i = 0; i < n_.size(); ++i) {
            if (!n_[i].isSymbol("||")) continue;
            const std::size_t begin = operandStart(i);
            std::vector<Nodes> operands;
            operands.push_back(slice(n_, trimmed(n_, {begin, i})));
            std::size_t op = i, end = i;
            while (true) {
                const std::size_t from = nextSig(n_, op + 1);
                end = operandEnd(from);
                operands.push_back(slice(n_, trimmed(n_, {from, end})));
                const std::size_t next = nextSig(n_, end);
                if (next < n_.size() && n_[next].isSymbol("||")) {
                    op = next;
                    continue;
                }
                break;
            }
            Nodes call = ctx_.dialect.concat(std::move(operands));
            // The operands must be gathered before this erase, which shifts the nodes behind
            // begin.
            n_.erase(n_.begin() + static_cast<std::ptrdiff_t>(begin), n_.begin() + static_cast<std::ptrdiff_t>(end));
            n_.insert(n_.begin() + static_cast<std::ptrdiff_t>(begin), call.begin(), call.end());
            // Now at the last node of the call, so that ++i resumes behind it: with begin 4 and a
            // call of 2 nodes, i becomes 5 and the scan goes on at 6.
            i = begin + call.size() - 1;
        }
    }

private:
    // Callers use their index right after this without another check, so it must not return.
    [[noreturn]] void missing() const { ctx_.fail("|| without an operand it can join"); }

    // Where the primary ending at `last` starts (kNone: no primary ends there).
    std::size_t primaryStart(std::size_t last) const {
        const Node& n = n_[last];
        if (n.group) {
            const std::size_t before = prevSig(n_, last);
            // A group after a name that is not reserved is its argument list, so for f(x) the
            // primary starts at f, or at the schema in s.f(x). After anything else the group
            // stands alone.
            if (before != kNone && n_[before].isName() && !isReservedWord(n_[before])) return nameStart(before);
            return last;
        }
        if (n.isWord("END")) {
            int depth = 0;
            // Starts on the END itself, which makes depth 1. Each inner END adds one and each CASE
            // takes one off, so a nested CASE does not end the walk early.
            for (std::size_t k = last + 1; k-- > 0;) {
                if (n_[k].isWord("END")) ++depth;
                else if (n_[k].isWord("CASE") && --depth == 0) return k;
            }
            return kNone;
        }
        if (n.is(TokenKind::String)) {
            const std::size_t before = prevSig(n_, last);
            if (before != kNone && (n_[before].isWord("DATE") || n_[before].isWord("TIMESTAMP"))) return before;
            return last;
        }
        if (n.is(TokenKind::Number) || n.is(TokenKind::Bind)) return last;
        if (isNameLike(n)) return nameStart(last);
        return kNone;
    }

    std::size_t nameStart(std::size_t last) const {
        // Steps over a dot and the name before it together: from c in a.b.c to b, then to a.
        std::size_t s = last;
        while (s >= 2 && n_[s - 1].isSymbol(".") && n_[s - 2].isName()) s -= 2;
        return s;
    }

    bool endsPrimary(std::size_t k) const { return primaryStart(k) != kNone; }

    std::size_t operandStart(std::size_t op) const {
        std::size_t last = prevSig(n_, op);
        if (last == kNone) missing();
        while (true) {
            const std::size_t start = primaryStart(last);
            if (start == kNone) missing();
            const std::size_t before = prevSig(n_, start);
            if (before == kNone || !isArithmetic(n_[before])) return start;
            const std::size_t left = prevSig(n_, before);
            // The operator joins two primaries only if one ends to its left. In "x, -a || b" the
            // comma ends none, so the minus is a sign and belongs to the operand; in "x - a || b"
            // the operand starts at x.
            if (left != kNone && endsPrimary(left)) {
                last = left;
                continue;
            }
            // a sign
            if (n_[before].isSymbol("+") || n_[before].isSymbol("-")) return before;
            return start;
        }
    }

    // One past the primary starting at `i` (kNone: no primary starts there).
    std::size_t primaryEnd(std::size_t i) const {
        if (i >= n_.size()) return kNone;
        const Node& n = n_[i];
        if (n.group || n.is(TokenKind::Number) || n.is(TokenKind::Bind) || n.is(TokenKind::String)) return i + 1;
        if (n.isWord("CASE")) {
            int depth = 0;
            for (std::size_t k = i; k < n_.size(); ++k) {
                if (n_[k].isWord("CASE")) ++depth;
                else if (n_[k].isWord("END") && --depth == 0) return k + 1;
            }
            return kNone;
        }
        // Without a string literal behind it, DATE or TIMESTAMP is no literal prefix and falls
        // through to the test for names.
        if ((n.isWord("DATE") || n.isWord("TIMESTAMP"))) {
            const std::size_t s = nextSig(n_, i + 1);
            if (s < n_.size() && n_[s].is(TokenKind::String)) return s + 1;
        }
        if (!isNameLike(n)) return kNone;
        const std::size_t end = n.isWord("NULL") ? i + 1 : dottedName(n_, i);
        const std::size_t args = nextSig(n_, end);
        // The outer join marker is also a group, but not an argument list, so the primary ends
        // before it.
        if (args < n_.size() && n_[args].group && !isOuterJoinMarker(n_[args])) return args + 1;
        return end;
    }

    std::size_t operandEnd(std::size_t from) const {
        std::size_t i = from;
        if (i < n_.size() && (n_[i].isSymbol("+") || n_[i].isSymbol("-"))) i = nextSig(n_, i + 1);
        while (true) {
            const std::size_t end = primaryEnd(i);
            // Also reached when the text ends after || or after an arithmetic operator, since
            // primaryEnd gives kNone for a position past the end.
            if (end == kNone) missing();
            const std::size_t next = nextSig(n_, end);
            if (next < n_.size() && isArithmetic(n_[next])) {
                i = nextSig(n_, next + 1);
                continue;
            }
            return end;
        }
    }

    Nodes& n_;
    PassContext& ctx_;
};

}  // namespace

void rewriteConcatenation(Nodes& nodes, PassContext& ctx) {
    forEachSequence(nodes, [&](Nodes& seq) { ConcatRewriter(seq, ctx).run(); });
}

}  // namespace vorna::db::dialect
