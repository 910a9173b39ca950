#pragma once
// The data source between a dataset and the controls that show it. Controls
// bind to a source, never to the dataset directly, so a form can point all
// of its controls at another dataset in one step.
#include "platform/db/dataset/data_link.h"
#include "platform/db/dataset/dataset.h"
#include "platform/ui/event.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vorna::ui {

class DataSource;

// A dataset link that follows the dataset of a data source.
class DataSourceLink : public db::DataLink {
public:
    DataSourceLink() = default;
    ~DataSourceLink() override;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }

    bool editing() const { return active() && dataSet()->editing(); }
    // Puts the dataset in edit state as the source allows; false when it
    // stays in browse (no open dataset, or the source does not edit on its own).
    // Raises what DataSet::edit() raises.
    bool edit();

private:
    friend class DataSource;
    DataSource* source_ = nullptr;
};

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    // The dataset shown (not owned). A dataset destroyed first reads as none.
    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const;

    // Typing into a bound control puts a browsing dataset in edit state.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

    db::DataSetState state() const;

    // The dataset's state changed.
    Event<QObject*> OnStateChange;
    // Shown data changed: a field of the current record (the field), or the
    // record as a whole (null).
    Event<QObject*, db::Field*> OnDataChange;

private:
    friend class DataSourceLink;
    class OwnLink;

    std::unique_ptr<OwnLink> own_;
    std::vector<DataSourceLink*> links_;
    bool autoEdit_ = true;
};

// The link of a control bound to one field: it tells the control when to show
// the field's value and when to write its own back.
//
// The control calls setModified() when the user changed its content, and
// updateRecord() when the content must reach the field (focus leaving it);
// the dataset asks for the same before it posts.
class FieldDataLink : public DataSourceLink {
public:
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }
    // The bound field of the open dataset, or null (also once the dataset is gone).
    db::Field* field() const { return dataSet() ? field_ : nullptr; }

    // Read-only by the control's own setting.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    // The control may change the field: an open dataset, a field found, the
    // field and the control not read-only.
    bool canModify() const;

    // The control's content differs from the field since it was last shown.
    bool modified() const { return modified_; }
    void setModified() { modified_ = true; }

    // Shows the field's value again, dropping what the control holds.
    void reset();
    // Writes the control's content into the field when it was modified.
    // Raises what the field raises (the content stays modified then).
    void updateRecord();

    // Show the field's value in the control.
    std::function<void()> onDataChange;
    // Write the control's value into the field.
    std::function<void()> onUpdateData;
    // The state or the read-only setting changed: recheck whether editable.
    std::function<void()> onEditingChange;

protected:
    void activeChanged() override;
    void dataSetChanged() override;
    void dataSetScrolled(int distance) override;
    void recordChanged(db::Field* field) override;
    void stateChanged() override;
    void updateData() override;

private:
    void resolveField();
    void dataChange();

    QString fieldName_;
    db::Field* field_ = nullptr;
    bool readOnly_ = false;
    bool modified_ = false;
    bool writing_ = false;
};

}  // namespace vorna::ui
