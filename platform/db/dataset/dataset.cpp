/*
 * Holds rows in memory as packed records and moves a cursor over them, with one decoded buffer for
 * the record being edited. A row's id is its index in slots; order lists the ids in display order,
 * so deleting a row takes out its id and leaves the packed row. post() and deleteRecord() write
 * straight through the update object, or with cached updates note the change in cache and undo
 * until applyUpdates, commitUpdates or cancelUpdates deals with it. Data links hear of changes
 * through the notify methods, the owner through event handlers.
 */
#include "platform/db/dataset/dataset.h"

#include "platform/db/backend.h"
#include "platform/db/dataset/data_link.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/dataset_data.h"
#include "platform/db/dataset/text_util.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/dataset/format.h"
#include "platform/db/error.h"
#include "platform/db/result_shape.h"
#include "platform/db/texts.h"

#include <algorithm>

namespace vorna::db {

using detail::CacheEntry;
using detail::Row;
using detail::UndoStep;

namespace {

// Dates count as numbers here, so matches() can compare them by their day count.
bool numericLike(const Value& v) { return v.isNumber() || v.isDateTime(); }

double numberOf(const Value& v) { return v.isDateTime() ? std::get<DateTime>(v.storage()).days : v.asFloat(); }

std::string foldCase(std::string s, bool fold) { return fold ? upperAscii(s) : s; }

// Compares by the kind of the stored value. Null or empty text as the wanted value finds null and
// nothing else. Text wanted in a number or date column is parsed first, dates with the given
// settings, and text that does not parse matches no row.
bool matches(const Value& stored, const Value& wanted, const LocateOptions& options, const FormatSettings& settings) {
    if (wanted.isNull() || (wanted.isText() && wanted.asString().empty())) return stored.isNull();
    if (stored.isNull()) return false;
    if (numericLike(stored)) {
        if (numericLike(wanted)) return numberOf(stored) == numberOf(wanted);
        if (wanted.isText()) {
            if (stored.isDateTime()) {
                auto d = parseDateTime(wanted.asString(), settings);
                return d && d->days == numberOf(stored);
            }
            auto n = parseFloat(wanted.asString());
            return n && *n == numberOf(stored);
        }
        return false;
    }
    if (stored.isBytes()) return wanted.isBytes() && stored == wanted;
    std::string a = foldCase(stored.asString(), options.caseInsensitive);
    std::string b = foldCase(wanted.asString(), options.caseInsensitive);
    // With partialKey the key has to be a prefix: stored "SMITH" matches "SM", while stored "S"
    // does not, because compare() then sees a shorter string.
    return options.partialKey ? a.compare(0, b.size(), b) == 0 : a == b;
}

}  // namespace

DataSet::DataSet(std::string name) : name_(std::move(name)), d_(std::make_unique<detail::DataSetData>()) {}

DataSet::~DataSet() {
    // The links outlive the dataset. Without the reset, their destructors would call detachLink on
    // a dataset that is gone.
    for (DataLink* link : d_->links) link->dataSet_ = nullptr;
}

void DataSet::fail(const std::string& message) const {
    throw DbError(ErrorCategory::Usage, name_.empty() ? message : name_ + ": " + message);
}

void DataSet::call(const Handler& handler) {
    if (handler) handler(*this);
}

void DataSet::checkActive() const {
    if (d_->state == DataSetState::Inactive) fail(engineText(Text::DataSetClosed));
}

bool DataSet::active() const { return d_->state != DataSetState::Inactive; }
DataSetState DataSet::state() const { return d_->state; }
bool DataSet::editing() const { return d_->state == DataSetState::Edit || d_->state == DataSetState::Insert; }

// ---------------------------------------------------------------- lifecycle

void DataSet::open() {
    if (active()) return;
    call(beforeOpen);
    try {
        // The state is still Inactive while doOpen runs, so after a failure it is enough to drop
        // the rows loaded so far; no close handler or notification is due.
        doOpen();
    } catch (...) {
        removeAllRows();
        throw;
    }
    auto& d = *d_;
    d.state = DataSetState::Browse;
    d.cur = d.order.empty() ? -1 : 0;
    d.bof = true;
    d.eof = d.order.empty();
    notifyActive();
    call(afterOpen);
    if (!isEmpty()) call(afterScroll);
}

void DataSet::close() {
    if (!active()) return;
    call(beforeClose);
    closeSilently();
    call(afterClose);
}

// The state goes to Inactive first, so a nested call returns at once and the links find the
// dataset closed. Errors from doClose and from the links are dropped one by one, so a failing
// doClose does not keep the links from being told.
void DataSet::closeSilently() noexcept {
    if (!active()) return;
    d_->state = DataSetState::Inactive;
    d_->modified = false;
    removeAllRows();
    try {
        doClose();
    } catch (...) {
    }
    try {
        notifyActive();
    } catch (...) {
    }
}

void DataSet::removeAllRows() {
    auto& d = *d_;
    d.arena.clear();
    d.offsetsRow = nullptr;  // its memory is gone and may come back for another row
    d.slots = {};
    d.order = {};
    d.cache.clear();
    d.undo.clear();
    d.cur = -1;
    d.bof = d.eof = true;
}

// Rebuilds the fields for a new set of columns. A field whose name comes back is the same object
// as before, so pointers to it stay valid across close and open, and its handlers and flags are
// kept; required is taken from the column for new fields only. Fields that no column claims are
// destroyed on return.
void DataSet::defineColumns(const std::vector<ColumnDef>& columns) {
    auto& d = *d_;
    std::vector<std::unique_ptr<Field>> old = std::move(d.fields);
    d.fields.clear();
    std::vector<detail::Codec> codecs;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnDef& c = columns[i];
        // a repeated column name gets a suffix, so every field can be found
        std::string name = c.name;
        // Names are compared without regard to case, and the suffix grows until one is free: the
        // columns "ID", "ID", "id" become "ID", "ID_1", "id_2".
        for (int k = 1;; ++k) {
            bool taken = std::any_of(d.fields.begin(), d.fields.end(),
                                     [&](const auto& f) { return equalsNoCase(f->name_, name); });
            if (!taken) break;
            name = c.name + "_" + std::to_string(k);
        }
        // Fields already taken over leave a null pointer in old, hence the test of f.
        auto same = std::find_if(old.begin(), old.end(), [&](const auto& f) { return f && equalsNoCase(f->name_, name); });
        std::unique_ptr<Field> field;
        if (same != old.end()) {
            field = std::move(*same);
            field->name_ = name;
            field->type_ = c.type;
            field->index_ = static_cast<int>(i);
            field->size_ = c.size;
        } else {
            field.reset(new Field(*this, name, c.type, static_cast<int>(i), c.size));
            field->required_ = c.required;
        }
        d.fields.push_back(std::move(field));
        codecs.push_back(detail::codecFor(c.type));
    }
    d.codec.reset(std::move(codecs));
    d.offsets.assign(columns.size() + 1, 0);
    // The remembered offsets were worked out for the old columns and must not be used with the new
    // ones.
    d.offsetsRow = nullptr;
    fieldPtrs_.clear();
    for (const auto& f : d.fields) fieldPtrs_.push_back(f.get());
    d.buffer.assign(columns.size(), Value());
    d.blobModified.assign(columns.size(), 0);
}

