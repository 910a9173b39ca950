#pragma once
#include "platform/soap/type_descriptor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::soap {

enum class MultiRefOption { Default, Inline, Reference };

// One registration of a type under an XML name and namespace. A class is
// registered with its name and, when the XML name differs, the XML name as
// external name; the XML name is the external name when there is one.
struct TypeEntry {
    std::shared_ptr<const TypeDescriptor> type;
    std::string ns;
    std::string name;
    std::string externalName;
    bool scalar = false;
    MultiRefOption multiRef = MultiRefOption::Default;

    bool isClass() const { return type->kind() == TypeKind::Class; }
    const std::string& xmlName() const { return externalName.empty() ? name : externalName; }
};

// The item name of one array property of a class, as attribute text
// [ArrayItemName="..."].
struct ItemNameEntry {
    std::shared_ptr<const ClassDescriptor> cls;
    std::string property;
    std::string attributes;

    std::string itemName() const;
};

// Types in registration order. The same XML name may be registered any
// number of times (twin classes, each unit's own copies); a look-up returns
// every registration in order.
class TypeRegistry {
public:
    const TypeEntry& registerClass(std::shared_ptr<const ClassDescriptor> cls, std::string ns, std::string name,
                                   std::string externalName = {}, bool scalar = false,
                                   MultiRefOption multiRef = MultiRefOption::Default);
    // Arrays, enumerations and simple aliases.
    const TypeEntry& registerType(std::shared_ptr<const TypeDescriptor> type, std::string ns, std::string name,
                                  std::string externalName = {});
    // The property must be an array property of the class or of a base.
    void registerArrayItemName(std::shared_ptr<const ClassDescriptor> cls, std::string_view property,
                               std::string_view itemName);

    std::vector<const TypeEntry*> find(std::string_view xmlName, std::string_view ns) const;
    std::vector<const TypeEntry*> findByXmlName(std::string_view xmlName) const;
    const TypeEntry* findType(const TypeDescriptor& type) const;
    // Throws SoapError when the type is not registered.
    const std::string& namespaceOf(const TypeDescriptor& type) const;
    // Looks at the class and then its bases.
    std::optional<std::string> arrayItemName(const ClassDescriptor& cls, std::string_view property) const;

    const std::vector<std::unique_ptr<TypeEntry>>& entries() const { return entries_; }
    const std::vector<ItemNameEntry>& itemNames() const { return itemNames_; }

private:
    const TypeEntry& add(std::unique_ptr<TypeEntry> entry);

    std::vector<std::unique_ptr<TypeEntry>> entries_;
    std::vector<ItemNameEntry> itemNames_;
    std::map<const TypeDescriptor*, const TypeEntry*> byType_;
    std::multimap<std::string, const TypeEntry*, std::less<>> byXmlName_;  // insertion order kept per key
};

}  // namespace vorna::soap
