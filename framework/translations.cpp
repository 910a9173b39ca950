#include "framework/translations.h"

#include "platform/ui/languages.h"

#ifdef VORNA_FRAMEWORK_TRANSLATIONS
void vorna_translations_vorna_framework();
#endif

namespace vorna::framework {

void useFrameworkTranslations() {
#ifdef VORNA_FRAMEWORK_TRANSLATIONS
    static const bool registered = [] {
        vorna_translations_vorna_framework();
        ui::languageDispatcher().addCatalogue(QStringLiteral("vorna_framework"));
        return true;
    }();
    (void)registered;
#endif
}

}  // namespace vorna::framework
