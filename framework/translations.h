#pragma once
#include <QString>

namespace vorna::framework {

// Registers one catalogue of the framework's Spanish and English texts
// (framework/i18n/<name>_<language>.ts) with the language dispatcher, once.
// Without translation files it does nothing.
void useFrameworkCatalogue(const QString& name);

}  // namespace vorna::framework
