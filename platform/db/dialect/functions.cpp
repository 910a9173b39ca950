// Oracle functions and pseudo-columns: NVL, NVL2, DECODE, SUBSTR, TO_DATE,
// TO_CHAR without a format, TRUNC, NLSSORT, text functions that may yield '', SYSDATE, USER, sequence.NEXTVAL,
// and the host's stored routines called with or without parentheses.

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/passes.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"

namespace vorna::db::dialect {
namespace {

// Copies of the arguments, trimmed of blanks, so they outlive the group when it is replaced. A
// group holding nothing but blanks or comments gives no arguments, not one empty argument.
std::vector<Nodes> arguments(const Node& group) {
    std::vector<Nodes> args;
    if (nextSig(group.children, 0) >= group.children.size()) return args;
    for (Range r : splitCommas(group.children, 0, group.children.size()))
        args.push_back(slice(group.children, trimmed(group.children, r)));
    return args;
}

void append(Nodes& out, const Nodes& more) { out.insert(out.end(), more.begin(), more.end()); }

// The only significant node of an expression, or nullptr when there is none or more than one. The
// pointer goes into the expression and lives as long as it does.
const Node* single(const Nodes& expression) {
    const std::size_t i = nextSig(expression, 0);
    if (i >= expression.size() || nextSig(expression, i + 1) != expression.size()) return nullptr;
    return &expression[i];
}

// The empty string counts as NULL here, as it does in Oracle.
bool isNullLiteral(const Nodes& e) {
    const Node* n = single(e);
    return n && (n->isWord("NULL") || (n->is(TokenKind::String) && n->token.text == "''"));
}

// A literal that is never NULL: 'x', 12, -3.
bool isLiteral(const Nodes& e) {
    // A signed number is two nodes, because the lexer never puts the sign into the number: -3 has
    // no single node and is recognised by the second test.
    const Node* n = single(e);
    if (n) return (n->is(TokenKind::String) && n->token.text != "''") || n->is(TokenKind::Number);
    const std::size_t s = nextSig(e, 0);
    const std::size_t v = nextSig(e, s + 1);
    return s < e.size() && (e[s].isSymbol("-") || e[s].isSymbol("+")) && v < e.size() && e[v].is(TokenKind::Number) &&
           nextSig(e, v + 1) == e.size();
}

// The name of a dotted name as the catalogue knows it: lower case, quotes dropped.
std::string routineName(const Nodes& nodes, const std::vector<std::size_t>& parts) {
    // Only unquoted parts are lowered; a quoted part keeps its case. Vorna_Pec.Calc gives
    // vorna_pec.calc, while "Calc" stays Calc.
    std::string out;
    for (std::size_t p : parts) {
        if (!out.empty()) out += '.';
        const Node& n = nodes[p];
        out += n.is(TokenKind::QuotedIdent) ? quotedName(n.token) : lowerAscii(n.token.text);
    }
    return out;
}

// Rewrites the names of one node sequence in place. Each name is tried as a sequence value, then
// as a host routine, and only then as a built-in function or pseudo-column, so a host routine wins
// over a built-in of the same name.
class FunctionRewriter {
public:
    FunctionRewriter(Nodes& nodes, PassContext& ctx) : n_(nodes), ctx_(ctx), d_(ctx.dialect) {}

    void run() {
        // A rewrite leaves the position on its output, whose own names are
        // generated and skipped, and whose arguments are looked at again.
        for (std::size_t i = 0; i < n_.size(); ++i) {
            const Node& n = n_[i];
            if (!n.isName() || n.token.generated) continue;
            if (i > 0 && n_[i - 1].isSymbol(".")) continue;
            std::vector<std::size_t> parts;
            const std::size_t end = dottedName(n_, i, &parts);
            if (parts.empty()) continue;
            const std::size_t next = nextSig(n_, end);
            // A (+) after a name is also a group, but marks an outer-joined column and is no
            // argument list.
            const bool called = next < n_.size() && n_[next].group && !isOuterJoinMarker(n_[next]);
            if (rewriteSequence(i, end, parts) || rewriteRoutine(i, end, parts, called ? next : kNone)) {
                // Undoes the loop's ++i so the same position is read again. At i = 0 the decrement
                // wraps and the increment brings it back to 0, which is well defined for an
                // unsigned index.
                --i;
                continue;
            }
            // Built-ins are plain single words, so neither a qualified name such as x.nvl nor a
            // quoted one is taken for one.
            if (parts.size() == 1 && n.isWord()) {
                if (called ? rewriteCall(i, next) : rewritePseudoColumn(i)) {
                    --i;
                    continue;
                }
            }
            // Nothing matched: go on after the whole dotted name, so that its later parts are not
            // read as names of their own.
            i = end - 1;
        }
    }

private:
    // Every index after begin, and every reference into n_, is stale after this call. Callers
    // therefore build the new nodes first and return right after it.
    void replace(std::size_t begin, std::size_t end, const Nodes& with) {
        n_.erase(n_.begin() + static_cast<std::ptrdiff_t>(begin), n_.begin() + static_cast<std::ptrdiff_t>(end));
        n_.insert(n_.begin() + static_cast<std::ptrdiff_t>(begin), with.begin(), with.end());
    }

