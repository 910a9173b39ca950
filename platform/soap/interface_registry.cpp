/*
 * Keeps declared interfaces together with the options and the operation and parameter entries
 * registered for them later. An interface must be registered first, because the other register
 * calls look it up by name and check the operation against its declaration. Those calls validate
 * an entry before storing it, so a refused one leaves the registry unchanged. Readers then combine
 * declaration and entries to work out names such as the SOAP action and the result element.
 */
#include "platform/soap/interface_registry.h"

#include "platform/soap/attribute_text.h"
#include "platform/soap/soap_error.h"

#include <set>

namespace vorna::soap {

namespace {
constexpr std::string_view kOperationNameMarker = "%operationName%";
}

const OperationDecl* InterfaceEntry::operation(std::string_view name) const {
    for (const OperationDecl& op : decl_.operations)
        if (op.name == name)
            return &op;
    return nullptr;
}

// The earliest registered entry wins when an operation has several. The pointer leads into a
// vector, so registering another operation entry for this interface may invalidate it.
const OperationEntry* InterfaceEntry::operationEntry(std::string_view operation) const {
    for (const OperationEntry& e : operationEntries_)
        if (e.operation == operation)
            return &e;
    return nullptr;
}

// Keeps registration order and gives an empty list for an unknown operation. Later parameter
// registrations may invalidate the pointers.
std::vector<const ParameterEntry*> InterfaceEntry::parameterEntries(std::string_view operation) const {
    std::vector<const ParameterEntry*> out;
    for (const ParameterEntry& e : parameterEntries_)
        if (e.operation == operation)
            out.push_back(&e);
    return out;
}

const ParameterEntry* InterfaceEntry::parameterEntry(std::string_view operation, std::string_view parameter) const {
    for (const ParameterEntry& e : parameterEntries_)
        if (e.operation == operation && e.parameter == parameter)
            return &e;
    return nullptr;
}

// Fills the operation's external name, or its own name if none is registered, into the interface's
// default action. With the default "app/%operationName%" and an external name "SendV2" for "Send",
// the result is "app/SendV2". A default without the marker is returned as it is.
std::string InterfaceEntry::soapAction(std::string_view operation) const {
    if (!this->operation(operation))
        throw SoapError("interface " + decl_.name + " has no operation " + std::string(operation));
    std::string name(operation);
    if (const OperationEntry* e = operationEntry(operation); e && !e->externalName.empty())
        name = e->externalName;
    std::string action = decl_.defaultSoapAction;
    // The search resumes after the inserted name, so a name that itself contained the marker could
    // not make the loop run forever.
    for (auto pos = action.find(kOperationNameMarker); pos != std::string::npos;
         pos = action.find(kOperationNameMarker, pos + name.size()))
        action.replace(pos, kOperationNameMarker.size(), name);
    return action;
}

// Unlike soapAction, this does not refuse an undeclared operation; it answers "return".
std::string InterfaceEntry::returnName(std::string_view operation) const {
    if (const OperationEntry* e = operationEntry(operation))
        if (auto name = attributeValue(e->attributes, "ReturnName"))
            return *name;
    return "return";
}

const InterfaceEntry& InterfaceRegistry::registerInterface(InterfaceDecl decl) {
    if (decl.name.empty())
        throw SoapError("an interface needs a name");
    if (byName_.count(decl.name))
        throw SoapError("interface " + decl.name + " is already registered");
    // All checks run before the declaration is moved, so a refusal adds nothing.
    std::set<std::string> names;
    for (const OperationDecl& op : decl.operations)
        if (op.name.empty() || !names.insert(op.name).second)
            throw SoapError("interface " + decl.name + " declares an empty or repeated operation name");
    auto entry = std::make_unique<InterfaceEntry>(std::move(decl));
    InterfaceEntry& ref = *entry;
    // The name is read from the entry because `decl` has been moved from. Each entry has its own
    // allocation, so this pointer and the returned reference stay valid as the list grows.
    byName_.emplace(ref.name(), entry.get());
    entries_.push_back(std::move(entry));
    return ref;
}

InterfaceEntry& InterfaceRegistry::at(std::string_view name) {
    const auto it = byName_.find(name);
    if (it == byName_.end())
        throw SoapError("interface " + std::string(name) + " is not registered");
    return *it->second;
}

// Replaces the earlier options as a whole; flags are not merged.
void InterfaceRegistry::registerInvokeOptions(std::string_view interfaceName, InvokeOptions options) {
    at(interfaceName).options_ = options;
}

void InterfaceRegistry::registerOperation(std::string_view interfaceName, OperationEntry entry) {
    InterfaceEntry& iface = at(interfaceName);
    if (!iface.operation(entry.operation))
        throw SoapError("interface " + iface.name() + " has no operation " + entry.operation);
    if (!validXmlOptions(entry.flags))
        throw SoapError("operation " + entry.operation + " has unknown options");
    parseAttributes(entry.attributes);  // refuse malformed text now, not when it is read
    iface.operationEntries_.push_back(std::move(entry));
}

// The parameter name is not checked against the declaration, as it may stand for the result or
// belong to a signature known only in part.
void InterfaceRegistry::registerParameter(std::string_view interfaceName, ParameterEntry entry) {
    InterfaceEntry& iface = at(interfaceName);
    if (!iface.operation(entry.operation))
        throw SoapError("interface " + iface.name() + " has no operation " + entry.operation);
    if (entry.parameter.empty())
        throw SoapError("a parameter entry of " + entry.operation + " needs a parameter name");
    if (!validXmlOptions(entry.flags))
        throw SoapError("parameter " + entry.operation + "." + entry.parameter + " has unknown options");
    parseAttributes(entry.attributes);
    iface.parameterEntries_.push_back(std::move(entry));
}

const InterfaceEntry* InterfaceRegistry::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace vorna::soap
