#pragma once
// The rows of an open dataset, packed (not exported).
//
// A row is one run of bytes in an arena:
//   [flags: 1] [length of each column: 1 byte each, 255 = long]
//   [offset of columns 8, 16, ...: 2 bytes each, 4 when the row is wide]
//   [payload]
// A long value carries its 4-byte length in front of its bytes. Length 0 is
// null (the empty text is null too). Numbers that are whole and fit 32 bits
// take 1, 2 or 4 bytes, other numbers 8. A column of unknown type stores a
// tag byte before the value. Reading column i adds at most 7 lengths to the
// nearest stored offset. Rows are never changed in place: an edit writes a new
// version, so a pointer to an older version stays valid (the cache keeps the
// original row that way) until the arena is cleared.
#include "platform/db/backend.h"
#include "platform/db/value.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vorna::db::detail {

#define VORNA_HOT_INLINE inline __attribute__((always_inline))

using Row = const std::byte*;

enum class Codec : std::uint8_t { Number, Integer, Date, Text, Bytes, Tagged };

Codec codecFor(FieldType type);

class RowArena {
public:
    std::byte* allocate(std::size_t size);
    void clear();
    // Bytes of the chunks held (what the store costs in memory).
    std::size_t bytesReserved() const { return reserved_; }
    std::size_t bytesUsed() const { return used_; }

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
    std::size_t reserved_ = 0;
    std::size_t used_ = 0;
};

class RowCodec {
public:
    void reset(std::vector<Codec> codecs);
    std::size_t columns() const { return codecs_.size(); }
    Codec codec(std::size_t column) const { return codecs_[column]; }

    // Packs a row given column by column: begin(), put() once per column in
    // order, finish(). Raises DbError (Conversion) when a value cannot be
    // stored in its column's form.
    void begin();
    void put(const Value& value);
    Row finish(RowArena& arena);
    Row encode(std::span<const Value> values, RowArena& arena);
    // Packs the current row of a result. For each column of unknown type,
    // seen[column] notes the kind of value met: -1 none yet, -2 mixed, or
    // the Value's alternative index (numbers all count as 2).
    Row encodeCurrent(const BackendResult& result, std::vector<int>& seen, RowArena& arena);

    Value decode(Row row, std::size_t column) const;
    // Walking a row field by field: the offset of every column from the
    // row's start once, then each value from its offset.
    void offsetsOf(Row row, std::uint32_t* offsets) const;
    Value decodeAt(Row row, std::size_t column, std::uint32_t offset) const;
    bool isNull(Row row, std::size_t column) const { return static_cast<std::uint8_t>(row[1 + column]) == 0; }
    // The column as a double when it holds a number or date (nullopt when null
    // or not numeric), without building a Value.
    std::optional<double> number(Row row, std::size_t column) const;
    std::size_t size(Row row) const;
    bool same(Row a, Row b) const;

private:
    struct Slice {
        const std::byte* data;
        std::size_t size;
    };
    Slice slice(Row row, std::size_t column) const;
    Value decodeSlice(Slice s, std::size_t column) const;
    // Texts, bytes and the rest, out of line: the caller stays small.
    Value decodeOther(const std::byte* at, std::uint8_t len, std::size_t column) const;
    std::size_t headerSize(bool wide) const { return 1 + codecs_.size() + checkpoints_ * (wide ? 4 : 2); }
    std::byte* grow(std::size_t bytes) {
        if (payloadSize_ + bytes > payloadCapacity_) reserve(payloadSize_ + bytes);
        std::byte* at = payload_.get() + payloadSize_;
        payloadSize_ += bytes;
        return at;
    }
    void reserve(std::size_t capacity);
    // put() without the column checks and the offset mark
    void putValue(const Value& value);
    void putBytes(const void* data, std::size_t size, std::uint8_t tag);

    std::vector<Codec> codecs_;
    std::size_t checkpoints_ = 0;
    // the row being packed
    std::vector<std::uint8_t> lens_;
    std::vector<std::uint32_t> marks_;
    std::vector<CellView> cells_;
    std::unique_ptr<std::byte[]> payload_;
    std::size_t payloadSize_ = 0;
    std::size_t payloadCapacity_ = 0;
    std::size_t column_ = 0;
};

