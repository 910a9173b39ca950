#pragma once
#include "platform/db/dialect/dialect_traits.h"
#include "platform/db/dialect/syntax_tree.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorna::db::dialect {

// What every pass sees: the target's traits and the statement (for errors).
struct PassContext {
    const DialectTraits& dialect;
    std::string_view statement;
    int derivedTables = 0;  // aliases handed out to subqueries in FROM
    bool setsSession = false;  // calls a host routine that sets the session's state

    [[noreturn]] void fail(const std::string& message) const;
};

// The passes, in the order translate() runs them. Each walks the whole tree.
void rewriteOuterJoins(Nodes& nodes, PassContext& ctx);      // (+) -> LEFT JOIN ... ON
void rewriteRowLimits(Nodes& nodes, PassContext& ctx);       // ROWNUM <= n -> LIMIT n
void rewriteDmlTargets(Nodes& nodes, PassContext& ctx);      // DELETE t -> DELETE FROM t, aliases with AS
void rewriteConcatenation(Nodes& nodes, PassContext& ctx);   // a || b
void rewriteFunctions(Nodes& nodes, PassContext& ctx);       // NVL, DECODE, SYSDATE, NEXTVAL, host routines...
void rewriteNames(Nodes& nodes, PassContext& ctx);           // schema.table, "UPPER" quoted names
void rewriteLiterals(Nodes& nodes, PassContext& ctx);        // '' -> NULL, q'[...]', N'...'
void dropDual(Nodes& nodes, PassContext& ctx);               // FROM DUAL
void aliasDerivedTables(Nodes& nodes, PassContext& ctx);     // FROM (SELECT ...) -> FROM (SELECT ...) sq1
void orderNullsAsOracle(Nodes& nodes, PassContext& ctx);     // NULLs last ascending, first descending
void rewriteSetOperators(Nodes& nodes, PassContext& ctx);    // MINUS -> EXCEPT
void typeBareParams(Nodes& nodes, PassContext& ctx);         // :x IS NULL on untyped parameters
void dropRowLocks(Nodes& nodes, PassContext& ctx);           // FOR UPDATE where rows are not locked
// Replaces bind markers by the backend's placeholders; returns the names, one per number.
std::vector<std::string> numberPlaceholders(Nodes& nodes, PassContext& ctx);

}  // namespace vorna::db::dialect
