/*
 * Runs SQL text with bind parameters on a database found by name. Changing the text closes the
 * query and only marks the parameters stale; the next params() call rebuilds them, and both doOpen
 * and execSQL go through it. Opening loads the whole result and registers the query with its
 * database, remembered in openOn_ until doClose takes it off again.
 */
#include "platform/db/dataset/query.h"

#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/sql_scan.h"
#include "platform/db/dataset/text_util.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

namespace vorna::db {

void QueryParam::setValue(Value value) {
    value_ = std::move(value);
    bound_ = true;
}

void QueryParam::setAsFloat(double v) {
    type_ = FieldType::Float;
    setValue(Value(v));
}

void QueryParam::setAsInteger(std::int64_t v) {
    type_ = FieldType::Integer;
    setValue(Value(v));
}

void QueryParam::setAsString(std::string_view v) {
    type_ = FieldType::Text;
    setValue(Value(v));
}

void QueryParam::setAsDateTime(DateTime v) {
    type_ = FieldType::DateTime;
    setValue(Value(v));
}

QueryParam& QueryParams::operator[](std::size_t index) {
    if (index >= items_.size())
        throw DbError(ErrorCategory::Usage, engineText(Text::ParamIndexOutOfRange, {std::to_string(index)}));
    return items_[index];
}

QueryParam* QueryParams::findParam(std::string_view name) {
    auto it = byName_.find(upperAscii(name));
    return it == byName_.end() ? nullptr : &items_[it->second];
}

// byName_ holds positions in items_, so both are replaced together. Pointers and references handed
// out earlier by findParam, paramByName or operator[] are invalid afterwards.
void QueryParams::assign(std::vector<QueryParam> items) {
    items_ = std::move(items);
    byName_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) byName_.emplace(upperAscii(items_[i].name()), i);
}

QueryParam& QueryParams::paramByName(std::string_view name) {
    QueryParam* p = findParam(name);
    if (!p) throw DbError(ErrorCategory::Usage, engineText(Text::ParamNotFound, {name}));
    return *p;
}

Query::Query(std::string name, std::string databaseName) : DataSet(std::move(name)), databaseName_(std::move(databaseName)) {
    sql_.setOnChange([this] { sqlChanged(); });
}

// Closes while the object is still a Query, so virtual calls reach its overrides; in the base
// destructor they no longer would.
Query::~Query() { closeSilently(); }

void Query::setDatabaseName(std::string name) {
    if (active()) fail(engineText(Text::DatabaseOfOpenQuery));
    databaseName_ = std::move(name);
}

void Query::sqlChanged() {
    close();
    paramsStale_ = true;
}

QueryParams& Query::params() {
    if (paramsStale_) {
        std::vector<QueryParam> fresh;
        for (auto& name : sqlscan::bindNames(sql_.text())) {
            QueryParam p(name);
            // Matching ignores case, so ":id" rewritten as ":ID" keeps its type and value under
            // the new spelling. An unbound parameter stays unbound, whereas a bound null is
            // carried over as null.
            if (QueryParam* old = params_.findParam(name)) {
                p.setDataType(old->dataType());
                if (old->bound()) p.setValue(old->value());
            }
            fresh.push_back(std::move(p));
        }
        params_.assign(std::move(fresh));
        paramsStale_ = false;
    }
    return params_;
}

Params Query::boundParams() {
    Params out;
    for (auto& p : params())
        if (p.bound()) out.push_back({p.name(), p.value(), p.dataType()});
    return out;
}

Database& Query::database() const {
    if (databaseName_.empty()) fail(engineText(Text::DatabaseNameMissing));
    Database* db = Database::find(databaseName_);
    // Relies on fail not returning, since db is dereferenced next.
    if (!db) fail(engineText(Text::UnknownDatabase, {databaseName_}));
    return *db;
}

void Query::doOpen() {
    Database& db = database();
    std::string text = sql_.text();
    if (sqlscan::firstKeyword(text).empty()) fail(engineText(Text::NoSqlStatement));
    Params bound = boundParams();
    auto result = db.connection().run(text, bound);
    if (result->columnCount() == 0) fail(engineText(Text::StatementReturnsNoRows));
    std::vector<ColumnDef> columns;
    columns.reserve(static_cast<std::size_t>(result->columnCount()));
    for (int i = 0; i < result->columnCount(); ++i) {
        const ColumnInfo& c = result->column(i);
        columns.push_back({c.name, c.type, c.size, false});
    }
    defineColumns(columns);
    loadRows(*result);
    // Registration comes last, so an error while running or loading leaves openOn_ null and the
    // query unregistered.
    db.addDataSet(this);
    openOn_ = &db;
}

void Query::doClose() {
    // Uses the remembered database instead of database(), which searches by name and can raise. A
    // null openOn_ makes this a no-op.
    if (openOn_) openOn_->removeDataSet(this);
    openOn_ = nullptr;
}

void Query::checkCanModify() const {
    if (!cachedUpdates() && !updateObject()) fail(engineText(Text::ReadOnlyDataSet));
}

Database* Query::updateDatabase() const { return openOn_; }

void Query::execSQL() {
    Database& db = database();
    std::string text = sql_.text();
    if (sqlscan::firstKeyword(text).empty()) fail(engineText(Text::NoSqlStatement));
    Params bound = boundParams();
    // If execute raises, the previous count stays.
    rowsAffected_ = db.connection().execute(text, bound);
}

}  // namespace vorna::db
