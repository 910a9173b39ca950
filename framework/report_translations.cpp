#include "framework/report_translations.h"

#include "platform/report/translations.h"
#include "platform/ui/languages.h"

#ifdef VORNA_FRAMEWORK_TRANSLATIONS
void vorna_translations_vorna_framework();
#endif

namespace vorna::framework {

void useReportFormTranslations() {
    static const bool registered = [] {
        report::useReportTranslations();
#ifdef VORNA_FRAMEWORK_TRANSLATIONS
        vorna_translations_vorna_framework();
        ui::languageDispatcher().addCatalogue(QStringLiteral("vorna_report_forms"));
#endif
        return true;
    }();
    (void)registered;
}

}  // namespace vorna::framework
