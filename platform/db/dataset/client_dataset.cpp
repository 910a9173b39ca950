#include "platform/db/dataset/client_dataset.h"

#include "platform/db/dataset/text_util.h"

#include <algorithm>

namespace vorna::db {

ClientDataSet::ClientDataSet(std::string name) : DataSet(std::move(name)) {}

ClientDataSet::~ClientDataSet() { closeSilently(); }

void ClientDataSet::addFieldDef(std::string name, FieldType type, int size, bool required) {
    if (active()) fail("Cannot add a field definition to an open dataset");
    if (std::any_of(defs_.begin(), defs_.end(), [&](const FieldDef& d) { return equalsNoCase(d.name, name); }))
        fail("Duplicate field name '" + name + "'");
    defs_.push_back({std::move(name), type, size, required});
}

void ClientDataSet::clearFieldDefs() {
    if (active()) fail("Cannot change the field definitions of an open dataset");
    defs_.clear();
}

void ClientDataSet::doOpen() {
    if (defs_.empty()) fail("Missing field definitions");
    std::vector<ColumnDef> columns;
    for (const auto& d : defs_) columns.push_back({d.name, d.type, d.size, d.required});
    defineColumns(columns);
}

void ClientDataSet::emptyDataSet() {
    if (!active()) fail("Cannot perform this operation on a closed dataset");
    if (editing()) cancel();
    removeAllRows();
    rowsReplaced();
}

}  // namespace vorna::db
