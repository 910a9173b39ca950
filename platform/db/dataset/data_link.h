#pragma once
#include "platform/db/export.h"

namespace vorna::db {

class DataSet;
class Field;

// How a control follows a dataset: derive, override what matters, attach with
// setDataSet. While the dataset's controls are disabled no notification
// arrives (updateData neither); enabling them again sends one refresh.
class VORNA_DB_API DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const { return dataSet_; }
    // Attached to an open dataset.
    bool active() const;

protected:
    // The dataset opened or closed (also when attaching to another dataset).
    virtual void activeChanged() {}
    // Rows or the current row changed as a whole: refresh everything shown.
    virtual void dataSetChanged() {}
    // The current record moved by `distance` rows (0: moved to the same or an unknown distance).
    virtual void dataSetScrolled(int distance) {}
    // A field of the current record was written.
    virtual void recordChanged(Field* field) {}
    // The state changed (browse, edit, insert).
    virtual void stateChanged() {}
    // A post is about to happen: write what the control holds into its field.
    virtual void updateData() {}

private:
    friend class DataSet;
    DataSet* dataSet_ = nullptr;
};

}  // namespace vorna::db
