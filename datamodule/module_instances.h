#pragma once
// The module-wide objects, each reachable through one reference bearing the
// instance's name. Owned by the module's application object.
#include <string>

namespace vorna::plugin {

class TModuleApplication;
class TDataModule_Library;

extern TModuleApplication* Application;
extern TDataModule_Library* DataModule_Library;

// Why loading failed; empty when the module loaded (set by the lifecycle).
std::string& loadFailure();
// Raises the module's message when it did not load or is not loaded.
void requireLoaded(const char* entry);

}  // namespace vorna::plugin
