/*
 * Translates one statement by lexing it, classifying it and running the passes over one shared
 * tree in a fixed order, then printing that tree. Blocks and SET ROLE return early and do not
 * reach the passes. PassContext carries the dialect, the source text and the session flag through
 * them.
 */
#include "platform/db/dialect/translate.h"

#include "platform/db/dialect/lexer.h"
#include "platform/db/dialect/passes.h"
#include "platform/db/dialect/set_role.h"
#include "platform/db/dialect/statement_kind.h"
#include "platform/db/error.h"

namespace vorna::db::dialect {

void PassContext::fail(const std::string& message) const {
    throw DbError(ErrorCategory::Translation, message, std::string(statement));
}

Translation translate(std::string_view oracleSql, BackendKind target) {
    std::vector<Token> tokens = lex(oracleSql);
    Translation t;
    t.kind = statementKind(tokens);
    if (t.kind == StatementKind::Block) return t;  // run by the block runner

    const DialectTraits& dialect = dialectFor(target);
    // Has to come before buildTree, whose errors carry the whole statement and would show the
    // password; it also needs the tokens before they are moved away.
    if (auto role = translateSetRole(tokens, dialect)) return std::move(*role);

    Nodes tree = buildTree(std::move(tokens), oracleSql);
    PassContext ctx{dialect, oracleSql};
    // Structure first, on the statement as written; then expressions; then names.
    rewriteOuterJoins(tree, ctx);
    rewriteRowLimits(tree, ctx);
    dropRowLocks(tree, ctx);
    rewriteDmlTargets(tree, ctx);
    rewriteConcatenation(tree, ctx);
    rewriteFunctions(tree, ctx);
    rewriteNames(tree, ctx);
    rewriteLiterals(tree, ctx);
    dropDual(tree, ctx);
    aliasDerivedTables(tree, ctx);
    orderNullsAsOracle(tree, ctx);
    rewriteSetOperators(tree, ctx);
    typeBareParams(tree, ctx);
    t.params = numberPlaceholders(tree, ctx);
    t.sql = print(tree);
    // Read last, since each pass receives ctx and could set the flag.
    t.setsSession = ctx.setsSession;
    return t;
}

}  // namespace vorna::db::dialect
