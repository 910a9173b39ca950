/*
 * Turns a list of declarations into a linked, read-only set of type descriptors, or throws at the
 * first one that does not fit. The build runs in passes, each relying on the one before: create
 * every descriptor under its name, resolve bases, properties and items through those names,
 * flatten inherited properties, then number the slots. types_ keeps the order of the declarations,
 * so the second pass can pair the two by index. Afterwards look-ups go by name, and the handles
 * given out own the whole library rather than one descriptor.
 */
#include "platform/soap/type_library.h"

#include "platform/soap/soap_error.h"

#include <set>

namespace vorna::soap {

namespace {

// Merges several lambdas into one callable, so that std::visit picks the body by the declaration's
// type; an alternative of TypeDecl that no lambda takes fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

std::string declName(const TypeDecl& decl) {
    return std::visit([](const auto& d) { return d.name; }, decl);
}

}  // namespace

std::shared_ptr<const TypeLibrary> TypeLibrary::build(std::string scope, const std::vector<TypeDecl>& decls) {
    // std::make_shared cannot reach the private constructor. The shared_ptr must own the library
    // all the same, or shared_from_this() in handle() would throw.
    std::shared_ptr<TypeLibrary> lib(new TypeLibrary(std::move(scope)));
    const std::string& where = lib->scope_;

    // First every name, so that declarations may refer forward.
    for (const TypeDecl& decl : decls) {
        const std::string name = declName(decl);
        if (name.empty())
            throw SoapError(where + ": a type without a name");
        // resolve() tries the builtins first, so a property or item could never refer to a type of
        // such a name.
        if (builtinByName(name))
            throw SoapError(where + ": type " + name + " hides a builtin type");
        if (lib->byName_.count(name))
            throw SoapError(where + ": type " + name + " is declared twice");
        std::unique_ptr<TypeDescriptor> type = std::visit(
            Overloaded{
                [&](const ClassDecl& d) -> std::unique_ptr<TypeDescriptor> {
                    return std::make_unique<ClassDescriptor>(d.name, lib.get());
                },
                [&](const ArrayDecl& d) -> std::unique_ptr<TypeDescriptor> {
                    return std::make_unique<ArrayDescriptor>(d.name, lib.get());
                },
                [&](const EnumDecl& d) -> std::unique_ptr<TypeDescriptor> {
                    // An empty member list passes this check and gives an enumeration whose
                    // membersKnown() is false.
                    std::set<std::string> seen;
                    for (const std::string& m : d.members)
                        if (m.empty() || !seen.insert(m).second)
                            throw SoapError(where + ": enumeration " + d.name + " has an empty or repeated member");
                    return std::make_unique<EnumDescriptor>(d.name, lib.get(), d.members);
                },
                [&](const AliasDecl& d) -> std::unique_ptr<TypeDescriptor> {
                    // Only builtin names are looked up, so an alias of another alias is refused
                    // and scalarBuiltin() never has to follow a chain.
                    const auto base = builtinByName(d.baseType);
                    if (!base || *base == Builtin::DateTime)
                        throw SoapError(where + ": alias " + d.name + " must stand for a plain builtin, not '" +
                                        d.baseType + "'");
                    return std::make_unique<AliasDescriptor>(d.name, lib.get(), *base);
                },
            },
            decl);
        // The map takes the bare pointer before the move empties type; it stays valid while types_
        // grows, because the vector moves only the owning pointers.
        lib->byName_.emplace(name, type.get());
        lib->types_.push_back(std::move(type));
    }

    // Then bases, properties and items.
    for (std::size_t i = 0; i < decls.size(); ++i) {
        if (const auto* d = std::get_if<ClassDecl>(&decls[i])) {
            auto* cls = static_cast<ClassDescriptor*>(lib->types_[i].get());
            if (!d->base.empty()) {
                const TypeDescriptor* base = lib->find(d->base);
                if (!base || base->kind() != TypeKind::Class)
                    throw SoapError(where + ": base " + d->base + " of " + d->name + " is not a class");
                // A base declared later has no base or properties of its own yet. Only its address
                // is taken here; loops are looked for in the next pass.
                cls->base_ = static_cast<const ClassDescriptor*>(base);
            }
            // Catches repeats within this class only; a clash with an inherited name shows up when
            // the full list is built.
            std::set<std::string> names;
            for (const PropertyDecl& p : d->properties) {
                if (p.name.empty() || !names.insert(p.name).second)
                    throw SoapError(where + ": class " + d->name + " has an empty or repeated property name");
                if (!validXmlOptions(p.flags))
                    throw SoapError(where + ": property " + d->name + "." + p.name + " has unknown options");
                PropertyDescriptor prop;
                prop.name = p.name;
                prop.type = lib->resolve(p.type, d->name + "." + p.name);
                if (prop.type.isBuiltin(Builtin::Variant))
                    throw SoapError(where + ": property " + d->name + "." + p.name + " cannot be a variant");
                prop.flags = p.flags;
                prop.arrayItemName = p.arrayItemName;
                if (!prop.arrayItemName.empty() && !prop.isArray())
                    throw SoapError(where + ": property " + d->name + "." + p.name +
                                    " has an item name but is not an array");
                prop.owner = cls;
                // own_ may reallocate while it grows, so pointers to its elements are first taken
                // in the next pass, when every class is filled.
                cls->own_.push_back(std::move(prop));
            }
        } else if (const auto* d = std::get_if<ArrayDecl>(&decls[i])) {
            auto* arr = static_cast<ArrayDescriptor*>(lib->types_[i].get());
            arr->item_ = lib->resolve(d->itemType, d->name);
            if (arr->item_.isKind(TypeKind::Array) || arr->item_.isBuiltin(Builtin::DateTime) ||
                arr->item_.isBuiltin(Builtin::XmlDocument))
                throw SoapError(where + ": array " + d->name + " cannot hold items of type " + d->itemType);
            // A declared name wins; otherwise a builtin item gets its XML name, and an item of
            // type Order is named Order.
            if (!d->itemXmlName.empty())
                arr->itemXmlName_ = d->itemXmlName;
            else if (arr->item_.builtin)
                arr->itemXmlName_ = std::string(builtinXmlName(*arr->item_.builtin));
            else
                arr->itemXmlName_ = arr->item_.type->name();
        }
    }

    // Base chains must end; then every class gets its full property list.
    for (const auto& type : lib->types_) {
        if (type->kind() != TypeKind::Class)
            continue;
        auto* cls = static_cast<ClassDescriptor*>(type.get());
        // Runs from the class up to its root. Each step is compared with all classes passed so
        // far, not just with cls, since a loop may lie higher up: if A derives from B and B from
        // itself, the walk from A meets B twice and would otherwise never end.
        std::vector<const ClassDescriptor*> chain;
        for (const ClassDescriptor* c = cls; c; c = c->base_) {
            for (const ClassDescriptor* seen : chain)
                if (seen == c)
                    throw SoapError(where + ": class " + cls->name() + " is its own ancestor");
            chain.push_back(c);
        }
        // Walking the chain backwards puts the root's properties first: a base with a and b and a
        // derived class with c give a, b, c. The set spans the whole chain, so a derived class
        // cannot redeclare an inherited name.
        std::set<std::string> names;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            for (const PropertyDescriptor& p : (*it)->own_) {
                if (!names.insert(p.name).second)
                    throw SoapError(where + ": class " + cls->name() + " declares " + p.name + " twice");
                cls->all_.push_back(&p);
            }
    }
    // Slots follow the full order; a property's slot is the same in every
    // class derived from its owner, because bases come first.
    for (const auto& type : lib->types_) {
        if (type->kind() != TypeKind::Class)
            continue;
        auto* cls = static_cast<ClassDescriptor*>(type.get());
        // This needs the full lists of all classes, as a base may be declared after its derived
        // class. With two properties in the base, those have slots 0 and 1 and the derived class
        // starts at 2.
        std::size_t first = cls->base_ ? cls->base_->all_.size() : 0;
        for (PropertyDescriptor& p : cls->own_)
            p.slot = first++;
    }
    return lib;
}

// Sets exactly one half of the TypeRef or throws, so a resolved reference without a builtin has a
// type that can be followed without a null check.
TypeRef TypeLibrary::resolve(std::string_view typeName, std::string_view usedBy) const {
    if (const auto b = builtinByName(typeName))
        return TypeRef{*b, nullptr};
    if (const TypeDescriptor* t = find(typeName))
        return TypeRef{std::nullopt, t};
    throw SoapError(scope_ + ": unknown type '" + std::string(typeName) + "' used by " + std::string(usedBy));
}

const TypeDescriptor* TypeLibrary::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::shared_ptr<const TypeDescriptor> TypeLibrary::type(std::string_view name) const {
    const TypeDescriptor* t = find(name);
    if (!t)
        throw SoapError(scope_ + ": no type named " + std::string(name));
    return handle(*t);
}

std::shared_ptr<const ClassDescriptor> TypeLibrary::classType(std::string_view name) const {
    const TypeDescriptor* t = find(name);
    if (!t || t->kind() != TypeKind::Class)
        throw SoapError(scope_ + ": no class named " + std::string(name));
    return handle(static_cast<const ClassDescriptor&>(*t));
}

std::shared_ptr<const TypeDescriptor> TypeLibrary::handle(const TypeDescriptor& type) const {
    // Libraries are compared by address: one built again from the same declarations and scope
    // counts as foreign.
    if (&type.library() != this)
        throw SoapError("type " + type.name() + " belongs to " + type.library().scope() + ", not " + scope_);
    // The aliasing constructor makes the handle point at the descriptor while it counts as an
    // owner of the library, so everything the descriptor refers to stays alive too.
    return std::shared_ptr<const TypeDescriptor>(shared_from_this(), &type);
}

std::shared_ptr<const ClassDescriptor> TypeLibrary::handle(const ClassDescriptor& cls) const {
    if (&cls.library() != this)
        throw SoapError("class " + cls.name() + " belongs to " + cls.library().scope() + ", not " + scope_);
    return std::shared_ptr<const ClassDescriptor>(shared_from_this(), &cls);
}

}  // namespace vorna::soap
