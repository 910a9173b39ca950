#pragma once
#include "platform/db/dataset/database.h"
#include "platform/ui/grid_texts.h"
#include "platform/ui/languages.h"

#include <QObject>
#include <QString>

namespace vorna::plugin {

// The shared data module: the database every query of the module runs on,
// the interface-language dispatcher and the grid texts' localiser.
//
// The dispatcher and the localiser are the module's (the platform's single
// instances), borrowed for the data module's life: a localiser it activated
// is deactivated when it is freed, so nothing of it stays active after
// LibExit.
class TDataModule_Library : public QObject {
public:
    // `programFolder`: where the localiser file is looked for; empty means
    // the folder of the process's executable (the host's program folder).
    explicit TDataModule_Library(QObject* owner, QString programFolder = {},
                                 vorna::ui::LanguageDispatcher& dispatcher = vorna::ui::languageDispatcher(),
                                 vorna::ui::GridTexts& localizer = vorna::ui::gridTexts());
    ~TDataModule_Library() override;

    vorna::ui::LanguageDispatcher& siLangDispatcher_Main;
    vorna::db::Database Database1;
    vorna::ui::GridTexts& cxLocalizer;

    void DataModuleCreate(QObject* sender);
    void Database1AfterConnect(QObject* sender);
    void SetEmpresa(double codigo_empresa);

    // DBSync's session adoption of the host's handle.
    void adoptHostSession(vorna::db::Handle handle);

    // The localiser file, in the program folder.
    QString localizerPath() const;

private:
    QString programFolder_;
    bool activatedLocalizer_ = false;
};

// Registers the module's Spanish and English texts with the dispatcher.
void registerModuleTexts(vorna::ui::LanguageDispatcher& dispatcher);

// Reads and deletes the host's handover rows; the parameter list as text,
// lines separated by carriage return and line feed.
std::string readHostSessionParams();

// LANGUAGE's value as an integer; 1 when missing or not an integer.
int languageFromParams(const vorna::db::Database& database);

}  // namespace vorna::plugin
