#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vorna::soap {

using Bytes = std::vector<std::uint8_t>;

// A scalar as set and read on a contract: integers of every width travel as
// int64 and are range-checked against the property; enumerations and
// decimals as text.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Bytes>;

}  // namespace vorna::soap
