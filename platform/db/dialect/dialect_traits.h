#pragma once
#include "platform/db/backend.h"
#include "platform/db/dialect/syntax_tree.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorna::db::dialect {

// What sets one backend's SQL apart from another's: plain data where a value
// is enough, and one hook per construct whose shape differs.
struct DialectTraits {
    BackendKind kind;
    const char* placeholderPrefix;        // "?" -> ?1, "$" -> $1
    bool bareDistinctPlaceholders;        // each name written once: the bare prefix, numbered by
                                          // position (SQLite looks every ?N up in a list)

    // Names
    bool schemaInTableName;               // vorna_pec.t is stored as the one identifier "vorna_pec.t"
    bool lowerCaseQuotedUpperNames;       // "DESCRICAO" must be written "descricao" to match an unquoted name

    // Queries
    bool derivedTablesNeedAlias;          // every subquery in FROM must carry an alias
    bool nullsSortFirst;                  // NULL sorts before values ascending (Oracle sorts it after)
    const char* nullSafeEquals;           // operator that is true for NULL = NULL
    const char* numberType;               // type names for casts
    const char* textType;
    bool untypedParams;                   // a bare text or NULL parameter has no type: cast it where
                                          // the context gives none (IS NULL, concatenation, DECODE)
    // Text functions that may give '' where Oracle gives NULL: wrapped in nullif(..., '').
    std::vector<std::string_view> emptyTextFunctions;

    // Hooks: each builds the backend's form of one construct from its parts.
    Nodes (*sysdate)();
    Nodes (*user)();
    Nodes (*nextval)(const std::string& sequence);          // sequence name, lower case
    Nodes (*concat)(std::vector<Nodes> operands);           // Oracle ||
    Nodes (*toDate)(std::vector<Nodes> args);               // TO_DATE(text [, format])
    Nodes (*toChar)(Nodes value);                           // TO_CHAR(value), no format
    Nodes (*substr)(std::vector<Nodes> args);               // SUBSTR(text, start [, length])
    Nodes (*trunc)(std::vector<Nodes> args);                // TRUNC(number|date [, digits])
    Nodes (*nlssort)(Nodes text);                           // NLSSORT(text): in the workstation's collation
};

const DialectTraits& sqliteDialect();
const DialectTraits& postgresDialect();
const DialectTraits& dialectFor(BackendKind kind);

// The host's schemas: a dotted name that starts with one of them names a
// table, view or sequence of that schema.
const std::vector<std::string>& hostSchemas();
bool isHostSchema(std::string_view name);

// Helpers for the hooks.
Nodes call(std::string function, std::vector<Nodes> args);  // function(a, b, ...)
Nodes castTo(Nodes value, const char* type);                // CAST(value AS type)
bool isBareParam(const Nodes& expression);                  // a lone bind marker

}  // namespace vorna::db::dialect
