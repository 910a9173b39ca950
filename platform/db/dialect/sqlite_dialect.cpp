#include "platform/db/dialect/dialect_traits.h"
#include "platform/db/dialect/lexer.h"

// SQLite: the Oracle functions the engine needs are registered on every
// connection by the backend (ora_sysdate, ora_user, ora_nextval, ora_concat,
// ora_to_date, ora_to_char and Oracle-like substr, rpad, lpad, trunc, upper, lower, like)
// and the collation vorna_ordem (ICU, in the workstation's sort language).

namespace vorna::db::dialect {
namespace {

Nodes sysdate() { return call("ora_sysdate", {}); }
Nodes user() { return call("ora_user", {}); }
Nodes nextval(const std::string& sequence) {
    return call("ora_nextval", {Nodes{gen(TokenKind::String, quoteLiteral(sequence))}});
}
Nodes concat(std::vector<Nodes> operands) { return call("ora_concat", std::move(operands)); }
Nodes toDate(std::vector<Nodes> args) { return call("ora_to_date", std::move(args)); }
Nodes toChar(Nodes value) { return call("ora_to_char", {std::move(value)}); }
Nodes substr(std::vector<Nodes> args) { return call("substr", std::move(args)); }
Nodes trunc(std::vector<Nodes> args) { return call("trunc", std::move(args)); }
Nodes nlssort(Nodes text) { return Nodes{genGroup(std::move(text)), genWord(" COLLATE vorna_ordem")}; }

}  // namespace

const DialectTraits& sqliteDialect() {
    static const DialectTraits traits{
        .kind = BackendKind::Sqlite,
        .placeholderPrefix = "?",
        .bareDistinctPlaceholders = true,
        .schemaInTableName = true,
        .lowerCaseQuotedUpperNames = false,
        .derivedTablesNeedAlias = false,
        .nullsSortFirst = true,
        .nullSafeEquals = "IS",
        .numberType = "REAL",
        .textType = "TEXT",
        .untypedParams = false,
        .emptyTextFunctions = {"trim", "ltrim", "rtrim"},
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
