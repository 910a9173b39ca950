#pragma once
#include "platform/soap/contract_object.h"
#include "platform/soap/type_registry.h"

#include <string>
#include <string_view>

namespace vorna::soap {

// Writes a contract object as one element: an element per stored property,
// in declaration order with the bases' first, each in the namespace of the
// class that declares it (none when unqualified); nil for a null or empty
// nillable object or array; array items under their item names (repeated
// in place for an unbounded property). Namespaces come from the registry;
// an unregistered class is refused.
//
// The element is named elementName, or the class's registered XML name.
std::string writeXml(const ContractObject& object, const TypeRegistry& types, std::string_view elementName = {});

inline constexpr std::string_view kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

}  // namespace vorna::soap
