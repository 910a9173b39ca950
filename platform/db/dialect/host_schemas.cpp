/*
 * Holds the fixed list of the host's schema names and tests a name against it without regard to
 * ASCII case.
 */
#include "platform/db/dialect/dialect_traits.h"

namespace vorna::db::dialect {

const std::vector<std::string>& hostSchemas() {
    static const std::vector<std::string> schemas = {"vorna", "vorna_fis", "vorna_pec", "vorna_pcp", "vorna_ven"};
    return schemas;
}

bool isHostSchema(std::string_view name) {
    for (const std::string& s : hostSchemas())
        if (sameWord(s, name)) return true;
    return false;
}

}  // namespace vorna::db::dialect
