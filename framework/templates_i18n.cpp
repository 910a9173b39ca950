#include "framework/templates_i18n.h"

#include "framework/translations.h"
#include "platform/ui/languages.h"

namespace vorna::framework {

void useTemplateTranslations() {
    static const bool registered = [] {
        useFrameworkTranslations();  // pulls the framework's compiled texts in
        ui::languageDispatcher().addCatalogue(QStringLiteral("vorna_templates"));
        return true;
    }();
    (void)registered;
}

}  // namespace vorna::framework
