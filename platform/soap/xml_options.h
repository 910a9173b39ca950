#pragma once
#include <cstdint>

namespace vorna::soap {

// Options of an element on the wire, as bits. An element without any option
// is required.
using XmlOptions = std::uint32_t;

inline constexpr XmlOptions kRequired = 0;
inline constexpr XmlOptions kOptional = 1;      // element may be absent
inline constexpr XmlOptions kUnbounded = 2;     // repeating element
inline constexpr XmlOptions kNillable = 4;      // may carry xsi:nil
inline constexpr XmlOptions kUnqualified = 8;   // element name without namespace
inline constexpr XmlOptions kElementRef = 128;  // reference to a schema element

inline constexpr XmlOptions kKnownXmlOptions =
    kOptional | kUnbounded | kNillable | kUnqualified | kElementRef;

constexpr bool hasOption(XmlOptions set, XmlOptions option) { return (set & option) == option; }
constexpr bool validXmlOptions(XmlOptions set) { return (set & ~kKnownXmlOptions) == 0; }

}  // namespace vorna::soap
