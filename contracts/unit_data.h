#pragma once
#include "platform/soap/interface_registry.h"
#include "platform/soap/xml_options.h"

#include <string_view>
#include <variant>
#include <vector>

// A contract unit written as data: its interfaces with their operations and
// the types it registers. Adding an operation, a class, a property or an
// enumeration member is a change to a table, never to the registration code.
namespace vorna::contracts {

using soap::ParamDirection;
using soap::XmlOptions;

// Shorthands for the option sets the tables use.
inline constexpr XmlOptions kReq = soap::kRequired;
inline constexpr XmlOptions kOpt = soap::kOptional;
inline constexpr XmlOptions kOptNil = soap::kOptional | soap::kNillable;
inline constexpr XmlOptions kNil = soap::kNillable;
inline constexpr XmlOptions kUnq = soap::kUnqualified;
inline constexpr XmlOptions kRef = soap::kElementRef;

// The default SOAP action: the interface's namespace (when asked) followed by
// `text`. No namespace and no text: the interface sends no action header.
struct SoapActionData {
    bool afterNamespace = false;
    std::string_view text;
};

// A parameter or result type is a builtin name (int16, int32, int64, byte,
// boolean, double, decimal, string, bytes, dateTime, variant) or the name of
// a type of the unit. An empty type is unknown (partial signatures only).
struct ParamData {
    std::string_view name;
    std::string_view type;
    ParamDirection direction = ParamDirection::In;
    bool nillable = false;  // a value parameter the schema makes nillable
};

struct OperationData {
    std::string_view name;
    std::vector<ParamData> params = {};
    std::string_view result = {};  // empty: no result, or unknown when incomplete
    bool complete = true;          // false: only the name and the listed parameters are known
};

// How an interface's operation and parameter entries are made.
enum class EntryRule {
    None,            // default names: no entries
    ResultEnvelope,  // "<op>Result" return element and parameter, parameters by their type
    Listed,          // the entries listed with the interface
};

struct OperationEntryData {
    std::string_view operation;
    std::string_view returnName;
    XmlOptions flags;
};

struct ParameterEntryData {
    std::string_view operation;
    std::string_view parameter;
    std::string_view ns;
    std::string_view itemName;
    XmlOptions flags;
};

struct InterfaceData {
    std::string_view name;
    std::string_view ns;
    std::string_view encoding = {};  // empty: none named
    SoapActionData action = {};
    bool documentStyle = false;
    EntryRule entries = EntryRule::None;
    // ResultEnvelope: namespace of a result whose type the unit does not declare.
    std::string_view resultNamespace = {};
    std::vector<OperationData> operations = {};
    std::vector<OperationEntryData> operationEntries = {};
    std::vector<ParameterEntryData> parameterEntries = {};
};

struct PropertyData {
    std::string_view name;
    std::string_view type;  // builtin name (also xml) or a type of the unit
    XmlOptions flags = kReq;
    std::string_view itemName = {};  // array properties: the element name of each item
};

// A class. Empty names are given by the unit's naming rule: the XML name if
// it is free in the unit, else the XML name with the lowest free number from
// 2 up; element classes are named before type classes.
//
// With `twin`, the class is a type class that also has an element class:
// derived from it, declaring nothing, registered right after it under the
// same XML name and namespace.
struct ClassData {
    std::string_view xmlName;
    std::string_view ns;
    std::string_view name = {};
    std::string_view base = {};
    std::vector<PropertyData> properties = {};
    bool twin = false;
    std::string_view elementName = {};
};

struct ArrayData {
    std::string_view name;
    std::string_view xmlName;
    std::string_view ns;
    std::string_view item;
    std::string_view itemXmlName = {};  // empty: the item type's XML name
};

struct EnumData {
    std::string_view name;
    std::string_view xmlName;
    std::string_view ns;
    std::vector<std::string_view> members;  // XML values, in declaration order
};

struct AliasData {
    std::string_view name;
    std::string_view xmlName;
    std::string_view ns;
    std::string_view base;  // a builtin
};

using TypeData = std::variant<ClassData, ArrayData, EnumData, AliasData>;

struct UnitData {
    std::string_view name;
    std::vector<InterfaceData> interfaces;
    std::vector<TypeData> types;
};

}  // namespace vorna::contracts
