#pragma once
#include "contracts/mapping_list.h"

// The column-mapping lists between a boleto dataset and the boleto
// registration API's JSON fields. Built at load, freed at unload.
namespace vorna::contracts {

// Builds, in order, the title (58 entries), print-type (1), beneficiary
// (11), account (10) and agreement (15) lists. Does nothing when built.
void createMappingLists();
// Frees the lists in the same order: each list frees its items (an error on
// one does not stop the others), then its global reference is cleared and
// the list freed. `release`, when given, takes each item as it goes.
void freeMappingLists(const MappingRelease& release = {});

// The lists; null outside load and unload.
MappingList* mapeamentoTitulo();        // keyed by dataset column
MappingList* mapeamentoTipoImpressao();  // keyed by dataset column
MappingList* mapeamentoCedente();       // keyed by API field
MappingList* mapeamentoConta();         // keyed by API field
MappingList* mapeamentoConvenio();      // keyed by API field

}  // namespace vorna::contracts
