#include "contracts/contracts_summary.h"

#include "platform/soap/type_library.h"

#include <iomanip>

namespace vorna::contracts {

std::vector<UnitSummary> summarize(const soap::Runtime& runtime) {
    std::vector<UnitSummary> out;
    const auto unit = [&](const std::string& name) -> UnitSummary& {
        for (UnitSummary& s : out)
            if (s.unit == name)
                return s;
        out.push_back({name});
        return out.back();
    };
    for (const auto& iface : runtime.interfaces().entries()) {
        UnitSummary& s = unit(iface->decl().unit);
        ++s.interfaces;
        s.operations += iface->decl().operations.size();
    }
    for (const auto& entry : runtime.types().entries()) {
        UnitSummary& s = unit(entry->type->library().scope());
        switch (entry->type->kind()) {
            case soap::TypeKind::Class: ++s.classes; break;
            case soap::TypeKind::Array: ++s.arrays; break;
            case soap::TypeKind::Enumeration: ++s.enumerations; break;
            case soap::TypeKind::Alias: ++s.aliases; break;
        }
    }
    for (const soap::ItemNameEntry& e : runtime.types().itemNames())
        ++unit(e.cls->library().scope()).itemNames;
    return out;
}

void printSummary(std::ostream& out, const std::vector<UnitSummary>& summary) {
    out << std::left << std::setw(24) << "unit" << std::right << std::setw(11) << "interfaces" << std::setw(11)
        << "operations" << std::setw(9) << "classes" << std::setw(8) << "arrays" << std::setw(7) << "enums"
        << std::setw(9) << "aliases" << std::setw(11) << "item names" << '\n';
    UnitSummary total{"total"};
    for (const UnitSummary& s : summary) {
        out << std::left << std::setw(24) << s.unit << std::right << std::setw(11) << s.interfaces << std::setw(11)
            << s.operations << std::setw(9) << s.classes << std::setw(8) << s.arrays << std::setw(7)
            << s.enumerations << std::setw(9) << s.aliases << std::setw(11) << s.itemNames << '\n';
        total.interfaces += s.interfaces;
        total.operations += s.operations;
        total.classes += s.classes;
        total.arrays += s.arrays;
        total.enumerations += s.enumerations;
        total.aliases += s.aliases;
        total.itemNames += s.itemNames;
    }
    out << std::left << std::setw(24) << total.unit << std::right << std::setw(11) << total.interfaces
        << std::setw(11) << total.operations << std::setw(9) << total.classes << std::setw(8) << total.arrays
        << std::setw(7) << total.enumerations << std::setw(9) << total.aliases << std::setw(11) << total.itemNames
        << '\n';
}

}  // namespace vorna::contracts
