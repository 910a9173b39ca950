#include "platform/db/dataset/row_store.h"

#include "platform/db/error.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorna::db::detail {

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

std::byte* RowArena::allocate(std::size_t size) {
    used_ += size;
    if (size > kChunk / 4) {
        // big rows get a chunk of their own, so chunks are not left half empty
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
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

enum Tag : std::uint8_t { TagInt = 1, TagFloat = 2, TagText = 3, TagDate = 4, TagBytes = 5 };
constexpr std::uint8_t kLong = 255;
constexpr std::uint8_t kWide = 1;

template <typename T>
T load(const std::byte* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
std::byte* store(std::byte* p, T v) {
    std::memcpy(p, &v, sizeof v);
    return p + sizeof v;
}

// Width of a whole number in a Number/Date column: 1, 2 or 4, or 8 (a double).
std::uint8_t numberWidth(double d) {
    if (d != std::trunc(d) || std::fabs(d) > 2147483647.0 || (d == 0 && std::signbit(d))) return 8;
    auto i = static_cast<std::int64_t>(d);
    if (i >= -128 && i <= 127) return 1;
    if (i >= -32768 && i <= 32767) return 2;
    return 4;
}

std::uint8_t integerWidth(std::int64_t i) {
    if (i >= -128 && i <= 127) return 1;
    if (i >= -32768 && i <= 32767) return 2;
    if (i >= INT32_MIN && i <= INT32_MAX) return 4;
    return 8;
}

std::int64_t readInt(const std::byte* p, std::size_t width) {
    switch (width) {
    case 1: return load<std::int8_t>(p);
    case 2: return load<std::int16_t>(p);
    case 4: return load<std::int32_t>(p);
    default: return load<std::int64_t>(p);
    }
}

std::byte* writeInt(std::byte* p, std::int64_t v, std::size_t width) {
    switch (width) {
    case 1: return store(p, static_cast<std::int8_t>(v));
    case 2: return store(p, static_cast<std::int16_t>(v));
    case 4: return store(p, static_cast<std::int32_t>(v));
    default: return store(p, v);
    }
}

double readNumber(const std::byte* p, std::size_t width) {
    return width == 8 ? load<double>(p) : static_cast<double>(readInt(p, width));
}

// The value in the form its column keeps, or the value itself when it already is.
const Value& conformed(const Value& v, Codec codec, Value& holder) {
    if (v.isNull()) return v;
    switch (codec) {
    case Codec::Number:
        if (v.isFloat()) return v;
        holder = Value(v.asFloat());
        return holder;
    case Codec::Integer:
        if (v.isInteger()) return v;
        holder = Value(v.asInteger());
        return holder;
    case Codec::Date:
        if (v.isDateTime()) return v;
        holder = Value(v.asDateTime());
        return holder;
    case Codec::Text:
        if (v.isText()) return v;
        holder = Value(v.asString());
        return holder;
    case Codec::Bytes:
        if (v.isBytes()) return v;
        holder = Value(v.asBytes());
        return holder;
    case Codec::Tagged: return v;
    }
    return v;
}

}  // namespace

void RowCodec::reset(std::vector<Codec> codecs) {
    codecs_ = std::move(codecs);
    checkpoints_ = codecs_.empty() ? 0 : (codecs_.size() - 1) / 8;
    plan_.assign(codecs_.size(), Plan{0, 0});
    sources_.assign(codecs_.size(), nullptr);
    converted_.assign(codecs_.size(), Value());
}

std::size_t RowCodec::headerSize(bool wide) const {
    return 1 + codecs_.size() + checkpoints_ * (wide ? 4 : 2);
}

Row RowCodec::encode(std::span<const Value> values, RowArena& arena) {
    const std::size_t n = codecs_.size();
    std::size_t payload = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Value& v = conformed(values[i], codecs_[i], converted_[i]);
        sources_[i] = &v;
        Plan& plan = plan_[i];
        plan.width = 0;
        const auto& s = v.storage();
        switch (s.index()) {
        case 0: plan.size = 0; break;
        case 1:  // integer
            if (codecs_[i] == Codec::Tagged) plan.size = 9;
            else plan.size = plan.width = integerWidth(std::get<1>(s));
            break;
        case 2:  // float
            if (codecs_[i] == Codec::Tagged) plan.size = 9;
            else plan.size = plan.width = numberWidth(std::get<2>(s));
            break;
        case 3: {
            std::size_t len = std::get<3>(s).size();
            plan.size = static_cast<std::uint32_t>(len == 0 ? 0 : len + (codecs_[i] == Codec::Tagged));
            break;
        }
        case 4:
            if (codecs_[i] == Codec::Tagged) plan.size = 9;
            else plan.size = plan.width = numberWidth(std::get<4>(s).days);
            break;
        case 5: {
            std::size_t len = std::get<5>(s).size();
            plan.size = static_cast<std::uint32_t>(len == 0 ? 0 : len + (codecs_[i] == Codec::Tagged));
            break;
        }
        }
        payload += plan.size + (plan.size >= kLong ? 4 : 0);
    }
    const bool wide = payload > 0xFFFF;
    const std::size_t header = headerSize(wide);
    std::byte* row = arena.allocate(header + payload);
    row[0] = static_cast<std::byte>(wide ? kWide : 0);
    std::byte* lens = row + 1;
    std::byte* marks = lens + n;
    std::byte* const base = row + header;
    std::byte* p = base;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && i % 8 == 0) {
            auto offset = static_cast<std::uint32_t>(p - base);
            marks = wide ? store(marks, offset) : store(marks, static_cast<std::uint16_t>(offset));
        }
        const Plan& plan = plan_[i];
        if (plan.size >= kLong) {
            lens[i] = static_cast<std::byte>(kLong);
            p = store(p, plan.size);
        } else {
            lens[i] = static_cast<std::byte>(plan.size);
        }
        if (plan.size == 0) continue;
        const auto& s = sources_[i]->storage();
        const bool tagged = codecs_[i] == Codec::Tagged;
        switch (s.index()) {
        case 1:
            if (tagged) p = store(store(p, std::uint8_t{TagInt}), std::get<1>(s));
            else p = writeInt(p, std::get<1>(s), plan.width);
            break;
        case 2:
        case 4: {
            double d = s.index() == 2 ? std::get<2>(s) : std::get<4>(s).days;
            if (tagged) p = store(store(p, std::uint8_t{s.index() == 2 ? TagFloat : TagDate}), d);
            else if (plan.width == 8) p = store(p, d);
            else p = writeInt(p, static_cast<std::int64_t>(d), plan.width);
            break;
        }
        case 3: {
            const auto& text = std::get<3>(s);
            if (tagged) p = store(p, std::uint8_t{TagText});
            std::memcpy(p, text.data(), text.size());
            p += text.size();
            break;
        }
        case 5: {
            const auto& bytes = std::get<5>(s);
            if (tagged) p = store(p, std::uint8_t{TagBytes});
            std::memcpy(p, bytes.data(), bytes.size());
            p += bytes.size();
            break;
        }
        default: break;
        }
    }
    for (auto& v : converted_)
        if (!v.isNull()) v = Value();
    return row;
}

