/*
 * Turns the text of an anonymous PL/SQL block into a tree to be run, by recursive descent over the
 * lexer's tokens. One cursor moves over the significant tokens; findStop() looks ahead for the end
 * of a piece, and the statement methods leave the cursor just past their ';'. Names of the block
 * found inside SQL are swapped for bind markers while the text is copied, using the scopes open at
 * that point, so a name must be declared before the text that uses it is read. The first error
 * throws, and the SQL texts are listed only once the tree is complete.
 */
#include "platform/db/plsql/block_parser.h"

#include "platform/db/dialect/lexer.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"

#include <set>

namespace vorna::db::plsql {
namespace {

using dialect::sameWord;
using dialect::Token;
using dialect::TokenKind;

// A name known while parsing. The slot identifies it in the finished tree, and bindName is its
// marker in SQL text, without the ':'; a variable n normally gets plsql$n.
struct VarInfo {
    std::string name;  // lower case
    int slot = -1;
    VarType type = VarType::Untyped;
    bool constant = false;
    bool record = false;
    std::string bindName;
};

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (sameWord(word, w)) return true;
    return false;
}

// Deep enough for any block a person writes; parsing recurses per level.
constexpr int kMaxNesting = 200;

// Good for one text and one call of run(): the cursor, the slot count and the result are not
// reset.
class Parser {
public:
    // Two kinds of index start here. tokens_ holds everything, blanks and comments included, while
    // sig_ lists the positions of the tokens that matter. The cursor and the k, b and e of the
    // methods below count in sig_, but fail() with an index takes a position in tokens_, hence the
    // sig_[k] at its callers. Copied SQL needs both, to keep what stands between two tokens.
    explicit Parser(std::string_view text) : text_(text), tokens_(dialect::lex(text)) {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            if (!t.terminated) fail(i, t.kind == TokenKind::String ? "quoted string not properly terminated"
                                                                   : "literal, name or comment not terminated");
            if (!t.isTrivia()) sig_.push_back(i);
        }
        out_ = std::make_shared<ParsedBlock>();
    }

    std::shared_ptr<ParsedBlock> run() {
        collectHostBinds();
        // declare() writes to the innermost scope, so one must be open before the outer
        // declarations are read.
        scopes_.emplace_back();
        out_->block = parseBlockBody();
        // Both closers are optional, in this order: a block may end in END, in END; or in END; and
        // a slash. Anything after that is an error.
        if (!atEnd() && symbol(p_, ";")) ++p_;
        if (!atEnd() && symbol(p_, "/")) ++p_;  // the line that ends a block in script tools
        if (!atEnd()) fail("text after the end of the block");
        // This stores addresses of texts inside the tree, so it waits until the block has reached
        // its place in out_. Growing a vector of the tree afterwards could leave those addresses
        // dangling.
        collectStatements(out_->block.body, out_->block);
        return out_;
    }

private:
    // Counts one level of nesting while it lives.
    struct Nesting {
        // Level 200 still passes and the next one throws. statement() and notExpr() draw on the
        // same count, so an expression inside ten nested statements has 190 levels left.
        explicit Nesting(Parser& p) : p_(p) {
            if (++p_.nesting_ > kMaxNesting) p_.fail("the block is nested too deeply");
        }
        ~Nesting() { --p_.nesting_; }
        // The parser itself, not its cursor of the same name.
        Parser& p_;
    };

    // ---- tokens -----------------------------------------------------------
    bool atEnd(std::size_t k) const { return k >= sig_.size(); }
    bool atEnd() const { return atEnd(p_); }
    const Token& tok(std::size_t k) const {
        // Positions past the end all read as this empty symbol, so callers can look several tokens
        // ahead without a bounds check.
        static const Token end{TokenKind::Symbol, "", 0, true, false};
        return k < sig_.size() ? tokens_[sig_[k]] : end;
    }
    bool word(std::size_t k, std::string_view w) const {
        return !atEnd(k) && tok(k).kind == TokenKind::Word && sameWord(tok(k).text, w);
    }
    bool isWord(std::size_t k) const { return !atEnd(k) && tok(k).kind == TokenKind::Word; }
    bool symbol(std::size_t k, std::string_view s) const {
        return !atEnd(k) && tok(k).kind == TokenKind::Symbol && tok(k).text == s;
    }

    // Reports at the cursor, or at the end of the text once the tokens have run out.
    [[noreturn]] void fail(const std::string& message) const { fail(atEnd() ? tokens_.size() : sig_[p_], message); }
    [[noreturn]] void fail(std::size_t tokenIndex, const std::string& message) const {
        const std::size_t offset = tokenIndex < tokens_.size() ? tokens_[tokenIndex].offset : text_.size();
        std::size_t line = 1;
        for (std::size_t i = 0; i < offset && i < text_.size(); ++i)
            if (text_[i] == '\n') ++line;
        throw DbError(ErrorCategory::Translation, "PL/SQL block, line " + std::to_string(line) + ": " + message,
                      std::string(text_));
    }

    // Like expectSymbol(), this steps over the token it checks, so after a normal return the
    // cursor has moved by one.
    void expectWord(std::string_view w) {
        if (!word(p_, w)) fail("expected " + std::string(w) + (atEnd() ? "" : " instead of '" + tok(p_).text + "'"));
        ++p_;
    }
    void expectSymbol(std::string_view s) {
        if (!symbol(p_, s)) fail("expected '" + std::string(s) + "'" + (atEnd() ? "" : " instead of '" + tok(p_).text + "'"));
        ++p_;
    }

