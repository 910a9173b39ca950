/*
 * Turns the flat token list into nested nodes, offers helpers to search, cut and build node lists,
 * and prints the result back to text. Whitespace and comments stay in the tree as nodes, so
 * searches have to step over them and printing reproduces them. The index helpers work on one list
 * and see a group as a single node; to look inside, a caller passes the group's children.
 */
#include "platform/db/dialect/syntax_tree.h"

#include "platform/db/error.h"


namespace vorna::db::dialect {
namespace {

// Deep enough for any statement a person writes; the passes recurse per level.
constexpr std::size_t kMaxDepth = 200;

[[noreturn]] void fail(const std::string& message, std::string_view statement) {
    throw DbError(ErrorCategory::Translation, message, std::string(statement));
}

// True when both characters could belong to one token: SELECT before 1 needs a blank, a comma
// before b does not. Quotes count because 'a' directly before 'b' would read as one string with an
// escaped quote.
bool runsTogether(char a, char b) {
    auto wordish = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
               u == '$' || u == '#' || u == '"' || u == '\'' || u == '?' || u >= 0x80;
    };
    return wordish(a) && wordish(b);
}

void append(std::string& out, const std::string& text) {
    // front() needs at least one character.
    if (text.empty()) return;
    if (!out.empty() && runsTogether(out.back(), text.front())) out += ' ';
    out += text;
}

}  // namespace

// The stack holds one node list per open level, the top level first, and opens holds the matching
// "(" tokens, so stack is always one longer than opens. For a(b), the "(" pushes an empty list, b
// goes into it, and ")" wraps that list in a group appended to the list below.
Nodes buildTree(std::vector<Token> tokens, std::string_view statement) {
    std::vector<Nodes> stack(1);
    std::vector<Token> opens;
    for (Token& t : tokens) {
        // Tested before the parentheses, so a literal cut by the end of the text is reported
        // itself, not as the missing ")" it may have swallowed.
        if (!t.terminated) {
            if (t.kind == TokenKind::String) fail(oraclePrefix(1756) + "quoted string not properly terminated", statement);
            if (t.kind == TokenKind::BlockComment) fail("comment not terminated", statement);
            fail(oraclePrefix(1740) + "missing double quote in identifier", statement);
        }
        if (t.kind == TokenKind::Symbol && t.text == "(") {
            // The stack's size is the depth plus one, so 200 open levels pass and the 201st "(" is
            // refused.
            if (stack.size() > kMaxDepth) fail("statement nested too deeply", statement);
            opens.push_back(std::move(t));
            stack.emplace_back();
        } else if (t.kind == TokenKind::Symbol && t.text == ")") {
            if (stack.size() == 1) fail(oraclePrefix(933) + "SQL command not properly ended: unbalanced ')'", statement);
            Node g;
            g.group = true;
            g.token = std::move(opens.back());
            opens.pop_back();
            g.children = std::move(stack.back());
            g.close = std::move(t);
            // The finished level must go first, so that back() is then the enclosing list.
            stack.pop_back();
            stack.back().push_back(std::move(g));
        } else {
            Node n;
            n.token = std::move(t);
            stack.back().push_back(std::move(n));
        }
    }
    if (stack.size() != 1) fail(oraclePrefix(907) + "missing right parenthesis", statement);
    return std::move(stack.front());
}

// Appends to what out already holds, so the blank test also works across the edges of a group.
void printTo(const Nodes& nodes, std::string& out) {
    for (const Node& n : nodes) {
        append(out, n.token.text);
        if (n.group) {
            printTo(n.children, out);
            append(out, n.close.text);
        }
    }
}

std::string print(const Nodes& nodes) {
    std::string out;
    printTo(nodes, out);
    return out;
}

std::size_t nextSig(const Nodes& nodes, std::size_t from) {
    while (from < nodes.size() && nodes[from].isTrivia()) ++from;
    return from;
}

std::size_t prevSig(const Nodes& nodes, std::size_t before) {
    // Tested before the decrement because the index is unsigned; a start of 0 goes straight to
    // kNone.
    while (before > 0) {
        --before;
        if (!nodes[before].isTrivia()) return before;
    }
    return kNone;
}

Node gen(TokenKind kind, std::string text) {
    Node n;
    n.token.kind = kind;
    n.token.text = std::move(text);
    n.token.generated = true;
    return n;
}