// Packs the values into the arena and appends the new id to order. It makes no cache entry, so the
// row counts as unmodified, and it notifies nobody.
void DataSet::addRow(std::span<const Value> values) {
    auto& d = *d_;
    if (values.size() != d.fields.size())
        fail(engineText(Text::RowValueCount, {std::to_string(values.size()), std::to_string(d.fields.size())}));
    d.slots.push_back(d.codec.encode(values, d.arena));
    d.order.push_back(static_cast<std::uint32_t>(d.slots.size() - 1));
}

void DataSet::loadRows(BackendResult& result) {
    auto& d = *d_;
    // every row is packed cell by cell into the fields' slots
    requireColumnCount(result, d.fields.size(), {});
    // encodeCurrent notes here, per column, what kind of value it met. The codes matter after the
    // loop, for columns of Unknown type; with a code other than 2 to 5 such a column stays
    // Unknown.
    std::vector<int> seen(d.fields.size(), -1);
    while (result.next()) {
        d.slots.push_back(d.codec.encodeCurrent(result, seen, d.arena));
        d.order.push_back(static_cast<std::uint32_t>(d.slots.size() - 1));
    }
    // columns the backend could not type take the type of what they hold
    for (std::size_t i = 0; i < d.fields.size(); ++i) {
        if (d.fields[i]->type_ != FieldType::Unknown) continue;
        FieldType type = FieldType::Unknown;
        switch (seen[i]) {
        case 2: type = FieldType::Float; break;
        case 3: type = FieldType::Text; break;
        case 4: type = FieldType::DateTime; break;
        case 5: type = FieldType::Blob; break;
        default: break;
        }
        d.fields[i]->type_ = type;
    }
}

// ---------------------------------------------------------------- navigation

bool DataSet::eof() const { return d_->eof; }
bool DataSet::bof() const { return d_->bof; }
int DataSet::rowCount() const { return static_cast<int>(d_->order.size()); }
// A record being inserted has its place in order before it is posted but is not counted yet: with
// three rows and an insert open, rowCount() is 4 and recordCount() is 3.
int DataSet::recordCount() const {
    return static_cast<int>(d_->order.size()) - (d_->state == DataSetState::Insert ? 1 : 0);
}
bool DataSet::isEmpty() const { return recordCount() == 0; }
// Counts from 1; 0 means there is no current row, since cur is then -1.
int DataSet::recNo() const { return d_->cur + 1; }
int DataSet::currentRow() const { return d_->cur; }

// Any open edit is posted or cancelled before the cursor moves. Unlike moveBy, this notifies the
// links even when the distance is 0.
void DataSet::first() {
    checkActive();
    checkBrowseMode();
    call(beforeScroll);
    auto& d = *d_;
    int old = d.cur;
    d.cur = d.order.empty() ? -1 : 0;
    d.bof = true;
    d.eof = d.order.empty();
    notifyScrolled(d.cur - old);
    call(afterScroll);
}