    // The text of significant tokens [b, e), with what lies between them.
    std::string textOf(std::size_t b, std::size_t e) const {
        std::string out;
        if (b >= e) return out;
        for (std::size_t i = sig_[b]; i <= sig_[e - 1]; ++i) out += tokens_[i].text;
        return out;
    }

    // The first significant index at or after `from` holding one of the stop
    // words or symbols at nesting depth 0 (parentheses and CASE ... END).
    std::size_t findStop(std::size_t from, std::initializer_list<std::string_view> words,
                         std::initializer_list<std::string_view> symbols) const {
        // Stops are tested before the depth changes, so a stop at `from` itself counts. With ','
        // as the stop, a scan over NVL(a, b), c skips the comma inside the call and returns the
        // one before c. When nothing matches, the result is sig_.size(), where word() and symbol()
        // answer false, so callers test the result instead of comparing it with a special value.
        int depth = 0, cases = 0;
        for (std::size_t k = from; !atEnd(k); ++k) {
            const Token& t = tok(k);
            if (depth == 0 && cases == 0) {
                if (t.kind == TokenKind::Word && isOneOf(t.text, words)) return k;
                if (t.kind == TokenKind::Symbol)
                    for (std::string_view s : symbols)
                        if (t.text == s) return k;
            }
            if (symbol(k, "(")) ++depth;
            else if (symbol(k, ")")) --depth;
            else if (word(k, "CASE")) ++cases;
            else if (word(k, "END") && cases > 0) --cases;
            // A ')' whose '(' lies before `from` ends the scan too. Called with no stops at all,
            // the method thus finds the matching ')'.
            if (depth < 0) return k;
        }
        return sig_.size();
    }

    // ---- scopes -----------------------------------------------------------
    const VarInfo* find(std::string_view name) const {
        const std::string n = dialect::lowerAscii(name);
        // Newest scope first, and the newest name within it, so an inner x hides an outer one.
        // Null means that the word is no name of the block.
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
            for (auto v = s->rbegin(); v != s->rend(); ++v)
                if (v->name == n) return &*v;
        return nullptr;
    }

    // Slots run through the whole block and are not reused when a scope closes. The reference
    // returned points into the scope's vector, and the next declare() in that scope may move its
    // elements, so callers copy what they need before that.
    VarInfo& declare(std::string_view name, VarType type, bool constant, bool record) {
        VarInfo v;
        v.name = dialect::lowerAscii(name);
        v.slot = out_->slots++;
        v.type = type;
        v.constant = constant;
        v.record = record;
        v.bindName = "plsql$" + v.name;
        // Binds within a statement are told apart by name alone, so variables of the same name in
        // different scopes need different markers: the first x is plsql$x, a second one in slot 3
        // becomes plsql$x$3.
        if (!bindNames_.insert(v.bindName).second) {
            v.bindName += "$" + std::to_string(v.slot);
            bindNames_.insert(v.bindName);
        }
        scopes_.back().push_back(std::move(v));
        return scopes_.back().back();
    }

    // Goes over the whole text up front, so the list follows the order of the text and a repeated
    // marker keeps its first place, whichever statements use it.
    void collectHostBinds() {
        for (const Token& t : tokens_) {
            if (t.kind != TokenKind::Bind) continue;
            const std::string name = dialect::bindName(t);
            bool seen = false;
            for (const std::string& h : out_->hostBinds) seen = seen || sameWord(h, name);
            if (!seen) out_->hostBinds.push_back(name);
        }
    }

    // ---- SQL text with the block's names as markers --------------------------
    void addBind(SqlText& sql, BindRef ref) {
        // A marker that occurs twice in one statement needs only one value.
        for (const BindRef& b : sql.binds)
            if (b.name == ref.name) return;
        sql.binds.push_back(std::move(ref));
    }

    // A reference at k to a name of the block: its replacement, and how many tokens it takes.
    std::size_t reference(std::size_t k, std::size_t end, SqlText& sql, std::string& out) {
        // A result of 0 means that the token is copied as it stands. Otherwise `out` is the
        // replacement and the result says how many tokens it covers: 1 for a plain variable, 3 for
        // r.col or SQL%FOUND.
        const Token& t = tok(k);
        if (t.kind != TokenKind::Word) return 0;
        // After a dot the word is a member of something else, and after AS it is an alias or a
        // type, even when a variable has the same name.
        if (k > 0 && (symbol(k - 1, ".") || word(k - 1, "AS"))) return 0;
        if (sameWord(t.text, "SQL") && k + 2 < end && symbol(k + 1, "%") && isWord(k + 2)) {
            const std::string attr = dialect::upperAscii(tok(k + 2).text);
            if (attr == "ROWCOUNT") {
                addBind(sql, {"plsql$sql$rowcount", BindRef::Kind::RowCount, -1, {}});
                out = ":plsql$sql$rowcount";
            } else if (attr == "FOUND") {
                addBind(sql, {"plsql$sql$found", BindRef::Kind::Found, -1, {}});
                // Oracle SQL has no boolean values to bind, so the marker carries 1 or 0 and the
                // comparison turns it back into a condition. Boolean variables are treated alike
                // further down: IF done tests (:plsql$done = 1).
                out = "(:plsql$sql$found = 1)";
            } else if (attr == "NOTFOUND") {
                addBind(sql, {"plsql$sql$notfound", BindRef::Kind::NotFound, -1, {}});
                out = "(:plsql$sql$notfound = 1)";
            } else if (attr == "ISOPEN") {
                out = "(1 = 0)";  // the implicit cursor is always closed
            } else {
                fail(sig_[k + 2], "unknown attribute SQL%" + attr);
            }
            return 3;
        }
        if (sameWord(t.text, "SQLERRM") || sameWord(t.text, "SQLCODE")) {
            const bool message = sameWord(t.text, "SQLERRM");
            const std::string name = message ? "plsql$sqlerrm" : "plsql$sqlcode";
            addBind(sql, {name, message ? BindRef::Kind::ErrorMessage : BindRef::Kind::ErrorCode, -1, {}});
            out = ":" + name;
            return 1;
        }
        const VarInfo* v = find(t.text);
        if (!v) return 0;
        if (v->record) {
            if (!(k + 2 < end && symbol(k + 1, ".") && isWord(k + 2)))
                fail(sig_[k], "the record " + t.text + " is used only as " + t.text + ".column");
            const std::string field = dialect::lowerAscii(tok(k + 2).text);
            // For a record r in slot 2, r.name becomes :plsql$r$name, bound to field name of slot
            // 2. Each column used gets a marker of its own.
            const std::string name = v->bindName + "$" + field;
            addBind(sql, {name, BindRef::Kind::Field, v->slot, field});
            out = ":" + name;
            return 3;
        }
        // Before a dot the word is a table or its alias, and before a parenthesis it is a
        // function, so a variable of that name is not meant.
        if (symbol(k + 1, ".") || symbol(k + 1, "(")) return 0;
        addBind(sql, {v->bindName, BindRef::Kind::Variable, v->slot, {}});
        out = v->type == VarType::Boolean ? "(:" + v->bindName + " = 1)" : ":" + v->bindName;
        return 1;
    }

