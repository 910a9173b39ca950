/*
 * Builds and edits the SQL text that sorts a form's main query, working line by line on marker
 * comments instead of parsing the statement. sortsAsText can supply the flag orderByLine needs,
 * and the line that returns is made for replaceOrderBy. The last two functions prepare the
 * criteria query and read the user's rights; nothing here keeps state between calls.
 */
#include "framework/template_sql.h"

#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "framework/templates_sql.h"

#include <cctype>

namespace vorna::framework {

namespace {

// Wraps text in quote and doubles each quote inside: with an apostrophe, D'Oeste becomes
// 'D''Oeste'. Empty text gives just the two quotes.
std::string doubled(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    out += quote;
    return out;
}

}  // namespace

std::optional<std::size_t> ultimaLinhaMarcador(const db::StringList& sql, std::string_view marker) {
    for (std::size_t i = sql.count(); i-- > 0;) {
        std::string_view line = sql[i];
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
        if (line == marker) return i;
    }
    return std::nullopt;
}

std::string quotedName(std::string_view name) { return doubled(name, '"'); }

std::string stringLiteral(std::string_view text) { return doubled(text, '\''); }

std::string orderByLine(std::string_view field, bool text, std::string_view direction) {
    const std::string name = quotedName(field);
    return "ORDER BY " + (text ? "NLSSORT(" + name + ")" : name) + std::string(direction);
}

bool sortsAsText(const db::DataSet& rows, std::string_view field) {
    const db::Field* f = rows.findField(field);
    return f && f->dataType() == db::FieldType::Text;
}

void replaceOrderBy(db::StringList& sql, const std::string& orderLine, WhereMarkerRule rule) {
    const std::string whereMarker(module_sql::kWhereMarker);
    const std::string orderMarker(module_sql::kOrderByMarker);
    db::StringList lines = sql;
    const bool hadWhere = ultimaLinhaMarcador(lines, whereMarker).has_value();
    const auto order = ultimaLinhaMarcador(lines, orderMarker);
    // Five lines with the marker at index 3 keep indexes 0 to 2; a marker at index 0 is left, as
    // cutting there would empty the statement.
    const bool cut = order && *order > 0;
    if (cut) lines.truncate(*order);
    // WhenNoOrderBy ignores hadWhere, so uncut text that already has a WHERE marker gets a second
    // one, and a search from the end then finds the new one.
    const bool addWhere = rule == WhereMarkerRule::WhenAbsent ? !hadWhere : !cut;
    if (addWhere) lines.add(whereMarker);
    lines.add(orderMarker);
    lines.add(orderLine);
    sql = lines;  // one change: the query closes once
}

void preparaCriterio(db::Query& query, db::UpdateSQL& update) {
    query.close();
    query.setDatabaseName("Data_base");
    query.sql().setText(module_sql::kCriterioFiltro);
    query.setCachedUpdates(true);
    update.modifySQL().setText("/* inserido para permitir alterar */");
    update.insertSQL().setText("/* inserido para permitir inserir */");
    update.deleteSQL().setText("/* inserido para permitir excluir */");
    query.setUpdateObject(&update);
}

Direitos lerDireitos() {
    db::Query query({}, "Data_Base");
    query.sql().setText(module_sql::kDireitos);
    query.open();
    Direitos rights;
    // The statement's NVL turns a null into 0, so a null reads as false here.
    rights.NO_Insert = query.fieldByName("NO_INSERT").asFloat() == 1;
    rights.NO_Update = query.fieldByName("NO_UPDATE").asFloat() == 1;
    rights.NO_Delete = query.fieldByName("NO_DELETE").asFloat() == 1;
    return rights;
}

}  // namespace vorna::framework
