#pragma once

struct sqlite3;

namespace vorna::db::sqlite {

// Registers vorna_ordem, the collation NLSSORT translates to: ICU's order for
// the workstation's sort language, the same PostgreSQL's ICU collation of
// that language gives.
void registerCollation(sqlite3* handle);

}  // namespace vorna::db::sqlite