void DataSet::last() {
    checkActive();
    checkBrowseMode();
    call(beforeScroll);
    auto& d = *d_;
    int old = d.cur;
    d.cur = static_cast<int>(d.order.size()) - 1;
    d.eof = true;
    d.bof = d.order.empty();
    notifyScrolled(d.cur - old);
    call(afterScroll);
}

void DataSet::next() { moveBy(1); }
void DataSet::prior() { moveBy(-1); }

// Reaching the last row does not set eof; trying to go beyond it does. With 5 rows and cur 3,
// moveBy(1) goes to 4 with eof false, and the next moveBy(1) stays at 4, sets eof and returns 0. A
// loop that runs until eof thus sees the last row. bof works the same way at the front.
int DataSet::moveBy(int distance) {
    checkActive();
    checkBrowseMode();
    call(beforeScroll);
    auto& d = *d_;
    const int old = d.cur;
    const int size = static_cast<int>(d.order.size());
    if (size == 0) {
        d.bof = d.eof = true;
    } else if (distance > 0) {
        if (!d.eof) {
            if (d.cur + distance <= size - 1) {
                d.cur += distance;
                d.eof = false;
            } else {
                d.cur = size - 1;
                d.eof = true;
            }
            d.bof = false;
        }
    } else if (distance < 0) {
        if (!d.bof) {
            if (d.cur + distance >= 0) {
                d.cur += distance;
                d.bof = false;
            } else {
                d.cur = 0;
                d.bof = true;
            }
            d.eof = false;
        }
    }
    int moved = d.cur - old;
    // The links hear of real movement only, while the handlers before and after the scroll run in
    // either case.
    if (moved) notifyScrolled(moved);
    call(afterScroll);
    return moved;
}

void DataSet::setRecNo(int recNo) {
    checkActive();
    checkBrowseMode();
    auto& d = *d_;
    if (d.order.empty()) return;
    // Numbers outside the range go to the nearest end: with 10 rows, 12 gives index 9 and 0 gives
    // index 0.
    int target = std::clamp(recNo, 1, static_cast<int>(d.order.size())) - 1;
    if (target == d.cur) return;
    call(beforeScroll);
    int old = d.cur;
    d.cur = target;
    d.bof = d.eof = false;
    notifyScrolled(d.cur - old);
    call(afterScroll);
}

