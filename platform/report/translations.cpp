#include "platform/report/translations.h"

#include "platform/ui/languages.h"

// Generated with the library's translations (see VornaTranslations.cmake).
void vorna_translations_vorna_report();

namespace vorna::report {

void useReportTranslations() {
    static const bool registered = [] {
        vorna_translations_vorna_report();
        ui::languageDispatcher().addCatalogue(QStringLiteral("vorna_report"));
        return true;
    }();
    (void)registered;
}

}  // namespace vorna::report