    // Significant indices in [b, e) that name columns, not values: the column
    // list of INSERT and the assigned columns of UPDATE.
    std::set<std::size_t> columnNames(std::size_t b, std::size_t e) const {
        // In INSERT INTO t (a, b) VALUES (a, b) the first list is collected and the second is not.
        // With a variable named a, only the a in VALUES then becomes a marker. An INSERT without a
        // column list gives an empty set.
        std::set<std::size_t> out;
        if (word(b, "INSERT")) {
            std::size_t k = b + 1;
            if (!word(k, "INTO")) return out;
            ++k;
            while (k < e && !symbol(k, "(") && !word(k, "VALUES") && !word(k, "SELECT")) ++k;
            if (!symbol(k, "(")) return out;
            int depth = 0;
            for (; k < e; ++k) {
                if (symbol(k, "(")) ++depth;
                else if (symbol(k, ")") && --depth == 0) break;
                else out.insert(k);
            }
        } else if (word(b, "UPDATE")) {
            int depth = 0;
            bool inSet = false;
            for (std::size_t k = b; k < e; ++k) {
                if (symbol(k, "(")) ++depth;
                else if (symbol(k, ")")) --depth;
                // In SET a = (SELECT m FROM t WHERE k = 1), b = 2 the inner WHERE stands at depth
                // 1, so it does not end the scan and b is still found.
                if (depth != 0) continue;
                if (word(k, "SET")) inSet = true;
                else if (word(k, "WHERE")) break;
                else if (inSet && isWord(k) && (word(k - 1, "SET") || symbol(k - 1, ",")) &&
                         (symbol(k + 1, "=") || symbol(k + 1, ".")))
                    out.insert(k);
            }
        }
        return out;
    }

    // Copies [b, e) with the references replaced; positions in `names` are copied untouched. The
    // binds are collected in the order in which their markers first appear.
    SqlText substitute(std::size_t b, std::size_t e, const std::set<std::size_t>& names = {}) {
        SqlText sql;
        for (std::size_t k = b; k < e;) {
            std::string replacement;
            const std::size_t used = names.count(k) ? 0 : reference(k, e, sql, replacement);
            const std::size_t last = used ? k + used - 1 : k;
            sql.text += used ? replacement : tok(k).text;
            // What stands between two copied tokens is taken over from tokens_, but blanks and
            // comments inside a replaced reference go with it, so r . name ends up as one marker.
            // Nothing is copied after the last token.
            if (last + 1 < e)
                for (std::size_t i = sig_[last] + 1; i < sig_[last + 1]; ++i) sql.text += tokens_[i].text;
            k = last + 1;
        }
        return sql;
    }

    // Joins the halves of a SELECT that were cut apart around its INTO list; a marker used in both
    // is still bound once.
    static void merge(SqlText& into, SqlText more) {
        into.text += more.text;
        for (BindRef& b : more.binds) {
            bool seen = false;
            for (const BindRef& x : into.binds) seen = seen || x.name == b.name;
            if (!seen) into.binds.push_back(std::move(b));
        }
    }

    // ---- expressions --------------------------------------------------------
    enum class ExprUse { Value, Condition, BooleanValue };

    Expr expression(std::size_t b, std::size_t e, ExprUse use) {
        if (b >= e) fail("expression missing");
        Expr x;
        SqlText inner = substitute(b, e);
        // A condition that is NULL counts as 0, just as IF does not take its branch on NULL. A
        // boolean value has to keep that third state: the condition is asked again in negated
        // form, and when neither is true the CASE has no ELSE and yields NULL.
        if (use == ExprUse::Value) x.sql.text = "SELECT " + inner.text + " FROM DUAL";
        else if (use == ExprUse::Condition) x.sql.text = "SELECT CASE WHEN " + inner.text + " THEN 1 ELSE 0 END FROM DUAL";
        else x.sql.text = "SELECT CASE WHEN " + inner.text + " THEN 1 WHEN NOT (" + inner.text + ") THEN 0 END FROM DUAL";
        x.sql.binds = std::move(inner.binds);
        std::size_t k = b;
        auto local = orExpr(k, e);
        // The local form counts only if it used up the whole range. For n + 1 the attempt reads n
        // and stops at the '+', so it is dropped; n > 1 is read to the end and kept. The SQL form
        // is filled in either way.
        if (local && k == e) x.local = std::move(local);
        return x;
    }

