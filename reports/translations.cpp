/*
 * Registers the reports' translation catalogue with the language dispatcher on the first call and
 * does nothing on later ones.
 */
#include "reports/translations.h"

#include "platform/ui/languages.h"

void vorna_translations_vorna_reports();

namespace vorna::reports {

void useReportsTranslations() {
    // The initialiser of a local static runs once, even when first calls come from several
    // threads.
    static const bool registered = [] {
        vorna_translations_vorna_reports();
        ui::languageDispatcher().addCatalogue(QStringLiteral("vorna_reports"));
        return true;
    }();
    (void)registered;
}

}  // namespace vorna::reports
