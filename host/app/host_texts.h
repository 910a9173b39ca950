#pragma once
#include "host/database/host_database.h"

#include <QString>

namespace vorna::host {

// The host's texts: Portuguese in the source, Spanish and English from the
// host's catalogues (host/app/i18n).
QString hostText(const char* portuguese);

// Why the host will not open a file as its database, and how to make one.
QString hostFileMessage(const hostdb::HostFileError& error);

// Puts the host's and the engine's catalogues of `language` (2 Spanish,
// 3 English) and Qt's own texts of it in force; 1 or any other number goes
// back to the Portuguese. Needs the QApplication.
void useHostLanguage(int language);

}  // namespace vorna::host
