#pragma once
// The module-wide objects, each reachable through one reference bearing the
// instance's name. Owned by the module's application object.
namespace vorna::plugin {

class TModuleApplication;
class TDataModule_Library;

extern TModuleApplication* Application;
extern TDataModule_Library* DataModule_Library;

}  // namespace vorna::plugin
