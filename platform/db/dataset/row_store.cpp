/*
 * Packs dataset rows into runs of bytes and reads them back. RowCodec gathers one row in its own
 * buffers, lengths in lens_, bytes in payload_ and group offsets in marks_, and finish() copies
 * them into memory from a RowArena. Values arrive through begin(), put() and finish(), through
 * encode(), or straight from a backend's cells through encodeCurrent(). A row holds neither its
 * column count nor its codecs, so it can be read only with the codecs it was packed with.
 */
#include "platform/db/dataset/row_store.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <bit>
#include <cmath>

// encodeCurrent() writes a whole number as 8 bytes and keeps the first few, which are the low ones
// only in this byte order.
static_assert(std::endian::native == std::endian::little, "rows keep the low bytes of a number");

namespace vorna::db::detail {

using namespace rowformat;

Codec codecFor(FieldType type) {
    switch (type) {
    case FieldType::Float: return Codec::Number;
    case FieldType::Integer: return Codec::Integer;
    case FieldType::DateTime: return Codec::Date;
    case FieldType::Text:
    case FieldType::Memo: return Codec::Text;
    case FieldType::Blob: return Codec::Bytes;
    case FieldType::Unknown: break;
    }
    return Codec::Tagged;
}

// Gives memory without alignment, as rows lie back to back; numbers in them are therefore read and
// written with memcpy. When a row does not fit, the chunk's tail is given up: with 10000 bytes
// left, a 12000-byte row starts a new chunk.
std::byte* RowArena::allocate(std::size_t size) {
    used_ += size;
    if (size > kChunk / 4) {
        // big rows get a chunk of their own, so chunks are not left half empty
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        // cursor_ and left_ stay as they are, so small rows go on filling their chunk even though
        // it is no longer the last.
        reserved_ += size;
        return chunks_.back().get();
    }
    if (size > left_) {
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunk));
        reserved_ += kChunk;
        cursor_ = chunks_.back().get();
        left_ = kChunk;
    }
    std::byte* out = cursor_;
    cursor_ += size;
    left_ -= size;
    return out;
}

void RowArena::clear() {
    chunks_.clear();
    cursor_ = nullptr;
    left_ = 0;
    reserved_ = 0;
    used_ = 0;
}

namespace {

template <typename T>
std::byte* store(std::byte* p, T v) {
    std::memcpy(p, &v, sizeof v);
    return p + sizeof v;
}

// Bytes a whole number takes: 1, 2 or 4; 8 for any other double.
VORNA_HOT_INLINE std::uint8_t numberWidth(double d) {
    // Written as a negation so that NaN, which fails the comparison, takes 8 bytes and never
    // reaches the cast; -2147483648 takes 8 too, its magnitude being one past the limit.
    if (!(std::fabs(d) <= 2147483647.0)) return 8;
    const auto i = static_cast<std::int32_t>(d);
    if (static_cast<double>(i) != d) return 8;
    if (i >= -128 && i <= 127) return i == 0 && std::signbit(d) ? 8 : 1;  // -0 keeps its sign
    if (i >= -32768 && i <= 32767) return 2;
    return 4;
}

std::uint8_t integerWidth(std::int64_t i) {
    if (i >= -128 && i <= 127) return 1;
    if (i >= -32768 && i <= 32767) return 2;
    if (i >= INT32_MIN && i <= INT32_MAX) return 4;
    return 8;
}

std::byte* writeInt(std::byte* p, std::int64_t v, std::size_t width) {
    switch (width) {
    case 1: return store(p, static_cast<std::int8_t>(v));
    case 2: return store(p, static_cast<std::int16_t>(v));
    case 4: return store(p, static_cast<std::int32_t>(v));
    default: return store(p, v);
    }
}

// The value in the form its column keeps (called only when it is not).
Value conformed(const Value& v, Codec codec) {
    switch (codec) {
    case Codec::Number: return Value(v.asFloat());
    case Codec::Integer: return Value(v.asInteger());
    case Codec::Date: return Value(v.asDateTime());
    case Codec::Text: return Value(v.asString());
    case Codec::Bytes: return Value(v.asBytes());
    case Codec::Tagged: break;
    }
    return v;
}

bool fits(const Value& v, Codec codec) {
    switch (codec) {
    case Codec::Number: return v.isFloat();
    case Codec::Integer: return v.isInteger();
    case Codec::Date: return v.isDateTime();
    case Codec::Text: return v.isText();
    case Codec::Bytes: return v.isBytes();
    case Codec::Tagged: return true;
    }
    return true;
}

}  // namespace