    std::optional<LocalExpr> orExpr(std::size_t& k, std::size_t e) { return binary(k, e, "OR"); }

    // AND binds tighter because the operands of OR are themselves AND chains: a OR b AND c becomes
    // Or(a, And(b, c)). Longer chains group to the left, so a AND b AND c becomes And(And(a, b),
    // c).
    std::optional<LocalExpr> binary(std::size_t& k, std::size_t e, std::string_view op) {
        auto left = op == "OR" ? binary(k, e, "AND") : notExpr(k, e);
        // No value is not an error here, it only means that the text is beyond the local grammar.
        // k may then stand halfway, so the callers give up the whole attempt instead of going on
        // from there.
        if (!left) return std::nullopt;
        while (k < e && word(k, op)) {
            ++k;
            auto right = op == "OR" ? binary(k, e, "AND") : notExpr(k, e);
            if (!right) return std::nullopt;
            LocalExpr x;
            x.kind = op == "OR" ? LocalExpr::Kind::Or : LocalExpr::Kind::And;
            x.args = {std::move(*left), std::move(*right)};
            left = std::move(x);
        }
        return left;
    }

    std::optional<LocalExpr> notExpr(std::size_t& k, std::size_t e) {
        // NOT and parentheses both lead back through here, so counting at this point bounds the
        // recursion of the whole expression grammar.
        const Nesting level(*this);
        // NOT covers the comparison after it: NOT a = b is read as Not(Compare(a, b)). A repeated
        // NOT nests.
        if (k < e && word(k, "NOT")) {
            ++k;
            auto inner = notExpr(k, e);
            if (!inner) return std::nullopt;
            LocalExpr x;
            x.kind = LocalExpr::Kind::Not;
            x.args.push_back(std::move(*inner));
            return x;
        }
        auto left = operand(k, e);
        if (!left) return std::nullopt;
        if (k < e && word(k, "IS")) {
            ++k;
            LocalExpr x;
            x.kind = LocalExpr::Kind::IsNull;
            if (k < e && word(k, "NOT")) {
                x.kind = LocalExpr::Kind::IsNotNull;
                ++k;
            }
            // Other tests that begin with IS have no local form.
            if (!(k < e && word(k, "NULL"))) return std::nullopt;
            ++k;
            x.args.push_back(std::move(*left));
            return x;
        }
        // The token is compared whole, so '<' does not match a token '<=' and the order of this
        // list is free. One comparison at most is read here; a second one is left over and makes
        // expression() drop the local form.
        for (const char* op : {"=", "<>", "!=", "^=", "~=", "<", "<=", ">", ">="}) {
            if (k < e && symbol(k, op)) {
                ++k;
                auto right = operand(k, e);
                if (!right) return std::nullopt;
                LocalExpr x;
                x.kind = LocalExpr::Kind::Compare;
                x.op = op;
                // All spellings of inequality become one, which leaves the six operators named at
                // LocalExpr::op.
                if (x.op == "!=" || x.op == "^=" || x.op == "~=") x.op = "<>";
                x.args = {std::move(*left), std::move(*right)};
                return x;
            }
        }
        return left;
    }

    std::optional<LocalExpr> operand(std::size_t& k, std::size_t e) {
        if (k >= e) return std::nullopt;
        LocalExpr x;
        const Token& t = tok(k);
        // Starts again at the lowest precedence, so (a OR b) AND c groups as written. The
        // parentheses need no node of their own.
        if (symbol(k, "(")) {
            ++k;
            auto inner = orExpr(k, e);
            if (!inner || !(k < e && symbol(k, ")"))) return std::nullopt;
            ++k;
            return inner;
        }
        // The sign is folded into a number that follows it directly: -5 takes two tokens and gives
        // one literal. For -x there is no case below, so it has no local form.
        if (symbol(k, "-") && k + 1 < e && tok(k + 1).kind == TokenKind::Number) {
            auto v = parseFloat(tok(k + 1).text);
            if (!v) return std::nullopt;
            x.literal = Value(-*v);
            k += 2;
            return x;
        }
        if (t.kind == TokenKind::Number) {
            auto v = parseFloat(t.text);
            if (!v) return std::nullopt;
            x.literal = Value(*v);
            ++k;
            return x;
        }
        if (t.kind == TokenKind::String) {
            const std::string s = dialect::stringValue(t);
            // For an empty string the literal stays at its default, exactly as for the word NULL
            // below, because Oracle treats '' as NULL.
            if (!s.empty()) x.literal = Value(s);
            ++k;
            return x;
        }
        if (t.kind == TokenKind::Bind) {
            x.kind = LocalExpr::Kind::HostBind;
            x.host = dialect::bindName(t);
            ++k;
            return x;
        }
        if (t.kind != TokenKind::Word) return std::nullopt;
        if (word(k, "NULL")) {
            ++k;
            return x;
        }
        if (word(k, "TRUE") || word(k, "FALSE")) {
            x.literal = Value(std::int64_t{word(k, "TRUE") ? 1 : 0});
            ++k;
            return x;
        }
        // a name of the block: the same references the SQL text gets
        SqlText scratch;
        std::string text;
        const std::size_t used = reference(k, e, scratch, text);
        // Only the bind is wanted, and the replacement text is thrown away. SQL%ISOPEN is replaced
        // by a text without a bind, so it has nothing to refer to and no local form, as is the
        // case for words that are not names of the block.
        if (!used || scratch.binds.size() != 1) return std::nullopt;
        k += used;
        x.kind = LocalExpr::Kind::Ref;
        x.ref = scratch.binds.front();
        // SQL%FOUND and booleans read as (x = 1) in SQL; locally the value is already 1/0
        return x;
    }

