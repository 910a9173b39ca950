// The engine's texts for a person: Portuguese as written, Spanish and English
// once the engine's catalogue is installed, the arguments in their places.
#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include "tests/support/scratch_database.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace vorna::db;

namespace {

// The rest of test_db runs without an application; translators need one.
class EngineTexts : public ::testing::Test {
protected:
    // Creates the application only when none exists, and app_ stays null otherwise, so the
    // teardown deletes just what was made here.
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) app_ = new QCoreApplication(argc_, argv_);
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }

private:
    // QCoreApplication keeps references to argc and argv, so they are static and outlive it.
    static inline int argc_ = 1;
    static inline char name_[] = "test_db";
    static inline char* argv_[] = {name_, nullptr};
    static inline QCoreApplication* app_ = nullptr;
};

// One language's catalogue in force, installed as the interface installs it;
// the empty suffix is the Portuguese, which needs none.
class Language {
public:
    // Loads the catalogue from the resources and installs it only if that worked. The Portuguese
    // returns early with loaded() false, which is why the tests exempt it from their check.
    explicit Language(const QString& suffix) {
        if (suffix.isEmpty()) return;
        // Both markers are filled in one call; with "es" the name ends in "_es.qm".
        loaded_ = translator_.load(QStringLiteral(":/vorna/i18n/%1_%2.qm").arg(engineCatalogue(), suffix));
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    // Removing a translator that was not installed does nothing, so the Portuguese and a failed
    // load need no case of their own.
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    // The application holds the address of translator_, so the object must stay where it was
    // installed.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool loaded() const { return loaded_; }
    // Gives direct access to the catalogue: a missing entry comes back empty here, whereas
    // QCoreApplication::translate would fall back to the source text.
    const QTranslator& translator() const { return translator_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The argument markers of a text, sorted: "%1 %2".
std::string placeholders(const QString& text) {
    // Takes one digit after the percent sign, so "%10" would count as "%1".
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) found << it.next().captured();
    // A translation may put its arguments in another order: "%2 de %1" and "%1 of %2" both give
    // "%1 %2". Repeated markers are kept, so using one twice is noticed.
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// Runs the action and returns the message as a copy, as the exception ends with the handler. A
// missing error gives a text that matches no expectation, and exceptions of other types pass
// through and fail the test.
std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const DbError& e) {
        return e.what();
    }
    return "(no error)";
}

// Must match how the engine writes a handle, since whole messages are compared: 26 gives
// "0x0000001A". The ten characters and the terminator fit in the buffer.
std::string hex(Handle handle) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", handle);
    return buf;
}

}  // namespace

TEST_F(EngineTexts, EachCatalogueTranslatesEveryTextAndKeepsItsArguments) {
    for (const char* suffix : {"es", "en"}) {
        Language language{QString::fromLatin1(suffix)};
        ASSERT_TRUE(language.loaded()) << suffix;
        for (Text text : engineTexts()) {
            const QString source = QString::fromUtf8(sourceText(text));
            // The lookup key is the context together with the Portuguese source, so a source text
            // changed without its catalogue shows up here as untranslated.
            const QString translation = language.translator().translate("vorna::db", sourceText(text));
            EXPECT_FALSE(translation.isEmpty()) << suffix << ": no translation of \"" << source.toStdString() << '"';
            // The remaining checks would only repeat the same failure.
            if (translation.isEmpty()) continue;
            EXPECT_NE(translation, source) << suffix << ": left in Portuguese";
            EXPECT_EQ(placeholders(translation), placeholders(source))
                << suffix << ": \"" << translation.toStdString() << '"';
        }
    }
}

