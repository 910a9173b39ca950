#pragma once
#include "platform/db/dataset/field.h"
#include "platform/db/export.h"
#include "platform/db/value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db {

class BackendResult;
class Connection;
class DataLink;
class Database;
class UpdateSQL;
namespace detail { struct DataSetData; }

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Modify, Insert, Delete };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // the field's text starts with the value's text
};

// Rows in memory with a current record, the states browse/edit/insert,
// fields, events, cached updates and the links of controls. Query and
// ClientDataSet say where the rows come from.
//
// Moving to another record while editing posts the record when a field was
// written and cancels it otherwise. A handler that raises Abort cancels the
// operation it runs in without a message; any exception leaves the dataset
// as it was before the operation (except after-events: the operation is done).
class VORNA_DB_API DataSet {
public:
    using Handler = std::function<void(DataSet&)>;

    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // ---- lifecycle
    void open();
    void close();
    bool active() const;
    void setActive(bool active) { active ? open() : close(); }
    DataSetState state() const;
    bool editing() const;  // edit or insert

    // ---- navigation (eof/bof as after a move that could not go further)
    void first();
    void next();
    void prior();
    void last();
    int moveBy(int distance);
    bool eof() const;
    bool bof() const;
    int recordCount() const;  // posted rows (not a new unposted one)
    bool isEmpty() const;
    int recNo() const;        // 1-based; 0 when there is no current record
    void setRecNo(int recNo);
    // Moves to the first record whose field matches; false (and no move) when none does.
    bool locate(std::string_view fieldName, const Value& value, LocateOptions options = {});

    // ---- editing
    void insert();  // a new record before the current one
    void append();  // a new record after the last one
    void edit();    // on an empty dataset: insert()
    void post();
    void cancel();
    void deleteRecord();
    // Posts a modified record being edited, cancels an unmodified one.
    void checkBrowseMode();
    bool modified() const;  // a field was written since edit/insert began

    // ---- fields (names matched without regard to case)
    int fieldCount() const { return static_cast<int>(fieldPtrs_.size()); }
    Field& field(int index) const {
        if (index < 0 || index >= fieldCount()) failFieldIndex(index);
        return *fieldPtrs_[static_cast<std::size_t>(index)];
    }
    Field* findField(std::string_view name) const;
    Field& fieldByName(std::string_view name) const;  // raises DbError (Text::FieldNotFound)

    // ---- rows for grids: every shown row, a new unposted one included
    int rowCount() const;
    int currentRow() const;  // -1 when there is no current record
    Value valueAt(int row, int column) const;
    UpdateStatus rowStatus(int row) const;

    // ---- cached updates: posts and deletes are kept per row, with the row as
    // read, until applied through the update object and committed
    bool cachedUpdates() const;
    void setCachedUpdates(bool on);  // only while closed
    UpdateSQL* updateObject() const;
    void setUpdateObject(UpdateSQL* updateObject);  // not owned
    bool updatesPending() const;
    // Runs each pending row's statement, in the order the rows were first
    // changed, inside the database's transaction (its own one when none is
    // open). On failure nothing is marked done and the error propagates.
    void applyUpdates();
    // Forgets the applied changes (the rows stay as they are).
    void commitUpdates();
    // Restores every row changed since the last commitUpdates.
    void cancelUpdates();
    UpdateStatus updateStatus() const;  // of the current record

    // ---- controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // Bytes the open rows take in memory (packed rows and their index).
    std::size_t storeBytes() const;

    // ---- events: one handler each; binding another replaces it
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, onNewRecord;
    Handler beforeEdit, afterEdit;
    Handler beforePost, afterPost;
    Handler beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete;
    Handler beforeScroll, afterScroll;

protected:
    explicit DataSet(std::string name);

    struct ColumnDef {
        std::string name;
        FieldType type = FieldType::Unknown;
        int size = 0;
        bool required = false;
    };
    // Called by open(): define the columns, then add the rows.
    virtual void doOpen() = 0;
    virtual void doClose() {}
    // Raises when the dataset cannot be changed.
    virtual void checkCanModify() const {}
    // The database the update object writes to (null: none). Without cached
    // updates a post or delete writes through it at once.
    virtual Database* updateDatabase() const { return nullptr; }

    void defineColumns(const std::vector<ColumnDef>& columns);
    void addRow(std::span<const Value> values);
    void loadRows(BackendResult& result);
    void removeAllRows();
    // Tells the links that the rows were replaced.
    void rowsReplaced() { notifyChanged(); }
    // Closes without events; for destructors of derived classes.
    void closeSilently() noexcept;
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failFieldIndex(int index) const;

private:
    friend class Field;
    friend class DataLink;
    friend class Database;

    Value fieldValue(int index) const;
    void setFieldValue(Field& field, Value value);
    Value fieldOldValue(int index) const;
    std::optional<double> fieldNumber(int index) const;
    bool blobModified(int index) const;
    void setBlobModified(int index, bool modified);

    void checkActive() const;
    void startInsert(bool atEnd);
    void writeThrough(UpdateKind kind, const void* newRow, const void* oldRow);
    void removeInsertedRow();
    void call(const Handler& handler);
    void transactionEnded(bool committed, std::uint64_t serial);
    // Whether the database holds what this dataset applied in that
    // transaction (see UpdateSQL::storedAsWritten); nullopt when it applied
    // nothing in it or the rows cannot tell.
    std::optional<bool> appliedStored(std::uint64_t serial, Connection& connection);
    void normalizeTentative(Database* db);

    void attachLink(DataLink* link);
    void detachLink(DataLink* link);
    void notifyActive();
    void notifyChanged();
    void notifyScrolled(int distance);
    void notifyRecord(Field* field);
    void notifyState();
    void notifyUpdateData();

    std::string name_;
    std::unique_ptr<detail::DataSetData> d_;
    std::vector<Field*> fieldPtrs_;  // the fields in order, for inline access
};

}  // namespace vorna::db
