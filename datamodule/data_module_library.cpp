/*
 * Owns the database connection, prepares the session when it connects, and takes over a session
 * handed in by the host. The constructor installs the parameters and the connect hook; the hook
 * enables the role, applies the NLS settings and selects the company, in that order. Adoption
 * reads and deletes the host's parameter rows over the attached handle, then attaches again with
 * the new list and picks the language from it. The queries reach Database1 through its name,
 * Data_Base, so the two must agree.
 */
#include "datamodule/data_module_library.h"

#include "datamodule/deployment_settings.h"
#include "datamodule/data_module_sql.h"

#include "platform/db/dataset/query.h"
#include "platform/db/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cctype>
#include <cstring>
#include <charconv>
#include <regex>

// Generated with the module's Spanish and English catalogues.
void vorna_translations_vorna_plugin();

namespace vorna::plugin {
namespace {

using vorna::db::FieldType;

// The same prefix that the session statements filter on with LIKE; the two must change together.
constexpr const char* kMarker = "*BDE*";

// The design-time parameters, without user name and password: those only
// ever come from the host's handover.
const vorna::db::StringList& designTimeParams() {
    // DEFAULT COMPANY is read back by the connect hook.
    static const vorna::db::StringList params = {
        "SERVER NAME=",          "NET PROTOCOL=TNS",
        "OPEN MODE=READ/WRITE",  "SCHEMA CACHE SIZE=8",
        "LANGDRIVER=BLLT1PT0",   "SQLQRYMODE=SERVER",
        "SQLPASSTHRU MODE=SHARED AUTOCOMMIT", "SCHEMA CACHE TIME=-1",
        "MAX ROWS=-1",           "BATCH COUNT=200",
        "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=",
        "ENABLE BCD=FALSE",      "ENABLE INTEGERS=FALSE",
        "LIST SYNONYMS=NONE",    "ROWSET SIZE=20",
        "BLOBS TO CACHE=6144",   "BLOB SIZE=8192",
        "DEFAULT COMPANY=1",
    };
    return params;
}

std::string withoutMarker(std::string name) {
    // Each search starts again from the front, so a marker formed by an erasure goes too:
    // *B*BDE*DE* ends up empty.
    for (std::size_t p; (p = name.find(kMarker)) != std::string::npos;) name.erase(p, std::strlen(kMarker));
    return name;
}

// StrToIntDef's reading: optional blanks, an optional sign, decimal digits.
std::optional<int> toInteger(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: " +7" gives 7, while "7 ", "7x", an empty text and a number
    // too large for int give no value.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The role password goes into a statement's text: only letters and digits.
bool plausibleRolePassword(const std::string& password) {
    static const std::regex pattern("^[A-Za-z0-9]{1,30}$");
    return std::regex_match(password, pattern);
}

}  // namespace

void registerModuleTexts(vorna::ui::LanguageDispatcher& dispatcher) {
    // The resources are registered once per process, the catalogue on every call.
    static const bool resources = [] {
        vorna_translations_vorna_plugin();
        return true;
    }();
    (void)resources;
    dispatcher.addCatalogue(QStringLiteral("vorna_plugin"));
}

TDataModule_Library::TDataModule_Library(QObject* owner, QString programFolder,
                                         vorna::ui::LanguageDispatcher& dispatcher, vorna::ui::GridTexts& localizer)
    : QObject(owner),
      siLangDispatcher_Main(dispatcher),
      Database1("Data_Base", "Default"),
      cxLocalizer(localizer),
      programFolder_(std::move(programFolder)) {
    setObjectName("DataModule_Library");
    Database1.setParams(designTimeParams());
    Database1.afterConnect = [this](vorna::db::Database&) { Database1AfterConnect(nullptr); };
    registerModuleTexts(siLangDispatcher_Main);
    DataModuleCreate(this);
}

// Only a localiser activated here is switched off; the language is reset in either case.
TDataModule_Library::~TDataModule_Library() {
    // The host's process outlives the data module: the grids get their
    // built-in texts back, and the module's Spanish or English catalogues
    // stop translating anything in the host.
    if (activatedLocalizer_) cxLocalizer.setActive(false);
    siLangDispatcher_Main.setActiveLanguage(vorna::ui::LanguageDispatcher::Portuguese);
}

QString TDataModule_Library::localizerPath() const {
    const QString folder = programFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder_;
    return QDir(folder).filePath("traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate(QObject*) {
    const QString path = localizerPath();
    // A missing file is normal: the grids keep their built-in texts and the flag stays false.
    if (!QFileInfo::exists(path)) return;
    cxLocalizer.loadFromFile(path);  // an unreadable file fails the creation
    cxLocalizer.setLanguageIndex(1);
    cxLocalizer.setActive(true);
    activatedLocalizer_ = true;
}

void TDataModule_Library::Database1AfterConnect(QObject*) {
    const auto password = rolePassword();
    // Checked before any statement is sent; a missing password and a malformed one raise the same
    // message.
    if (!password || !plausibleRolePassword(*password))
        throw vorna::db::DbError(
            vorna::db::ErrorCategory::Connection,
            QCoreApplication::translate("vorna::plugin",
                                        "A senha do papel VORNA_USER não está configurada (VORNA_ROLE_PASSWORD ou "
                                        "role_password em destinoabate.conf).")
                .toStdString());
    vorna::db::Query query({}, "Data_Base");
    query.sql().setText(std::string(module_sql::kSetRolePrefix) + *password);
    query.execSQL();
    query.sql().setText(module_sql::kSetNlsParameters);
    query.execSQL();
    query.sql().setText(module_sql::kSetEmpresa);
    const auto company = Database1.param("DEFAULT COMPANY");
    // A missing or unreadable company number falls back to 1 below.
    const auto number = company ? vorna::db::parseFloat(*company) : std::nullopt;
    auto& empresa = query.paramByName("empresa");
    empresa.setDataType(FieldType::Float);
    empresa.setAsFloat(number.value_or(1));
    query.execSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    vorna::db::Query query({}, "Data_Base");
    query.sql().setText(module_sql::kSetEmpresa);
    auto& empresa = query.paramByName("empresa");
    empresa.setDataType(FieldType::Float);
    empresa.setAsFloat(codigo_empresa);
    query.execSQL();
}

void TDataModule_Library::adoptHostSession(vorna::db::Handle handle) {
    Database1.closeDataSets();
    Database1.close();
    // Attached first because the handover rows are read through this connection.
    Database1.attach(handle);
    // A failure here leaves the old parameter list in place.
    const std::string params = readHostSessionParams();
    Database1.detach();
    Database1.setParamsText(params);
    Database1.attach(handle);
    // Must follow setParamsText, since LANGUAGE comes from the host's list.
    siLangDispatcher_Main.setActiveLanguage(languageFromParams(Database1));
}

std::string readHostSessionParams() {
    vorna::db::Query query({}, "Data_Base");
    query.sql().setText(module_sql::kSessionSelect);
    query.open();
    std::string text;
    // Line breaks go between entries only: a row *BDE*LANGUAGE with value 2 becomes LANGUAGE=2,
    // and no rows give an empty text.
    for (; !query.eof(); query.next()) {
        if (!text.empty()) text += "\r\n";
        text += withoutMarker(query.fieldByName("name").asString()) + "=" + query.fieldByName("c_value").asString();
    }
    query.close();
    // Reached only when all rows were read, so a failed read leaves the handover in place.
    query.sql().setText(module_sql::kSessionDelete);
    query.execSQL();
    return text;
}

int languageFromParams(const vorna::db::Database& database) {
    const auto value = database.param("LANGUAGE");
    if (!value) return 1;
    return toInteger(*value).value_or(1);
}

}  // namespace vorna::plugin
