#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::soap {

// Registrations carry their extra information as attribute text:
// [Key="value", Other="value"]. Values cannot contain a double quote.
struct Attribute {
    std::string key;
    std::string value;
    bool operator==(const Attribute&) const = default;
};

std::string formatAttributes(const std::vector<Attribute>& attributes);
std::vector<Attribute> parseAttributes(std::string_view text);
std::optional<std::string> attributeValue(std::string_view text, std::string_view key);

// [ReturnName="name"]
std::string returnNameAttribute(std::string_view returnName);
// [ArrayItemName="item"]
std::string arrayItemNameAttribute(std::string_view itemName);
// [Namespace="uri"], [ArrayItemName="item"] or both; empty when neither is given.
std::string parameterAttribute(std::string_view ns, std::string_view itemName);

}  // namespace vorna::soap
