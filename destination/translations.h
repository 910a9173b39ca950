#pragma once

namespace vorna::destination {

// Registers the Spanish and English texts of the destination forms and their
// messages with the language dispatcher (once).
void useDestinationTranslations();

}  // namespace vorna::destination
