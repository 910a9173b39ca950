/*
 * Registers the child pages' text catalogue on the first call; later calls do nothing.
 */
#include "destination/child_translations.h"

#include "platform/ui/languages.h"

// Declared at global scope; inside the namespace it would name another function.
void vorna_translations_vorna_destination();

namespace vorna::destination {

void useChildPagesTranslations() {
    static const bool registered = [] {
        vorna_translations_vorna_destination();
        ui::languageDispatcher().addCatalogue(QStringLiteral("vorna_childpages"));
        return true;
    }();
    (void)registered;
}

}  // namespace vorna::destination
