// vorna-schema-gen SOURCE SQLITE_OUT POSTGRES_OUT: writes each backend's host
// schema script from the one source; run by the build, not installed.
#include "host/database/schema_source.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

// Exits with 2 on wrong usage, 1 on a failure and 0 once both scripts are written, so the build
// can stop on an error.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: vorna-schema-gen SOURCE SQLITE_OUT POSTGRES_OUT\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::ostringstream source;
        source << in.rdbuf();
        const std::pair<const char*, vorna::db::BackendKind> outputs[] = {{argv[2], vorna::db::BackendKind::Sqlite},
                                                                          {argv[3], vorna::db::BackendKind::Postgres}};
        // The source is read once, and both scripts come from that same text. If the second fails,
        // the first is already written.
        for (const auto& [path, kind] : outputs) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << vorna::hostdb::schemaFromSource(source.str(), kind);
            // Flushing here brings write errors to light; the stream's destructor would close the
            // file without reporting them.
            if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + path);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorna-schema-gen: %s\n", e.what());
        return 1;
    }
}
