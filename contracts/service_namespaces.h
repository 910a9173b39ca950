#pragma once
#include <string>
#include <string_view>

namespace vorna::contracts {

// Namespace URIs that belong to a deployment rather than to the module: the
// freight-payment card service (host only, no path), the meat-traceability
// reader (host only, root path) and the vehicle-tracking service (its
// endpoint, path sivirafull/Service.asmx). The defaults only hold the shape;
// a site that calls these services sets its own.
struct ServiceNamespaces {
    std::string cardService = "http://card-service.invalid";
    std::string traceabilityService = "http://traceability-service.invalid/";
    std::string vehicleTrackingService = "http://vehicle-tracking.invalid/sivirafull/Service.asmx";
};

// Markers the unit tables use for those namespaces.
inline constexpr std::string_view kCardServiceNs = "{card-service}";
inline constexpr std::string_view kTraceabilityServiceNs = "{traceability-service}";
inline constexpr std::string_view kVehicleTrackingServiceNs = "{vehicle-tracking-service}";

// The URI a table's namespace stands for. Throws SoapError for an unknown marker.
std::string resolveNamespace(std::string_view ns, const ServiceNamespaces& services);

}  // namespace vorna::contracts
