#pragma once
#include "platform/soap/type_descriptor.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorna::soap {

// Declarations from which a library is built. Type names are builtin names
// or names of types of the same library, in any order.
struct PropertyDecl {
    std::string name;
    std::string type;
    XmlOptions flags = kRequired;
    std::string arrayItemName = {};
};

struct ClassDecl {
    std::string name;
    std::string base = {};  // empty: derives from the remotable base
    std::vector<PropertyDecl> properties = {};
};

struct ArrayDecl {
    std::string name;
    std::string itemType;
    std::string itemXmlName = {};  // empty: the item type's XML name
};

struct EnumDecl {
    std::string name;
    std::vector<std::string> members;
};

struct AliasDecl {
    std::string name;
    std::string baseType;  // a builtin
};

using TypeDecl = std::variant<ClassDecl, ArrayDecl, EnumDecl, AliasDecl>;

// One scope of types (a contract unit), immutable once built. Descriptors
// point at each other inside the library; handles given out share the
// library's lifetime, so a descriptor never outlives its references.
class TypeLibrary : public std::enable_shared_from_this<TypeLibrary> {
public:
    // Throws SoapError when a name repeats, a type is unknown, a base is not
    // a class or is its own ancestor, an item name sits on a non-array
    // property, or options carry unknown bits.
    static std::shared_ptr<const TypeLibrary> build(std::string scope, const std::vector<TypeDecl>& decls);

    const std::string& scope() const { return scope_; }
    const TypeDescriptor* find(std::string_view name) const;
    const std::vector<std::unique_ptr<TypeDescriptor>>& types() const { return types_; }

    // Handles that keep the library alive. Throw SoapError for an unknown name.
    std::shared_ptr<const TypeDescriptor> type(std::string_view name) const;
    std::shared_ptr<const ClassDescriptor> classType(std::string_view name) const;

    // A handle for a descriptor of this library.
    std::shared_ptr<const TypeDescriptor> handle(const TypeDescriptor& type) const;
    std::shared_ptr<const ClassDescriptor> handle(const ClassDescriptor& cls) const;

private:
    explicit TypeLibrary(std::string scope) : scope_(std::move(scope)) {}
    TypeRef resolve(std::string_view typeName, std::string_view usedBy) const;

    std::string scope_;
    std::vector<std::unique_ptr<TypeDescriptor>> types_;
    std::map<std::string, TypeDescriptor*, std::less<>> byName_;
};

}  // namespace vorna::soap
