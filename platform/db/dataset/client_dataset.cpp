/*
 * Field definitions gathered in defs_ while the dataset is closed become its columns when the
 * inherited open() calls doOpen, which fails if there are none.
 */
#include "platform/db/dataset/client_dataset.h"

#include "platform/db/dataset/text_util.h"
#include "platform/db/texts.h"

#include <algorithm>

namespace vorna::db {

ClientDataSet::ClientDataSet(std::string name) : DataSet(std::move(name)) {}

// The base destructor merely unhooks the links, so the closing has to happen here.
ClientDataSet::~ClientDataSet() { closeSilently(); }

void ClientDataSet::addFieldDef(std::string name, FieldType type, int size, bool required) {
    if (active()) fail(engineText(Text::FieldDefOfOpenDataSet));
    if (std::any_of(defs_.begin(), defs_.end(), [&](const FieldDef& d) { return equalsNoCase(d.name, name); }))
        fail(engineText(Text::DuplicateFieldName, {name}));
    defs_.push_back({std::move(name), type, size, required});
}

void ClientDataSet::clearFieldDefs() {
    if (active()) fail(engineText(Text::FieldDefsOfOpenDataSet));
    defs_.clear();
}

void ClientDataSet::doOpen() {
    if (defs_.empty()) fail(engineText(Text::MissingFieldDefs));
    std::vector<ColumnDef> columns;
    for (const auto& d : defs_) columns.push_back({d.name, d.type, d.size, d.required});
    defineColumns(columns);
}

void ClientDataSet::emptyDataSet() {
    if (!active()) fail(engineText(Text::DataSetClosed));
    // Cancelled before the rows go: cancel() still looks up the current row to take an inserted
    // one out.
    if (editing()) cancel();
    removeAllRows();
    rowsReplaced();
}

}  // namespace vorna::db
