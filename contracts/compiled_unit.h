#pragma once
#include "contracts/unit_data.h"
#include "platform/soap/type_library.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::contracts {

// A unit's data with its class names settled and its types built. Built
// once; the types live as long as anything refers to them.
class CompiledUnit {
public:
    // Throws SoapError when the data does not hold together (a name taken
    // twice, an unknown type, a base that is not a class).
    explicit CompiledUnit(const UnitData& data);

    const UnitData& data() const { return *data_; }
    std::string_view name() const { return data_->name; }
    const soap::TypeLibrary& library() const { return *library_; }
    const std::shared_ptr<const soap::TypeLibrary>& libraryHandle() const { return library_; }

    // Per entry of data().types: the type's name, and for a twin its element
    // class's name (empty otherwise).
    const std::string& typeName(std::size_t index) const { return names_.at(index); }
    const std::string& elementName(std::size_t index) const { return elementNames_.at(index); }

    // The entry of data().types that declares `name` (an element class
    // answers its type class's entry); null when the unit has no such type.
    const TypeData* findType(std::string_view name) const;

private:
    const UnitData* data_;
    std::vector<std::string> names_;
    std::vector<std::string> elementNames_;
    std::shared_ptr<const soap::TypeLibrary> library_;
};

// The name the unit's naming rule gives `xmlName` when `taken` are in use.
std::string lowestFreeName(std::string_view xmlName, const std::vector<std::string>& taken);

}  // namespace vorna::contracts
