#pragma once
#include <stdexcept>
#include <string>

namespace vorna::soap {

// Raised when the runtime is asked something it cannot do: an unknown
// property, a value of the wrong type, a registration that does not fit.
class SoapError : public std::runtime_error {
public:
    explicit SoapError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vorna::soap
