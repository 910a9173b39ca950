#pragma once
#include "platform/db/export.h"
#include "platform/db/value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorna::db {

class DataSet;

// One column of a dataset, reading and writing the current record. Fields are
// created by the dataset when it opens and survive a reopen when the column
// keeps its name, together with their settings (display format, required,
// read-only).
class VORNA_DB_API Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const std::string& fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    int index() const { return index_; }
    int size() const { return size_; }  // declared width of a text field, 0 when unknown
    DataSet& dataSet() const { return *dataSet_; }
    bool isBlob() const { return type_ == FieldType::Blob || type_ == FieldType::Memo; }

    // The current record's value (the edit buffer while editing).
    Value value() const;
    // Writing needs the dataset in edit or insert state. The value is converted
    // to the field's type; empty text is stored as null.
    void setValue(Value value);
    // The value as read from the database (null for a new record); for a record
    // without cached changes, the value before the current edit.
    Value oldValue() const;

    bool isNull() const;
    void clear() { setValue(Value()); }

    // Null reads as 0, "" or a zero date; a value that cannot be read as asked
    // raises DbError (Conversion).
    double asFloat() const;
    std::int64_t asInteger() const;
    std::string asString() const;  // the value's own text, '.' as decimal separator
    DateTime asDateTime() const;
    Bytes asBytes() const;
    void setAsFloat(double v) { setValue(Value(v)); }
    void setAsInteger(std::int64_t v) { setValue(Value(v)); }
    void setAsString(std::string_view v) { setValue(Value(v)); }
    void setAsDateTime(DateTime v) { setValue(Value(v)); }
    void setAsBytes(Bytes v) { setValue(Value(std::move(v))); }

    // The text shown for the value: display format for numbers and dates,
    // the locale's decimal separator, dates as "dd/mm/yyyy" plus
    // " hh:nn:ss" when the time is not zero; "" for null.
    std::string text() const;
    std::string displayText() const { return text(); }
    // The text to edit: like text() but numbers without display format.
    std::string editText() const;
    // Reads a typed text by the field's type ("" is null); raises DbError
    // (Conversion) "'x' não é ..." (Text::NotADateTime and its kin) when it does not convert.
    void setText(std::string_view text);

    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format) { displayFormat_ = std::move(format); }
    bool required() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // For a memo or blob field: its content was changed in the current edit.
    bool modified() const;
    void setModified(bool modified);

    // Called after the field's value was written.
    std::function<void(Field&)> onChange;

private:
    friend class DataSet;
    Field(DataSet& dataSet, std::string name, FieldType type, int index, int size);

    DataSet* dataSet_;
    std::string name_;
    FieldType type_;
    int index_;
    int size_;
    std::string displayFormat_;
    bool required_ = false;
    bool readOnly_ = false;
};

// The display text of a value of a field type in a display format (what
// Field::text() shows), for grids that format values of rows other than the current.
VORNA_DB_API std::string displayTextOf(const Value& value, FieldType type, std::string_view displayFormat);

}  // namespace vorna::db
