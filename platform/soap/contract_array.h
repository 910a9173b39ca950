#pragma once
#include "platform/soap/contract_value.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vorna::soap {

class ContractObject;

// A dynamic array of a contract property: owned objects or scalar values.
// The array owns its object items; handing it to a contract hands them over.
class ContractArray {
public:
    ContractArray() = default;
    ContractArray(ContractArray&&) noexcept = default;
    ContractArray& operator=(ContractArray&& other) noexcept;
    ContractArray(const ContractArray&) = delete;
    ContractArray& operator=(const ContractArray&) = delete;
    ~ContractArray() { clear(); }

    // An array holds objects or values, never both. A null object item is
    // allowed and written as nil.
    void append(std::unique_ptr<ContractObject> item);
    void append(Value value);

    std::size_t size() const { return objects_.size() + values_.size(); }
    bool empty() const { return size() == 0; }
    bool holdsObjects() const { return !objects_.empty(); }
    bool holdsValues() const { return !values_.empty(); }

    ContractObject* objectAt(std::size_t i);
    const ContractObject* objectAt(std::size_t i) const;
    const Value& valueAt(std::size_t i) const;

    // Frees the items in order, each slot emptied before its item is freed,
    // then empties the array.
    void clear() noexcept;

private:
    friend class ContractObject;
    std::vector<std::unique_ptr<ContractObject>> objects_;
    std::vector<Value> values_;
};

}  // namespace vorna::soap
