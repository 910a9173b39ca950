/*
 * Replaces the three deployment markers with the site's configured URIs; ordinary namespaces come
 * back unchanged.
 */
#include "contracts/service_namespaces.h"

#include "platform/soap/soap_error.h"

namespace vorna::contracts {

std::string resolveNamespace(std::string_view ns, const ServiceNamespaces& services) {
    if (ns == kCardServiceNs)
        return services.cardService;
    if (ns == kTraceabilityServiceNs)
        return services.traceabilityService;
    if (ns == kVehicleTrackingServiceNs)
        return services.vehicleTrackingService;
    // An empty namespace passes through; testing for it first keeps front() off an empty view.
    if (!ns.empty() && ns.front() == '{')
        throw soap::SoapError("unknown namespace marker " + std::string(ns));
    return std::string(ns);
}

}  // namespace vorna::contracts
