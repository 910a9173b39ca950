#pragma once
#include <QLocale>
#include <QString>

#include <optional>

namespace vorna::host {

// The host's texts: Portuguese in the source, Spanish and English from the
// host's catalogues (host/app/i18n).
QString hostText(const char* portuguese);

// A language number as the command lines take it: 1 Portuguese, 2 Spanish,
// 3 English; nullopt for anything else.
std::optional<int> languageNumber(const QString& text);

// The workstation's language as such a number (Qt reads it from LC_ALL,
// LC_MESSAGES or LANG): Spanish 2, English 3, Portuguese and any other 1.
int workstationLanguage(const QLocale& workstation = QLocale::system());

// Puts the host's and the engine's catalogues of `language` (2 Spanish,
// 3 English) and Qt's own texts of it in force; 1 or any other number goes
// back to the Portuguese. Needs the QCoreApplication.
void useHostLanguage(int language);

}  // namespace vorna::host
