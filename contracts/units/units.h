#pragma once
#include "contracts/compiled_unit.h"
#include "contracts/unit_data.h"

#include <string_view>
#include <vector>

namespace vorna::contracts::units {

// The tables, one per unit.
const UnitData& invoiceCareServices1();
const UnitData& wsCargas();
const UnitData& wsNFe();
const UnitData& wsCTe();
const UnitData& wsMDFe();
const UnitData& wsMDE();
const UnitData& wsCEP();
const UnitData& wsPamCard();
const UnitData& averbacaoSeguroATM();
const UnitData& wsIntegracaoRavex();
const UnitData& wsIntegracaoSafeTrace();
const UnitData& roterizacaoVisilogWS();
const UnitData& apisulLog();

}  // namespace vorna::contracts::units

namespace vorna::contracts {

// Every unit, built on first use, in load order.
const std::vector<const CompiledUnit*>& contractUnits();
// Throws SoapError for a unit that does not exist.
const CompiledUnit& contractUnit(std::string_view name);

}  // namespace vorna::contracts
