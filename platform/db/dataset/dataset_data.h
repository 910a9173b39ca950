#pragma once
// The state behind a DataSet (not exported): shared by the dataset and its
// fields, so that reading a field of the current row is a few loads.
#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/row_store.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vorna::db {
class DataLink;
class UpdateSQL;

namespace detail {

// One row's cached change. `original` is the row as read (null for a new
// row) and is what Field::oldValue shows; `durable` is what the database
// holds for certain; `tentative` what an apply wrote inside a transaction
// that has not ended yet. The statement an apply runs follows from comparing
// the row now with the newest of durable/tentative, so a change rolled back
// with its transaction is written again by the next apply.
struct CacheEntry {
    std::uint64_t seq = 0;
    Row original = nullptr;
    Row durable = nullptr;
    Row tentative = nullptr;
    bool hasTentative = false;
    std::uint64_t serial = 0;  // of the transaction the tentative write belongs to
    bool deleted = false;
    // commitUpdates was called while the write was tentative: not pending any
    // more, kept only to become pending again if that transaction rolls back.
    bool committed = false;
};

struct UndoStep {
    enum Kind : std::uint8_t { Inserted, Deleted, Changed } kind;
    std::uint32_t id;
    std::size_t index;
    Row previous;
};

struct DataSetData {
    DataSetState state = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields;

    RowCodec codec;
    RowArena arena;
    std::vector<Row> slots;            // row versions by row id
    std::vector<std::uint32_t> order;  // row ids as shown
    int cur = -1;
    bool bof = true;
    bool eof = true;

    std::vector<Value> buffer;  // the record being edited
    std::vector<char> blobModified;
    bool modified = false;
    int savedCur = -1;  // current record before an insert

    bool cachedUpdates = false;
    UpdateSQL* updateObject = nullptr;
    std::unordered_map<std::uint32_t, CacheEntry> cache;
    std::uint64_t seq = 0;
    std::vector<UndoStep> undo;

    std::vector<DataLink*> links;
    int disableCount = 0;
    bool disableActive = false;
    DataSetState disableState = DataSetState::Inactive;

    // payload offsets of the columns of one row, for reading it field by field
    mutable Row offsetsRow = nullptr;
    mutable std::vector<std::uint32_t> offsets;

    // Reading a field of the row whose offsets are known calls nothing but
    // the decoding of a text, so it needs no registers saved.
    __attribute__((always_inline)) Value currentValue(std::size_t column) const {
        Row row = current();
        if (row != offsetsRow || !row) [[unlikely]]
            return firstValueOf(row, column);
        return codec.decodeAt(row, column, offsets[column]);
    }
    __attribute__((noinline)) Value firstValueOf(Row row, std::size_t column) const {
        if (!row) return Value();
        codec.offsetsOf(row, offsets.data());
        offsetsRow = row;
        return codec.decodeAt(row, column, offsets[column]);
    }

    Row current() const { return cur >= 0 ? slots[order[static_cast<std::size_t>(cur)]] : nullptr; }
    const CacheEntry* pendingEntry(std::uint32_t id) const {
        auto it = cache.find(id);
        return it == cache.end() || it->second.committed ? nullptr : &it->second;
    }
};

}  // namespace detail

}  // namespace vorna::db
