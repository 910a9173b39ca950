/*
 * A unit's type tables become settled class names and a built soap::TypeLibrary, all inside the
 * constructor. It first collects the names the tables give, then generates the absent ones with
 * lowestFreeName, and only then writes the declarations, because these refer to types by their
 * final names. findType reads those same name vectors, for the constructor as well as for callers.
 * The object keeps a pointer to the UnitData, which therefore has to outlive it.
 */
#include "contracts/compiled_unit.h"

#include "platform/soap/soap_error.h"

#include <algorithm>
#include <set>

namespace vorna::contracts {

namespace {

std::string_view typeDataName(const TypeData& t) {
    if (const auto* c = std::get_if<ClassData>(&t))
        return c->name;
    return std::visit([](const auto& d) -> std::string_view { return d.name; }, t);
}

}  // namespace

// Tries the bare name first and then counts up from 2: with Item and Item2 taken, Item gives
// Item3. The result is not added to `taken`; the caller has to do that.
std::string lowestFreeName(std::string_view xmlName, const std::vector<std::string>& taken) {
    const auto isTaken = [&](const std::string& n) { return std::find(taken.begin(), taken.end(), n) != taken.end(); };
    std::string name(xmlName);
    for (int n = 2; isTaken(name); ++n)
        name = std::string(xmlName) + std::to_string(n);
    return name;
}

CompiledUnit::CompiledUnit(const UnitData& data) : data_(&data) {
    const std::string unit(data.name);
    const std::size_t count = data.types.size();
    names_.resize(count);
    elementNames_.resize(count);

    // Both hold the same names: `seen` detects a repeat, `taken` is the form lowestFreeName
    // searches.
    std::vector<std::string> taken;
    std::set<std::string> seen;
    const auto reserve = [&](std::string_view name) {
        if (!seen.insert(std::string(name)).second)
            throw soap::SoapError(unit + ": type name " + std::string(name) + " is used twice");
        taken.emplace_back(name);
    };

    // Names the tables give are taken first, then element classes are
    // named, then type classes.
    for (std::size_t i = 0; i < count; ++i) {
        const TypeData& t = data.types[i];
        if (const auto* c = std::get_if<ClassData>(&t)) {
            if (c->xmlName.empty() || c->ns.empty())
                throw soap::SoapError(unit + ": a class needs an XML name and a namespace");
            // The reverse is allowed: a twin without an element name gets a generated one below.
            if (!c->twin && !c->elementName.empty())
                throw soap::SoapError(unit + ": class " + std::string(c->xmlName) +
                                      " names an element class but has no twin");
            if (!c->name.empty())
                reserve(c->name), names_[i] = c->name;
            if (!c->elementName.empty())
                reserve(c->elementName), elementNames_[i] = c->elementName;
        } else {
            const std::string_view name = typeDataName(t);
            if (name.empty())
                throw soap::SoapError(unit + ": a type without a name");
            reserve(name);
            names_[i] = name;
        }
    }
    // Each name is reserved as soon as it is made, so the next class sees it. Two unnamed twins
    // that share the XML name Foo get element classes Foo and Foo2 here, then type classes Foo3
    // and Foo4 in the next loop. Swapping the loops would swap those names.
    for (std::size_t i = 0; i < count; ++i)
        if (const auto* c = std::get_if<ClassData>(&data.types[i]); c && c->twin && elementNames_[i].empty())
            reserve(elementNames_[i] = lowestFreeName(c->xmlName, taken));
    for (std::size_t i = 0; i < count; ++i)
        if (const auto* c = std::get_if<ClassData>(&data.types[i]); c && names_[i].empty())
            reserve(names_[i] = lowestFreeName(c->xmlName, taken));

    std::vector<soap::TypeDecl> decls;
    for (std::size_t i = 0; i < count; ++i) {
        const TypeData& t = data.types[i];
        if (const auto* c = std::get_if<ClassData>(&t)) {
            soap::ClassDecl decl{names_[i], std::string(c->base), {}};
            for (const PropertyData& p : c->properties)
                decl.properties.push_back({std::string(p.name), std::string(p.type), p.flags, std::string(p.itemName)});
            decls.emplace_back(std::move(decl));
            // The element class adds no properties; it derives from the type class declared just
            // before it.
            if (c->twin)
                decls.emplace_back(soap::ClassDecl{elementNames_[i], names_[i], {}});
        } else if (const auto* a = std::get_if<ArrayData>(&t)) {
            // Items are named after their type's XML name, not its class name.
            std::string itemXml(a->itemXmlName);
            // findType works here because both name vectors are already complete. If the unit does
            // not declare the item type, the XML name stays empty.
            if (itemXml.empty())
                if (const TypeData* item = findType(a->item))
                    itemXml = std::visit([](const auto& d) { return std::string(d.xmlName); }, *item);
            decls.emplace_back(soap::ArrayDecl{names_[i], std::string(a->item), std::move(itemXml)});
        } else if (const auto* e = std::get_if<EnumData>(&t)) {
            decls.emplace_back(soap::EnumDecl{names_[i], {e->members.begin(), e->members.end()}});
        } else if (const auto* s = std::get_if<AliasData>(&t)) {
            decls.emplace_back(soap::AliasDecl{names_[i], std::string(s->base)});
        }
    }
    library_ = soap::TypeLibrary::build(unit, decls);
}

const TypeData* CompiledUnit::findType(std::string_view name) const {
    // elementNames_ is empty for entries without a twin, so an empty name would otherwise match
    // the first of those.
    if (name.empty())
        return nullptr;
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name || elementNames_[i] == name)
            return &data_->types[i];
    return nullptr;
}

}  // namespace vorna::contracts
