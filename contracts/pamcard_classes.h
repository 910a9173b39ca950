#pragma once
#include "contracts/typed_contract.h"

// Freight-payment card transfer objects: the request and response of the
// card service's execute.
namespace vorna::contracts {

class fieldTO : public TypedContract {
public:
    using soap::ContractObject::value;
    fieldTO() : TypedContract("WS_PamCard", "fieldTO") {}
    fieldTO(std::string key, std::string value) : fieldTO() {
        setKey(std::move(key));
        setValue(std::move(value));
    }

    const std::string& key() const { return text("key"); }
    void setKey(std::string value) { set("key", std::move(value)); }
    bool key_Specified() const { return stored("key"); }

    const std::string& value() const { return text("value"); }
    void setValue(std::string value) { set("value", std::move(value)); }
    bool value_Specified() const { return stored("value"); }
};

// The array of key/value pairs.
using responseTO = std::vector<std::unique_ptr<fieldTO>>;

class requestTO : public TypedContract {
public:
    requestTO() : TypedContract("WS_PamCard", "requestTO") {}

    const std::string& context() const { return text("context"); }
    void setContext(std::string value) { set("context", std::move(value)); }
    bool context_Specified() const { return stored("context"); }

    // The request owns the pairs; destroying it frees each, then clears the array.
    const soap::ContractArray& fields() const { return array("fields"); }
    void setFields(responseTO items) { setItems("fields", std::move(items)); }
    bool fields_Specified() const { return stored("fields"); }
};

}  // namespace vorna::contracts