RowCodec::Slice RowCodec::slice(Row row, std::size_t column) const {
    const bool wide = (static_cast<std::uint8_t>(row[0]) & kWide) != 0;
    const std::byte* lens = row + 1;
    const std::byte* marks = lens + codecs_.size();
    const std::byte* base = row + headerSize(wide);
    std::size_t group = std::min(column / 8, checkpoints_);
    std::size_t offset = 0;
    if (group > 0)
        offset = wide ? load<std::uint32_t>(marks + (group - 1) * 4) : load<std::uint16_t>(marks + (group - 1) * 2);
    for (std::size_t j = group * 8; j < column; ++j) {
        auto len = static_cast<std::uint8_t>(lens[j]);
        offset += len == kLong ? 4 + load<std::uint32_t>(base + offset) : len;
    }
    if (column >= codecs_.size()) return {base + offset, 0};
    auto len = static_cast<std::uint8_t>(lens[column]);
    if (len == kLong) return {base + offset + 4, load<std::uint32_t>(base + offset)};
    return {base + offset, len};
}

std::size_t RowCodec::size(Row row) const {
    Slice end = slice(row, codecs_.size());
    return static_cast<std::size_t>(end.data - row);
}

bool RowCodec::same(Row a, Row b) const {
    if (a == b) return true;
    std::size_t sa = size(a);
    return sa == size(b) && std::memcmp(a, b, sa) == 0;
}

bool RowCodec::isNull(Row row, std::size_t column) const {
    return static_cast<std::uint8_t>(row[1 + column]) == 0;
}

Value RowCodec::decode(Row row, std::size_t column) const {
    Slice s = slice(row, column);
    if (s.size == 0) return Value();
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
        std::size_t len = s.size - 1;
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

std::optional<double> RowCodec::number(Row row, std::size_t column) const {
    Slice s = slice(row, column);
    if (s.size == 0) return std::nullopt;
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
