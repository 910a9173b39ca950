#pragma once
// The interface-language dispatcher: 1 Portuguese (the language every text is
// written in), 2 Spanish, 3 English. Changing the language loads the
// translation catalogues of the registered libraries and Qt's own texts for
// that language; every widget then gets a LanguageChange event (forms call
// their retranslateUi) and the listeners are called.
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTranslator;

namespace vorna::ui {

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int Portuguese = 1;
    static constexpr int Spanish = 2;
    static constexpr int English = 3;

    LanguageDispatcher();
    ~LanguageDispatcher() override;

    int activeLanguage() const { return active_; }
    // A number outside 1..3 keeps the current language.
    void setActiveLanguage(int language);
    // "Portuguese", "Spanish", "English".
    static QStringList languageNames();

    // Registers a catalogue: ":/vorna/i18n/<name>_es.qm" and "<name>_en.qm".
    void addCatalogue(const QString& name);

    // Calls fn with the new language after every change, while context lives.
    QMetaObject::Connection addListener(QObject* context, std::function<void(int)> fn);

signals:
    void languageChanged(int language);

private:
    void install();
    void uninstall();

    int active_ = Portuguese;
    QStringList catalogues_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

// The module's dispatcher (created on first use; needs the QApplication).
LanguageDispatcher& languageDispatcher();

}  // namespace vorna::ui
