/*
 * Builds the shared head of an operation table as a fresh vector on each call, so WS_CEP and
 * WS_MDE can each append their own operations without affecting the other. A parameter's direction
 * is set by inOut() or out(); a plain brace pair leaves it at its default.
 */
#pragma once
#include "contracts/units/unit_helpers.h"

namespace vorna::contracts::units {

// The seven data-provider operations both of the ERP server's interfaces begin with.
inline std::vector<OperationData> dataProviderOperations() {
    // In AS_GetRecords, for example, Params and OwnerData travel both ways, while RecsOut only
    // comes back, beside the variant result.
    return {
        {"AS_ApplyUpdates",
         {{"ProviderName", "string"},
          {"Delta", "variant"},
          {"MaxErrors", "int32"},
          inOut("OwnerData", "variant"),
          out("ErrorCount", "int32")},
         "variant"},
        {"AS_GetRecords",
         {{"ProviderName", "string"},
          {"Count", "int32"},
          {"Options", "int32"},
          {"CommandText", "string"},
          inOut("Params", "variant"),
          inOut("OwnerData", "variant"),
          out("RecsOut", "int32")},
         "variant"},
        {"AS_DataRequest", {{"ProviderName", "string"}, {"Data", "variant"}}, "variant"},
        {"AS_GetProviderNames", {}, "variant"},
        {"AS_GetParams", {{"ProviderName", "string"}, inOut("OwnerData", "variant")}, "variant"},
        {"AS_RowRequest",
         {{"ProviderName", "string"},
          {"Row", "variant"},
          {"RequestType", "int32"},
          inOut("OwnerData", "variant")},
         "variant"},
        {"AS_Execute",
         {{"ProviderName", "string"},
          {"CommandText", "string"},
          inOut("Params", "variant"),
          inOut("OwnerData", "variant")},
         ""},
    };
}

}  // namespace vorna::contracts::units
