#pragma once

namespace vorna::framework {

// Registers the templates' Spanish and English texts (framework/i18n/*.ts)
// with the language dispatcher; a template calls it in its constructor.
// Without translation files it does nothing.
void useFrameworkTranslations();

}  // namespace vorna::framework
