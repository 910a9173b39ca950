/*
 * Gives typed and textual access to one column of a dataset's current record. A field holds no
 * value itself: reads go to the packed row while browsing and through the dataset otherwise, and
 * writes go through the dataset's setFieldValue. Display and edit texts are built from the value
 * with the format settings of the dataset's database, and typed text is parsed with those same
 * settings before it is stored.
 */
#include "platform/db/dataset/field.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/dataset_data.h"
#include "platform/db/dataset/format.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <cmath>

namespace vorna::db {

Field::Field(DataSet& dataSet, std::string name, FieldType type, int index, int size)
    : dataSet_(&dataSet), name_(std::move(name)), type_(type), index_(index), size_(size) {}

Value Field::value() const {
    // browsing reads the packed row directly; the rest (edit buffer, errors) goes the long way
    const detail::DataSetData& d = *dataSet_->d_;
    if (d.state == DataSetState::Browse) return d.currentValue(static_cast<std::size_t>(index_));
    return dataSet_->fieldValue(index_);
}
void Field::setValue(Value value) { dataSet_->setFieldValue(*this, std::move(value)); }
Value Field::oldValue() const { return dataSet_->fieldOldValue(index_); }
// While browsing, this asks the codec for the null state without decoding the value; having no
// current row counts as null.
bool Field::isNull() const {
    const detail::DataSetData& d = *dataSet_->d_;
    if (d.state == DataSetState::Browse) {
        detail::Row row = d.current();
        return !row || d.codec.isNull(row, static_cast<std::size_t>(index_));
    }
    return value().isNull();
}

double Field::asFloat() const {
    // fieldNumber yields nullopt when it has no number to offer; the full value is then fetched,
    // and a date-time is returned as its day count.
    if (auto n = dataSet_->fieldNumber(index_)) return *n;
    Value v = value();
    if (v.isDateTime()) return std::get<DateTime>(v.storage()).days;
    return v.asFloat();
}

std::int64_t Field::asInteger() const {
    // llround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (auto n = dataSet_->fieldNumber(index_)) return static_cast<std::int64_t>(std::llround(*n));
    return value().asInteger();
}

std::string Field::asString() const { return value().asString(); }
DateTime Field::asDateTime() const { return value().asDateTime(); }
Bytes Field::asBytes() const { return value().asBytes(); }

// Only blob fields carry this flag: others report false, and setting it on them does nothing.
bool Field::modified() const { return isBlob() && dataSet_->blobModified(index_); }
void Field::setModified(bool modified) {
    if (isBlob()) dataSet_->setBlobModified(index_, modified);
}

std::string displayTextOf(const Value& v, FieldType type, std::string_view displayFormat) {
    return displayTextOf(v, type, displayFormat, formatSettings());
}

std::string displayTextOf(const Value& v, FieldType type, std::string_view displayFormat,
                          const FormatSettings& settings) {
    // Must precede the blob test, or a null blob would show as "(BLOB)" instead of empty text.
    if (v.isNull()) return {};
    if (type == FieldType::Blob) return "(BLOB)";
    if (v.isDateTime()) return formatDateTime(std::get<DateTime>(v.storage()), displayFormat, settings);
    if (v.isNumber()) {
        // A plain number in a date-time column is taken as a day count.
        if (type == FieldType::DateTime) return formatDateTime(DateTime{v.asFloat()}, displayFormat, settings);
        return formatNumber(v.asFloat(), displayFormat, settings);
    }
    if (v.isBytes()) return "(BLOB)";
    return v.asString();
}

std::string Field::text() const {
    return displayTextOf(value(), type_, displayFormat_, Database::formatSettingsOf(*dataSet_));
}

std::string Field::editText() const {
    Value v = value();
    const FormatSettings& settings = Database::formatSettingsOf(*dataSet_);
    // Numbers skip displayFormat here, so a format that shows fewer digits does not shorten the
    // text being edited.
    if (v.isNumber() && type_ != FieldType::DateTime) return formatNumberGeneral(v.asFloat(), settings);
    return displayTextOf(v, type_, type_ == FieldType::DateTime ? std::string_view{} : std::string_view(displayFormat_),
                         settings);
}

void Field::setText(std::string_view text) {
    // Always throws, so the code after a failed parse never dereferences an empty optional. The
    // message quotes the text as typed, untrimmed.
    auto invalid = [&](Text what) {
        throw DbError(ErrorCategory::Conversion, engineText(what, {text}));
    };
    switch (type_) {
    case FieldType::Float:
    case FieldType::Integer: {
        std::string_view t = text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        // Blank input stores null rather than raising a conversion error.
        if (t.empty()) return setValue(Value());
        auto n = parseTypedNumber(t, Database::formatSettingsOf(*dataSet_));
        if (!n) invalid(type_ == FieldType::Float ? Text::NotAFloat : Text::NotAnInteger);
        if (type_ == FieldType::Integer) {
            // A fraction is refused, not rounded: "12.5" raises NotAnInteger, whereas asInteger
            // rounds what it reads.
            if (*n != std::trunc(*n)) invalid(Text::NotAnInteger);
            return setValue(Value(static_cast<std::int64_t>(*n)));
        }
        return setValue(Value(*n));
    }
    case FieldType::DateTime: {
        bool blank = text.find_first_not_of(' ') == std::string_view::npos;
        if (blank) return setValue(Value());
        auto d = parseDateTime(text, Database::formatSettingsOf(*dataSet_));
        if (!d) invalid(Text::NotADateTime);
        return setValue(Value(*d));
    }
    default: return setValue(Value(text));
    }
}

}  // namespace vorna::db
