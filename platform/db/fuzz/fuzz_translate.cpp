// The translator on arbitrary text, for both backends: it either translates
// or raises its Translation error, and it gives the same answer twice.
#include "platform/db/dialect/translate.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vorna::db;

// Fills the catalogue before the first input, so that calls to known routines can turn up in the
// text. The entries have no C++ body.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* name : {"vorna.pkg_vorna.get_empresa", "vorna.pkg_erro.mensagem_erro", "vorna.habilita_papel",
                             "vorna.converte_numero_em_horas"})
        registerHostRoutine(HostRoutine{name, -1, false, {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (BackendKind kind : {BackendKind::Sqlite, BackendKind::Postgres}) {
        try {
            // Translating the same text twice would expose state left over from the first call.
            const dialect::Translation a = dialect::translate(text, kind);
            const dialect::Translation b = dialect::translate(text, kind);
            if (a.sql != b.sql || a.params != b.params || a.kind != b.kind) std::abort();
            // A block may not carry a translated text, so sql has to be empty for it.
            if (a.kind == dialect::StatementKind::Block && !a.sql.empty()) std::abort();
        } catch (const DbError& e) {
            // Other error categories abort here, and exceptions of another type escape the
            // function and end the run too.
            if (e.category() != ErrorCategory::Translation) std::abort();
        }
    }
    return 0;
}