void RowCodec::reset(std::vector<Codec> codecs) {
    codecs_ = std::move(codecs);
    // Groups of eight after the first, whose offset is 0 and is not stored: 8 columns need no
    // mark, 9 need one, 20 need two.
    checkpoints_ = codecs_.empty() ? 0 : (codecs_.size() - 1) / 8;
    lens_.assign(codecs_.size(), 0);
    marks_.assign(checkpoints_, 0);
    cells_.assign(codecs_.size(), CellView{});
    column_ = 0;
    payloadSize_ = 0;
}

// At least doubles the buffer, so that growth stays rare. Only the first payloadSize_ bytes are
// carried over, so that field must be current, and pointers from an earlier grow() die here.
void RowCodec::reserve(std::size_t needed) {
    std::size_t capacity = std::max<std::size_t>(payloadCapacity_ * 2, needed + 256);
    auto fresh = std::make_unique_for_overwrite<std::byte[]>(capacity);
    if (payloadSize_) std::memcpy(fresh.get(), payload_.get(), payloadSize_);
    payload_ = std::move(fresh);
    payloadCapacity_ = capacity;
}

void RowCodec::begin() {
    column_ = 0;
    payloadSize_ = 0;
}

// size leaves out the tag, but the stored length counts it; tag 0 means none. A 254-byte text fits
// the one-byte length in a text column, while in a tagged column it makes 255, so kLong is noted
// and a 4-byte 255 goes in front of the tag.
void RowCodec::putBytes(const void* data, std::size_t size, std::uint8_t tag) {
    const std::size_t total = size + (tag ? 1 : 0);
    if (size == 0) {
        lens_[column_] = 0;  // empty text and empty bytes are null
        return;
    }
    std::byte* p;
    if (total >= kLong) {
        lens_[column_] = kLong;
        p = store(grow(4 + total), static_cast<std::uint32_t>(total));
    } else {
        lens_[column_] = static_cast<std::uint8_t>(total);
        p = grow(total);
    }
    if (tag) p = store(p, tag);
    std::memcpy(p, data, size);
}

void RowCodec::put(const Value& value) {
    const std::size_t col = column_;
    if (col >= codecs_.size()) throw DbError(ErrorCategory::Usage, engineText(Text::RowTooManyValues));
    if (col > 0 && col % 8 == 0) marks_[col / 8 - 1] = static_cast<std::uint32_t>(payloadSize_);
    putValue(value);
}

// Writes the length and bytes of column_, then moves to the next column. The case numbers are
// positions in Value's storage (null, integer, float, text, date, bytes), so this switch must
// follow that order.
void RowCodec::putValue(const Value& value) {
    const std::size_t col = column_;
    const Codec codec = codecs_[col];
    if (!value.isNull() && !fits(value, codec)) {
        putValue(conformed(value, codec));  // the same column again, in its own form
        return;
    }
    const auto& s = value.storage();
    const bool tagged = codec == Codec::Tagged;
    switch (s.index()) {
    case 0: lens_[col] = 0; break;
    case 1: {
        const std::int64_t i = std::get<1>(s);
        if (tagged) {
            // Tagged numbers are not narrowed: one tag byte and 8 value bytes, which the readers
            // load at full width.
            lens_[col] = 9;
            store(store(grow(9), std::uint8_t{TagInt}), i);
        } else {
            const std::uint8_t width = integerWidth(i);
            lens_[col] = width;
            writeInt(grow(width), i, width);
        }
        break;
    }
    case 2:
    case 4: {
        // A date column uses the number form: 45000.0 days takes 4 bytes, 45000.5 takes 8.
        const double d = s.index() == 2 ? std::get<2>(s) : std::get<4>(s).days;
        if (tagged) {
            lens_[col] = 9;
            store(store(grow(9), std::uint8_t{s.index() == 2 ? TagFloat : TagDate}), d);
        } else {
            const std::uint8_t width = numberWidth(d);
            lens_[col] = width;
            if (width == 8) store(grow(8), d);
            else writeInt(grow(width), static_cast<std::int64_t>(d), width);
        }
        break;
    }
    case 3: {
        const std::string& text = std::get<3>(s);
        putBytes(text.data(), text.size(), tagged ? TagText : 0);
        break;
    }
    case 5: {
        const Bytes& bytes = std::get<5>(s);
        putBytes(bytes.data(), bytes.size(), tagged ? TagBytes : 0);
        break;
    }
    }
    column_ = col + 1;
}

