#pragma once

namespace vorna::framework {

// Registers the Spanish and English texts of the listing and the preview
// (framework/i18n/vorna_report_forms_*.ts) and the report engine's own.
void useReportFormTranslations();

}  // namespace vorna::framework
