#pragma once

namespace vorna::report {

// Registers the report engine's Spanish and English texts with the language
// dispatcher (once).
void useReportTranslations();

}  // namespace vorna::report
