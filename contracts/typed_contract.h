#pragma once
#include "platform/soap/contract_object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::contracts {

// Base of the C++ classes written for contracts the module's code names:
// a contract object of a unit's class with typed access to its properties.
class TypedContract : public soap::ContractObject {
protected:
    TypedContract(std::string_view unit, std::string_view className);

    std::int64_t integer(std::string_view property) const { return std::get<std::int64_t>(value(property)); }
    const std::string& text(std::string_view property) const { return std::get<std::string>(value(property)); }

    template <class T>
    void setItems(std::string_view property, std::vector<std::unique_ptr<T>> items) {
        soap::ContractArray array;
        for (auto& item : items)
            array.append(std::unique_ptr<soap::ContractObject>(std::move(item)));
        setArray(property, std::move(array));
    }
};

}  // namespace vorna::contracts