    // Takes the last part as the pseudo-column and the parts before it as the sequence:
    // vorna_pec.s.NEXTVAL passes vorna_pec.s to the nextval hook.
    bool rewriteSequence(std::size_t begin, std::size_t end, const std::vector<std::size_t>& parts) {
        if (parts.size() < 2) return false;
        const Node& last = n_[parts.back()];
        if (last.isWord("CURRVAL")) ctx_.fail("CURRVAL is not supported; keep the value NEXTVAL gave");
        if (!last.isWord("NEXTVAL")) return false;
        std::vector<std::size_t> sequence(parts.begin(), parts.end() - 1);
        replace(begin, end, d_.nextval(routineName(n_, sequence)));
        return true;
    }

    // Here args is the index of the argument group, or kNone for a call without parentheses. A
    // false return leaves the nodes untouched, which run() relies on to try the next rewrite.
    bool rewriteRoutine(std::size_t begin, std::size_t end, const std::vector<std::size_t>& parts, std::size_t args) {
        // A lone name without parentheses may just as well be a column, so it is not looked up.
        if (parts.size() < 2 && args == kNone) return false;
        const HostRoutine* routine = findHostRoutine(routineName(n_, parts));
        if (!routine) return false;
        if (routine->setsSession) ctx_.setsSession = true;
        Nodes call{genWord(nativeRoutineName(*routine, d_.kind))};
        if (args != kNone) {
            // Copied because replace() erases the range that holds the group.
            Node group = n_[args];
            call.push_back(std::move(group));
            end = args + 1;
        } else {
            // Oracle allows a call without parentheses; an empty pair is added so the result still
            // reads as a call.
            call.push_back(genGroup({}));
        }
        replace(begin, end, call);
        return true;
    }

    bool rewritePseudoColumn(std::size_t i) {
        const Node& n = n_[i];
        if (n.isWord("SYSDATE")) replace(i, i + 1, d_.sysdate());
        else if (n.isWord("USER")) replace(i, i + 1, d_.user());
        else return false;
        return true;
    }

    // Builds the replacement from copies of the arguments, then swaps it for the name and its
    // group together. Returns false, with nothing changed, for a function that has no rewrite.
    bool rewriteCall(std::size_t name, std::size_t group) {
        const std::string fn = lowerAscii(n_[name].token.text);
        std::vector<Nodes> args = arguments(n_[group]);
        Nodes out;
        if (fn == "nvl") {
            if (args.size() != 2) ctx_.fail(oraclePrefix(909) + "invalid number of arguments (NVL)");
            out = call("coalesce", std::move(args));
        } else if (fn == "nvl2") {
            if (args.size() != 3) ctx_.fail(oraclePrefix(909) + "invalid number of arguments (NVL2)");
            // NVL2(a, b, c) becomes CASE WHEN a IS NOT NULL THEN b ELSE c END.
            out = {genWord("CASE WHEN ")};
            append(out, args[0]);
            out.push_back(genWord(" IS NOT NULL THEN "));
            append(out, args[1]);
            out.push_back(genWord(" ELSE "));
            append(out, args[2]);
            out.push_back(genWord(" END"));
        } else if (fn == "decode") {
            out = decode(std::move(args));
        } else if (fn == "substr") {
            if (args.size() < 2 || args.size() > 3) ctx_.fail(oraclePrefix(909) + "invalid number of arguments (SUBSTR)");
            out = d_.substr(std::move(args));
        } else if (fn == "to_date") {
            if (args.empty() || args.size() > 2)
                ctx_.fail("TO_DATE takes the text and its format (no language argument)");
            out = d_.toDate(std::move(args));
        } else if (fn == "to_char" && args.size() == 1) {
            // With a format it is left as written: only PostgreSQL reads one.
            out = d_.toChar(std::move(args[0]));
        } else if (fn == "replace") {
            // Oracle's REPLACE(x, s) and REPLACE(x, s, NULL) remove s: the backends need ''
            if (args.size() == 2) args.push_back({});
            // The empty argument is either the one added above or one written as nothing. The ''
            // put here is a generated token, which rewriteLiterals skips; a written '' would
            // become NULL there and make the whole result NULL.
            if (args.size() == 3 && (args[2].empty() || isNullLiteral(args[2])))
                args[2] = Nodes{gen(TokenKind::String, "''")};
            // When nothing is left after the removal, Oracle gives NULL where the backends give
            // ''; nullif turns the one into the other.
            out = call("nullif", {call("replace", std::move(args)), Nodes{gen(TokenKind::String, "''")}});
        } else if (fn == "trunc") {
            out = d_.trunc(std::move(args));
        } else if (fn == "nlssort") {
            // The session's sort only: a named NLS_SORT would sort apart from the other backend.
            if (args.size() != 1) ctx_.fail("NLSSORT takes only the text (the workstation's collation sorts it)");
            out = d_.nlssort(std::move(args[0]));
        } else if (isEmptyTextFunction(fn)) {
            // The name is sent out in lower case, whatever case the statement used.
            out = call("nullif", {call(fn, std::move(args)), Nodes{gen(TokenKind::String, "''")}});
        } else {
            return false;
        }
        replace(name, group + 1, out);
        return true;
    }

