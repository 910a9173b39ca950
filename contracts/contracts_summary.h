#pragma once
#include "platform/soap/runtime.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace vorna::contracts {

// What one unit has registered.
struct UnitSummary {
    std::string unit;
    std::size_t interfaces = 0;
    std::size_t operations = 0;
    std::size_t classes = 0;
    std::size_t arrays = 0;
    std::size_t enumerations = 0;
    std::size_t aliases = 0;
    std::size_t itemNames = 0;
    std::size_t namespaces = 0;  // distinct namespaces of its registered types
};

// Per unit, in registration order, from what the registries hold.
std::vector<UnitSummary> summarize(const soap::Runtime& runtime);
void printSummary(std::ostream& out, const std::vector<UnitSummary>& summary);

// One figure of one unit as the contract descriptions state it, beside what
// is registered. Figures that count types only the outside services'
// schemas list (their complete classes, arrays, enumerations, item names)
// are marked: until those are generated, fewer registrations there are
// expected, not a fault.
struct FigureRow {
    std::string unit;
    std::string figure;  // "interfaces", "operations", "classes", "arrays", "enums+aliases", "item names", "namespaces"
    std::size_t described = 0;
    std::size_t registered = 0;
    bool schemaBound = false;

    bool matches() const { return registered == described; }
    // "as described", "needs the service schema" or "differs".
    std::string status() const;
};

// Every figure the descriptions give, per unit in load order, with the
// registered counts from `summary`.
std::vector<FigureRow> compareWithDescribed(const std::vector<UnitSummary>& summary);
void printFigures(std::ostream& out, const std::vector<FigureRow>& rows);

}  // namespace vorna::contracts