// ---- reading, inline: it is what walking a dataset costs

namespace rowformat {
constexpr std::uint8_t kLong = 255;
constexpr std::uint8_t kWide = 1;
enum Tag : std::uint8_t { TagInt = 1, TagFloat = 2, TagText = 3, TagDate = 4, TagBytes = 5 };

template <typename T>
inline T load(const std::byte* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline std::int64_t readInt(const std::byte* p, std::size_t width) {
    switch (width) {
    case 1: return load<std::int8_t>(p);
    case 2: return load<std::int16_t>(p);
    case 4: return load<std::int32_t>(p);
    default: return load<std::int64_t>(p);
    }
}

inline double readNumber(const std::byte* p, std::size_t width) {
    if (width == 1) return load<std::int8_t>(p);  // flags and small counts, the most common
    return width == 8 ? load<double>(p) : static_cast<double>(readInt(p, width));
}
}  // namespace rowformat

inline RowCodec::Slice RowCodec::slice(Row row, std::size_t column) const {
    using namespace rowformat;
    const bool wide = (static_cast<std::uint8_t>(row[0]) & kWide) != 0;
    const auto* lens = reinterpret_cast<const std::uint8_t*>(row + 1);
    const std::byte* marks = row + 1 + codecs_.size();
    const std::byte* base = row + headerSize(wide);
    const std::size_t group = std::min(column / 8, checkpoints_);
    std::size_t offset = 0;
    if (group > 0)
        offset = wide ? load<std::uint32_t>(marks + (group - 1) * 4) : load<std::uint16_t>(marks + (group - 1) * 2);
    for (std::size_t j = group * 8; j < column; ++j)
        offset += lens[j] == kLong ? 4 + load<std::uint32_t>(base + offset) : lens[j];
    if (column >= codecs_.size()) return {base + offset, 0};
    if (lens[column] == kLong) return {base + offset + 4, load<std::uint32_t>(base + offset)};
    return {base + offset, lens[column]};
}

VORNA_HOT_INLINE Value RowCodec::decodeAt(Row row, std::size_t column, std::uint32_t offset) const {
    using namespace rowformat;
    const auto len = static_cast<std::uint8_t>(row[1 + column]);
    if (len == 0) return Value();
    const std::byte* at = row + offset;
    const Codec codec = codecs_[column];
    // numbers, the most common cells, without a slice
    if (codec == Codec::Number) return Value(readNumber(at, len));
    return decodeOther(at, len, column);
}

inline Value RowCodec::decode(Row row, std::size_t column) const {
    if (isNull(row, column)) return Value();
    return decodeSlice(slice(row, column), column);
}

VORNA_HOT_INLINE Value RowCodec::decodeSlice(Slice s, std::size_t column) const {
    using namespace rowformat;
    switch (codecs_[column]) {
    case Codec::Number: return Value(readNumber(s.data, s.size));
    case Codec::Integer: return Value(readInt(s.data, s.size));
    case Codec::Date: return Value(DateTime{readNumber(s.data, s.size)});
    case Codec::Text: return Value(std::string(reinterpret_cast<const char*>(s.data), s.size));
    case Codec::Bytes: {
        auto* p = reinterpret_cast<const std::uint8_t*>(s.data);
        return Value(Bytes(p, p + s.size));
    }
    case Codec::Tagged: {
        const std::byte* p = s.data + 1;
        const std::size_t len = s.size - 1;
        switch (static_cast<std::uint8_t>(s.data[0])) {
        case TagInt: return Value(load<std::int64_t>(p));
        case TagFloat: return Value(load<double>(p));
        case TagDate: return Value(DateTime{load<double>(p)});
        case TagText: return Value(std::string(reinterpret_cast<const char*>(p), len));
        case TagBytes: {
            auto* b = reinterpret_cast<const std::uint8_t*>(p);
            return Value(Bytes(b, b + len));
        }
        default: break;
        }
        break;
    }
    }
    return Value();
}

}  // namespace vorna::db::detail
