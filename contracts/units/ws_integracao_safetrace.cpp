/*
 * Describes a document-style SOAP interface with a single string-only operation.
 */
#include "contracts/service_namespaces.h"
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// Meat-traceability reader service.
namespace vorna::contracts::units {

const UnitData& wsIntegracaoSafeTrace() {
    // The operation and its first parameter are both called xml, so a rename must tell them apart.
    // No action pattern is set, which leaves that member at its default.
    static const UnitData unit{
        .name = "WSIntegracaoSafeTrace",
        .interfaces =
            {
                {
                    .name = "LeitorCarnesWS",
                    .ns = kTraceabilityServiceNs,
                    .encoding = "UTF-8",
                    .documentStyle = true,
                    .operations =
                        {
                            {"xml", {{"xml", "string"}, {"codigoEmpresa", "string"}, {"senha", "string"}}, "string"},
                        },
                },
            },
        .types = {},
    };
    return unit;
}

}  // namespace vorna::contracts::units