    // ---- declarations -------------------------------------------------------
    bool isRowType(std::size_t b, std::size_t e) const {
        for (std::size_t k = b; k + 1 < e; ++k)
            if (symbol(k, "%") && word(k + 1, "ROWTYPE")) return true;
        return false;
    }

    VarType typeOf(std::size_t b, std::size_t e) {
        // For t.col%TYPE the column is not looked up, so the variable is Untyped. Otherwise the
        // first word alone decides: NUMBER(10,2) is Number and VARCHAR2(30) is Text, and neither
        // length nor scale is kept.
        for (std::size_t k = b; k + 1 < e; ++k)
            if (symbol(k, "%") && word(k + 1, "TYPE")) return VarType::Untyped;
        if (b >= e || !isWord(b)) fail("type missing in the declaration");
        const std::string t = tok(b).text;
        if (isOneOf(t, {"NUMBER", "INTEGER", "INT", "PLS_INTEGER", "BINARY_INTEGER", "FLOAT", "DECIMAL", "DEC",
                        "NUMERIC", "SMALLINT", "REAL", "NATURAL", "NATURALN", "POSITIVE", "POSITIVEN",
                        "SIMPLE_INTEGER", "BINARY_DOUBLE", "BINARY_FLOAT", "DOUBLE"}))
            return VarType::Number;
        if (isOneOf(t, {"VARCHAR2", "VARCHAR", "CHAR", "NCHAR", "NVARCHAR2", "CLOB", "NCLOB", "LONG", "STRING"}))
            return VarType::Text;
        if (isOneOf(t, {"DATE", "TIMESTAMP"})) return VarType::Date;
        if (isOneOf(t, {"BOOLEAN"})) return VarType::Boolean;
        if (isOneOf(t, {"BLOB", "RAW"})) return VarType::Bytes;
        fail(sig_[b], "unsupported type " + t);
    }

    std::vector<Declaration> declarations() {
        std::vector<Declaration> out;
        while (!atEnd() && !word(p_, "BEGIN")) {
            if (!isWord(p_)) fail("expected a declaration");
            if (isOneOf(tok(p_).text, {"CURSOR", "TYPE", "SUBTYPE", "PRAGMA", "PROCEDURE", "FUNCTION"}))
                fail(tok(p_).text + " declarations are not supported");
            Declaration d;
            const std::string name = tok(p_).text;
            ++p_;
            if (word(p_, "EXCEPTION")) fail("user-defined exceptions are not supported");
            if (word(p_, "CONSTANT")) {
                d.constant = true;
                ++p_;
            }
            // The type reaches up to NOT, DEFAULT, ':=' or ';', whichever comes first. It may take
            // several tokens, as in t.col%TYPE or NUMBER(10,2).
            const std::size_t typeEnd = findStop(p_, {"DEFAULT", "NOT"}, {":=", ";"});
            d.record = isRowType(p_, typeEnd);
            if (!d.record) d.type = typeOf(p_, typeEnd);
            p_ = typeEnd;
            if (d.record && !symbol(p_, ";")) fail("a %ROWTYPE record takes no value in its declaration");
            if (word(p_, "NOT")) {
                ++p_;
                expectWord("NULL");
                d.notNull = true;
            }
            if (symbol(p_, ":=") || word(p_, "DEFAULT")) {
                ++p_;
                const std::size_t end = findStop(p_, {}, {";"});
                d.init = expression(p_, end, d.type == VarType::Boolean ? ExprUse::BooleanValue : ExprUse::Value);
                p_ = end;
            } else if (d.constant) {
                fail("a constant needs a value");
            }
            expectSymbol(";");
            // The name enters the scope only after its initial value has been parsed, so in an
            // inner block x NUMBER := x + 1 reads the outer x. Declarations further up in the same
            // block are already visible to it.
            const VarInfo& v = declare(name, d.type, d.constant, d.record);
            d.name = v.name;
            d.slot = v.slot;
            out.push_back(std::move(d));
        }
        return out;
    }

    // ---- blocks and statements ----------------------------------------------
    Block parseBlockBody() {
        // Opens no scope itself: the callers do so before and close it, if at all, after the
        // handlers have been parsed, which is why handlers see the variables of their block.
        Block block;
        if (word(p_, "DECLARE")) {
            ++p_;
            block.declarations = declarations();
        }
        expectWord("BEGIN");
        block.body = body({"END", "EXCEPTION"});
        if (block.body.empty()) fail("a block needs at least one statement (NULL; will do)");
        if (word(p_, "EXCEPTION")) {
            ++p_;
            while (word(p_, "WHEN")) {
                ++p_;
                Handler h;
                // WHEN a OR b THEN gives one handler with two names. The increment in the loop
                // condition steps over the OR.
                do {
                    if (!isWord(p_)) fail("expected an exception name");
                    const std::string name = dialect::upperAscii(tok(p_).text);
                    if (!isOneOf(name, {"NO_DATA_FOUND", "TOO_MANY_ROWS", "DUP_VAL_ON_INDEX", "ZERO_DIVIDE",
                                        "INVALID_NUMBER", "VALUE_ERROR", "OTHERS"}))
                        fail("unknown exception " + name);
                    h.exceptions.push_back(name);
                    ++p_;
                } while (word(p_, "OR") && ++p_);
                expectWord("THEN");
                // Above zero while the statements of a handler are parsed, which is what permits a
                // RAISE without a name, also from a block nested in the handler.
                ++handlers_;
                h.body = body({"WHEN", "END"});
                --handlers_;
                block.handlers.push_back(std::move(h));
            }
            if (block.handlers.empty()) fail("EXCEPTION without WHEN");
        }
        expectWord("END");
        // IF and LOOP are not taken for labels, so a misplaced END IF is reported by whoever looks
        // for the next token.
        if (isWord(p_) && !word(p_, "IF") && !word(p_, "LOOP")) ++p_;  // END label
        return block;
    }

