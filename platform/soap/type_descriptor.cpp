/*
 * Answers questions about finished type descriptions: what a type reference stands for, and which
 * property, ancestor or member matches, each found by a linear walk.
 */
#include "platform/soap/type_descriptor.h"

#include <algorithm>

namespace vorna::soap {

bool TypeRef::isKind(TypeKind kind) const { return type && type->kind() == kind; }

std::optional<Builtin> TypeRef::scalarBuiltin() const {
    if (builtin)
        return builtin;
    if (isKind(TypeKind::Enumeration))
        return Builtin::String;
    if (isKind(TypeKind::Alias))
        return static_cast<const AliasDescriptor*>(type)->base();
    // Class and array references end here, and so does a reference with neither half set.
    return std::nullopt;
}

std::string TypeRef::name() const {
    if (builtin)
        return std::string(builtinName(*builtin));
    return type ? type->name() : std::string("?");
}

const PropertyDescriptor* ClassDescriptor::findProperty(std::string_view name) const {
    for (const PropertyDescriptor* p : all_)
        if (p->name == name)
            return p;
    return nullptr;
}

// Classes are compared by address, so a class is itself one of its kinds, and a twin of the same
// name in another library is not.
bool ClassDescriptor::isA(const ClassDescriptor& other) const {
    for (const ClassDescriptor* c = this; c; c = c->base_)
        if (c == &other)
            return true;
    return false;
}

bool EnumDescriptor::hasMember(std::string_view member) const {
    return std::find(members_.begin(), members_.end(), member) != members_.end();
}

}  // namespace vorna::soap
