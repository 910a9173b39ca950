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
#include "platform/db/value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vorna::db::detail {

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

    // Packs one row; values.size() must equal columns(). Raises DbError
    // (Conversion) when a value cannot be stored in its column's form.
    Row encode(std::span<const Value> values, RowArena& arena);

    Value decode(Row row, std::size_t column) const;
    bool isNull(Row row, std::size_t column) const;
    // The column as a double when it holds a number or date (nullopt when null
    // or not numeric), without building a Value.
    std::optional<double> number(Row row, std::size_t column) const;
    std::size_t size(Row row) const;
    bool same(Row a, Row b) const;

private:
    struct Slice { const std::byte* data; std::size_t size; };
    Slice slice(Row row, std::size_t column) const;
    std::size_t headerSize(bool wide) const;

    std::vector<Codec> codecs_;
    std::size_t checkpoints_ = 0;
    // scratch of encode(): the payload size and number width of each column
    struct Plan { std::uint32_t size; std::uint8_t width; };
    std::vector<Plan> plan_;
    std::vector<Value> converted_;
    std::vector<const Value*> sources_;
};

}  // namespace vorna::db::detail
