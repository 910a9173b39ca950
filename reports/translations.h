#pragma once

namespace vorna::reports {

// Registers the inconsistency report's Spanish and English texts (once).
void useReportsTranslations();

}  // namespace vorna::reports
