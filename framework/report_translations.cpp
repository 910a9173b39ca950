/*
 * Makes the report forms' texts translatable by registering the report engine's texts, then the
 * framework's own catalogue.
 */
#include "framework/report_translations.h"
#include "framework/translations.h"

#include "platform/report/translations.h"

namespace vorna::framework {

void useReportFormTranslations() {
    report::useReportTranslations();
    useFrameworkCatalogue(QStringLiteral("vorna_report_forms"));
}

}  // namespace vorna::framework