    bool isEmptyTextFunction(const std::string& fn) const {
        for (std::string_view f : d_.emptyTextFunctions)
            if (f == fn) return true;
        return false;
    }

    // DECODE(selector, search, result, ..., [default]) as CASE, where a NULL
    // search matches a NULL selector. A bare parameter as selector takes the
    // type of the searches, as Oracle converts it.
    Nodes decode(std::vector<Nodes> args) {
        if (args.size() < 3) ctx_.fail(oraclePrefix(938) + "not enough arguments for function (DECODE)");
        Nodes selector = args[0];
        if (isBareParam(selector)) {
            // Searches sit at the odd positions, each followed by its result. The condition k + 1
            // < size keeps a trailing default from being read as a search.
            for (std::size_t k = 1; k + 1 < args.size(); k += 2) {
                const Node* s = single(args[k]);
                // NULL tells nothing about the type, and neither does a column or expression; the
                // first real literal decides.
                if (isNullLiteral(args[k]) || !isLiteral(args[k])) continue;
                // A null s means a signed number, since isLiteral() has already accepted the
                // argument: -3 gives numberType.
                selector = castTo(selector, s && s->is(TokenKind::String) ? d_.textType : d_.numberType);
                break;
            }
        }
        Nodes out{genWord("CASE")};
        std::size_t k = 1;
        // DECODE(x, 1, 'a', NULL, 'b', 'c') has six arguments: the loop takes k = 1 and 3 and
        // stops at 5, which is the default. It becomes CASE WHEN x = 1 THEN 'a' WHEN x IS NULL
        // THEN 'b' ELSE 'c' END.
        for (; k + 1 < args.size(); k += 2) {
            out.push_back(genWord(" WHEN "));
            append(out, selector);
            if (isNullLiteral(args[k])) {
                out.push_back(genWord(" IS NULL"));
            } else {
                // Against a literal, plain = is enough: a NULL selector makes it unknown and the
                // next branch is tried. Any other search may itself be NULL and needs the operator
                // that is true for NULL = NULL.
                out.push_back(genWord(isLiteral(args[k]) ? " = " : std::string(" ") + d_.nullSafeEquals + " "));
                append(out, args[k]);
            }
            out.push_back(genWord(" THEN "));
            append(out, args[k + 1]);
        }
        // An argument is left over only when a default was given. Without one there is no ELSE,
        // and CASE yields NULL just as DECODE does.
        if (k < args.size()) {
            out.push_back(genWord(" ELSE "));
            append(out, args[k]);
        }
        out.push_back(genWord(" END"));
        return out;
    }

    Nodes& n_;
    PassContext& ctx_;
    const DialectTraits& d_;
};

}  // namespace

// One rewriter per sequence: run() looks only at the nodes of its own level and relies on
// forEachSequence to reach the others.
void rewriteFunctions(Nodes& nodes, PassContext& ctx) {
    forEachSequence(nodes, [&](Nodes& seq) { FunctionRewriter(seq, ctx).run(); });
}

}  // namespace vorna::db::dialect
