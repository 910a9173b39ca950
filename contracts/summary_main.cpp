// vorna-contracts-summary: loads the contracts as the module does and prints
// what each unit registered.
#include "contracts/contracts_summary.h"
#include "contracts/module_init.h"

#include <exception>
#include <iostream>

int main() {
    try {
        vorna::contracts::loadAll();
        const auto summary = vorna::contracts::summarize(vorna::soap::runtime());
        vorna::contracts::printSummary(std::cout, summary);
        std::cout << '\n';
        vorna::contracts::printFigures(std::cout, vorna::contracts::compareWithDescribed(summary));
        vorna::contracts::unloadAll();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "vorna-contracts-summary: " << e.what() << '\n';
        return 1;
    }
}
