#pragma once
#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/string_list.h"
#include "platform/db/export.h"
#include "platform/db/value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorna::db {

class Database;

// A bind parameter of a query, created from a marker of its SQL text. A
// parameter that was never given a value is not bound, and running the
// statement then fails (ORA-01008); clear() binds null.
class VORNA_DB_API QueryParam {
public:
    explicit QueryParam(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType type) { type_ = type; }
    const Value& value() const { return value_; }
    bool isNull() const { return value_.isNull(); }
    bool bound() const { return bound_; }

    // Keeps the declared type (the value is converted to it when bound).
    void setValue(Value value);
    void clear() { setValue(Value()); }
    // Each declares its type.
    void setAsFloat(double v);
    void setAsInteger(std::int64_t v);
    void setAsString(std::string_view v);
    void setAsDateTime(DateTime v);

    double asFloat() const { return value_.asFloat(); }
    std::int64_t asInteger() const { return value_.asInteger(); }
    std::string asString() const { return value_.asString(); }
    DateTime asDateTime() const { return value_.asDateTime(); }

private:
    std::string name_;
    FieldType type_ = FieldType::Unknown;
    Value value_;
    bool bound_ = false;
};

// The parameters of a query in order of first appearance in its text; a name
// used twice is one parameter. Names are matched without regard to case.
class VORNA_DB_API QueryParams {
public:
    std::size_t count() const { return items_.size(); }
    QueryParam& operator[](std::size_t index);
    QueryParam* findParam(std::string_view name);
    QueryParam& paramByName(std::string_view name);  // raises DbError (Text::ParamNotFound)
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    friend class Query;
    void assign(std::vector<QueryParam> items);
    std::vector<QueryParam> items_;
    // upper-case name -> position: lookups stay cheap with thousands of markers
    std::unordered_map<std::string, std::size_t> byName_;
};

// A statement run on a named Database. Its SQL is a list of lines (sent joined
// with "\n"); changing it closes the query and recreates the parameters,
// keeping the values of those whose names remain. open() fetches every row
// into memory; execSQL() runs statements and blocks that return no rows.
// Without cached updates a query can only be changed through an update
// object, which then writes each post and delete at once.
class VORNA_DB_API Query : public DataSet {
public:
    explicit Query(std::string name = {}, std::string databaseName = {});
    ~Query() override;

    const std::string& databaseName() const { return databaseName_; }
    void setDatabaseName(std::string name);  // only while closed

    StringList& sql() { return sql_; }
    const StringList& sql() const { return sql_; }

    QueryParams& params();
    QueryParam& paramByName(std::string_view name) { return params().paramByName(name); }

    void execSQL();
    std::int64_t rowsAffected() const { return rowsAffected_; }

    // The Database the query names; raises when none is registered under that name.
    Database& database() const;

protected:
    void doOpen() override;
    void doClose() override;
    void checkCanModify() const override;
    Database* updateDatabase() const override;

private:
    void sqlChanged();
    Params boundParams();

    std::string databaseName_;
    StringList sql_;
    QueryParams params_;
    bool paramsStale_ = false;
    std::int64_t rowsAffected_ = -1;
    Database* openOn_ = nullptr;
};

}  // namespace vorna::db
