#pragma once

namespace vorna::destination {

// Registers the Spanish and English texts of the destination's child pages
// (Chile classification, countries, control-point log) once.
void useChildPagesTranslations();

}  // namespace vorna::destination
