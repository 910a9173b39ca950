#include "platform/soap/runtime.h"

#include "platform/soap/soap_error.h"

#include <memory>

namespace vorna::soap {

namespace {
// Everything runs on the host's one thread; no lock is needed.
std::unique_ptr<Runtime>& current() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}
}  // namespace

void startRuntime() {
    if (current())
        throw SoapError("the SOAP runtime is already started");
    current() = std::make_unique<Runtime>();
}

void stopRuntime() { current().reset(); }

bool runtimeStarted() { return current() != nullptr; }

Runtime& runtime() {
    if (!current())
        throw SoapError("the SOAP runtime is not started");
    return *current();
}

}  // namespace vorna::soap
