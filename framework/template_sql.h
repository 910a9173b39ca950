#pragma once
// What the list and detail templates and the filter dialog write into a main
// query's SQL text: the marker lines, double-quoted field names, literals,
// and the user's rights, read the same way by both templates.
#include "platform/db/dataset/string_list.h"

namespace vorna::db {
class DataSet;
class Query;
class UpdateSQL;
}  // namespace vorna::db

#include <optional>
#include <string>
#include <string_view>

namespace vorna::framework {

// The last line that is a marker line as the templates write it: the whole
// line. A line that only mentions the marker (a typed value, a column name)
// is not one.
std::optional<std::size_t> ultimaLinhaMarcador(const db::StringList& sql, std::string_view marker);

// A field name as a double-quoted identifier, an inner double quote doubled.
std::string quotedName(std::string_view name);

// A text as a string literal, inner apostrophes doubled.
std::string stringLiteral(std::string_view text);

// The ORDER BY line of a title click: a text field in the workstation's
// collation (NLSSORT, the same order on both backends), anything else as
// stored. direction: "", " ASC" or " DESC".
std::string orderByLine(std::string_view field, bool text, std::string_view direction = {});
// True when the open data set's field holds text (sorted with NLSSORT).
bool sortsAsText(const db::DataSet& rows, std::string_view field);

// Where the WHERE marker goes when an ordering is (re)placed.
enum class WhereMarkerRule {
    WhenAbsent,     // list forms: only when the text has no WHERE marker at all
    WhenNoOrderBy,  // detail forms: whenever no ORDER BY marker line was cut
};

// Cuts the lines from the last "/* Clausula ORDER BY */" line to the end (a
// marker on the first line does not count), adds the WHERE marker line by the
// rule, then the ORDER BY marker line and orderLine.
void replaceOrderBy(db::StringList& sql, const std::string& orderLine, WhereMarkerRule rule);

// Makes a query the always-empty criteria table of the list and filter
// forms: the rpad statement over dual, cached updates on "Data_base", and an
// update object of comments only, so rows live in the cache and nowhere else.
void preparaCriterio(db::Query& query, db::UpdateSQL& update);

// The user's rights in the current screen, as the host's routines give them.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Runs the rights statement on "Data_Base"; each flag is true exactly when
// its column is 1. The query is freed also when it fails.
Direitos lerDireitos();

}  // namespace vorna::framework
