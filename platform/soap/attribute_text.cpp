/*
 * Converts between a list of key and value pairs and the bracketed text that carries them, such as
 * [ReturnName="x"]. Writing and parsing share one key rule and report violations as SoapError.
 * Lookup parses the whole text first, and the helpers at the end build the texts for particular
 * keys through the same writer. An empty list and an empty text stand for each other.
 */
#include "platform/soap/attribute_text.h"

#include "platform/soap/soap_error.h"

#include <cctype>

namespace vorna::soap {

namespace {

bool validKey(std::string_view key) {
    if (key.empty())
        return false;
    // The cast matters: isalnum is undefined for the negative values a plain char can hold.
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

[[noreturn]] void malformed(std::string_view text, std::string_view why) {
    throw SoapError("malformed attribute text '" + std::string(text) + "': " + std::string(why));
}

}  // namespace

std::string formatAttributes(const std::vector<Attribute>& attributes) {
    if (attributes.empty())
        return {};
    std::string text = "[";
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const Attribute& a = attributes[i];
        if (!validKey(a.key))
            throw SoapError("invalid attribute key '" + a.key + "'");
        // Values have no escaping, so a quote inside one would end it early when parsed.
        if (a.value.find('"') != std::string::npos)
            throw SoapError("attribute " + a.key + " cannot hold a double quote: " + a.value);
        if (i > 0)
            text += ", ";
        text += a.key + "=\"" + a.value + "\"";
    }
    return text + "]";
}

std::vector<Attribute> parseAttributes(std::string_view text) {
    std::vector<Attribute> out;
    if (text.empty())
        return out;
    if (text.front() != '[' || text.back() != ']')
        malformed(text, "not in square brackets");
    // The bracket checks cannot both pass on a single character, so the text has at least two here
    // and the length cannot wrap around. Empty brackets give an empty list.
    std::string_view rest = text.substr(1, text.size() - 2);
    while (!rest.empty()) {
        const auto eq = rest.find('=');
        if (eq == std::string_view::npos || eq + 1 >= rest.size() || rest[eq + 1] != '"')
            malformed(text, "expected key=\"value\"");
        std::string key(rest.substr(0, eq));
        if (!validKey(key))
            malformed(text, "invalid key");
        // The search starts after the opening quote and takes everything up to the next one, so a
        // value may hold commas, equals signs or brackets, or be empty.
        const auto close = rest.find('"', eq + 2);
        if (close == std::string_view::npos)
            malformed(text, "unterminated value");
        out.push_back({std::move(key), std::string(rest.substr(eq + 2, close - eq - 2))});
        rest = rest.substr(close + 1);
        if (rest.empty())
            break;
        if (rest.substr(0, 2) != ", ")
            malformed(text, "entries must be separated by a comma and a blank");
        rest = rest.substr(2);
        // Without this check the loop would end quietly on a text such as [a="1", ].
        if (rest.empty())
            malformed(text, "trailing separator");
    }
    return out;
}

// With duplicate keys the first wins. A malformed text raises SoapError even when the key stands
// before the fault.
std::optional<std::string> attributeValue(std::string_view text, std::string_view key) {
    for (Attribute& a : parseAttributes(text))
        if (a.key == key)
            return std::move(a.value);
    return std::nullopt;
}

std::string returnNameAttribute(std::string_view returnName) {
    return formatAttributes({{"ReturnName", std::string(returnName)}});
}

std::string arrayItemNameAttribute(std::string_view itemName) {
    return formatAttributes({{"ArrayItemName", std::string(itemName)}});
}

// Empty arguments are left out, and with both empty the result is an empty text, not a pair of
// brackets.
std::string parameterAttribute(std::string_view ns, std::string_view itemName) {
    std::vector<Attribute> attributes;
    if (!ns.empty())
        attributes.push_back({"Namespace", std::string(ns)});
    if (!itemName.empty())
        attributes.push_back({"ArrayItemName", std::string(itemName)});
    return formatAttributes(attributes);
}

}  // namespace vorna::soap
