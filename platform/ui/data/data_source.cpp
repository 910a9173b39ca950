/*
 * Relays one dataset to many bound links and lets a control's link track a single field. A source
 * watches its dataset through a link of its own and turns the notifications into events, while
 * each bound link is also attached to the dataset directly. Source and links point at each other,
 * so binding, unbinding and both destructors must keep the two sides in step. FieldDataLink adds
 * the modified flag that decides whether a control's content is written back.
 */
#include "platform/ui/data/data_source.h"

#include <algorithm>

namespace vorna::ui {

// ---------------------------------------------------------------- DataSourceLink

DataSourceLink::~DataSourceLink() {
    if (source_) {
        auto& links = source_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
}

void DataSourceLink::setDataSource(DataSource* source) {
    if (source == source_) return;
    if (source_) {
        auto& links = source_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
    source_ = source;
    if (source_) source_->links_.push_back(this);
    setDataSet(source_ ? source_->dataSet() : nullptr);
}

bool DataSourceLink::edit() {
    if (!active()) return false;
    db::DataSet& ds = *dataSet();
    // A dataset already editing gives true even when autoEdit is off.
    if (!ds.editing() && source_ && source_->autoEdit()) ds.edit();
    return ds.editing();
}

// ---------------------------------------------------------------- DataSource

class DataSource::OwnLink : public db::DataLink {
public:
    explicit OwnLink(DataSource& source) : source_(source) {}

protected:
    // A null field stands for the whole record; recordChanged passes on the field it was given.
    void activeChanged() override { source_.OnDataChange(&source_, nullptr); }
    void dataSetChanged() override { source_.OnDataChange(&source_, nullptr); }
    void dataSetScrolled(int) override { source_.OnDataChange(&source_, nullptr); }
    void recordChanged(db::Field* field) override { source_.OnDataChange(&source_, field); }
    void stateChanged() override { source_.OnStateChange(&source_); }

private:
    DataSource& source_;
};

DataSource::DataSource(QObject* parent) : QObject(parent), own_(std::make_unique<OwnLink>(*this)) {}

DataSource::~DataSource() {
    // The controls outlive the source only as unbound controls.
    std::vector<DataSourceLink*> links = links_;
    // Clearing source_ first keeps a link from reaching into this source once it is gone. The loop
    // runs on a copy, so a callback that rebinds a link cannot upset the iteration.
    for (DataSourceLink* link : links) {
        link->source_ = nullptr;
        link->setDataSet(nullptr);
    }
}

void DataSource::setDataSet(db::DataSet* dataSet) {
    if (dataSet == own_->dataSet()) return;
    // The source's own link moves first, so dataSet() already answers with the new dataset while
    // the others follow.
    own_->setDataSet(dataSet);
    std::vector<DataSourceLink*> links = links_;
    for (DataSourceLink* link : links) link->setDataSet(dataSet);
}

db::DataSet* DataSource::dataSet() const { return own_->dataSet(); }

db::DataSetState DataSource::state() const {
    db::DataSet* ds = dataSet();
    return ds ? ds->state() : db::DataSetState::Inactive;
}

// ---------------------------------------------------------------- FieldDataLink

void FieldDataLink::setFieldName(const QString& name) {
    if (name == fieldName_) return;
    fieldName_ = name;
    resolveField();
    dataChange();
    if (onEditingChange) onEditingChange();
}

void FieldDataLink::setReadOnly(bool on) {
    readOnly_ = on;
    if (onEditingChange) onEditingChange();
}

bool FieldDataLink::canModify() const { return !readOnly_ && active() && field_ && !field_->readOnly(); }

void FieldDataLink::reset() { dataChange(); }

void FieldDataLink::updateRecord() {
    // writing_ stops a nested call, such as updateData arriving while the callback is still
    // storing the value.
    if (!modified_ || !field() || !onUpdateData || writing_) return;
    writing_ = true;
    try {
        onUpdateData();
    } catch (...) {
        // Reopened before rethrowing, or every later write would be skipped. modified_ is cleared
        // below only after the callback succeeds.
        writing_ = false;
        throw;
    }
    writing_ = false;
    modified_ = false;
}

void FieldDataLink::resolveField() {
    field_ = active() && !fieldName_.isEmpty() ? dataSet()->findField(fieldName_.toStdString()) : nullptr;
}

void FieldDataLink::dataChange() {
    // Every refresh discards the pending edit, so content not yet written is lost if the record
    // scrolls.
    modified_ = false;
    if (onDataChange) onDataChange();
}

void FieldDataLink::activeChanged() {
    resolveField();
    dataChange();
    if (onEditingChange) onEditingChange();
}

void FieldDataLink::dataSetChanged() {
    resolveField();
    dataChange();
    if (onEditingChange) onEditingChange();
}

void FieldDataLink::dataSetScrolled(int) { dataChange(); }

void FieldDataLink::recordChanged(db::Field* field) {
    // A change to another field is ignored, which keeps text still being typed in this control.
    if (!field || field == field_) dataChange();
}

void FieldDataLink::stateChanged() {
    // The value is not shown again here, so entering edit state leaves the control's content
    // alone.
    if (onEditingChange) onEditingChange();
}

void FieldDataLink::updateData() { updateRecord(); }

}  // namespace vorna::ui
