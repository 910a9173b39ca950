// The block parser on arbitrary text: a parsed block, or its Translation error.
#include "platform/db/error.h"
#include "platform/db/host_routines.h"
#include "platform/db/plsql/block_parser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vorna::db;

// Runs once before the first input, so both routines are registered for every parse.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* name : {"vorna.set_nls_parameters", "vorna.pkg_vorna.set_empresa"})
        registerHostRoutine(HostRoutine{name, -1, true, {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)plsql::parseBlock(text);
    } catch (const DbError& e) {
        // Arbitrary text may well fail to parse, so a Translation error is a normal result;
        // another category aborts, which the fuzzer reports as a crash.
        if (e.category() != ErrorCategory::Translation) std::abort();
    }
    return 0;
}
