#include "framework/translations.h"

#include "platform/ui/languages.h"

#ifdef VORNA_FRAMEWORK_TRANSLATIONS
void vorna_translations_vorna_framework();
#endif

namespace vorna::framework {

void useFrameworkCatalogue(const QString& name) {
#ifdef VORNA_FRAMEWORK_TRANSLATIONS
    // pulls the framework's compiled texts in from the static library
    static const bool loaded = (vorna_translations_vorna_framework(), true);
    (void)loaded;
    ui::languageDispatcher().addCatalogue(name);  // a second call is a no-op
#else
    (void)name;
#endif
}

}  // namespace vorna::framework
