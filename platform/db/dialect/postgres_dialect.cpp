#include "platform/db/dialect/dialect_traits.h"
#include "platform/db/dialect/lexer.h"
#include "platform/db/sort_language.h"

// PostgreSQL 15: real schemas and sequences; text parameters and NULLs are
// sent untyped so that the server converts them as Oracle would.

namespace vorna::db::dialect {
namespace {

Nodes emptyToNull(Nodes text) {
    return call("nullif", {std::move(text), Nodes{gen(TokenKind::String, "''")}});
}

Nodes asText(Nodes value) { return isBareParam(value) ? castTo(std::move(value), "text") : value; }

// SYSDATE: the time of the statement, to the second, in the session's zone.
Nodes sysdate() { return Nodes{genWord("CAST(date_trunc('second', statement_timestamp()) AS timestamp(0))")}; }

// USER is the session's login; SET ROLE changes current_user, not USER.
Nodes user() { return Nodes{genWord("upper(session_user)")}; }

Nodes nextval(const std::string& sequence) {
    return call("nextval", {Nodes{gen(TokenKind::String, quoteLiteral(sequence))}});
}

Nodes concat(std::vector<Nodes> operands) {
    for (Nodes& op : operands) op = asText(std::move(op));
    return emptyToNull(call("concat", std::move(operands)));
}

Nodes toDate(std::vector<Nodes> args) {
    args[0] = asText(std::move(args[0]));
    if (args.size() == 1) args.push_back(Nodes{gen(TokenKind::String, "'DD/MM/YYYY'")});
    Nodes out = call("to_timestamp", std::move(args));
    out.push_back(genSymbol("::timestamp(0)"));
    return out;
}

// TO_CHAR without a format, by the value's type: a date as the date format
// TO_DATE reads by default, a number without trailing zeros, anything else as
// its text. The casts through text let every branch parse whatever the type.
Nodes toChar(Nodes value) {
    value = asText(std::move(value));
    Nodes type = call("pg_typeof", {value});
    auto asTextThen = [&](const char* target) {
        return castTo(castTo(value, "text"), target);
    };
    Nodes out{genWord("CASE WHEN ")};
    out.insert(out.end(), type.begin(), type.end());
    out.push_back(genWord(" IN ('timestamp'::regtype, 'timestamptz'::regtype, 'date'::regtype) THEN "));
    const Nodes date = call("to_char", {asTextThen("timestamp"), Nodes{gen(TokenKind::String, "'DD/MM/YYYY'")}});
    out.insert(out.end(), date.begin(), date.end());
    out.push_back(genWord(" WHEN "));
    out.insert(out.end(), type.begin(), type.end());
    out.push_back(genWord(" = 'numeric'::regtype THEN "));
    const Nodes number = castTo(call("trim_scale", {asTextThen("numeric")}), "text");
    out.insert(out.end(), number.begin(), number.end());
    out.push_back(genWord(" ELSE "));
    const Nodes text = castTo(value, "text");
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(genWord(" END"));
    return Nodes{genGroup(out)};
}

// An integer literal, as written (a sign makes it an expression).
bool integerLiteral(const Nodes& n, long long& value) {
    const std::size_t i = nextSig(n, 0);
    if (i >= n.size() || !n[i].is(TokenKind::Number) || nextSig(n, i + 1) != n.size()) return false;
    const std::string& t = n[i].token.text;
    if (t.empty() || t.size() > 12 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoll(t);
    return true;
}

Nodes parenthesised(const Nodes& n) { return Nodes{genGroup(n)}; }

// Oracle reads a start of 0 as 1 and a negative start from the end.
Nodes substr(std::vector<Nodes> args) {
    if (args.size() < 2) return call("substr", std::move(args));
    args[0] = asText(std::move(args[0]));
    long long start = 0;
    if (integerLiteral(args[1], start)) {
        if (start == 0) args[1] = Nodes{gen(TokenKind::Number, "1")};
    } else {
        const Nodes s = parenthesised(args[1]);
        Nodes c{genWord("CASE WHEN ")};
        c.insert(c.end(), s.begin(), s.end());
        c.push_back(genWord(" > 0 THEN "));
        c.insert(c.end(), s.begin(), s.end());
        c.push_back(genWord(" WHEN "));
        c.insert(c.end(), s.begin(), s.end());
        c.push_back(genWord(" = 0 THEN 1 ELSE length"));
        c.push_back(genGroup(args[0]));
        c.push_back(genSymbol(" + "));
        c.insert(c.end(), s.begin(), s.end());
        c.push_back(genWord(" + 1 END"));
        args[1] = std::move(c);
    }
    return emptyToNull(call("substr", std::move(args)));
}

bool mentionsDate(const Nodes& nodes) {
    for (const Node& n : nodes) {
        if (n.isWord("SYSDATE") || n.isWord("TO_DATE")) return true;
        if (n.group && mentionsDate(n.children)) return true;
    }
    return false;
}

Nodes trunc(std::vector<Nodes> args) {
    if (args.size() == 1 && mentionsDate(args[0]))
        return call("date_trunc", {Nodes{gen(TokenKind::String, "'day'")}, std::move(args[0])});
    return call("trunc", std::move(args));
}

// The server's ICU collation of the workstation's language (initdb makes one
// per language ICU knows), so that both backends sort alike.
Nodes nlssort(Nodes text) {
    return Nodes{genGroup(asText(std::move(text))), genWord(" COLLATE \"" + sortLanguage() + "-x-icu\"")};
}

}  // namespace

const DialectTraits& postgresDialect() {
    static const DialectTraits traits{
        .kind = BackendKind::Postgres,
        .placeholderPrefix = "$",
        .bareDistinctPlaceholders = false,
        .schemaInTableName = false,
        .lowerCaseQuotedUpperNames = true,
        .derivedTablesNeedAlias = true,
        .nullsSortFirst = false,
        .nullSafeEquals = "IS NOT DISTINCT FROM",
        .numberType = "double precision",
        .textType = "text",
        .untypedParams = true,
        .emptyTextFunctions = {"trim", "ltrim", "rtrim", "rpad", "lpad"},
        .sysdate = sysdate,
        .user = user,
        .nextval = nextval,
        .concat = concat,
        .toDate = toDate,
        .toChar = toChar,
        .substr = substr,
        .trunc = trunc,
        .nlssort = nlssort,
    };
    return traits;
}

}  // namespace vorna::db::dialect
