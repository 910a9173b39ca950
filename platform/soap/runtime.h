#pragma once
#include "platform/soap/interface_registry.h"
#include "platform/soap/type_registry.h"

namespace vorna::soap {

// The runtime's registries. The module starts one at load and stops it at
// unload, which destroys every registration with it.
class Runtime {
public:
    InterfaceRegistry& interfaces() { return interfaces_; }
    const InterfaceRegistry& interfaces() const { return interfaces_; }
    TypeRegistry& types() { return types_; }
    const TypeRegistry& types() const { return types_; }

private:
    InterfaceRegistry interfaces_;
    TypeRegistry types_;
};

// The module's runtime. startRuntime refuses a second start; runtime()
// refuses to answer while none is started; stopRuntime without one does nothing.
void startRuntime();
void stopRuntime();
bool runtimeStarted();
Runtime& runtime();

}  // namespace vorna::soap
