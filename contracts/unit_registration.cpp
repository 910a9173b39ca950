/*
 * Turns a unit's tables into entries in the runtime's interface and type registries. Control runs
 * from registerUnit through a short-lived UnitRegistrar, which walks the interfaces first and then
 * the types. Type names are checked against the builtins and the unit itself, not the registries,
 * so interfaces can name types that are registered later. Namespaces go through resolveNamespace
 * before they reach a registry, so the tables' markers do not end up there. A mismatch throws
 * SoapError and leaves earlier registrations in place for the caller to undo.
 */
#include "contracts/unit_registration.h"

#include "platform/soap/attribute_text.h"
#include "platform/soap/builtin_type.h"
#include "platform/soap/soap_error.h"

#include <optional>

namespace vorna::contracts {

namespace {

using soap::SoapError;

// The four table types each have an ns field, so one generic visitor serves them. The result is
// still the raw table value and may be a marker.
std::string_view typeNamespace(const TypeData& t) {
    return std::visit([](const auto& d) { return d.ns; }, t);
}

// Holds references only, so the unit, runtime and services must outlive it.
class UnitRegistrar {
public:
    UnitRegistrar(const CompiledUnit& unit, soap::Runtime& runtime, const ServiceNamespaces& services)
        : unit_(unit), runtime_(runtime), services_(services) {}

    void run() {
        for (const InterfaceData& iface : unit_.data().interfaces)
            registerInterface(iface);
        for (std::size_t i = 0; i < unit_.data().types.size(); ++i)
            registerType(i);
    }

private:
    std::string where() const { return std::string(unit_.name()); }

    // A declared type name must be a builtin or a type of the unit.
    void checkTypeName(std::string_view type, bool complete, std::string_view usedBy) const {
        if (type.empty() && !complete)
            return;
        if (soap::builtinByName(type) || unit_.findType(type))
            return;
        throw SoapError(where() + ": unknown type '" + std::string(type) + "' in " + std::string(usedBy));
    }

    void registerInterface(const InterfaceData& data) {
        soap::InterfaceDecl decl;
        decl.name = data.name;
        decl.unit = unit_.name();
        decl.ns = resolveNamespace(data.ns, services_);
        decl.encoding = data.encoding;
        // The text is appended with no separator, so the namespace must bring its own: ISMP's
        // namespace ends in a slash and its text starts with "ISMP/". Without afterNamespace the
        // text stands alone.
        if (data.action.afterNamespace)
            decl.defaultSoapAction = decl.ns + std::string(data.action.text);
        else
            decl.defaultSoapAction = data.action.text;
        for (const OperationData& op : data.operations) {
            soap::OperationDecl o{std::string(op.name), {}, std::string(op.result), op.complete};
            const std::string usedBy = std::string(data.name) + "." + std::string(op.name);
            // A blank result means none or unknown, so it is not looked up. One that is named must
            // resolve even in an incomplete operation, hence the fixed true.
            if (!op.result.empty())
                checkTypeName(op.result, true, usedBy);
            for (const ParamData& p : op.params) {
                checkTypeName(p.type, op.complete, usedBy);
                o.parameters.push_back({std::string(p.name), std::string(p.type), p.direction});
            }
            decl.operations.push_back(std::move(o));
        }
        soap::InterfaceRegistry& registry = runtime_.interfaces();
        registry.registerInterface(std::move(decl));
        if (data.documentStyle)
            registry.registerInvokeOptions(data.name, soap::kDocumentStyle);

        switch (data.entries) {
            case EntryRule::None:
                // Entries listed under this rule would otherwise be ignored without notice, so
                // they are rejected.
                if (!data.operationEntries.empty() || !data.parameterEntries.empty())
                    throw SoapError(where() + ": " + std::string(data.name) + " lists entries it does not use");
                break;
            case EntryRule::ResultEnvelope:
                for (const OperationData& op : data.operations)
                    registerEnvelopeEntries(data, op);
                break;
            case EntryRule::Listed:
                registerListedEntries(data);
                break;
        }
    }

    void registerEnvelopeEntries(const InterfaceData& iface, const OperationData& op) {
        soap::InterfaceRegistry& registry = runtime_.interfaces();
        // For InsereSMP this gives InsereSMPResult, used both as the return element name and as
        // the name of the result's parameter entry.
        const std::string result = std::string(op.name) + "Result";
        registry.registerOperation(iface.name, {std::string(op.name), {}, soap::returnNameAttribute(result), kOptNil});

        std::string resultNs(iface.resultNamespace);
        // The declared type's own namespace wins over the interface's: in ApisulLog,
        // RetornoInserePreSMP2 replaces kApisulModeloRetorno with kApisulNegocioRetorno. The
        // interface's value serves results that are not unit types, and if that is empty too,
        // registration fails.
        if (const TypeData* t = unit_.findType(op.result))
            resultNs = typeNamespace(*t);
        if (resultNs.empty())
            throw SoapError(where() + ": no namespace for the result of " + std::string(op.name));
        registry.registerParameter(
            iface.name,
            {std::string(op.name), result, {}, soap::parameterAttribute(resolveNamespace(resultNs, services_), {}), kNil});

        // An ISMP token is a plain int32 and gets no entry, while smp, a class, gets a nillable
        // one.
        for (const ParamData& p : op.params)
            if (auto entry = parameterEntry(op, p))
                registry.registerParameter(iface.name, std::move(*entry));
    }

