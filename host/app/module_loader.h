#pragma once
#include <QString>

#include <cstdint>

namespace vorna::host {

// The module's library and its three entry points, with the host's binary
// form: 32-bit arguments, no result.
class ModuleLoader {
public:
    using DBSyncFn = void (*)(std::uint32_t, std::uint32_t, std::uint32_t);
    using ShowFn = void (*)(std::uint32_t, std::uint32_t);
    using ExitFn = void (*)();

    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Loads the library; false with a message naming what is missing.
    bool load(const QString& path, QString& error);
    void unload();  // LibExit, then unload; harmless when nothing is loaded
    bool loaded() const { return library_ != nullptr; }
    bool hasScreen() const { return show_ != nullptr; }
    const QString& missingEntry() const { return missing_; }

    void dbSync(std::uint32_t handle) const;
    void showDestinations(bool modal) const;

private:
    void* library_ = nullptr;
    QString missing_;
    DBSyncFn dbSync_ = nullptr;
    ShowFn show_ = nullptr;
    ExitFn exit_ = nullptr;
};

}  // namespace vorna::host
