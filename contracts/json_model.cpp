/*
 * Supplies the throwing defaults of JsonValue, equality for booleans and null, and three shared
 * constants that exist between createConstants and freeConstants.
 */
#include "contracts/json_model.h"

namespace vorna::contracts::json {

namespace {

struct Constants {
    std::unique_ptr<JsonBoolean> falseValue;
    std::unique_ptr<JsonBoolean> trueValue;
    std::unique_ptr<JsonNull> nullValue;
};

// The holder is made on first use, with its pointers null until createConstants runs.
Constants& constants() {
    static Constants c;
    return c;
}

}  // namespace

// A subclass supports just the operations it overrides; the rest throw.
std::string JsonValue::toString() const { throw NotImplmentedFeature(); }
bool JsonValue::asBoolean() const { throw NotImplmentedFeature(); }
double JsonValue::asNumber() const { throw NotImplmentedFeature(); }
std::string JsonValue::asText() const { throw NotImplmentedFeature(); }
std::unique_ptr<JsonValue> JsonValue::clone() const { throw NotImplmentedFeature(); }
bool JsonValue::equals(const JsonValue&) const { throw NotImplmentedFeature(); }

bool JsonBoolean::equals(const JsonValue& other) const {
    // The cast gives null for another kind of value, which then compares unequal instead of
    // throwing.
    const auto* b = dynamic_cast<const JsonBoolean*>(&other);
    return b && b->value_ == value_;
}

bool JsonNull::equals(const JsonValue& other) const { return dynamic_cast<const JsonNull*>(&other) != nullptr; }

void createConstants() {
    Constants& c = constants();
    // falseValue stands for all three.
    if (c.falseValue)
        return;
    c.falseValue = std::make_unique<JsonBoolean>(false);
    c.trueValue = std::make_unique<JsonBoolean>(true);
    c.nullValue = std::make_unique<JsonNull>();
}

// Pointers handed out earlier dangle after this; the constants can be created anew.
void freeConstants() {
    Constants& c = constants();
    c.falseValue.reset();
    c.trueValue.reset();
    c.nullValue.reset();
}

const JsonBoolean* constFalse() { return constants().falseValue.get(); }
const JsonBoolean* constTrue() { return constants().trueValue.get(); }
const JsonNull* constNull() { return constants().nullValue.get(); }

}  // namespace vorna::contracts::json