    // Parameters by their type: a class is nillable in its namespace, an
    // array also names its item, an enumeration or alias carries only its
    // namespace, a string is nillable; other values get an entry only when
    // the schema makes them nillable.
    std::optional<soap::ParameterEntry> parameterEntry(const OperationData& op, const ParamData& p) const {
        soap::ParameterEntry e{std::string(op.name), std::string(p.name), {}, {}, kReq};
        if (const TypeData* t = unit_.findType(p.type)) {
            const std::string ns = resolveNamespace(typeNamespace(*t), services_);
            if (std::holds_alternative<ClassData>(*t)) {
                e.flags = kNil;
                e.attributes = soap::parameterAttribute(ns, {});
            } else if (std::holds_alternative<ArrayData>(*t)) {
                // The cast relies on the library holding an array descriptor for each ArrayData
                // row. Asking the descriptor for the item name covers rows that leave itemXmlName
                // blank.
                const auto& array = static_cast<const soap::ArrayDescriptor&>(*unit_.library().find(p.type));
                e.flags = kNil;
                e.attributes = soap::parameterAttribute(ns, array.itemXmlName());
            } else {
                e.flags = p.nillable ? kNil : kReq;
                e.attributes = soap::parameterAttribute(ns, {});
            }
            return e;
        }
        if (p.type == "string" || p.nillable) {
            e.flags = kNil;
            return e;
        }
        return std::nullopt;
    }

    void registerListedEntries(const InterfaceData& iface) {
        soap::InterfaceRegistry& registry = runtime_.interfaces();
        for (const OperationEntryData& o : iface.operationEntries) {
            registry.registerOperation(iface.name, {std::string(o.operation), {}, soap::returnNameAttribute(o.returnName), o.flags});
            // Rows are picked by operation name, so parameter entries follow their own operation
            // whatever their order in the table.
            for (const ParameterEntryData& p : iface.parameterEntries)
                if (p.operation == o.operation)
                    registry.registerParameter(
                        iface.name, {std::string(p.operation), std::string(p.parameter), {},
                                     soap::parameterAttribute(resolveNamespace(p.ns, services_), p.itemName), p.flags});
        }
        // The loop above skips parameter rows whose operation is not listed, so a misspelled name
        // is caught only here.
        for (const ParameterEntryData& p : iface.parameterEntries) {
            bool listed = false;
            for (const OperationEntryData& o : iface.operationEntries)
                listed = listed || o.operation == p.operation;
            if (!listed)
                throw SoapError(where() + ": parameter entry " + std::string(p.parameter) + " of " +
                                std::string(p.operation) + " has no operation entry");
        }
    }

    void registerType(std::size_t index) {
        const TypeData& t = unit_.data().types[index];
        soap::TypeRegistry& types = runtime_.types();
        const soap::TypeLibrary& lib = unit_.library();
        const std::string ns = resolveNamespace(typeNamespace(t), services_);
        // The name comes from the unit, since a class row may leave its own blank.
        const std::string& name = unit_.typeName(index);

        if (const auto* c = std::get_if<ClassData>(&t)) {
            const std::string xml(c->xmlName);
            const auto cls = lib.classType(name);
            // A type class is registered with its name and the XML name as
            // external name; a single class names the XML name only when it differs.
            types.registerClass(cls, ns, name, c->twin || xml != name ? xml : std::string());
            for (const PropertyData& p : c->properties)
                if (!p.itemName.empty())
                    types.registerArrayItemName(cls, p.name, p.itemName);
            // The element class goes in under the XML name with no external name, because the two
            // are the same.
            if (c->twin)
                types.registerClass(lib.classType(unit_.elementName(index)), ns, xml);
            return;
        }
        // Arrays, enumerations and aliases end up here. ArrayOfMotoristaModeloIntegracao equals
        // its XML name, so its external name stays blank.
        const std::string xml(std::visit([](const auto& d) { return d.xmlName; }, t));
        types.registerType(lib.type(name), ns, name, xml != name ? xml : std::string());
    }

    const CompiledUnit& unit_;
    soap::Runtime& runtime_;
    const ServiceNamespaces& services_;
};

}  // namespace

void registerUnit(const CompiledUnit& unit, soap::Runtime& runtime, const ServiceNamespaces& services) {
    UnitRegistrar(unit, runtime, services).run();
}

}  // namespace vorna::contracts
