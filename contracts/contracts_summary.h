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
};

// Per unit, in registration order, from what the registries hold.
std::vector<UnitSummary> summarize(const soap::Runtime& runtime);
void printSummary(std::ostream& out, const std::vector<UnitSummary>& summary);

}  // namespace vorna::contracts