// Lays out flags, lengths, marks and payload in one arena block. With 20 columns the header is 1 +
// 20 + 2 * 2 = 25 bytes, or 29 when wide. Only column_ is rewound, so begin() must come before the
// next put().
Row RowCodec::finish(RowArena& arena) {
    const std::size_t n = codecs_.size();
    if (column_ != n) throw DbError(ErrorCategory::Usage, engineText(Text::RowTooFewValues));
    // No mark exceeds payloadSize_, so 2 bytes hold each one while the payload is at most 65535
    // bytes.
    const bool wide = payloadSize_ > 0xFFFF;
    const std::size_t header = headerSize(wide);
    std::byte* row = arena.allocate(header + payloadSize_);
    row[0] = static_cast<std::byte>(wide ? kWide : 0);
    if (n) std::memcpy(row + 1, lens_.data(), n);
    std::byte* marks = row + 1 + n;
    for (std::uint32_t mark : marks_)
        marks = wide ? store(marks, mark) : store(marks, static_cast<std::uint16_t>(mark));
    if (payloadSize_) std::memcpy(row + header, payload_.get(), payloadSize_);
    column_ = 0;
    return row;
}

Row RowCodec::encode(std::span<const Value> values, RowArena& arena) {
    begin();
    for (const Value& v : values) put(v);
    return finish(arena);
}

// The common cells (a number in a number column, a text in a text column, a
// null) are packed here directly; anything else takes put().
Row RowCodec::encodeCurrent(const BackendResult& result, std::vector<int>& seen, RowArena& arena) {
    const std::size_t n = codecs_.size();
    payloadSize_ = 0;
    if (payloadCapacity_ < 8 * n + 8) reserve(8 * n + 8);
    // the write position in locals, so that it stays in registers across the
    // backend's calls
    std::byte* start = payload_.get();
    std::byte* out = start;
    std::byte* limit = start + payloadCapacity_;
    // reserve() copies by payloadSize_ and replaces payload_, so the position is saved before it
    // and all three pointers are set again after it.
    auto room = [&](std::size_t bytes) __attribute__((always_inline)) {
        if (static_cast<std::size_t>(limit - out) >= bytes) [[likely]]
            return;
        payloadSize_ = static_cast<std::size_t>(out - start);
        reserve(payloadSize_ + bytes);
        start = payload_.get();
        out = start + payloadSize_;
        limit = start + payloadCapacity_;
    };
    std::uint8_t* lens = lens_.data();
    const Codec* codecs = codecs_.data();
    // the row as the backend holds it: numbers and texts go straight into
    // the payload, the rest takes the long way through a Value
    result.cells(cells_);
    const CellView* cells = cells_.data();
    for (std::size_t group = 0; group * 8 < n; ++group) {
        if (group > 0) marks_[group - 1] = static_cast<std::uint32_t>(out - start);
        const std::size_t end = std::min(n, group * 8 + 8);
        for (std::size_t i = group * 8; i < end; ++i) {
            const CellView& c = cells[i];
            const Codec codec = codecs[i];
            if (c.kind == CellView::Kind::Null) {
                lens[i] = 0;
                continue;
            }
            if (codec == Codec::Number && c.kind == CellView::Kind::Number) {
                const double d = c.number;
                const std::uint8_t width = numberWidth(d);
                lens[i] = width;
                // all 8 bytes written, only `width` kept: the low bytes come first
                room(8);
                // 300 is written as 2C 01 and six zero bytes; out moves by 2, and whatever follows
                // overwrites the zeros.
                if (width == 8) store(out, d);
                else store(out, static_cast<std::int64_t>(d));
                out += width;
                continue;
            }
            if (codec == Codec::Text && c.kind == CellView::Kind::Text && c.text.size() < kLong) {
                const std::size_t size = c.text.size();
                lens[i] = static_cast<std::uint8_t>(size);
                room(size);
                std::memcpy(out, c.text.data(), size);
                out += size;
                continue;
            }
            const Value v = c.kind == CellView::Kind::Other ? result.value(static_cast<int>(i)) : c.toValue();
            if (v.isNull()) {
                lens[i] = 0;
                continue;
            }
            if (codec == Codec::Tagged) {
                const int kind = v.isNumber() ? 2 : static_cast<int>(v.storage().index());
                // An integer and then a float leave 2; a text after them gives -2, which stays,
                // since no kind is negative.
                seen[i] = seen[i] == -1 || seen[i] == kind ? kind : -2;
            }
            // putValue() appends at payloadSize_ and may move the buffer, so the local position is
            // handed over first and read back afterwards.
            payloadSize_ = static_cast<std::size_t>(out - start);
            column_ = i;  // put() notes no mark here: this group's was noted above
            putValue(v);
            start = payload_.get();
            out = start + payloadSize_;
            limit = start + payloadCapacity_;
        }
    }
    payloadSize_ = static_cast<std::size_t>(out - start);
    // The direct paths above never advance column_, and finish() accepts a row only when it equals
    // the column count.
    column_ = n;
    return finish(arena);
}

