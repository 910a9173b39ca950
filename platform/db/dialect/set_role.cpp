/*
 * Recognises SET ROLE from the flat token list and answers with a SELECT that calls the host
 * routine. The role and the password travel as lifted values behind placeholders 1 and 2, so
 * neither stands in the SQL. Other statements give nullopt, while a malformed SET ROLE throws.
 */
#include "platform/db/dialect/set_role.h"

#include "platform/db/dialect/lexer.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"

namespace vorna::db::dialect {
namespace {

[[noreturn]] void fail(const std::string& message) {
    // The text is not attached: it may hold the password.
    throw DbError(ErrorCategory::Translation, message, "SET ROLE (statement hidden: it carries a password)");
}

bool isIdentifier(const Token* t) {
    return t && (t->kind == TokenKind::Word || t->kind == TokenKind::QuotedIdent || t->kind == TokenKind::Number);
}

// An unquoted role is upper-cased, so clerk becomes CLERK; an unquoted password keeps its case.
std::string identifier(const Token& t, bool upperCase) {
    if (t.kind == TokenKind::QuotedIdent) return quotedName(t);
    return upperCase ? upperAscii(t.text) : t.text;
}

}  // namespace

std::optional<Translation> translateSetRole(const std::vector<Token>& tokens, const DialectTraits& dialect) {
    std::vector<const Token*> sig;
    for (const Token& t : tokens)
        if (!t.isTrivia()) sig.push_back(&t);
    if (sig.size() < 2 || sig[0]->kind != TokenKind::Word || !sameWord(sig[0]->text, "SET") ||
        sig[1]->kind != TokenKind::Word || !sameWord(sig[1]->text, "ROLE"))
        return std::nullopt;
    // Dropped first, because the checks below count tokens: 3 for a bare role, 6 with a password.
    if (!sig.empty() && sig.back()->kind == TokenKind::Symbol && sig.back()->text == ";") sig.pop_back();

    // Gives null past the end, which isIdentifier rejects, so SET ROLE alone reaches the error
    // below.
    auto at = [&](std::size_t k) { return k < sig.size() ? sig[k] : nullptr; };
    if (!isIdentifier(at(2)) || !at(2)->terminated) fail("SET ROLE: the role name is missing");
    Translation t;
    t.kind = StatementKind::Command;
    t.liftedValues.push_back(identifier(*at(2), true));
    bool password = false;
    if (sig.size() > 3) {
        if (sig.size() != 6 || sig[3]->kind != TokenKind::Word || !sameWord(sig[3]->text, "IDENTIFIED") ||
            sig[4]->kind != TokenKind::Word || !sameWord(sig[4]->text, "BY") || !isIdentifier(sig[5]) ||
            !sig[5]->terminated)
            fail("SET ROLE: expected IDENTIFIED BY and one password after the role name");
        t.liftedValues.push_back(identifier(*sig[5], false));
        password = true;
    }
    const HostRoutine* routine = findHostRoutine(kEnableRoleRoutine);
    if (!routine)
        fail(std::string("SET ROLE needs the host routine ") + kEnableRoleRoutine + ", which is not registered");
    const std::string p = dialect.placeholderPrefix;
    t.setsSession = true;
    // With prefix "?" the arguments are (?1, ?2) with a password and (?1, NULL) without, matching
    // the number of lifted values.
    t.sql = "SELECT " + nativeRoutineName(*routine, dialect.kind) + "(" + p + "1, " + (password ? p + "2" : "NULL") + ")";
    return t;
}

}  // namespace vorna::db::dialect
