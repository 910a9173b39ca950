#pragma once

namespace vorna::framework {

// Registers the Spanish and English texts of the list and detail templates
// and of the filter dialog (catalogue "vorna_templates", built with the
// framework's other translation files). Each of those forms calls it when
// it is created.
void useTemplateTranslations();

}  // namespace vorna::framework
