#pragma once
#include "platform/soap/contract_array.h"
#include "platform/soap/contract_value.h"
#include "platform/soap/remotable.h"
#include "platform/soap/type_descriptor.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vorna::soap {

// A data-contract object driven by its class descriptor.
//
// Every optional property has a specified flag, false in a new object; its
// setter stores the value and sets the flag, which is never cleared, and the
// stored test returns it. Required properties are always stored. The object
// owns its nested objects and the items of its arrays; a setter that replaces
// one frees the old one.
//
// A refused call (unknown property, wrong type or class, value out of range)
// throws SoapError and changes nothing.
class ContractObject : public Remotable {
public:
    explicit ContractObject(std::shared_ptr<const ClassDescriptor> cls);
    // Frees, class by class from the most derived: the items of each array
    // property (arrays in declaration order), then each nested object
    // (declaration order), then what the base class holds.
    ~ContractObject() override;

    const ClassDescriptor& descriptor() const { return *cls_; }
    const std::shared_ptr<const ClassDescriptor>& descriptorHandle() const { return cls_; }
    const PropertyDescriptor& property(std::string_view name) const;

    void set(std::string_view property, Value value);
    void setObject(std::string_view property, std::unique_ptr<ContractObject> object);
    void setDateTime(std::string_view property, std::unique_ptr<XsDateTime> value);
    void setArray(std::string_view property, ContractArray&& items);

    bool stored(std::string_view property) const { return stored(this->property(property)); }
    const Value& value(std::string_view property) const { return value(this->property(property)); }
    const ContractObject* object(std::string_view property) const;
    ContractObject* object(std::string_view property);
    const XsDateTime* dateTime(std::string_view property) const;
    // Read only: items go in through setArray, which checks their class.
    const ContractArray& array(std::string_view property) const { return array(this->property(property)); }

    // The same by descriptor; the property must belong to this object's class.
    bool stored(const PropertyDescriptor& property) const;
    const Value& value(const PropertyDescriptor& property) const;
    const Remotable* ownedObject(const PropertyDescriptor& property) const;
    const ContractArray& array(const PropertyDescriptor& property) const;

private:
    struct Slot {
        bool specified = false;
        Value value;
        std::unique_ptr<Remotable> object;
        ContractArray items;
    };

    Slot& slotFor(const PropertyDescriptor& property);
    const Slot& slotFor(const PropertyDescriptor& property) const;
    void markSet(const PropertyDescriptor& property, Slot& slot);

    std::shared_ptr<const ClassDescriptor> cls_;
    std::vector<Slot> slots_;
};

// The value a scalar property takes when set to `value`, converted to the
// property's type; throws SoapError when it does not fit.
Value convertValue(const TypeRef& type, const Value& value, std::string_view what);

}  // namespace vorna::soap