// Once per row walked, out of line so that reading a field stays small.
void RowCodec::offsetsOf(Row row, std::uint32_t* offsets) const {
    const bool wide = (static_cast<std::uint8_t>(row[0]) & kWide) != 0;
    const auto* lens = reinterpret_cast<const std::uint8_t*>(row + 1);
    auto offset = static_cast<std::uint32_t>(headerSize(wide));
    for (std::size_t j = 0, n = codecs_.size(); j < n; ++j) {
        // Counts from the row's start, header included. For a long value it points at the 4-byte
        // length, which decodeOther() steps over.
        offsets[j] = offset;
        offset += lens[j] == kLong ? 4 + load<std::uint32_t>(row + offset) : lens[j];
    }
}

Value RowCodec::decodeOther(const std::byte* at, std::uint8_t len, std::size_t column) const {
    if (len == kLong) return decodeSlice({at + 4, load<std::uint32_t>(at)}, column);
    return decodeSlice({at, len}, column);
}

// Asking slice() for the column one past the last gives the end of the payload. With 16 columns it
// starts at the only mark and adds the lengths of columns 8 to 15.
std::size_t RowCodec::size(Row row) const {
    Slice end = slice(row, codecs_.size());
    return static_cast<std::size_t>(end.data - row);
}

// Compares packed bytes, not values: both rows must be packed with this codec's columns, and in a
// number column 0 and -0 differ, taking 1 and 8 bytes.
bool RowCodec::same(Row a, Row b) const {
    if (a == b) return true;
    if (!a || !b) return false;
    const std::size_t sa = size(a);
    return sa == size(b) && std::memcmp(a, b, sa) == 0;
}

std::optional<double> RowCodec::number(Row row, std::size_t column) const {
    // Must come before the tag is read: a null cell has no bytes, so s.data[0] would lie outside
    // it.
    if (isNull(row, column)) return std::nullopt;
    const Slice s = slice(row, column);
    switch (codecs_[column]) {
    case Codec::Number:
    case Codec::Date: return readNumber(s.data, s.size);
    case Codec::Integer: return static_cast<double>(readInt(s.data, s.size));
    case Codec::Tagged:
        switch (static_cast<std::uint8_t>(s.data[0])) {
        case TagInt: return static_cast<double>(load<std::int64_t>(s.data + 1));
        case TagFloat:
        case TagDate: return load<double>(s.data + 1);
        default: return std::nullopt;
        }
    default: return std::nullopt;
    }
}

}  // namespace vorna::db::detail
