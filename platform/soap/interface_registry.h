#pragma once
#include "platform/soap/xml_options.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::soap {

enum class ParamDirection { In, InOut, Out };

// An operation as the interface declares it. Type names are builtin names or
// registered type names; an empty result type means no result.
struct ParameterDecl {
    std::string name;
    std::string type;
    ParamDirection direction = ParamDirection::In;
};

struct OperationDecl {
    std::string name;
    std::vector<ParameterDecl> parameters;
    std::string resultType;
    // False when only part of the signature is known (parameters and result
    // may be missing); the operation is still declared and has its entries.
    bool signatureComplete = true;
};

struct InterfaceDecl {
    std::string name;
    std::string unit;  // where the interface is declared
    std::string ns;
    std::string encoding;           // empty: none named
    std::string defaultSoapAction;  // "%operationName%" is replaced; empty: no action header
    std::vector<OperationDecl> operations;
};

using InvokeOptions = std::uint32_t;
inline constexpr InvokeOptions kDocumentStyle = 1;  // without it an interface is RPC style

struct OperationEntry {
    std::string operation;
    std::string externalName;  // empty: the operation's own name
    std::string attributes;    // e.g. [ReturnName="InsereSMPResult"]
    XmlOptions flags = kRequired;
};

struct ParameterEntry {
    std::string operation;
    std::string parameter;
    std::string externalName;
    std::string attributes;  // [Namespace="..."], [ArrayItemName="..."] or both
    XmlOptions flags = kRequired;
};

class InterfaceEntry {
public:
    explicit InterfaceEntry(InterfaceDecl decl) : decl_(std::move(decl)) {}

    const InterfaceDecl& decl() const { return decl_; }
    const std::string& name() const { return decl_.name; }
    const std::string& ns() const { return decl_.ns; }
    InvokeOptions invokeOptions() const { return options_; }
    bool documentStyle() const { return (options_ & kDocumentStyle) != 0; }

    const OperationDecl* operation(std::string_view name) const;
    const std::vector<OperationEntry>& operationEntries() const { return operationEntries_; }
    const std::vector<ParameterEntry>& parameterEntries() const { return parameterEntries_; }
    const OperationEntry* operationEntry(std::string_view operation) const;
    std::vector<const ParameterEntry*> parameterEntries(std::string_view operation) const;
    const ParameterEntry* parameterEntry(std::string_view operation, std::string_view parameter) const;

    // The SOAPAction header for an operation; empty when the interface sends none.
    std::string soapAction(std::string_view operation) const;
    // The result element's name: the registered ReturnName, else "return".
    std::string returnName(std::string_view operation) const;

private:
    friend class InterfaceRegistry;
    InterfaceDecl decl_;
    InvokeOptions options_ = 0;
    std::vector<OperationEntry> operationEntries_;
    std::vector<ParameterEntry> parameterEntries_;
};

// Interfaces in registration order. Entries are kept until the registry goes.
class InterfaceRegistry {
public:
    // Refuses a second interface of the same name and a repeated operation name.
    const InterfaceEntry& registerInterface(InterfaceDecl decl);
    void registerInvokeOptions(std::string_view interfaceName, InvokeOptions options);
    // The operation must be declared by the interface.
    void registerOperation(std::string_view interfaceName, OperationEntry entry);
    // The operation must be declared; the parameter may also be the result.
    void registerParameter(std::string_view interfaceName, ParameterEntry entry);

    const InterfaceEntry* find(std::string_view name) const;
    const std::vector<std::unique_ptr<InterfaceEntry>>& entries() const { return entries_; }

private:
    InterfaceEntry& at(std::string_view name);

    std::vector<std::unique_ptr<InterfaceEntry>> entries_;
    std::map<std::string, InterfaceEntry*, std::less<>> byName_;
};

}  // namespace vorna::soap
