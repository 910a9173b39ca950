#include "platform/db/backends/sqlite/file_locks.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <unordered_map>

namespace vorna::db::sqlite {
namespace {

using OpenCall = int (*)(const char*, int, int);
using CloseCall = int (*)(int);
using FcntlCall = int (*)(int, int, ...);

OpenCall sqliteOpen = nullptr;
CloseCall sqliteClose = nullptr;
FcntlCall sqliteFcntl = nullptr;
std::atomic<bool> kernelRefused{false};

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

struct FileIdHash {
    std::size_t operator()(const FileId& id) const noexcept {
        return std::hash<ino_t>()(id.inode) * 31 + std::hash<dev_t>()(id.device);
    }
};

// One description per file holds the process's locks on it, for as long as
// SQLite keeps a descriptor of that file open.
struct LockHolder {
    int descriptor = -1;
    int users = 0;
};

struct Registry {
    std::mutex mutex;
    std::unordered_map<int, FileId> files;  // SQLite's descriptor -> its file
    std::unordered_map<FileId, LockHolder, FileIdHash> holders;
};

Registry& registry() {
    static auto* instance = new Registry;  // outlives every connection, even at exit
    return *instance;
}

void track(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
    const FileId id{st.st_dev, st.st_ino};
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    LockHolder& holder = r.holders[id];
    if (holder.descriptor < 0) {
        // Above the standard streams, as SQLite keeps its own descriptors.
        holder.descriptor = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (holder.descriptor < 0) {
            r.holders.erase(id);
            return;
        }
    }
    ++holder.users;
    r.files[fd] = id;
}

void untrack(int fd) {
    Registry& r = registry();
    int release = -1;
    {
        std::lock_guard lock(r.mutex);
        const auto file = r.files.find(fd);
        if (file == r.files.end()) return;
        const auto holder = r.holders.find(file->second);
        r.files.erase(file);
        if (holder != r.holders.end() && --holder->second.users == 0) {
            release = holder->second.descriptor;
            r.holders.erase(holder);
        }
    }
    if (release >= 0) ::close(release);
}

int holderOf(int fd) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto file = r.files.find(fd);
    if (file == r.files.end()) return -1;
    const auto holder = r.holders.find(file->second);
    return holder == r.holders.end() ? -1 : holder->second.descriptor;
}

int openFile(const char* path, int flags, int mode) {
    const int fd = sqliteOpen(path, flags, mode);
    if (fd >= 0) track(fd);
    return fd;
}

int closeFile(int fd) {
    untrack(fd);
    return sqliteClose(fd);
}

int lockFile(int fd, int command, struct flock* request) {
    const int holder = kernelRefused.load(std::memory_order_relaxed) ? -1 : holderOf(fd);
    if (holder < 0) return sqliteFcntl(fd, command, request);
    struct flock ofd = *request;
    ofd.l_pid = 0;  // required of open-file-description locks
    const int ofdCommand = command == F_SETLK ? F_OFD_SETLK : command == F_SETLKW ? F_OFD_SETLKW : F_OFD_GETLK;
    const int rc = ::fcntl(holder, ofdCommand, &ofd);
    if (rc != 0 && errno == EINVAL && !kernelRefused.exchange(true)) {
        // A kernel without them refuses the first one: no such lock is held
        // yet, so SQLite's own locks take over cleanly.
        return sqliteFcntl(fd, command, request);
    }
    if (rc == 0 && command == F_GETLK) *request = ofd;
    return rc;
}

int fcntlCall(int fd, int command, ...) {
    va_list args;
    va_start(args, command);
    if (command == F_SETLK || command == F_SETLKW || command == F_GETLK) {
        auto* request = va_arg(args, struct flock*);
        va_end(args);
        return lockFile(fd, command, request);
    }
    // Every other command SQLite uses takes an integer or nothing.
    const long argument = va_arg(args, long);
    va_end(args);
    return sqliteFcntl(fd, command, argument);
}

bool install() {
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    if (!vfs || vfs->iVersion < 3 || !vfs->xSetSystemCall) return false;
    sqliteOpen = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
    sqliteClose = reinterpret_cast<CloseCall>(vfs->xGetSystemCall(vfs, "close"));
    sqliteFcntl = reinterpret_cast<FcntlCall>(vfs->xGetSystemCall(vfs, "fcntl"));
    if (!sqliteOpen || !sqliteClose || !sqliteFcntl) return false;
    // The three together or none: a descriptor opened before is simply not
    // tracked and keeps SQLite's own locks.
    if (vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&fcntlCall)) != SQLITE_OK)
        return false;
    if (vfs->xSetSystemCall(vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(&closeFile)) != SQLITE_OK ||
        vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openFile)) != SQLITE_OK) {
        vfs->xSetSystemCall(vfs, "fcntl", nullptr);
        vfs->xSetSystemCall(vfs, "close", nullptr);
        return false;
    }
    return true;
}

// Before anything in the process can open a database file through SQLite.
[[maybe_unused]] const bool installedAtLoad = useOpenFileDescriptionLocks();

}  // namespace

bool useOpenFileDescriptionLocks() {
    static const bool installed = install();
    return installed && !kernelRefused.load(std::memory_order_relaxed);
}

}  // namespace vorna::db::sqlite
