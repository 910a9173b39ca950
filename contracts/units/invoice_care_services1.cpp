/*
 * Describes a document-style SOAP interface of two operations as one constant table, which
 * contractUnits() compiles along with the other units.
 */
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// NF-e custody service.
namespace vorna::contracts::units {

const UnitData& invoiceCareServices1() {
    // Built on the first call and kept until program exit, so the returned reference stays valid.
    static const UnitData unit{
        .name = "InvoiceCareServices1",
        .interfaces =
            {
                {
                    .name = "InvoiceCareServicesSoap",
                    .ns = ns::kDotNetDefault,
                    .encoding = "utf-8",
                    .action = {true, "%operationName%"},
                    .documentStyle = true,
                    .operations =
                        {
                            {"ObterDadosNFe",
                             {{"userName", "string"}, {"Password", "string"}, {"chaveNFe", "string"}},
                             "ObterDadosNFeResult"},
                            {"ObterListagemNFe",
                             {{"userName", "string"},
                              {"Password", "string"},
                              {"tipoNfe", "int32"},
                              {"PeriodoMesAno", "string"}},
                             "ObterListagemNFeResult"},
                        },
                },
            },
        .types =
            {
                AliasData{"ObterDadosNFeResult", "ObterDadosNFeResult", ns::kDotNetDefault, "string"},
                AliasData{"ObterListagemNFeResult", "ObterListagemNFeResult", ns::kDotNetDefault, "string"},
            },
    };
    return unit;
}

}  // namespace vorna::contracts::units
