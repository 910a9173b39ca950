#pragma once

namespace vorna::db::sqlite {

// SQLite's unix locks are POSIX record locks, which belong to the process:
// any close() of any descriptor of a database file in the process (a file
// dialog sniffing types, a size check opening the file) drops them all, and
// another process then takes the database for its own: it checkpoints and
// deletes the -wal and -shm files our connections still write into.
//
// This routes SQLite's locks through one open-file-description lock per file
// instead. SQLite already merges the locks of all its connections to one
// file in a process into one process-wide state, and only then asks the
// kernel; holding that state on a single description of the file keeps the
// same in-process semantics, and a close() elsewhere no longer touches it.
// The description is closed when SQLite closes its last descriptor of the
// file, as POSIX would drop the locks then.
//
// Installed once, before SQLite opens any file (the engine does it when it
// is loaded and again before its first open). Returns false when the kernel
// has no such locks; SQLite then keeps its own.
bool useOpenFileDescriptionLocks();

}  // namespace vorna::db::sqlite