    Body body(std::initializer_list<std::string_view> terminators) {
        Body out;
        // Terminators are looked for only where a statement could begin. The END of a CASE
        // expression and the WHEN of EXIT WHEN lie inside a statement and so cannot end the list.
        // The cursor stays on the terminator, because the caller has to see which one it was.
        while (true) {
            if (atEnd()) fail("unexpected end of the block: END missing");
            if (isWord(p_) && isOneOf(tok(p_).text, terminators)) return out;
            out.push_back(statement());
        }
    }

    // Only looks ahead and leaves the cursor where it is, so that callers can first parse the
    // pieces in between and then move on.
    std::size_t statementEnd() {
        const std::size_t end = findStop(p_, {}, {";"});
        if (atEnd(end)) fail("';' missing at the end of the statement");
        return end;
    }

    Statement statement() {
        const Nesting level(*this);
        const std::size_t start = p_;
        Statement s = statementBody();
        // the source: from the first token to the ';' that ended the statement
        const std::size_t stop = p_ > start ? p_ - 1 : start;
        // Cut out of the text by offset, so the source shows the block's own names and spacing and
        // not the markers that went into the SQL.
        const std::size_t b = tokens_[sig_[start]].offset;
        const std::size_t e = tokens_[sig_[stop]].offset + tokens_[sig_[stop]].text.size();
        s.source = std::string(text_.substr(b, e - b));
        return s;
    }

