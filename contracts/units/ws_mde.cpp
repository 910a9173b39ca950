/*
 * Describes the received-invoice interface of the ERP server as one constant unit. operations()
 * extends the shared data-provider operations with a check for one stored XML and a filtered
 * query. The query returns NFeStructArray, which the unit's type list declares together with its
 * element class NFeStruct. contractUnits() compiles the result with the other units.
 */
#include "contracts/units/data_provider_operations.h"
#include "contracts/units/units.h"

// The ERP server's received-invoice storage.
namespace vorna::contracts::units {

namespace {

std::vector<OperationData> operations() {
    // A fresh copy, so the additions below do not reach WS_CEP, which starts from the same list.
    std::vector<OperationData> ops = dataProviderOperations();
    // The result is a single byte, not the document and not a boolean.
    ops.push_back({"XmlArmazenado", {{"grupo", "string"}, {"chave", "string"}}, "byte"});
    ops.push_back({"ConsultaNotasDestinadas",
                   {{"grupo", "string"},
                    {"cnpj", "string"},
                    {"datainicial", "string"},
                    {"datafinal", "string"},
                    {"limit", "int32"},
                    {"customwhere", "string"}},
                   "NFeStructArray"});
    return ops;
}

}  // namespace

// In NFeStruct only nnf, codnf and eventos are int32; the dates, such as dtemissao, are strings.
// Both types belong to the namespace kQlx, while the interface itself uses kQlxIQLX, so the two
// must not be merged.
const UnitData& wsMDE() {
    static const UnitData unit{
        .name = "WS_MDE",
        .interfaces =
            {
                {
                    .name = "IQLX",
                    .ns = ns::kQlxIQLX,
                    .encoding = "utf-8",
                    .action = {false, "urn:U_QLX-IQLX#%operationName%"},
                    .operations = operations(),
                },
            },
        .types =
            {
                // Plain published fields: every one always written.
                ClassData{.xmlName = "NFeStruct",
                          .ns = ns::kQlx,
                          .properties =
                              {
                                  {"chave", "string"},
                                  {"situacao", "string"},
                                  {"serie", "string"},
                                  {"dtautorizacao", "string"},
                                  {"dtemissao", "string"},
                                  {"dtcancelamento", "string"},
                                  {"docdestinatario", "string"},
                                  {"nomedestinatario", "string"},
                                  {"cnpj", "string"},
                                  {"nnf", "int32"},
                                  {"codnf", "int32"},
                                  {"xmldestinatario", "string"},
                                  {"eventos", "int32"},
                                  {"email", "string"},
                              }},
                ArrayData{"NFeStructArray", "NFeStructArray", ns::kQlx, "NFeStruct"},
            },
    };
    return unit;
}

}  // namespace vorna::contracts::units