// Runs the same list of failing actions once per language and compares whole messages. The actions
// share the dataset, the query and the foreign handle by reference, so what one leaves behind is
// where the next starts.
TEST_F(EngineTexts, ErrorsSpeakTheLanguageInForceWithTheirArguments) {
    ClientDataSet animals("Animais");
    animals.addFieldDef("CODIGO", FieldType::Integer, 0, true);
    animals.addFieldDef("PESO", FieldType::Float);
    animals.addFieldDef("NASCIMENTO", FieldType::DateTime);
    animals.createDataSet();
    // No database of this name is created, which the open case relies on; the SQL declares only
    // :um, so asking for "dois" fails.
    Query query("consulta", "Data_Base");
    query.sql().add("SELECT 1 FROM DUAL WHERE 1 = :um");

    auto& other = EngineSession::get("Other");
    // Has to stay open until the last round, or the message would speak of an invalid handle
    // instead of another session's.
    const Handle foreign = other.open("sqlite::memory:");
    const std::string foreignHex = hex(foreign);

    struct Case {
        const char* what;
        std::function<void()> action;
        std::string pt, es, en;
    };
    // The order matters: the first case begins a record that the next ones type into, post fails
    // on its empty CODIGO, and the cancel after it leaves the dataset empty and out of insert mode
    // for the two that follow. The text "%2/%1" shows that arguments are not substituted a second
    // time inside a typed value.
    const std::vector<Case> cases = {
        {"a date that does not exist, typed",
         [&] {
             // Without a record being inserted, setText would be refused for the mode before the
             // date was looked at. The text has the right shape, but February has no day 31.
             animals.append();
             animals.fieldByName("NASCIMENTO").setText("31/02/2024");
         },
         "'31/02/2024' não é uma data e hora válida", "'31/02/2024' no es una fecha y hora válida",
         "'31/02/2024' is not a valid date and time"},
        {"typed text that itself holds a marker stays as typed",
         [&] { animals.fieldByName("NASCIMENTO").setText("%2/%1"); },
         "'%2/%1' não é uma data e hora válida", "'%2/%1' no es una fecha y hora válida",
         "'%2/%1' is not a valid date and time"},
        {"a fraction typed into a whole number", [&] { animals.fieldByName("CODIGO").setText("1,5"); },
         "'1,5' não é um valor inteiro válido", "'1,5' no es un valor entero válido",
         "'1,5' is not a valid integer value"},
        {"text read as a number", [] { Value("doze").asFloat(); },
         "'doze' não é um valor de ponto flutuante válido", "'doze' no es un valor de coma flotante válido",
         "'doze' is not a valid floating point value"},
        {"a required field left empty", [&] { animals.post(); },
         "Animais: O campo 'CODIGO' deve ter um valor", "Animais: El campo 'CODIGO' debe tener un valor",
         "Animais: Field 'CODIGO' must have a value"},
        {"writing outside edit and insert",
         [&] {
             // Drops the unposted record, so writing is refused for the mode alone; "1" would be a
             // valid PESO.
             animals.cancel();
             animals.fieldByName("PESO").setText("1");
         },
         "Animais: O conjunto de dados não está em modo de edição ou inclusão",
         "Animais: El conjunto de datos no está en modo de edición o inserción",
         "Animais: Dataset not in edit or insert mode"},
        {"deleting from an empty dataset", [&] { animals.deleteRecord(); },
         "Animais: Não é possível executar esta operação em um conjunto de dados vazio",
         "Animais: No se puede realizar esta operación en un conjunto de datos vacío",
         "Animais: Cannot perform this operation on an empty dataset"},
        {"a field the dataset has not", [&] { animals.fieldByName("IDADE"); },
         "Animais: Campo 'IDADE' não encontrado", "Animais: Campo 'IDADE' no encontrado",
         "Animais: Field 'IDADE' not found"},
        {"a parameter the query has not", [&] { query.paramByName("dois"); },
         "Parâmetro 'dois' não encontrado", "Parámetro 'dois' no encontrado", "Parameter 'dois' not found"},
        {"a query on a database nobody created", [&] { query.open(); },
         "consulta: Banco de dados desconhecido: Data_Base", "consulta: Base de datos desconocida: Data_Base",
         "consulta: Unknown database: Data_Base"},
        {"a handle of another engine session", [&] { EngineSession::get("Default").attach(foreign); },
         "o handle de banco de dados " + foreignHex + " pertence a outra sessão do motor, não a \"Default\"",
         "el handle de base de datos " + foreignHex + " pertenece a otra sesión del motor, no a \"Default\"",
         "database handle " + foreignHex + " belongs to another engine session than \"Default\""},
        {"a URL of no known database", [] { EngineSession::get("Default").open("mysql://erp"); },
         "URL de banco de dados desconhecida: esperava-se sqlite:CAMINHO, sqlite::memory: ou postgresql://...",
         "URL de base de datos desconocida: se esperaba sqlite:RUTA, sqlite::memory: o postgresql://...",
         "unknown database URL: expected sqlite:PATH, sqlite::memory: or postgresql://..."},
        {"an option SQLite URLs do not take",
         [] { EngineSession::get("Default").open("sqlite::memory:?cache=shared"); },
         "opção desconhecida na URL do SQLite: cache=shared", "opción desconocida en la URL de SQLite: cache=shared",
         "unknown option in the SQLite URL: cache=shared"},
    };

    const char* suffixes[] = {"", "es", "en"};
    for (int l = 0; l < 3; ++l) {
        // Lives for one round: its destructor removes the catalogue before the next language is
        // installed.
        Language language{QString::fromLatin1(suffixes[l])};
        ASSERT_TRUE(l == 0 || language.loaded()) << suffixes[l];
        for (const Case& c : cases) {
            const std::string& expected = l == 0 ? c.pt : l == 1 ? c.es : c.en;
            EXPECT_EQ(errorOf(c.action), expected) << c.what << " [" << suffixes[l] << "]";
        }
        // The first case appends, so each round has to start from Browse.
        if (animals.state() != DataSetState::Browse) animals.cancel();
    }
    // Once the catalogue is removed, the texts are Portuguese again.
    EXPECT_EQ(errorOf(cases.front().action), cases.front().pt);
    // The action just repeated has appended a record again.
    animals.cancel();
    other.close(foreign);
}

// A server's refusal reaches the user in the language in force, not the server's.
TEST_F(EngineTexts, ServerErrorsSpeakTheLanguageInForce) {
    // Without a server address there is nothing to raise the error, so the test is skipped, not
    // failed.
    if (vorna::test::pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    auto server = openBackend(vorna::test::pgUrl());
    const char* suffixes[] = {"", "es", "en"};
    // None of these contains the English message raised below, so passing the server's own text
    // through would fail in each language.
    const char* expected[] = {"o servidor PostgreSQL foi desligado ou reiniciado; a conexão foi perdida",
                              "el servidor PostgreSQL se apagó o se reinició; se perdió la conexión",
                              "the PostgreSQL server was shut down or restarted; the connection was lost"};
    for (int l = 0; l < 3; ++l) {
        Language language{QString::fromLatin1(suffixes[l])};
        ASSERT_TRUE(l == 0 || language.loaded()) << suffixes[l];
        // The block raises the shutdown's error code itself, so no server has to be stopped. RAISE
        // EXCEPTION ends the statement, not the PostgreSQL session, and the next language uses the
        // same connection.
        EXPECT_EQ(errorOf([&] {
                      server->run("DO $$ BEGIN RAISE EXCEPTION 'terminating connection due to administrator command' "
                                  "USING ERRCODE = '57P01'; END $$",
                                  {});
                  }),
                  expected[l])
            << suffixes[l];
    }
}
