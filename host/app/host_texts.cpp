#include "host/app/host_texts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

// Generated with the host's catalogues.
void vorna_translations_vorna_host();

namespace vorna::host {

QString hostText(const char* portuguese) { return QCoreApplication::translate("vorna::host", portuguese); }

void useHostLanguage(int language) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const char* suffix = language == 2 ? "es" : language == 3 ? "en" : nullptr;
    if (!suffix || !QCoreApplication::instance()) return;
    vorna_translations_vorna_host();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/vorna/i18n/vorna_host_%1.qm").arg(QLatin1String(suffix)))) return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

}  // namespace vorna::host