Node genWord(std::string text) { return gen(TokenKind::Word, std::move(text)); }
Node genSymbol(std::string text) { return gen(TokenKind::Symbol, std::move(text)); }

// Only the two parentheses are marked as generated; the children keep their own flags.
Node genGroup(Nodes children) {
    Node g;
    g.group = true;
    g.token = genSymbol("(").token;
    g.close = genSymbol(")").token;
    g.children = std::move(children);
    return g;
}

// The plus must be the only significant child, so (+ 1) is not a marker.
bool isOuterJoinMarker(const Node& node) {
    if (!node.group) return false;
    const std::size_t i = nextSig(node.children, 0);
    return i < node.children.size() && node.children[i].isSymbol("+") &&
           nextSig(node.children, i + 1) == node.children.size();
}

bool startsQuery(const Nodes& nodes) {
    const std::size_t i = nextSig(nodes, 0);
    if (i >= nodes.size()) return false;
    if (nodes[i].isWord("SELECT") || nodes[i].isWord("WITH")) return true;
    // Looks through nested parentheses, so ((SELECT 1)) counts as a query too.
    return nodes[i].group && startsQuery(nodes[i].children);
}

bool isSubquery(const Node& node) { return node.group && startsQuery(node.children); }

// Commas inside parentheses belong to a group's children and do not split: f(a, b), c gives two
// ranges. An empty input still gives one empty range.
std::vector<Range> splitCommas(const Nodes& nodes, std::size_t begin, std::size_t end) {
    return splitAt(nodes, begin, end, [](const Node& n) { return n.isSymbol(","); });
}

Range trimmed(const Nodes& nodes, Range r) {
    while (r.begin < r.end && nodes[r.begin].is(TokenKind::Whitespace)) ++r.begin;
    while (r.end > r.begin && nodes[r.end - 1].is(TokenKind::Whitespace)) --r.end;
    return r;
}

// Copies the nodes with their whole subtrees, so the source list stays as it was.
Nodes slice(const Nodes& nodes, Range r) {
    return Nodes(nodes.begin() + static_cast<std::ptrdiff_t>(r.begin), nodes.begin() + static_cast<std::ptrdiff_t>(r.end));
}

bool isReservedWord(const Node& node) {
    static constexpr std::string_view kReserved[] = {
        "ALL",      "AND",     "ANY",       "AS",        "ASC",      "BETWEEN", "BY",       "CASE",
        "CONNECT",  "CROSS",   "DELETE",    "DESC",      "DISTINCT", "ELSE",    "ELSIF",    "END",
        "ESCAPE",   "EXCEPT",  "EXISTS",    "FETCH",     "FOR",      "FROM",    "FULL",     "GROUP",
        "HAVING",   "IN",      "INNER",     "INSERT",    "INTERSECT","INTO",    "IS",       "JOIN",
        "LEFT",     "LIKE",    "LIMIT",     "LOOP",      "MINUS",    "NATURAL", "NOT",      "NULL",
        "NULLS",    "OFFSET",  "ON",        "OR",        "ORDER",    "OUTER",   "PRIOR",    "RETURNING",
        "RIGHT",    "SELECT",  "SET",       "SOME",      "START",    "THEN",    "UNION",    "UNIQUE",
        "UPDATE",   "USING",   "VALUES",    "WHEN",      "WHERE",    "WITH",    "BEGIN",    "DECLARE",
        "EXCEPTION","IF",      "MERGE",     "NOWAIT",    "OVER"};
    // A quoted name is not a Word, so "ORDER" in double quotes can still serve as a name.
    if (!node.isWord()) return false;
    for (std::string_view w : kReserved)
        if (sameWord(node.token.text, w)) return true;
    return false;
}

// For a.b.c at index 0, end moves through 1, 3 and 5 and parts receives 0, 2 and 4. Only the first
// part is tested against the reserved words. A blank or comment around a dot ends the name, and a
// trailing dot is left out.
std::size_t dottedName(const Nodes& nodes, std::size_t i, std::vector<std::size_t>* parts) {
    if (i >= nodes.size() || !nodes[i].isName() || isReservedWord(nodes[i])) return i;
    if (parts) parts->push_back(i);
    std::size_t end = i + 1;
    while (end + 1 < nodes.size() && nodes[end].isSymbol(".") && nodes[end + 1].isName()) {
        if (parts) parts->push_back(end + 1);
        end += 2;
    }
    return end;
}

}  // namespace vorna::db::dialect
