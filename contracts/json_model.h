#pragma once
#include <memory>
#include <stdexcept>
#include <string>

// The part of the JSON object model the module carries: the root object and
// the boolean and null constants, shared from load to unload.
namespace vorna::contracts::json {

// An operation the object's class does not provide.
class NotImplmentedFeature : public std::runtime_error {
public:
    NotImplmentedFeature() : std::runtime_error("Rotina Não Implementada") {}
};

class JsonValue {
public:
    JsonValue() = default;
    JsonValue(const JsonValue&) = delete;
    JsonValue& operator=(const JsonValue&) = delete;
    virtual ~JsonValue() = default;

    // Each fails with NotImplmentedFeature unless the class provides it.
    virtual std::string toString() const;
    virtual bool asBoolean() const;
    virtual double asNumber() const;
    virtual std::string asText() const;
    virtual std::unique_ptr<JsonValue> clone() const;
    virtual bool equals(const JsonValue& other) const;
};

class JsonBoolean final : public JsonValue {
public:
    explicit JsonBoolean(bool value) : value_(value) {}
    std::string toString() const override { return value_ ? "true" : "false"; }
    bool asBoolean() const override { return value_; }
    std::unique_ptr<JsonValue> clone() const override { return std::make_unique<JsonBoolean>(value_); }
    bool equals(const JsonValue& other) const override;

private:
    bool value_;
};

class JsonNull final : public JsonValue {
public:
    std::string toString() const override { return "null"; }
    std::unique_ptr<JsonValue> clone() const override { return std::make_unique<JsonNull>(); }
    bool equals(const JsonValue& other) const override;
};

// Creates the three constants (false, true, null); does nothing when they exist.
void createConstants();
void freeConstants();

// The constants; null outside load and unload.
const JsonBoolean* constFalse();
const JsonBoolean* constTrue();
const JsonNull* constNull();

}  // namespace vorna::contracts::json
