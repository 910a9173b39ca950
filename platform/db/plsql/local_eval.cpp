/*
 * Evaluates a parsed condition on the client by walking its tree recursively, with leaves read
 * from the literal or through the LocalValues passed in. Two kinds of missing answer must stay
 * apart on the way up: an empty Value is SQL NULL and a valid result, while nullopt means the
 * condition cannot be settled here, and it passes up through each parent to the caller. truth()
 * reads an operand as a condition, compare() orders two non-null operands, and boolean() turns the
 * outcome back into a number.
 */
#include "platform/db/plsql/local_eval.h"

namespace vorna::db::plsql {
namespace {

Value boolean(bool b) { return Value(std::int64_t{b ? 1 : 0}); }

// true, false, or nullopt for NULL; throws nothing: a value that is no
// condition (text) makes the whole evaluation go to the server.
struct Truth {
    bool known;
    bool value;
};

// NULL gives known = false. Text, dates and other values that are not numbers give nullopt, and
// any number but zero counts as true.
std::optional<Truth> truth(const Value& v) {
    if (v.isNull()) return Truth{false, false};
    if (!v.isNumber()) return std::nullopt;
    return Truth{true, v.asFloat() != 0};
}

std::optional<int> compare(const Value& a, const Value& b) {
    auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (a.isNumber() && b.isNumber()) return order(a.asFloat(), b.asFloat());
    if (a.isText() && b.isText()) return order(a.asString(), b.asString());
    if (a.isDateTime() && b.isDateTime()) return order(a.asDateTime().days, b.asDateTime().days);
    if (a.isNumber() && b.isText()) {
        // parseFloat trims blanks and takes a comma as the decimal mark, so 1.5 equals '1,5' here;
        // 'abc' gives nullopt.
        auto n = parseFloat(b.asString());
        if (!n) return std::nullopt;
        return order(a.asFloat(), *n);
    }
    if (a.isText() && b.isNumber()) {
        auto r = compare(b, a);
        if (!r) return std::nullopt;
        // The operands were swapped for the call, so the sign is turned back: '5' against 7
        // compares 7 with 5, gets 1 and returns -1.
        return -*r;
    }
    if (a.isDateTime() && b.isText()) {
        auto d = DateTime::parseIso(b.asString());
        if (!d) return std::nullopt;
        return order(a.asDateTime().days, d->days);
    }
    if (a.isText() && b.isDateTime()) {
        auto r = compare(b, a);
        if (!r) return std::nullopt;
        return -*r;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Value> evaluateLocally(const LocalExpr& x, const LocalValues& values) {
    using K = LocalExpr::Kind;
    switch (x.kind) {
        case K::Literal: return x.literal;
        case K::Ref: return values.value(x.ref);
        case K::HostBind: return values.host(x.host);
        case K::IsNull:
        case K::IsNotNull: {
            auto v = evaluateLocally(x.args[0], values);
            if (!v) return std::nullopt;
            // One test serves both kinds: for a NULL operand, IsNull gives true == true, so 1, and
            // IsNotNull gives true == false, so 0.
            return boolean(v->isNull() == (x.kind == K::IsNull));
        }
        case K::Not: {
            auto v = evaluateLocally(x.args[0], values);
            if (!v) return std::nullopt;
            auto t = truth(*v);
            if (!t) return std::nullopt;
            return t->known ? boolean(!t->value) : Value();
        }
        case K::And:
        case K::Or: {
            auto a = evaluateLocally(x.args[0], values);
            // A left side that decides the result does not skip the right one: if either side
            // gives nullopt, so does the whole condition.
            auto b = a ? evaluateLocally(x.args[1], values) : std::nullopt;
            if (!a || !b) return std::nullopt;
            auto ta = truth(*a), tb = truth(*b);
            if (!ta || !tb) return std::nullopt;
            const bool decisive = x.kind == K::And ? false : true;  // false decides AND, true decides OR
            // A decisive side wins even over NULL, so this must come before the NULL test below:
            // NULL AND 0 is 0, but NULL AND 1 is NULL.
            if ((ta->known && ta->value == decisive) || (tb->known && tb->value == decisive)) return boolean(decisive);
            if (!ta->known || !tb->known) return Value();
            return boolean(!decisive);
        }
        case K::Compare: {
            auto a = evaluateLocally(x.args[0], values);
            auto b = a ? evaluateLocally(x.args[1], values) : std::nullopt;
            if (!a || !b) return std::nullopt;
            // compare() has no case for NULL and would answer nullopt, so NULL operands must be
            // settled first.
            if (a->isNull() || b->isNull()) return Value();
            auto c = compare(*a, *b);
            if (!c) return std::nullopt;
            const std::string& op = x.op;
            if (op == "=") return boolean(*c == 0);
            if (op == "<>") return boolean(*c != 0);
            if (op == "<") return boolean(*c < 0);
            if (op == "<=") return boolean(*c <= 0);
            if (op == ">") return boolean(*c > 0);
            if (op == ">=") return boolean(*c >= 0);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace vorna::db::plsql
