#include "platform/db/dataset/update_sql.h"

#include "platform/db/connection.h"
#include "platform/db/dataset/sql_scan.h"
#include "platform/db/dataset/text_util.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

namespace vorna::db {

struct UpdateSQL::Statement {
    std::string text;
    std::vector<std::string> names;
    bool blank = true;
    bool dml = false;  // must change exactly one row
};

UpdateSQL::UpdateSQL() : parsed_(3) {
    for (int k = 0; k < 3; ++k) sql_[k].setOnChange([this, k] { parsed_[static_cast<std::size_t>(k)].reset(); });
}

UpdateSQL::~UpdateSQL() = default;

StringList& UpdateSQL::sql(UpdateKind kind) { return sql_[static_cast<int>(kind)]; }
const StringList& UpdateSQL::sql(UpdateKind kind) const { return sql_[static_cast<int>(kind)]; }

const UpdateSQL::Statement& UpdateSQL::parsed(UpdateKind kind) const {
    auto& slot = parsed_[static_cast<std::size_t>(kind)];
    if (!slot) {
        auto st = std::make_unique<Statement>();
        st->text = sql(kind).text();
        std::string word = sqlscan::firstKeyword(st->text);
        st->blank = word.empty();
        st->dml = word == "INSERT" || word == "UPDATE" || word == "DELETE";
        st->names = sqlscan::bindNames(st->text);
        slot = std::move(st);
    }
    return *slot;
}

bool UpdateSQL::hasStatement(UpdateKind kind) const { return !parsed(kind).blank; }

void UpdateSQL::apply(UpdateKind kind, Connection& connection, const DataSet& dataSet,
                      const std::function<Value(int)>& newValue, const std::function<Value(int)>& oldValue) const {
    const Statement& st = parsed(kind);
    if (st.blank) return;
    Params params;
    params.reserve(st.names.size());
    for (const auto& name : st.names) {
        // a name that is no field stays unbound and the engine reports it
        if (startsWithNoCase(name, "OLD_")) {
            if (Field* f = dataSet.findField(std::string_view(name).substr(4))) {
                params.push_back({name, oldValue(f->index()), f->dataType()});
                continue;
            }
        }
        if (Field* f = dataSet.findField(name)) params.push_back({name, newValue(f->index()), f->dataType()});
    }
    std::int64_t rows = connection.execute(st.text, params);
    // The row read earlier is no longer there as it was: another session
    // changed or deleted it. The server's code for it, so that the host's
    // message function can say so.
    if (st.dml && rows == 0 && kind != UpdateKind::Insert)
        throw DbError(ErrorCategory::Statement,
                      oraclePrefix(8006) + "specified row no longer exists (" + engineText(Text::RecordChangedByOther) +
                          ")",
                      st.text, {}, 8006);
    if (st.dml && rows != 1)
        throw DbError(ErrorCategory::Statement, engineText(Text::UpdateChangedRows, {std::to_string(rows)}), st.text);
}

}  // namespace vorna::db