    // The order of the tests matters: an assignment or a call may begin with an ordinary word, so
    // the keywords are tried before them. call() comes last and reports names that are no known
    // routine.
    Statement statementBody() {
        Statement s;
        if (word(p_, "NULL") && symbol(p_ + 1, ";")) {
            p_ += 2;
            return s;
        }
        if (word(p_, "BEGIN") || word(p_, "DECLARE")) {
            s.kind = Statement::Kind::Nested;
            scopes_.emplace_back();
            s.nested = std::make_shared<Block>(parseBlockBody());
            scopes_.pop_back();
            expectSymbol(";");
            return s;
        }
        if (word(p_, "IF")) return ifStatement();
        if (word(p_, "FOR")) return forStatement();
        if (word(p_, "WHILE")) {
            ++p_;
            s.kind = Statement::Kind::While;
            // The ';' is a stop as well, so a forgotten LOOP is reported here and not matched with
            // the LOOP of a later statement. The search for THEN works the same way.
            const std::size_t loop = findStop(p_, {"LOOP"}, {";"});
            if (!word(loop, "LOOP")) fail("LOOP missing after the WHILE condition");
            s.exprs.push_back(expression(p_, loop, ExprUse::Condition));
            p_ = loop + 1;
            s.branches.push_back(loopBody());
            return s;
        }
        if (word(p_, "LOOP")) {
            ++p_;
            s.kind = Statement::Kind::Loop;
            s.branches.push_back(loopBody());
            return s;
        }
        if (word(p_, "EXIT")) {
            ++p_;
            s.kind = Statement::Kind::Exit;
            if (!loops_) fail("EXIT outside a loop");
            if (word(p_, "WHEN")) {
                ++p_;
                const std::size_t end = statementEnd();
                s.exprs.push_back(expression(p_, end, ExprUse::Condition));
                p_ = end;
            }
            expectSymbol(";");
            return s;
        }
        if (word(p_, "RETURN")) {
            ++p_;
            s.kind = Statement::Kind::Return;
            expectSymbol(";");
            return s;
        }
        if (word(p_, "RAISE")) {
            ++p_;
            s.kind = Statement::Kind::Raise;
            if (!symbol(p_, ";")) {
                if (!isWord(p_)) fail("expected an exception name after RAISE");
                s.exception = dialect::upperAscii(tok(p_).text);
                // OTHERS is missing from this list, unlike the one for handlers: it catches
                // exceptions but is not one that can be raised.
                if (!isOneOf(s.exception, {"NO_DATA_FOUND", "TOO_MANY_ROWS", "DUP_VAL_ON_INDEX", "ZERO_DIVIDE",
                                           "INVALID_NUMBER", "VALUE_ERROR"}))
                    fail("unknown exception " + s.exception);
                ++p_;
            } else if (!handlers_) {
                fail("RAISE without a name is allowed only in an exception handler");
            }
            expectSymbol(";");
            return s;
        }
        if (word(p_, "COMMIT") || word(p_, "ROLLBACK")) {
            s.kind = word(p_, "COMMIT") ? Statement::Kind::Commit : Statement::Kind::Rollback;
            ++p_;
            if (word(p_, "WORK")) ++p_;
            // ROLLBACK TO a savepoint also ends here.
            if (!symbol(p_, ";")) fail("only a plain COMMIT or ROLLBACK is supported");
            ++p_;
            return s;
        }
        if (word(p_, "SAVEPOINT")) fail("SAVEPOINT is not supported in blocks");
        if (isWord(p_) && isOneOf(tok(p_).text, {"SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "MERGE", "LOCK"}))
            return sqlStatement();
        if (word(p_, "RAISE_APPLICATION_ERROR")) return raiseApplicationError();
        if (isWord(p_) && symbol(p_ + 1, ":=")) return assignment();
        // Tested ahead of call(), which would read r.col as the name of a routine and then
        // complain about the ':='.
        if (isWord(p_) && symbol(p_ + 1, ".") && isWord(p_ + 2) && symbol(p_ + 3, ":="))
            fail("assigning to a record field is not supported");
        if (!atEnd() && (tok(p_).kind == TokenKind::Word || tok(p_).kind == TokenKind::QuotedIdent)) return call();
        fail("statement not understood: '" + tok(p_).text + "'");
    }

    Body loopBody() {
        // Tells EXIT whether a loop is open around it. Nested blocks leave the count alone, so
        // EXIT also works from a block inside the loop.
        ++loops_;
        Body b = body({"END"});
        --loops_;
        expectWord("END");
        expectWord("LOOP");
        expectSymbol(";");
        return b;
    }

    Statement ifStatement() {
        Statement s;
        s.kind = Statement::Kind::If;
        // Conditions and branches grow in step, so branch i belongs to condition i, and an ELSE
        // adds one branch without a condition. IF a, ELSIF b and ELSE give two conditions and
        // three branches.
        do {
            ++p_;  // IF or ELSIF
            const std::size_t then = findStop(p_, {"THEN"}, {";"});
            if (!word(then, "THEN")) fail("THEN missing after the condition");
            s.exprs.push_back(expression(p_, then, ExprUse::Condition));
            p_ = then + 1;
            s.branches.push_back(body({"ELSIF", "ELSE", "END"}));
        } while (word(p_, "ELSIF"));
        if (word(p_, "ELSE")) {
            ++p_;
            s.branches.push_back(body({"END"}));
        }
        expectWord("END");
        expectWord("IF");
        expectSymbol(";");
        return s;
    }

    Statement forStatement() {
        Statement s;
        ++p_;
        if (!isWord(p_)) fail("expected the loop variable after FOR");
        const std::string name = tok(p_).text;
        ++p_;
        expectWord("IN");
        // The loop variable gets a scope of its own, but is declared in it only after the query or
        // the bounds have been parsed: in FOR i IN 1 .. i the second i is an outer variable.
        scopes_.emplace_back();
        if (symbol(p_, "(")) {
            s.kind = Statement::Kind::CursorLoop;
            const std::size_t open = p_;
            // With no stops given, this is the ')' that matches the one at `open`, however many
            // subqueries lie between them.
            const std::size_t close = findStop(p_ + 1, {}, {});
            if (!symbol(close, ")")) fail("')' missing after the cursor's query");
            if (!word(open + 1, "SELECT") && !word(open + 1, "WITH")) fail("a cursor FOR loop needs (SELECT ...)");
            s.sql = substitute(open + 1, close);
            p_ = close + 1;
            expectWord("LOOP");
            s.record = declare(name, VarType::Untyped, true, true).slot;
        } else {
            s.kind = Statement::Kind::NumericLoop;
            if (word(p_, "REVERSE")) {
                s.reverse = true;
                ++p_;
            }
            // LOOP and ';' are stops too, so that a missing '..' is noticed within this statement.
            const std::size_t dots = findStop(p_, {"LOOP"}, {"..", ";"});
            if (!symbol(dots, "..")) fail("a FOR loop runs over (SELECT ...) or low .. high");
            s.exprs.push_back(expression(p_, dots, ExprUse::Value));
            p_ = dots + 1;
            const std::size_t loop = findStop(p_, {"LOOP"}, {";"});
            if (!word(loop, "LOOP")) fail("LOOP missing in the FOR statement");
            s.exprs.push_back(expression(p_, loop, ExprUse::Value));
            p_ = loop + 1;
            // Declared constant, so that target() refuses an assignment to the counter in the
            // loop's body.
            const VarInfo& v = declare(name, VarType::Number, true, false);
            s.target = Target{v.slot, VarType::Number, true, v.name};
        }
        s.branches.push_back(loopBody());
        scopes_.pop_back();
        return s;
    }

    // Accepts plain variables only. A record, a constant or a name that the block does not declare
    // is reported at its own position, which may lie well after the cursor.
    Target target(std::size_t k) {
        const VarInfo* v = isWord(k) ? find(tok(k).text) : nullptr;
        if (!v || v->record) fail(sig_[k], "'" + tok(k).text + "' is not a variable of the block");
        if (v->constant) fail(sig_[k], "the constant " + tok(k).text + " cannot be assigned");
        return Target{v->slot, v->type, v->constant, v->name};
    }

    Statement assignment() {
        Statement s;
        s.kind = Statement::Kind::Assign;
        s.target = target(p_);
        p_ += 2;
        const std::size_t end = statementEnd();
        // A boolean target needs the form with three states: for b := x > 1 with x null, the value
        // is NULL and not 0.
        s.exprs.push_back(
            expression(p_, end, s.target.type == VarType::Boolean ? ExprUse::BooleanValue : ExprUse::Value));
        p_ = end + 1;
        return s;
    }

    Statement sqlStatement() {
        Statement s;
        const std::size_t b = p_;
        const std::size_t end = statementEnd();
        s.kind = Statement::Kind::Sql;
        if (word(b, "SELECT") || word(b, "WITH")) {
            // This search does not stop at ';', so without an INTO here it may find the one of a
            // later statement; the comparison with `end` rules that out. An INTO inside
            // parentheses is not seen.
            const std::size_t into = findStop(b, {"INTO"}, {});
            if (into < end) {
                const std::size_t from = findStop(into, {"FROM"}, {});
                if (from >= end) fail(sig_[into], "FROM missing after INTO");
                s.kind = Statement::Kind::SelectInto;
                // A record has to stand alone: in INTO r FROM there is one token between the two
                // words, which puts FROM at into + 2. In a longer list the name reaches target(),
                // which refuses records.
                const VarInfo* record = from == into + 2 && isWord(into + 1) ? find(tok(into + 1).text) : nullptr;
                if (record && record->record) s.intoRecord = record->slot;
                for (std::size_t k = into + 1; k < from && s.intoRecord < 0; ++k) {
                    if (symbol(k, ",")) continue;
                    if (tok(k).kind == TokenKind::Bind) fail(sig_[k], "SELECT INTO a host variable is not supported");
                    s.into.push_back(target(k));
                }
                if (s.into.empty() && s.intoRecord < 0) fail(sig_[into], "INTO names no variable");
                // The server must not see the INTO list, so the text is put together from what
                // lies before and after it: SELECT a INTO v FROM t WHERE k = n becomes SELECT a
                // FROM t WHERE k = :plsql$n.
                s.sql = substitute(b, into);
                s.sql.text += " ";
                merge(s.sql, substitute(from, end));
            } else {
                s.sql = substitute(b, end);
            }
        } else {
            for (std::size_t k = b; k < end; ++k)
                if (word(k, "RETURNING")) fail(sig_[k], "RETURNING ... INTO is not supported");
            s.sql = substitute(b, end, columnNames(b, end));
        }
        p_ = end + 1;
        return s;
    }

    Statement raiseApplicationError() {
        Statement s;
        s.kind = Statement::Kind::RaiseApplicationError;
        ++p_;
        if (!symbol(p_, "(")) fail("raise_application_error needs (code, message)");
        const std::size_t close = findStop(p_ + 1, {}, {});
        std::size_t from = p_ + 1;
        // Splits at the commas outside nested calls, so (-20001, f(a, b)) gives two expressions.
        // The last piece ends at `close`, which moves `from` past it and ends the loop.
        while (from < close) {
            const std::size_t comma = findStop(from, {}, {","});
            const std::size_t stop = comma < close ? comma : close;
            s.exprs.push_back(expression(from, stop, ExprUse::Value));
            from = stop + 1;
        }
        // The optional third argument of Oracle's procedure is parsed and kept in exprs like the
        // other two.
        if (s.exprs.size() < 2 || s.exprs.size() > 3) fail("raise_application_error takes a code and a message");
        p_ = close + 1;
        expectSymbol(";");
        return s;
    }

    // A procedure of the host, with or without arguments.
    Statement call() {
        Statement s;
        s.kind = Statement::Kind::Call;
        const std::size_t b = p_;
        const std::size_t end = statementEnd();
        std::string name;
        std::size_t k = b;
        // Puts the dotted name together without the blanks or comments between its parts. Unquoted
        // parts are lower-cased to fit the keys of the catalogue.
        while (k < end && (tok(k).kind == TokenKind::Word || tok(k).kind == TokenKind::QuotedIdent)) {
            name += tok(k).kind == TokenKind::QuotedIdent ? dialect::quotedName(tok(k)) : dialect::lowerAscii(tok(k).text);
            ++k;
            if (!symbol(k, ".")) break;
            name += '.';
            ++k;
        }
        if (k < end && !symbol(k, "(")) fail(sig_[k], "statement not understood: '" + tok(b).text + " " + tok(k).text + "'");
        // The lookup happens while parsing, so a routine must be registered before a block that
        // calls it is parsed.
        if (!findHostRoutine(name)) fail(sig_[b], "PLS-00201: identifier '" + dialect::upperAscii(name) + "' must be declared");
        s.sql = substitute(b, end);
        // The call travels as a query with one value: p(1, n) becomes SELECT p(1, :plsql$n) FROM
        // DUAL.
        s.sql.text = "SELECT " + s.sql.text + " FROM DUAL";
        p_ = end + 1;
        return s;
    }

    // ---- texts the server will see -------------------------------------------
    void collectExpr(const Expr& e) { out_->statements.push_back(&e.sql); }

    // Goes in the order of the text: initial values, body, handlers. Expressions are listed even
    // when they also have a local form.
    void collectStatements(const Body& body, const Block& owner) {
        for (const Declaration& d : owner.declarations)
            if (d.init) collectExpr(*d.init);
        collectBody(body);
        for (const Handler& h : owner.handlers) collectBody(h.body);
    }

    void collectBody(const Body& body) {
        for (const Statement& s : body) {
            if (s.kind == Statement::Kind::Sql || s.kind == Statement::Kind::SelectInto ||
                s.kind == Statement::Kind::CursorLoop || s.kind == Statement::Kind::Call)
                out_->statements.push_back(&s.sql);
            for (const Expr& e : s.exprs) collectExpr(e);
            for (const Body& b : s.branches) collectBody(b);
            // A nested block has declarations and handlers too, so it needs collectStatements()
            // and not just collectBody().
            if (s.nested) collectStatements(s.nested->body, *s.nested);
        }
    }

    // A view, so the caller's text must outlive the parser.
    std::string_view text_;
    std::vector<Token> tokens_;
    std::vector<std::size_t> sig_;
    std::size_t p_ = 0;
    // The innermost scope is the last one.
    std::vector<std::vector<VarInfo>> scopes_;
    // Not cleared when a scope closes, so two blocks side by side that both declare x get
    // different markers as well.
    std::set<std::string> bindNames_;
    std::shared_ptr<ParsedBlock> out_;
    int loops_ = 0;
    int handlers_ = 0;
    int nesting_ = 0;
};

}  // namespace

// Throws a DbError of category Translation at the first thing it cannot read. The result holds its
// own copies of the texts, so `text` has to last only for this call.
std::shared_ptr<ParsedBlock> parseBlock(std::string_view text) { return Parser(text).run(); }

}  // namespace vorna::db::plsql
