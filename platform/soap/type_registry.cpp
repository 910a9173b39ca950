/*
 * Records which XML name and namespace each type descriptor is registered under, and finds
 * registrations by descriptor or by XML name. Both registration methods fill an entry and pass it
 * to add(), which makes the common checks, owns the entry in entries_ and indexes it twice. Item
 * names of array properties are kept in a separate list, which is searched along the base chain.
 */
#include "platform/soap/type_registry.h"

#include "platform/soap/attribute_text.h"
#include "platform/soap/soap_error.h"
#include "platform/soap/type_library.h"

namespace vorna::soap {

// The name is read out of the attribute text on each call; without the attribute it is empty.
std::string ItemNameEntry::itemName() const { return attributeValue(attributes, "ArrayItemName").value_or(""); }

const TypeEntry& TypeRegistry::add(std::unique_ptr<TypeEntry> entry) {
    // The checks come before the first insertion, so a refused entry leaves the indexes as they
    // were.
    if (!entry->type)
        throw SoapError("a type registration needs a type");
    if (entry->name.empty())
        throw SoapError("type " + entry->type->name() + " needs a registered name");
    // The key is the descriptor's address, so twins from two libraries may both register under one
    // XML name, while the same descriptor may not register twice.
    if (byType_.count(entry->type.get()))
        throw SoapError("type " + entry->type->name() + " of " + entry->type->library().scope() +
                        " is already registered");
    // Entries live on the heap, so this reference and the pointers in both indexes stay valid when
    // the vector grows.
    const TypeEntry& ref = *entry;
    byType_.emplace(entry->type.get(), entry.get());
    byXmlName_.emplace(ref.xmlName(), entry.get());
    entries_.push_back(std::move(entry));
    return ref;
}

const TypeEntry& TypeRegistry::registerClass(std::shared_ptr<const ClassDescriptor> cls, std::string ns,
                                             std::string name, std::string externalName, bool scalar,
                                             MultiRefOption multiRef) {
    auto entry = std::make_unique<TypeEntry>();
    entry->type = std::move(cls);
    entry->ns = std::move(ns);
    entry->name = std::move(name);
    entry->externalName = std::move(externalName);
    entry->scalar = scalar;
    entry->multiRef = multiRef;
    return add(std::move(entry));
}

const TypeEntry& TypeRegistry::registerType(std::shared_ptr<const TypeDescriptor> type, std::string ns,
                                            std::string name, std::string externalName) {
    // A null type passes this test and is refused by add().
    if (type && type->kind() == TypeKind::Class)
        throw SoapError("class " + type->name() + " must be registered as a class");
    auto entry = std::make_unique<TypeEntry>();
    entry->type = std::move(type);
    entry->ns = std::move(ns);
    entry->name = std::move(name);
    entry->externalName = std::move(externalName);
    return add(std::move(entry));
}

void TypeRegistry::registerArrayItemName(std::shared_ptr<const ClassDescriptor> cls, std::string_view property,
                                         std::string_view itemName) {
    if (!cls)
        throw SoapError("an item name needs a class");
    // findProperty() also sees inherited properties, but the item name is filed under the class
    // given here, not under the one that declares the property.
    const PropertyDescriptor* p = cls->findProperty(property);
    if (!p || !p->isArray())
        throw SoapError("class " + cls->name() + " has no array property " + std::string(property));
    if (itemName.empty())
        throw SoapError("item name of " + cls->name() + "." + std::string(property) + " is empty");
    itemNames_.push_back({std::move(cls), std::string(property), arrayItemNameAttribute(itemName)});
}

// The index knows only the XML name, so the namespace is filtered here; no match gives an empty
// vector rather than an error.
std::vector<const TypeEntry*> TypeRegistry::find(std::string_view xmlName, std::string_view ns) const {
    std::vector<const TypeEntry*> out;
    const auto [first, last] = byXmlName_.equal_range(xmlName);
    for (auto it = first; it != last; ++it)
        if (it->second->ns == ns)
            out.push_back(it->second);
    return out;
}

std::vector<const TypeEntry*> TypeRegistry::findByXmlName(std::string_view xmlName) const {
    std::vector<const TypeEntry*> out;
    const auto [first, last] = byXmlName_.equal_range(xmlName);
    for (auto it = first; it != last; ++it)
        out.push_back(it->second);
    return out;
}

const TypeEntry* TypeRegistry::findType(const TypeDescriptor& type) const {
    const auto it = byType_.find(&type);
    return it == byType_.end() ? nullptr : it->second;
}

// The reference points into the entry, so it is valid as long as the registry.
const std::string& TypeRegistry::namespaceOf(const TypeDescriptor& type) const {
    const TypeEntry* e = findType(type);
    if (!e)
        throw SoapError("type " + type.name() + " of " + type.library().scope() + " is not registered");
    return e->ns;
}

// The nearest class wins: an entry for the derived class is found before one for its base. Within
// one class the first registration counts.
std::optional<std::string> TypeRegistry::arrayItemName(const ClassDescriptor& cls, std::string_view property) const {
    for (const ClassDescriptor* c = &cls; c; c = c->base())
        for (const ItemNameEntry& e : itemNames_)
            if (e.cls.get() == c && e.property == property)
                return e.itemName();
    return std::nullopt;
}

}  // namespace vorna::soap
