/*
 * Links each built-in type to its declaration name and its XML schema name through one table,
 * which the lookups in both directions scan from the top.
 */
#include "platform/soap/builtin_type.h"

#include <array>
#include <utility>

namespace vorna::soap {

namespace {

struct BuiltinRow {
    Builtin type;
    std::string_view name;
    std::string_view xmlName;
};

// A new enumerator needs a row here and a larger count; without a row its names would come out as
// those of the first entry.
constexpr std::array<BuiltinRow, 12> kBuiltins{{
    {Builtin::Int16, "int16", "short"},
    {Builtin::Int32, "int32", "int"},
    {Builtin::Int64, "int64", "long"},
    {Builtin::Byte, "byte", "unsignedByte"},
    {Builtin::Boolean, "boolean", "boolean"},
    {Builtin::Double, "double", "double"},
    {Builtin::Decimal, "decimal", "decimal"},
    {Builtin::String, "string", "string"},
    {Builtin::Bytes, "bytes", "base64Binary"},
    {Builtin::DateTime, "dateTime", "dateTime"},
    {Builtin::Variant, "variant", "anyType"},
    {Builtin::XmlDocument, "xml", "schema"},
}};

const BuiltinRow& row(Builtin type) {
    for (const BuiltinRow& r : kBuiltins)
        if (r.type == type)
            return r;
    return kBuiltins.front();  // unreachable: every enumerator has a row
}

}  // namespace

// Matches the declaration name exactly, never the schema name: "int64" gives Int64, while "long"
// gives nothing.
std::optional<Builtin> builtinByName(std::string_view name) {
    for (const BuiltinRow& r : kBuiltins)
        if (r.name == name)
            return r.type;
    return std::nullopt;
}

std::string_view builtinName(Builtin type) { return row(type).name; }
std::string_view builtinXmlName(Builtin type) { return row(type).xmlName; }

}  // namespace vorna::soap
