#pragma once
#include "platform/db/dataset/database.h"
#include "platform/ui/grid_texts.h"
#include "platform/ui/languages.h"

#include <QObject>
#include <QString>

namespace vorna::plugin {

// The shared data module: the database every query of the module runs on,
// the interface-language dispatcher and the grid texts' localiser.
class TDataModule_Library : public QObject {
public:
    explicit TDataModule_Library(QObject* owner);
    ~TDataModule_Library() override;

    vorna::ui::LanguageDispatcher& siLangDispatcher_Main;
    vorna::db::Database Database1;
    vorna::ui::GridTexts& cxLocalizer;

    void DataModuleCreate(QObject* sender);
    void Database1AfterConnect(QObject* sender);
    void SetEmpresa(double codigo_empresa);

    // DBSync's session adoption of the host's handle.
    void adoptHostSession(vorna::db::Handle handle);

    // The localiser file, in the host's program folder.
    static QString localizerPath();
    // Tests stand in another folder for the program's.
    static void setProgramFolder(const QString& folder);
};

// Reads and deletes the host's handover rows; the parameter list as text,
// lines separated by carriage return and line feed.
std::string readHostSessionParams();

// LANGUAGE's value as an integer; 1 when missing or not an integer.
int languageFromParams(const vorna::db::Database& database);

}  // namespace vorna::plugin
