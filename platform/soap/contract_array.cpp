/*
 * Stores array items in two lists, one for owned objects and one for scalar values, and keeps at
 * least one of them empty. The append overloads guard that rule, so an index has one meaning and
 * size() can add both lists.
 */
#include "platform/soap/contract_array.h"

#include "platform/soap/contract_object.h"
#include "platform/soap/soap_error.h"

#include <string>

namespace vorna::soap {

ContractArray& ContractArray::operator=(ContractArray&& other) noexcept {
    if (this != &other) {
        // The old items are freed before the new ones arrive, and the self test above keeps this
        // from emptying the source.
        clear();
        objects_ = std::move(other.objects_);
        values_ = std::move(other.values_);
    }
    return *this;
}

void ContractArray::append(std::unique_ptr<ContractObject> item) {
    if (!values_.empty())
        throw SoapError("an array of values cannot take an object item");
    objects_.push_back(std::move(item));
}

void ContractArray::append(Value value) {
    if (!objects_.empty())
        throw SoapError("an array of objects cannot take a value item");
    if (std::holds_alternative<std::monostate>(value))
        throw SoapError("an array item needs a value");
    values_.push_back(std::move(value));
}

ContractObject* ContractArray::objectAt(std::size_t i) {
    // A bad index throws, so a null result means a null item.
    if (i >= objects_.size())
        throw SoapError("array has no object item " + std::to_string(i));
    return objects_[i].get();
}

const ContractObject* ContractArray::objectAt(std::size_t i) const {
    return const_cast<ContractArray*>(this)->objectAt(i);
}

const Value& ContractArray::valueAt(std::size_t i) const {
    // An array of objects fails here for every index, as its value list is empty.
    if (i >= values_.size())
        throw SoapError("array has no value item " + std::to_string(i));
    return values_[i];
}

void ContractArray::clear() noexcept {
    for (auto& slot : objects_) {
        std::unique_ptr<ContractObject> item = std::move(slot);  // slot is empty before the item goes
        item.reset();
    }
    objects_.clear();
    values_.clear();
}

}  // namespace vorna::soap