// Searches from the first row, not from the current one, and decodes just the one column of each
// row it visits. An open edit is settled beforehand, so posted values are found too. Without a
// match the cursor stays and no scroll handler runs.
bool DataSet::locate(std::string_view fieldName, const Value& value, LocateOptions options) {
    checkActive();
    checkBrowseMode();
    Field& f = fieldByName(fieldName);
    auto& d = *d_;
    const auto column = static_cast<std::size_t>(f.index());
    const FormatSettings& settings = Database::formatSettingsOf(*this);
    for (std::size_t row = 0; row < d.order.size(); ++row) {
        if (!matches(d.codec.decode(d.slots[d.order[row]], column), value, options, settings)) continue;
        call(beforeScroll);
        int old = d.cur;
        d.cur = static_cast<int>(row);
        d.bof = d.eof = false;
        notifyScrolled(d.cur - old);
        call(afterScroll);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- editing

bool DataSet::modified() const { return d_->modified; }

void DataSet::insert() { startInsert(false); }
void DataSet::append() { startInsert(true); }

// Shared by insert() and append(): the new record goes before the current row, or to the end for
// append or when there is no current row. With cur 2, insert() puts it at index 2 and the old row
// moves to 3.
void DataSet::startInsert(bool atEnd) {
    checkActive();
    checkCanModify();
    checkBrowseMode();
    call(beforeInsert);
    call(beforeScroll);
    auto& d = *d_;
    const int pos = (atEnd || d.cur < 0) ? static_cast<int>(d.order.size()) : d.cur;
    // The null reserves the id; post() fills the slot. Until then the record's values live in the
    // buffer alone, so readers of the current row have to go there.
    d.slots.push_back(nullptr);
    d.order.insert(d.order.begin() + pos, static_cast<std::uint32_t>(d.slots.size() - 1));
    // removeInsertedRow goes back to this position if the insert is given up.
    d.savedCur = d.cur;
    d.cur = pos;
    d.bof = d.eof = false;
    std::fill(d.buffer.begin(), d.buffer.end(), Value());
    std::fill(d.blobModified.begin(), d.blobModified.end(), 0);
    // Set before onNewRecord, so that the handler may write default values into the fields.
    d.state = DataSetState::Insert;
    try {
        call(onNewRecord);
    } catch (...) {
        removeInsertedRow();
        throw;
    }
    // Defaults written by onNewRecord do not count as a change, so a new record left untouched is
    // cancelled, not posted, when the cursor moves on.
    d.modified = false;
    notifyState();
    notifyChanged();
    call(afterInsert);
    call(afterScroll);
}

// Takes the unposted record out of order again and restores the cursor. With 3 rows and cur 2,
// append() moves to 3 and giving up returns to 2.
void DataSet::removeInsertedRow() {
    auto& d = *d_;
    std::uint32_t id = d.order[static_cast<std::size_t>(d.cur)];
    d.order.erase(d.order.begin() + d.cur);
    // Ids are indexes into slots, so a slot can be dropped only at the end; removing one from the
    // middle would shift the ids after it.
    if (id + 1 == d.slots.size()) d.slots.pop_back();
    d.state = DataSetState::Browse;
    d.modified = false;
    const int size = static_cast<int>(d.order.size());
    d.cur = size == 0 ? -1 : std::clamp(d.savedCur, 0, size - 1);
    d.bof = d.eof = size == 0;
}

void DataSet::edit() {
    checkActive();
    if (editing()) return;
    if (isEmpty()) {
        insert();
        return;
    }
    checkCanModify();
    call(beforeEdit);
    auto& d = *d_;
    Row row = d.current();
    // Editing works on decoded copies. The packed row stays as it is until post(), so cancel() has
    // nothing to restore.
    for (std::size_t i = 0; i < d.fields.size(); ++i) d.buffer[i] = d.codec.decode(row, i);
    std::fill(d.blobModified.begin(), d.blobModified.end(), 0);
    d.modified = false;
    d.state = DataSetState::Edit;
    notifyState();
    call(afterEdit);
}

// Order matters: the links first write what their controls hold into the buffer, then beforePost
// may adjust it, and then required fields are checked. An error in any of these, or in the write
// to the database, leaves the record in its editing state with the values typed so far.
void DataSet::post() {
    checkActive();
    if (!editing()) return;
    notifyUpdateData();
    call(beforePost);
    auto& d = *d_;
    for (const auto& f : d.fields)
        if (f->required_ && d.buffer[static_cast<std::size_t>(f->index_)].isNull())
            fail(engineText(Text::FieldRequired, {f->name_}));

    const bool inserting = d.state == DataSetState::Insert;
    const std::uint32_t id = d.order[static_cast<std::size_t>(d.cur)];
    const Row stored = d.slots[id];
    // A change is packed as a new row and never written over the old one, since cache and undo may
    // still point to that.
    Row fresh = d.codec.encode(d.buffer, d.arena);
    // An edit that ends with the values it began with is neither written nor cached, but the state
    // and the handlers go on as for any post.
    const bool changed = inserting || !d.codec.same(stored, fresh);
    if (changed) {
        if (!d.cachedUpdates) writeThrough(inserting ? UpdateKind::Insert : UpdateKind::Modify, fresh, stored);
        if (d.cachedUpdates) {
            if (inserting) {
                CacheEntry e;
                // original and durable stay null, which marks the row as new and unknown to the
                // database.
                e.seq = d.seq++;
                d.cache[id] = e;
                d.undo.push_back({UndoStep::Inserted, id, static_cast<std::size_t>(d.cur), nullptr});
            } else {
                auto it = d.cache.find(id);
                if (it == d.cache.end()) {
                    CacheEntry e;
                    e.seq = d.seq++;
                    // The first change keeps the stored row both as the old value and as what the
                    // database holds. Later changes leave the entry alone, so two edits from A to
                    // B to C still have A as the original.
                    e.original = e.durable = stored;
                    d.cache[id] = e;
                } else if (it->second.committed) {
                    // changed again after commitUpdates while its transaction is open
                    it->second.committed = false;
                    it->second.original = stored;
                }
                // Undo gets one step for each post that changed something, unlike the cache with
                // one entry per row.
                d.undo.push_back({UndoStep::Changed, id, 0, stored});
            }
        }
        d.slots[id] = fresh;
    }
    d.state = DataSetState::Browse;
    d.modified = false;
    std::fill(d.blobModified.begin(), d.blobModified.end(), 0);
    notifyState();
    notifyChanged();
    call(afterPost);
}

void DataSet::cancel() {
    checkActive();
    if (!editing()) return;
    call(beforeCancel);
    auto& d = *d_;
    const bool wasInsert = d.state == DataSetState::Insert;
    // Only an insert has to be undone in the rows; a cancelled edit just abandons the buffer.
    if (wasInsert) removeInsertedRow();
    d.state = DataSetState::Browse;
    d.modified = false;
    std::fill(d.blobModified.begin(), d.blobModified.end(), 0);
    notifyState();
    notifyChanged();
    call(afterCancel);
    if (wasInsert) call(afterScroll);
}

void DataSet::deleteRecord() {
    checkActive();
    if (d_->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty()) fail(engineText(Text::DataSetEmpty));
    checkCanModify();
    call(beforeDelete);
    call(beforeScroll);
    auto& d = *d_;
    const std::uint32_t id = d.order[static_cast<std::size_t>(d.cur)];
    const Row stored = d.slots[id];
    // Written before the row leaves order, so after a database error the row is still there.
    if (!d.cachedUpdates) writeThrough(UpdateKind::Delete, stored, stored);
    if (d.cachedUpdates) {
        auto it = d.cache.find(id);
        if (it == d.cache.end()) {
            CacheEntry e;
            e.seq = d.seq++;
            e.original = e.durable = stored;
            e.deleted = true;
            d.cache[id] = e;
        } else {
            // The row was changed before. Its original and durable rows stay, so the delete is
            // later written against what the database holds, not against the latest edit.
            CacheEntry& e = it->second;
            if (e.committed) {
                e.committed = false;
                e.original = stored;
            }
            e.deleted = true;
            // a new row the database never saw: nothing left to write
            if (!e.original && !e.durable && !e.hasTentative) d.cache.erase(it);
        }
        d.undo.push_back({UndoStep::Deleted, id, static_cast<std::size_t>(d.cur), nullptr});
    }
    const bool wasEditing = editing();
    // The id leaves order but its slot remains, because cancelUpdates puts the same id back.
    d.order.erase(d.order.begin() + d.cur);
    const int size = static_cast<int>(d.order.size());
    // The cursor ends on the row that followed, or on the new last one: of 3 rows, deleting index
    // 1 leaves cur 1 and deleting index 2 gives cur 1.
    d.cur = size == 0 ? -1 : std::min(d.cur, size - 1);
    d.bof = d.eof = size == 0;
    d.state = DataSetState::Browse;
    d.modified = false;
    if (wasEditing) notifyState();
    notifyChanged();
    call(afterDelete);
    call(afterScroll);
}

// Called before anything that leaves the current record. The links write their controls' values
// first, as that may be what sets modified; then a changed record is posted and an unchanged one
// cancelled. An error from post() stops the move.
void DataSet::checkBrowseMode() {
    checkActive();
    if (!editing()) return;
    notifyUpdateData();
    if (d_->modified) post();
    else cancel();
}

// Hands the update object two readers that decode a column on demand, one for the new row and one
// for the old. For an insert the old row is null and its reader gives nulls; for a delete both
// read the stored row.
void DataSet::writeThrough(UpdateKind kind, const void* newRow, const void* oldRow) {
    auto& d = *d_;
    Database* db = updateDatabase();
    // Without a database or an update object the change stays in memory.
    if (!db || !d.updateObject) return;
    auto fresh = static_cast<Row>(newRow);
    auto old = static_cast<Row>(oldRow);
    d.updateObject->apply(
        kind, db->connection(), *this, [&](int c) { return d.codec.decode(fresh, static_cast<std::size_t>(c)); },
        [&](int c) { return old ? d.codec.decode(old, static_cast<std::size_t>(c)) : Value(); });
}

// ---------------------------------------------------------------- fields


void DataSet::failFieldIndex(int index) const { fail(engineText(Text::FieldIndexOutOfRange, {std::to_string(index)})); }

Field* DataSet::findField(std::string_view name) const {
    for (const auto& f : d_->fields)
        if (equalsNoCase(f->name_, name)) return f.get();
    return nullptr;
}

Field& DataSet::fieldByName(std::string_view name) const {
    Field* f = findField(name);
    if (!f) fail(engineText(Text::FieldNotFound, {name}));
    return *f;
}

Value DataSet::fieldValue(int index) const {
    checkActive();
    const auto& d = *d_;
    if (editing()) return d.buffer[static_cast<std::size_t>(index)];
    return d.currentValue(static_cast<std::size_t>(index));
}

std::optional<double> DataSet::fieldNumber(int index) const {
    const auto& d = *d_;
    // While a record is edited its values are in the buffer and not in the packed row, so no
    // number is read from there.
    if (d.state != DataSetState::Browse) return std::nullopt;
    Row row = d.current();
    return row ? d.codec.number(row, static_cast<std::size_t>(index)) : std::nullopt;
}

// Converts the value to the field's type first and then turns empty text or bytes into null, as
// Oracle does with empty strings. A null is not converted, nor is a value for a field of Unknown
// type.
void DataSet::setFieldValue(Field& field, Value value) {
    checkActive();
    if (!editing()) fail(engineText(Text::NotEditing));
    if (field.readOnly_) fail(engineText(Text::FieldReadOnly, {field.name_}));
    if (!value.isNull() && field.type_ != FieldType::Unknown) value = value.convertedTo(field.type_);
    if ((value.isText() && value.asString().empty()) || (value.isBytes() && value.asBytes().empty())) value = Value();
    auto& d = *d_;
    const auto i = static_cast<std::size_t>(field.index_);
    // Compared before the buffer is overwritten; writing an equal value leaves the flag as it is,
    // though modified is set below.
    if (field.isBlob() && !(d.buffer[i] == value)) d.blobModified[i] = 1;
    d.buffer[i] = std::move(value);
    d.modified = true;
    // The buffer already has the new value, so the handler reads it and may set other fields.
    if (field.onChange) field.onChange(field);
    notifyRecord(&field);
}

// Gives the value from before the pending changes, or the stored one if none are pending. Values
// being typed are not seen here, and a new record has null in all its old values.
Value DataSet::fieldOldValue(int index) const {
    checkActive();
    const auto& d = *d_;
    if (d.state == DataSetState::Insert || d.cur < 0) return Value();
    const std::uint32_t id = d.order[static_cast<std::size_t>(d.cur)];
    if (const CacheEntry* e = d.pendingEntry(id))
        return e->original ? d.codec.decode(e->original, static_cast<std::size_t>(index)) : Value();
    return d.codec.decode(d.slots[id], static_cast<std::size_t>(index));
}

bool DataSet::blobModified(int index) const {
    return editing() && d_->blobModified[static_cast<std::size_t>(index)] != 0;
}

void DataSet::setBlobModified(int index, bool modified) {
    if (editing()) d_->blobModified[static_cast<std::size_t>(index)] = modified ? 1 : 0;
}

Value DataSet::valueAt(int row, int column) const {
    checkActive();
    const auto& d = *d_;
    if (row < 0 || row >= rowCount()) fail(engineText(Text::RowIndexOutOfRange, {std::to_string(row)}));
    if (column < 0 || column >= fieldCount()) fail(engineText(Text::FieldIndexOutOfRange, {std::to_string(column)}));
    // The record in the buffer has to be read from there: during an insert its slot is still null.
    if (row == d.cur && editing()) return d.buffer[static_cast<std::size_t>(column)];
    return d.codec.decode(d.slots[d.order[static_cast<std::size_t>(row)]], static_cast<std::size_t>(column));
}

UpdateStatus DataSet::rowStatus(int row) const {
    const auto& d = *d_;
    if (row < 0 || row >= rowCount()) return UpdateStatus::Unmodified;
    if (row == d.cur && d.state == DataSetState::Insert) return UpdateStatus::Inserted;
    const CacheEntry* e = d.pendingEntry(d.order[static_cast<std::size_t>(row)]);
    if (!e) return UpdateStatus::Unmodified;
    // A row added since the last commitUpdates has no original, so it stays Inserted however often
    // it is edited afterwards.
    return e->original ? UpdateStatus::Modified : UpdateStatus::Inserted;
}

UpdateStatus DataSet::updateStatus() const { return rowStatus(d_->cur); }

// ---------------------------------------------------------------- cached updates

bool DataSet::cachedUpdates() const { return d_->cachedUpdates; }

void DataSet::setCachedUpdates(bool on) {
    if (on == d_->cachedUpdates) return;
    if (active()) fail(engineText(Text::CachedModeOfOpenDataSet));
    d_->cachedUpdates = on;
}

UpdateSQL* DataSet::updateObject() const { return d_->updateObject; }
// Kept as a plain pointer and not owned; the object must live as long as the dataset may write
// through it.
void DataSet::setUpdateObject(UpdateSQL* updateObject) { d_->updateObject = updateObject; }

// Committed entries do not count: they wait for their transaction to end and need no further
// write.
bool DataSet::updatesPending() const {
    return std::any_of(d_->cache.begin(), d_->cache.end(), [](const auto& e) { return !e.second.committed; });
}

// Brings the cache up to date before it is used. durable is what the database holds for good,
// tentative what an open transaction wrote on top. An entry marked with serial 4 while transaction
// 5 is open belongs to one that has ended, so its tentative row becomes the durable one.
void DataSet::normalizeTentative(Database* db) {
    auto& cache = d_->cache;
    for (auto it = cache.begin(); it != cache.end();) {
        CacheEntry& e = it->second;
        // a tentative write whose transaction ended out of our sight (a COMMIT
        // inside a block) is taken as done
        if (e.hasTentative && (!db || !db->inTransaction() || e.serial != db->transactionSerial())) {
            e.durable = e.tentative;
            e.hasTentative = false;
        }
        if (e.committed && !e.hasTentative) it = cache.erase(it);
        else ++it;
    }
}

void DataSet::transactionEnded(bool committed, std::uint64_t serial) {
    auto& cache = d_->cache;
    for (auto it = cache.begin(); it != cache.end();) {
        CacheEntry& e = it->second;
        if (e.hasTentative) {
            // Just the changes of the transaction that was rolled back fall back to durable. An
            // entry with another serial was written in an earlier transaction and is taken as
            // stored.
            if (!committed && e.serial == serial) {
                // rolled back: the database does not have it; pending again
                e.hasTentative = false;
                e.committed = false;
            } else {
                e.durable = e.tentative;
                e.hasTentative = false;
            }
        }
        // A committed entry without a tentative row has done its work; others are still needed to
        // write or to fall back.
        if (e.committed && !e.hasTentative) it = cache.erase(it);
        else ++it;
    }
}

// Asks the update object for each change applied under this serial whether the database has it. No
// value means that it cannot tell: there is no update object, no row gave an answer, or two rows
// contradict each other.
std::optional<bool> DataSet::appliedStored(std::uint64_t serial, Connection& connection) {
    auto& d = *d_;
    if (!d.updateObject) return std::nullopt;
    std::optional<bool> stored;
    for (const auto& [id, e] : d.cache) {
        if (!e.hasTentative || e.serial != serial) continue;
        const Row before = e.durable, after = e.tentative;
        // The kind follows from the two rows: nothing before is an insert, nothing after a delete,
        // both a modification.
        const UpdateKind kind = !before ? UpdateKind::Insert : !after ? UpdateKind::Delete : UpdateKind::Modify;
        const auto decoded = [&](Row row) {
            return [&, row](int c) { return row ? d.codec.decode(row, static_cast<std::size_t>(c)) : Value(); };
        };
        const auto one = d.updateObject->storedAsWritten(kind, connection, *this, decoded(after), decoded(before));
        if (!one) continue;
        // one transaction: its rows were all written or none was
        if (stored && *stored != *one) return std::nullopt;
        stored = one;
    }
    return stored;
}

// Works out, row by row, the difference between what the database has and what the dataset shows,
// and writes that instead of the single steps. A row inserted and edited twice gives one insert,
// and one edited and then deleted gives one delete. The cache entries are updated after all writes
// succeeded, so an error leaves them as they were.
void DataSet::applyUpdates() {
    checkActive();
    auto& d = *d_;
    if (!d.cachedUpdates) fail(engineText(Text::NotCachedUpdates));
    if (editing()) post();
    Database* db = updateDatabase();
    normalizeTentative(db);

    struct Op {
        UpdateKind kind;
        std::uint32_t id;
        Row current;
        Row baseline;
    };
    std::vector<std::pair<std::uint64_t, std::uint32_t>> pending;
    for (const auto& [id, e] : d.cache)
        if (!e.committed) pending.emplace_back(e.seq, id);
    // Sorted by seq, the order in which the rows were first changed, since the statements should
    // follow it and the cache is keyed by id.
    std::sort(pending.begin(), pending.end());
    std::vector<Op> ops;
    for (const auto& [seq, id] : pending) {
        const CacheEntry& e = d.cache.at(id);
        // The tentative row comes first because the open transaction already sees it. A row
        // inserted and applied there, then edited, becomes a modification and is not inserted
        // twice.
        Row baseline = e.hasTentative ? e.tentative : e.durable;
        Row current = e.deleted ? nullptr : d.slots[id];
        if (!baseline && current) ops.push_back({UpdateKind::Insert, id, current, nullptr});
        else if (baseline && !current) ops.push_back({UpdateKind::Delete, id, current, baseline});
        else if (baseline && current && !d.codec.same(baseline, current))
            ops.push_back({UpdateKind::Modify, id, current, baseline});
    }
    // With nothing to write, a missing update object or database is no error.
    if (ops.empty()) return;
    if (!d.updateObject) fail(engineText(Text::NoUpdateObject));
    if (!db) fail(engineText(Text::NoDatabaseToApply));

    // A transaction started here is also ended here; one the caller opened is left to the caller.
    const bool own = !db->inTransaction();
    if (own) db->startTransaction();
    try {
        for (const Op& op : ops) {
            // A delete has no current row, so the new values are read from the last one in the
            // slot.
            Row newRow = op.current ? op.current : d.slots[op.id];
            d.updateObject->apply(
                op.kind, db->connection(), *this,
                [&](int c) { return d.codec.decode(newRow, static_cast<std::size_t>(c)); },
                [&](int c) { return op.baseline ? d.codec.decode(op.baseline, static_cast<std::size_t>(c)) : Value(); });
        }
    } catch (...) {
        if (own) {
            try {
                db->rollback();
            } catch (...) {
            }
        }
        throw;
    }
    if (own) db->commit();
    for (const Op& op : ops) {
        CacheEntry& e = d.cache.at(op.id);
        if (own) {
            // After an own commit the rows are in the database for good. In the caller's
            // transaction they are tentative and carry its serial, so a rollback can make them
            // pending again. In both cases op.current is null for a deleted row.
            e.durable = op.current;
            e.hasTentative = false;
        } else {
            e.tentative = op.current;
            e.hasTentative = true;
            e.serial = db->transactionSerial();
        }
    }
}

// Accepts the changes as the new starting point. Entries applied in a transaction still open are
// kept and marked, because a rollback would make them pending again; the rest are dropped. With
// undo cleared, cancelUpdates cannot go back beyond this point.
void DataSet::commitUpdates() {
    auto& d = *d_;
    if (!d.cachedUpdates) fail(engineText(Text::NotCachedUpdates));
    normalizeTentative(updateDatabase());
    for (auto it = d.cache.begin(); it != d.cache.end();) {
        if (it->second.hasTentative) {
            it->second.committed = true;
            ++it;
        } else {
            it = d.cache.erase(it);
        }
    }
    d.undo.clear();
    if (active()) notifyChanged();
}

// Takes the steps back from the latest to the first, so each finds the rows as they were right
// after it was made. If a row was inserted at index 0 and then the one at index 3 deleted, the
// deleted row returns to 3 before index 0 is removed.
void DataSet::cancelUpdates() {
    checkActive();
    auto& d = *d_;
    if (!d.cachedUpdates) fail(engineText(Text::NotCachedUpdates));
    if (editing()) cancel();
    for (auto step = d.undo.rbegin(); step != d.undo.rend(); ++step) {
        switch (step->kind) {
        case UndoStep::Inserted: {
            auto at = d.order.begin() + static_cast<std::ptrdiff_t>(step->index);
            // The noted index is tried first; if another row stands there, the id is searched for.
            if (step->index >= d.order.size() || *at != step->id) at = std::find(d.order.begin(), d.order.end(), step->id);
            if (at != d.order.end()) d.order.erase(at);
            break;
        }
        case UndoStep::Deleted:
            d.order.insert(d.order.begin() + static_cast<std::ptrdiff_t>(std::min(step->index, d.order.size())), step->id);
            break;
        // The earlier packed row is still in the arena, so putting its pointer back is enough.
        case UndoStep::Changed: d.slots[step->id] = step->previous; break;
        }
    }
    d.undo.clear();
    for (auto it = d.cache.begin(); it != d.cache.end();) {
        // a change applied in the open transaction stays as it was at commitUpdates
        if (it->second.hasTentative) {
            it->second.committed = true;
            it->second.deleted = false;
            ++it;
        } else {
            it = d.cache.erase(it);
        }
    }
    const int size = static_cast<int>(d.order.size());
    // The cursor keeps its index where it can, which may now be a different record.
    d.cur = size == 0 ? -1 : std::clamp(d.cur, 0, size - 1);
    d.bof = d.eof = size == 0;
    notifyChanged();
}

// ---------------------------------------------------------------- controls

void DataSet::attachLink(DataLink* link) { d_->links.push_back(link); }

void DataSet::detachLink(DataLink* link) {
    auto& links = d_->links;
    links.erase(std::remove(links.begin(), links.end(), link), links.end());
}

namespace {
template <typename Fn>
void eachLink(const std::vector<DataLink*>& links, Fn fn) {
    // a link may detach itself (or others) while being notified
    std::vector<DataLink*> copy = links;
    // Goes through the copy but calls a link only if it is still in the live list. The pointer of
    // a link destroyed meanwhile is compared and never followed.
    for (DataLink* link : copy)
        if (std::find(links.begin(), links.end(), link) != links.end()) fn(link);
}
}  // namespace

// Calls may nest. The outermost one notes whether the dataset is open and its state, for
// enableControls to compare with.
void DataSet::disableControls() {
    auto& d = *d_;
    if (d.disableCount++ == 0) {
        d.disableActive = active();
        d.disableState = d.state;
    }
}

// Notifications suppressed meanwhile are not replayed. The last call of a nest sends what sums
// them up: activeChanged if the dataset was opened or closed, otherwise a state change if there
// was one and a refresh. A call without a matching disableControls does nothing.
void DataSet::enableControls() {
    auto& d = *d_;
    if (d.disableCount == 0 || --d.disableCount > 0) return;
    if (d.disableActive != active()) {
        notifyActive();
        return;
    }
    if (d.disableState != d.state) notifyState();
    if (active()) notifyChanged();
}

bool DataSet::controlsDisabled() const { return d_->disableCount > 0; }

void DataSet::notifyActive() {
    if (d_->disableCount) return;
    eachLink(d_->links, [](DataLink* l) { l->activeChanged(); });
}
void DataSet::notifyChanged() {
    if (d_->disableCount) return;
    eachLink(d_->links, [](DataLink* l) { l->dataSetChanged(); });
}
void DataSet::notifyScrolled(int distance) {
    if (d_->disableCount) return;
    eachLink(d_->links, [distance](DataLink* l) { l->dataSetScrolled(distance); });
}
void DataSet::notifyRecord(Field* field) {
    if (d_->disableCount) return;
    eachLink(d_->links, [field](DataLink* l) { l->recordChanged(field); });
}
void DataSet::notifyState() {
    if (d_->disableCount) return;
    eachLink(d_->links, [](DataLink* l) { l->stateChanged(); });
}
void DataSet::notifyUpdateData() {
    if (d_->disableCount) return;
    eachLink(d_->links, [](DataLink* l) { l->updateData(); });
}

// Counts reserved memory and not just what is in use: the arena and the two row lists, without
// cache, undo or the buffer.
std::size_t DataSet::storeBytes() const {
    const auto& d = *d_;
    return d.arena.bytesReserved() + d.slots.capacity() * sizeof(Row) + d.order.capacity() * sizeof(std::uint32_t);
}

// ---------------------------------------------------------------- DataLink

DataLink::~DataLink() {
    if (dataSet_) dataSet_->detachLink(this);
}

void DataLink::setDataSet(DataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->detachLink(this);
    // Changed before activeChanged() runs, so the control looks at the new dataset, which may be
    // null or closed.
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->attachLink(this);
    activeChanged();
}

bool DataLink::active() const { return dataSet_ && dataSet_->active(); }

}  // namespace vorna::db
