/*
 * Registers the templates' catalogue through useFrameworkCatalogue, so repeated calls add nothing.
 */
#include "framework/templates_i18n.h"

#include "framework/translations.h"

namespace vorna::framework {

void useTemplateTranslations() { useFrameworkCatalogue(QStringLiteral("vorna_templates")); }

}  // namespace vorna::framework
