/*
 * Describes the postal-code interface of the ERP server as one constant unit. operations() takes
 * the shared data-provider operations and adds two lookups, both of which return CepStructArray.
 * The unit's type list declares that array and its element class, and contractUnits() compiles the
 * whole.
 */
#include "contracts/units/data_provider_operations.h"
#include "contracts/units/units.h"

// The ERP server's postal-code lookup.
namespace vorna::contracts::units {

namespace {

std::vector<OperationData> operations() {
    // The shared operations have to come first, because the server's interface begins with them;
    // new ones belong at the end.
    std::vector<OperationData> ops = dataProviderOperations();
    ops.push_back({"ConsultaCep", {{"pHashAut", "string"}, {"cep", "string"}, {"pInfo", "string"}}, "CepStructArray"});
    ops.push_back({"ConsultaEndereco",
                   {{"pHashAut", "string"},
                    {"endereco", "string"},
                    {"bairro", "string"},
                    {"nome_munic", "string"},
                    {"uf", "string"},
                    {"limit", "int32"},
                    {"pInfo", "string"}},
                   "CepStructArray"});
    return ops;
}

}  // namespace

// CepStruct sets only an XML name and no separate .name, so the array refers to it by that XML
// name. Both types live in kActionWebService, not in the interface's own namespace kQlxIQLXCep.
const UnitData& wsCEP() {
    static const UnitData unit{
        .name = "WS_CEP",
        .interfaces =
            {
                {
                    .name = "IQLXCep",
                    .ns = ns::kQlxIQLXCep,
                    .encoding = "utf-8",
                    .action = {false, "urn:U_QLX-IQLXCep#%operationName%"},
                    .operations = operations(),
                },
            },
        .types =
            {
                // Plain published fields: every one always written.
                ClassData{.xmlName = "CepStruct",
                          .ns = ns::kActionWebService,
                          .properties =
                              {
                                  {"cod_munic", "string"},
                                  {"cep", "string"},
                                  {"endereco", "string"},
                                  {"uf", "string"},
                                  {"nome_munic", "string"},
                                  {"bairro", "string"},
                              }},
                ArrayData{"CepStructArray", "CepStructArray", ns::kActionWebService, "CepStruct"},
            },
    };
    return unit;
}

}  // namespace vorna::contracts::units
