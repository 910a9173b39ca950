#include "platform/ui/languages.h"

#include "platform/ui/dispatch.h"

#include "platform/db/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Generated with the library's translations (see cmake/VornaTranslations.cmake).
void vorna_translations_vorna_ui();

namespace vorna::ui {

namespace {

QString suffixOf(int language) {
    switch (language) {
        case LanguageDispatcher::Spanish: return QStringLiteral("es");
        case LanguageDispatcher::English: return QStringLiteral("en");
        default: return {};
    }
}

// Qt's own texts (message-box buttons): Portuguese for the source language.
QLocale qtLocaleOf(int language) {
    switch (language) {
        case LanguageDispatcher::Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
        case LanguageDispatcher::English: return QLocale(QLocale::English, QLocale::UnitedStates);
        default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

}  // namespace

LanguageDispatcher::LanguageDispatcher() {
    vorna_translations_vorna_ui();
    catalogues_.append(QStringLiteral("vorna_ui"));
    // The engine's messages (a date typed wrong, a required field) speak the
    // interface's language too.
    catalogues_.append(QString::fromLatin1(db::engineCatalogue()));
    install();
}

LanguageDispatcher::~LanguageDispatcher() { uninstall(); }

QStringList LanguageDispatcher::languageNames() {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < Portuguese || language > English || language == active_) return;
    active_ = language;
    uninstall();
    install();
    // Widgets get their LanguageChange now, not on the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(active_);
}

void LanguageDispatcher::addCatalogue(const QString& name) {
    if (catalogues_.contains(name)) return;
    catalogues_.append(name);
    const QString suffix = suffixOf(active_);
    if (suffix.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/vorna/i18n/%1_%2.qm").arg(name, suffix))) {
        // The forms hear of it from the event loop: a catalogue is usually
        // registered inside a form's constructor, whose controls a derived
        // constructor has yet to make (each constructor sets its own texts).
        QCoreApplication::installTranslator(translator.get());
        installed_.push_back(std::move(translator));
    }
}

QMetaObject::Connection LanguageDispatcher::addListener(QObject* context,
                                                        std::function<void(int)> fn) {
    return connect(this, &LanguageDispatcher::languageChanged, context,
                   [context, fn = std::move(fn)](int language) {
                       dispatch(context, [&] { fn(language); });
                   });
}

void LanguageDispatcher::install() {
    if (!QCoreApplication::instance()) return;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(qtLocaleOf(active_), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed_.push_back(std::move(qt));
    }
    const QString suffix = suffixOf(active_);
    if (suffix.isEmpty()) return;
    for (const QString& name : catalogues_) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/vorna/i18n/%1_%2.qm").arg(name, suffix))) {
            QCoreApplication::installTranslator(translator.get());
            installed_.push_back(std::move(translator));
        }
    }
}

void LanguageDispatcher::uninstall() {
    if (QCoreApplication::instance())
        for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
}

LanguageDispatcher& languageDispatcher() {
    static LanguageDispatcher dispatcher;
    return dispatcher;
}

}  // namespace vorna::ui
