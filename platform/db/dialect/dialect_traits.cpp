/*
 * Chooses the traits for a backend, with SQLite's for any kind but Postgres, and builds calls and
 * casts as a name node followed by one group.
 */
#include "platform/db/dialect/dialect_traits.h"

namespace vorna::db::dialect {

const DialectTraits& dialectFor(BackendKind kind) {
    return kind == BackendKind::Postgres ? postgresDialect() : sqliteDialect();
}

Nodes call(std::string function, std::vector<Nodes> args) {
    Nodes inside;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) inside.push_back(genSymbol(", "));
        for (Node& n : args[i]) inside.push_back(std::move(n));
    }
    Nodes out;
    out.push_back(genWord(std::move(function)));
    out.push_back(genGroup(std::move(inside)));
    return out;
}

Nodes castTo(Nodes value, const char* type) {
    // Appended to the value's own nodes, so call sees a single argument and puts no comma before
    // AS.
    value.push_back(genWord(std::string(" AS ") + type));
    return call("CAST", {std::move(value)});
}

bool isBareParam(const Nodes& expression) {
    // True for ":A" alone, false for ":A + 1" or an empty expression.
    const std::size_t i = nextSig(expression, 0);
    return i < expression.size() && expression[i].is(TokenKind::Bind) &&
           nextSig(expression, i + 1) == expression.size();
}

}  // namespace vorna::db::dialect
