/*
 * Builds a static description of one web service: a single document-style operation, execute, that
 * takes a requestTO and returns a responseTO. The request holds an optional context string and a
 * list of records; the same list type serves as the answer. Nothing is sent from here.
 */
#include "contracts/service_namespaces.h"
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// Freight-payment card service: one operation carrying key/value pairs.
// Every element is unqualified.
namespace vorna::contracts::units {

const UnitData& wsPamCard() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The types refer to each other by spelling alone: the fields property names responseTO, which
    // is the array of fieldTO, so renaming a type means changing each string that mentions it.
    static const UnitData unit{
        .name = "WS_PamCard",
        .interfaces =
            {
                {
                    .name = "WSTransacional",
                    .ns = kCardServiceNs,
                    .documentStyle = true,
                    .entries = EntryRule::Listed,
                    .operations = {{"execute", {{"arg0", "requestTO"}}, "responseTO"}},
                    .operationEntries = {{"execute", "return", kOpt | kUnq}},
                    .parameterEntries =
                        {
                            {"execute", "arg0", {}, {}, kUnq},
                            {"execute", "return", {}, "fields", kUnq},
                        },
                },
            },
        .types =
            {
                ClassData{.xmlName = "requestTO",
                          .ns = kCardServiceNs,
                          .properties =
                              {
                                  {"context", "string", kOpt | kUnq},
                                  {"fields", "responseTO", kOpt | soap::kUnbounded | kNil | kUnq, "fields"},
                              }},
                ClassData{.xmlName = "fieldTO",
                          .ns = kCardServiceNs,
                          .properties =
                              {
                                  {"key", "string", kOpt | kUnq},
                                  {"value", "string", kOpt | kUnq},
                              }},
                ArrayData{"responseTO", "responseTO", kCardServiceNs, "fieldTO"},
            },
    };
    return unit;
}

}  // namespace vorna::contracts::units
