#pragma once
#include "platform/soap/builtin_type.h"
#include "platform/soap/xml_options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::soap {

class TypeLibrary;
class TypeDescriptor;
class ClassDescriptor;

enum class TypeKind { Class, Array, Enumeration, Alias };

// The type of a property or of an array's items: a builtin or a type of the
// same library.
struct TypeRef {
    std::optional<Builtin> builtin;
    const TypeDescriptor* type = nullptr;

    bool isBuiltin(Builtin b) const { return builtin && *builtin == b; }
    bool isKind(TypeKind kind) const;
    // Builtin behind a builtin, an enumeration (String) or an alias.
    std::optional<Builtin> scalarBuiltin() const;
    std::string name() const;
};

class TypeDescriptor {
public:
    TypeDescriptor(const TypeDescriptor&) = delete;
    TypeDescriptor& operator=(const TypeDescriptor&) = delete;
    virtual ~TypeDescriptor() = default;

    TypeKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const TypeLibrary& library() const { return *library_; }

protected:
    TypeDescriptor(TypeKind kind, std::string name, const TypeLibrary* library)
        : kind_(kind), name_(std::move(name)), library_(library) {}

private:
    TypeKind kind_;
    std::string name_;
    const TypeLibrary* library_;
};

struct PropertyDescriptor {
    std::string name;
    TypeRef type;
    XmlOptions flags = kRequired;
    std::string arrayItemName;  // array properties only; empty = the array's own item name
    const ClassDescriptor* owner = nullptr;
    std::size_t slot = 0;  // index among all properties of the owner, base first

    bool optional() const { return hasOption(flags, kOptional); }
    bool nillable() const { return hasOption(flags, kNillable); }
    bool isArray() const { return type.isKind(TypeKind::Array); }
    bool isClass() const { return type.isKind(TypeKind::Class); }
    // Nested objects the contract owns: classes and date-time objects.
    bool holdsObject() const { return isClass() || type.isBuiltin(Builtin::DateTime); }
};

class ClassDescriptor final : public TypeDescriptor {
public:
    ClassDescriptor(std::string name, const TypeLibrary* library)
        : TypeDescriptor(TypeKind::Class, std::move(name), library) {}

    // Null when the class derives directly from the remotable base.
    const ClassDescriptor* base() const { return base_; }
    // Properties this class declares, in declaration order.
    const std::vector<PropertyDescriptor>& ownProperties() const { return own_; }
    // Every property, the base's first: the order in which they are written.
    const std::vector<const PropertyDescriptor*>& properties() const { return all_; }
    const PropertyDescriptor* findProperty(std::string_view name) const;
    bool isA(const ClassDescriptor& other) const;

private:
    friend class TypeLibrary;
    const ClassDescriptor* base_ = nullptr;
    std::vector<PropertyDescriptor> own_;
    std::vector<const PropertyDescriptor*> all_;
};

class ArrayDescriptor final : public TypeDescriptor {
public:
    ArrayDescriptor(std::string name, const TypeLibrary* library)
        : TypeDescriptor(TypeKind::Array, std::move(name), library) {}

    const TypeRef& item() const { return item_; }
    // Element name of one item when the property names none.
    const std::string& itemXmlName() const { return itemXmlName_; }

private:
    friend class TypeLibrary;
    TypeRef item_;
    std::string itemXmlName_;
};

class EnumDescriptor final : public TypeDescriptor {
public:
    EnumDescriptor(std::string name, const TypeLibrary* library, std::vector<std::string> members)
        : TypeDescriptor(TypeKind::Enumeration, std::move(name), library), members_(std::move(members)) {}

    // XML values, in declaration order.
    const std::vector<std::string>& members() const { return members_; }
    bool hasMember(std::string_view member) const;
    // False for an enumeration registered before its member list was known:
    // it takes no value at all rather than refusing each one as foreign.
    bool membersKnown() const { return !members_.empty(); }

private:
    std::vector<std::string> members_;
};

class AliasDescriptor final : public TypeDescriptor {
public:
    AliasDescriptor(std::string name, const TypeLibrary* library, Builtin base)
        : TypeDescriptor(TypeKind::Alias, std::move(name), library), base_(base) {}

    Builtin base() const { return base_; }

private:
    Builtin base_;
};

}  // namespace vorna::soap
