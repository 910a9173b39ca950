#pragma once
#include <optional>
#include <string_view>

namespace vorna::soap {

// Types the runtime knows without a registration.
enum class Builtin {
    Int16,
    Int32,
    Int64,
    Byte,
    Boolean,
    Double,
    Decimal,
    String,
    Bytes,        // byte array, base64 on the wire
    DateTime,     // an owned date-time object
    Variant,
    XmlDocument,  // an XML document written as it is
};

// Names used in declarations: int16, int32, int64, byte, boolean, double,
// decimal, string, bytes, dateTime, variant, xml.
std::optional<Builtin> builtinByName(std::string_view name);
std::string_view builtinName(Builtin type);
// The XML schema name of the type, which is also the item name of an array of it.
std::string_view builtinXmlName(Builtin type);

constexpr bool isIntegral(Builtin t) {
    return t == Builtin::Int16 || t == Builtin::Int32 || t == Builtin::Int64 || t == Builtin::Byte;
}

}  // namespace vorna::soap
