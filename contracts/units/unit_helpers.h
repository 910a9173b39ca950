#pragma once
#include "contracts/namespaces.h"
#include "contracts/unit_data.h"

#include <vector>

// Pieces several unit tables share.
namespace vorna::contracts::units {

// An operation of which only the name (and perhaps some parameters) is known.
inline OperationData named(std::string_view name, std::vector<ParamData> knownParams = {}) {
    return OperationData{name, std::move(knownParams), {}, false};
}

// A value parameter that the schema makes nillable.
inline ParamData nillable(std::string_view name, std::string_view type) {
    return ParamData{name, type, ParamDirection::In, true};
}

inline ParamData inOut(std::string_view name, std::string_view type) {
    return ParamData{name, type, ParamDirection::InOut};
}

inline ParamData out(std::string_view name, std::string_view type) {
    return ParamData{name, type, ParamDirection::Out};
}

// A cargo-platform interface: document style, its action after the .NET
// default namespace, every result an envelope of SGT.WebService.
inline InterfaceData cargoInterface(std::string_view name, std::string_view action,
                                    std::vector<OperationData> operations) {
    return InterfaceData{
        .name = name,
        .ns = ns::kDotNetDefault,
        .encoding = "utf-8",
        .action = {true, action},
        .documentStyle = true,
        .entries = EntryRule::ResultEnvelope,
        .resultNamespace = ns::kSgtWebService,
        .operations = std::move(operations),
    };
}

// The cargo platform's result envelope: a type class of SGT.WebService with
// the payload in Objeto. Booleans and integers are optional only; strings,
// classes and arrays optional and nillable.
inline ClassData envelope(std::string_view name, std::string_view xmlName, std::string_view payload) {
    const XmlOptions objeto = (payload == "boolean" || payload == "int32") ? kOpt : kOptNil;
    return ClassData{
        .xmlName = xmlName,
        .ns = ns::kSgtWebService,
        .name = name,
        .properties =
            {
                {"CodigoMensagem", "int32", kOpt},
                {"DataRetorno", "string", kOptNil},
                {"Mensagem", "string", kOptNil},
                {"Objeto", payload, objeto},
                {"Status", "boolean", kOpt},
            },
        .twin = true,
    };
}

// A paged payload: the items and the total count, in SGT.WebService.
inline ClassData paged(std::string_view name, std::string_view xmlName, std::string_view arrayType,
                       std::string_view itemName) {
    return ClassData{
        .xmlName = xmlName,
        .ns = ns::kSgtWebService,
        .name = name,
        .properties =
            {
                {"Itens", arrayType, kOptNil, itemName},
                {"NumeroTotalDeRegistro", "int32", kOpt},
            },
        .twin = true,
    };
}

// A type class of a WCF service whose properties are not written down yet.
inline ClassData dataContract(std::string_view name, std::string_view xmlName, std::string_view ns,
                              std::vector<PropertyData> properties = {}) {
    return ClassData{.xmlName = xmlName, .ns = ns, .name = name, .properties = std::move(properties), .twin = true};
}

// The parties every cargo unit declares for itself, each with its element
// class: Certificado2, Pessoa2 and Endereco2 of the unit.
inline std::vector<TypeData> cargoParties() {
    return {
        dataContract("Certificado2", "Certificado", ns::kEmbarcadorPessoas),
        dataContract("Pessoa2", "Pessoa", ns::kEmbarcadorPessoas),
        dataContract("Endereco2", "Endereco", ns::kEmbarcadorPessoas),
    };
}

// The WCF serialisation arrays each cargo unit registers as its own types.
inline std::vector<TypeData> serializationArrays() {
    return {
        ArrayData{"ArrayOfstring", "ArrayOfstring", ns::kSerializationArrays, "string"},
        ArrayData{"ArrayOfint", "ArrayOfint", ns::kSerializationArrays, "int32"},
        ArrayData{"ArrayOfanyType", "ArrayOfanyType", ns::kSerializationArrays, "variant"},
    };
}

// The raw stream body of WCF streamed operations.
inline AliasData streamBody() { return AliasData{"StreamBody", "StreamBody", ns::kMessage, "bytes"}; }

inline void append(std::vector<TypeData>& to, std::vector<TypeData> more) {
    for (TypeData& t : more)
        to.push_back(std::move(t));
}

}  // namespace vorna::contracts::units
