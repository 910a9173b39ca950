/*
 * Counts what each unit has registered in the SOAP runtime and sets the counts beside a fixed
 * table of expected figures. summarize reads the interface, type and item-name registries into one
 * UnitSummary per unit. That result goes either straight to printSummary or through
 * compareWithDescribed, which turns it into FigureRows for printFigures. Units are matched by name
 * throughout, so the names in the table must equal the registered ones exactly.
 */
#include "contracts/contracts_summary.h"

#include "platform/soap/type_library.h"

#include <iomanip>
#include <map>
#include <set>

namespace vorna::contracts {

std::vector<UnitSummary> summarize(const soap::Runtime& runtime) {
    std::vector<UnitSummary> out;
    // Finds the unit's entry or appends a zeroed one, so units come out in the order they are
    // first met: interfaces first, then types, then item names. Appending may reallocate `out`, so
    // a returned reference is good only until the next call; each loop pass fetches its own.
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
    // Sets, because many types share a namespace and each one must count once per unit.
    std::map<std::string, std::set<std::string>> namespaces;
    for (const auto& entry : runtime.types().entries()) {
        // A type belongs to the unit whose library declares it, so a unit with types but no
        // interface still gets an entry.
        UnitSummary& s = unit(entry->type->library().scope());
        namespaces[s.unit].insert(entry->ns);
        switch (entry->type->kind()) {
            case soap::TypeKind::Class: ++s.classes; break;
            case soap::TypeKind::Array: ++s.arrays; break;
            case soap::TypeKind::Enumeration: ++s.enumerations; break;
            case soap::TypeKind::Alias: ++s.aliases; break;
        }
    }
    for (const soap::ItemNameEntry& e : runtime.types().itemNames())
        ++unit(e.cls->library().scope()).itemNames;
    // Sizes are taken once all types are in. A unit without types gets an empty set from the map
    // and so reports 0.
    for (UnitSummary& s : out)
        s.namespaces = namespaces[s.unit].size();
    return out;
}

namespace {

// The figures of the contract descriptions, per unit in load order. A
// figure the descriptions do not give for a unit is absent (-1).
struct Described {
    // Compared with UnitSummary::unit; a mismatch in spelling makes the unit look unregistered.
    const char* unit;
    // Signed, so that -1 can mark an absent figure apart from a real 0, which is compared like any
    // other number.
    long interfaces, operations, classes, arrays, enumsAndAliases, itemNames, namespaces;
    // True where the full counts come from the outside service's schema.
    bool schemaBound;
};

// Namespaces: the cargo units name 36, 24, 23 and 15 data-contract
// namespaces plus the serialisation-arrays namespace (all four) and the
// message namespace (all but WSCargas), counted here with them.
constexpr Described kDescribed[] = {
    {"InvoiceCareServices1", 1, 2, 0, 0, 2, 0, -1, false},
    {"WSCargas", 1, 101, 468, 89, 91, 117, 36 + 1, true},
    {"WSNFe", 1, 34, 174, 29, 51, 32, 24 + 2, true},
    {"WSCTe", 1, 42, 238, 48, 63, 53, 23 + 2, true},
    {"WSMDFe", 1, 11, 94, 16, 33, 21, 15 + 2, true},
    {"WS_MDE", 1, 9, 1, 1, 0, 0, 1, false},
    {"WS_CEP", 1, 9, 1, 1, 0, 0, 1, false},
    {"WS_PamCard", 1, 1, 2, 1, 0, 1, 1, false},
    {"U_AverbacaoSeguroATM", 1, 7, 0, 0, 0, 0, -1, false},
    {"WSIntegracaoRavex", 3, 49, 35, 16, 0, 6, 1, true},
    {"WSIntegracaoSafeTrace", 1, 1, 0, 0, 0, 0, -1, false},
    {"U_RoterizacaoVisilogWS", 1, 3, 0, 0, 0, 0, -1, false},
    {"ApisulLog", 1, 12, 88, 19, 0, 29, 7, true},
};

}  // namespace

std::string FigureRow::status() const {
    if (matches())
        return "as described";
    // Only a shortfall is excused. With 468 classes described and schemaBound set, 400 registered
    // gives "needs the service schema", but 470 gives "differs".
    return schemaBound && registered < described ? "needs the service schema" : "differs";
}

std::vector<FigureRow> compareWithDescribed(const std::vector<UnitSummary>& summary) {
    std::vector<FigureRow> rows;
    for (const Described& d : kDescribed) {
        // A described unit that has registered nothing keeps these zero counts and still gets its
        // rows. A unit in the summary but not in the table gets none.
        UnitSummary s{d.unit};
        for (const UnitSummary& u : summary)
            if (u.unit == d.unit)
                s = u;
        // The sign test has to come before the cast, which would turn -1 into a huge count.
        // InvoiceCareServices1, with no namespace figure, therefore yields six rows, not seven.
        const auto add = [&](const char* figure, long described, std::size_t registered, bool schemaBound) {
            if (described >= 0)
                rows.push_back({d.unit, figure, static_cast<std::size_t>(described), registered, schemaBound});
        };
        // Interfaces and operations are written down in full.
        add("interfaces", d.interfaces, s.interfaces, false);
        // Passing false means that a missing operation reads "differs" even for a schema-bound
        // unit.
        add("operations", d.operations, s.operations, false);
        add("classes", d.classes, s.classes, d.schemaBound);
        add("arrays", d.arrays, s.arrays, d.schemaBound);
        // The table gives one number for both kinds, so they are added before comparing: one
        // enumeration and one alias meet a described 2.
        add("enums+aliases", d.enumsAndAliases, s.enumerations + s.aliases, d.schemaBound);
        add("item names", d.itemNames, s.itemNames, d.schemaBound);
        add("namespaces", d.namespaces, s.namespaces, d.schemaBound);
    }
    // The totals over all units (1,101 classes, 220 arrays, 240 enumerations
    // and aliases, 259 item names as described).
    for (const char* figure : {"classes", "arrays", "enums+aliases", "item names"}) {
        // Totals are summed from the unit rows already in `rows`, so they cover described units
        // only. Each figure name is handled once, so a total row is never added into another
        // total.
        FigureRow total{"total", figure};
        for (const FigureRow& r : rows)
            if (r.figure == figure) {
                total.described += r.described;
                total.registered += r.registered;
                // One schema-bound unit is enough to mark the total, so a shortfall in it reads
                // "needs the service schema" whichever unit caused it.
                total.schemaBound = total.schemaBound || r.schemaBound;
            }
        // Appended after the inner loop ends, since growing `rows` during it would invalidate the
        // iteration.
        rows.push_back(total);
    }
    return rows;
}

// setw applies to the next item only, while left and right persist, so each row sets both again.
// Header and rows must keep the same widths to line up; a longer name is not cut but pushes its
// row to the right.
void printFigures(std::ostream& out, const std::vector<FigureRow>& rows) {
    out << std::left << std::setw(24) << "unit" << std::setw(15) << "figure" << std::right << std::setw(10)
        << "described" << std::setw(12) << "registered" << "  status\n";
    for (const FigureRow& r : rows)
        out << std::left << std::setw(24) << r.unit << std::setw(15) << r.figure << std::right << std::setw(10)
            << r.described << std::setw(12) << r.registered << "  " << r.status() << '\n';
}

void printSummary(std::ostream& out, const std::vector<UnitSummary>& summary) {
    out << std::left << std::setw(24) << "unit" << std::right << std::setw(11) << "interfaces" << std::setw(11)
        << "operations" << std::setw(9) << "classes" << std::setw(8) << "arrays" << std::setw(7) << "enums"
        << std::setw(9) << "aliases" << std::setw(11) << "item names" << std::setw(12) << "namespaces" << '\n';
    // Adds up every unit in the summary, including those the described table does not list.
    UnitSummary total{"total"};
    for (const UnitSummary& s : summary) {
        out << std::left << std::setw(24) << s.unit << std::right << std::setw(11) << s.interfaces << std::setw(11)
            << s.operations << std::setw(9) << s.classes << std::setw(8) << s.arrays << std::setw(7)
            << s.enumerations << std::setw(9) << s.aliases << std::setw(11) << s.itemNames << std::setw(12) << s.namespaces << '\n';
        total.interfaces += s.interfaces;
        total.operations += s.operations;
        total.classes += s.classes;
        total.arrays += s.arrays;
        total.enumerations += s.enumerations;
        total.aliases += s.aliases;
        total.itemNames += s.itemNames;
    }
    // The namespaces column is left blank: the counts are distinct per unit, so a sum would count
    // a namespace shared by two units twice.
    out << std::left << std::setw(24) << total.unit << std::right << std::setw(11) << total.interfaces
        << std::setw(11) << total.operations << std::setw(9) << total.classes << std::setw(8) << total.arrays
        << std::setw(7) << total.enumerations << std::setw(9) << total.aliases << std::setw(11) << total.itemNames
        << '\n';
}

}  // namespace vorna::contracts
