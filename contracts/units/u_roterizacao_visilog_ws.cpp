/*
 * Describes a document-style SOAP interface of three operations that exchange only strings, built
 * once from operations() and handed to contractUnits() for compiling.
 */
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// Route-planning service.
namespace vorna::contracts::units {

namespace {

// getRotas and getRotasPer share their first four parameters; the first then takes a single date,
// the second the pair dateI and dateF. A change to the shared part has to be made in both entries.
std::vector<OperationData> operations() {
    return {
            {"getRotas",
             {{"SeacAut", "string"},
              {"Lote", "string"},
              {"status", "string"},
              {"codRota", "string"},
              {"date", "string"}},
             "string"},
            {"deletePedidosLote", {{"SeacAut", "string"}, {"Lote", "string"}, {"Justificativa", "string"}}, "string"},
            {"getRotasPer",
             {{"SeacAut", "string"},
              {"Lote", "string"},
              {"status", "string"},
              {"codRota", "string"},
              {"dateI", "string"},
              {"dateF", "string"}},
             "string"},
    };
}

}  // namespace

// Results name string directly, without an alias type in between, which is why .types can stay
// empty.
const UnitData& roterizacaoVisilogWS() {
    static const UnitData unit{
        .name = "U_RoterizacaoVisilogWS",
        .interfaces =
            {
                {
                    .name = "VisiLog_Rotas_PRO_WSSoap",
                    .ns = ns::kDotNetDefault,
                    .encoding = "utf-8",
                    .action = {true, "%operationName%"},
                    .documentStyle = true,
                    .operations = operations(),
                },
            },
        .types = {},
    };
    return unit;
}

}  // namespace vorna::contracts::units
