/*
 * Supplies the host's translated texts and switches the language they come out in. hostText looks
 * a text up when called, so useHostLanguage must run first, and texts already fetched keep their
 * old language. The translators in force are held in one static list, which useHostLanguage
 * empties and refills.
 */
#include "host/app/host_texts.h"

#include "platform/db/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

// Generated with the host's catalogues.
void vorna_translations_vorna_host();

namespace vorna::host {

// The context must be the one the catalogues were made with; a text without a translation comes
// back as written, in Portuguese.
QString hostText(const char* portuguese) { return QCoreApplication::translate("vorna::host", portuguese); }

std::optional<int> languageNumber(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > 3) return std::nullopt;
    return n;
}

int workstationLanguage(const QLocale& workstation) {
    switch (workstation.language()) {
        case QLocale::Spanish: return 2;
        case QLocale::English: return 3;
        default: return 1;
    }
}

void useHostLanguage(int language) {
    // Qt keeps only a pointer to an installed translator, so this list owns them; each is removed
    // from the application before clear() frees it.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    if (!QCoreApplication::instance()) return;
    auto install = [](auto load) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that fails to load is dropped without an error, and its texts show
        // untranslated.
        if (!load(*translator)) return;
        QCoreApplication::installTranslator(translator.get());
        installed.push_back(std::move(translator));
    };
    // Qt's own texts (the command line's usage and refusals, dialog buttons),
    // Portuguese for the source language.
    const QLocale qtLocale = language == 2   ? QLocale(QLocale::Spanish, QLocale::Spain)
                             : language == 3 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                             : QLocale(QLocale::Portuguese, QLocale::Brazil);
    install([&](QTranslator& t) {
        return t.load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    const char* suffix = language == 2 ? "es" : language == 3 ? "en" : nullptr;
    if (!suffix) return;
    vorna_translations_vorna_host();
    // the host's own texts and the engine's, whose errors the host shows too
    for (const QString name : {QStringLiteral("vorna_host"), QString::fromLatin1(db::engineCatalogue())})
        install([&](QTranslator& t) {
            // Language 2 with the host's catalogue gives :/vorna/i18n/vorna_host_es.qm.
            return t.load(QStringLiteral(":/vorna/i18n/%1_%2.qm").arg(name, QLatin1String(suffix)));
        });
}

}  // namespace vorna::host
