// The command line speaks before any screen: its refusals and its help come in
// the language asked for with --language, else in the workstation's.
#include "host/app/host_options.h"
#include "host/app/host_texts.h"
#include "host/app/open_refusal.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorna;

namespace {

class CommandLineLanguage : public ::testing::Test {
protected:
    void TearDown() override { host::useHostLanguage(1); }

    static std::string refusalOf(QStringList args) {
        args.prepend("vorna-host");
        QString error;
        if (host::parseOptions(args, error)) return "(accepted)";
        return error.toStdString();
    }
};

}  // namespace

TEST_F(CommandLineLanguage, RefusalsComeInTheLanguageInForce) {
    struct Case {
        QStringList args;
        const char* pt;
        const char* es;
        const char* en;
    };
    const std::vector<Case> cases = {
        {{},
         "sem banco de dados: informe --database sqlite:CAMINHO ou postgresql://...",
         "sin base de datos: indique --database sqlite:RUTA o postgresql://...",
         "no database: give --database sqlite:PATH or postgresql://..."},
        {{"-d", "sqlite:x", "--user", "9x"}, "login inválido: 9x", "login no válido: 9x", "invalid login: 9x"},
        {{"-d", "sqlite:x", "--language", "4"},
         "o idioma deve ser 1, 2 ou 3", "el idioma debe ser 1, 2 o 3", "language must be 1, 2 or 3"},
        {{"-d", "sqlite:x", "--company", "-3"},
         "a empresa deve ser um número positivo", "la empresa debe ser un número positivo",
         "company must be a positive number"},
        // Qt's own refusal, from Qt's translations of the same language
        {{"-d", "sqlite:x", "--no-such-option"},
         "Opção desconhecida 'no-such-option'.", "Opción desconocida «no-such-option».",
         "Unknown option 'no-such-option'."},
    };
    for (int language : {1, 2, 3, 1}) {
        host::useHostLanguage(language);
        for (const Case& c : cases) {
            const char* expected = language == 1 ? c.pt : language == 2 ? c.es : c.en;
            EXPECT_EQ(refusalOf(c.args), expected) << c.args.join(' ').toStdString() << " [" << language << "]";
        }
    }
}

TEST_F(CommandLineLanguage, HelpDescribesTheOptionsInTheLanguageInForce) {
    struct Case {
        int language;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {1,
         {"Uso: ", " [opções]\nHost de referência do módulo de destinos de abate\n", "\nOpções:\n",
          "-h, --help", "Mostra esta ajuda e termina.", "--company <código>", "Empresa da sessão."}},
        {2,
         {"Uso: ", " [opciones]\nHost de referencia del módulo de destinos de faena\n", "\nOpciones:\n",
          "-h, --help", "Muestra esta ayuda y termina.", "--company <código>", "Empresa de la sesión."}},
        {3,
         {"Usage: ", " [options]\nReference host of the slaughter destination module\n", "\nOptions:\n",
          "-h, --help", "Shows this help and exits.", "--company <code>", "Company of the session."}},
    };
    for (const Case& c : cases) {
        host::useHostLanguage(c.language);
        for (const char* asks : {"--help", "-h"}) {
            const std::string help = refusalOf({asks});
            for (const char* text : c.says)
                EXPECT_NE(help.find(text), std::string::npos) << "[" << c.language << "] " << text << "\n" << help;
            if (c.language != 3) EXPECT_EQ(help.find("Displays"), std::string::npos) << help;  // no English left
        }
    }
}

TEST(CommandLineLanguageChoice, TheOptionWhenReadableElseTheWorkstations) {
    struct Case {
        QStringList args;
        QLocale workstation;
        int language;
    };
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil), spain(QLocale::Spanish, QLocale::Spain),
        us(QLocale::English, QLocale::UnitedStates), germany(QLocale::German, QLocale::Germany);
    const std::vector<Case> cases = {
        {{"-l", "2"}, brazil, 2},
        {{"--language=3", "-d", "sqlite:x"}, spain, 3},
        {{"--no-such-option", "--language", "2"}, us, 2},  // an unknown option does not hide it
        {{"-l", "9"}, spain, 2},                           // unreadable: the workstation's
        {{"-l", "es"}, us, 3},
        {{"-d", "sqlite:x"}, spain, 2},
        {{}, us, 3},
        {{}, brazil, 1},
        {{}, germany, 1},  // neither of the three: the source language
    };
    for (const Case& c : cases) {
        QStringList args = c.args;
        args.prepend("vorna-host");
        EXPECT_EQ(host::commandLineLanguage(args, c.workstation), c.language)
            << c.args.join(' ').toStdString() << " on " << c.workstation.name().toStdString();
    }
}

// A file the host will not open as its database: said in the language in force
// with what to do, the site's command or the demo's.
TEST_F(CommandLineLanguage, AFileThatIsNoHostDatabaseIsNamedInTheLanguageInForce) {
    using Problem = hostdb::HostFileError::Problem;
    using host::DatabaseMaker;
    struct Case {
        Problem problem;
        DatabaseMaker maker;
        const char* pt;
        const char* es;
        const char* en;
    };
    const std::vector<Case> cases = {
        {Problem::Missing, DatabaseMaker::Site,
         "O arquivo /tmp/a%2.db não existe. Confira o caminho; um banco de dados novo do site se cria com: "
         "vorna-db-admin create sqlite:/tmp/a%2.db",
         "El archivo /tmp/a%2.db no existe. Compruebe la ruta; una base de datos nueva del sitio se crea con: "
         "vorna-db-admin create sqlite:/tmp/a%2.db",
         "The file /tmp/a%2.db does not exist. Check the path; a new site database is created with: "
         "vorna-db-admin create sqlite:/tmp/a%2.db"},
        {Problem::Missing, DatabaseMaker::Demo,
         "O arquivo /tmp/a%2.db não existe. Crie um banco de dados do host com: vorna-demo-db sqlite:/tmp/a%2.db",
         "El archivo /tmp/a%2.db no existe. Cree una base de datos del host con: vorna-demo-db sqlite:/tmp/a%2.db",
         "The file /tmp/a%2.db does not exist. Create a host database with: vorna-demo-db sqlite:/tmp/a%2.db"},
        {Problem::Empty, DatabaseMaker::Site,
         "O arquivo /tmp/a%2.db está vazio: não é um banco de dados do host. Crie um banco de dados do host com: "
         "vorna-db-admin create sqlite:/tmp/a%2.db",
         "El archivo /tmp/a%2.db está vacío: no es una base de datos del host. Cree una base de datos del host con: "
         "vorna-db-admin create sqlite:/tmp/a%2.db",
         "The file /tmp/a%2.db is empty: it is not a host database. Create a host database with: "
         "vorna-db-admin create sqlite:/tmp/a%2.db"},
        {Problem::NotHostDatabase, DatabaseMaker::Demo,
         "O arquivo /tmp/a%2.db não é um banco de dados do host. Confira o caminho.",
         "El archivo /tmp/a%2.db no es una base de datos del host. Compruebe la ruta.",
         "The file /tmp/a%2.db is not a host database. Check the path."},
    };
    for (const Case& c : cases) {
        const hostdb::HostFileError error(c.problem, "/tmp/a%2.db");
        host::useHostLanguage(1);
        EXPECT_EQ(host::hostFileMessage(error, c.maker).toStdString(), c.pt);
        // the reason as the database layer raised it
        EXPECT_EQ(std::string(c.pt).rfind(error.what(), 0), 0u) << error.what();
        host::useHostLanguage(2);
        EXPECT_EQ(host::hostFileMessage(error, c.maker).toStdString(), c.es);
        host::useHostLanguage(3);
        EXPECT_EQ(host::hostFileMessage(error, c.maker).toStdString(), c.en);
    }
}

// A database of another schema version: the older one with the command that
// upgrades it, the newer one with both versions, in the language in force.
TEST_F(CommandLineLanguage, ADatabaseOfAnotherVersionIsRefusedInTheLanguageInForce) {
    struct Case {
        int found;
        const char* es;
        const char* en;
    };
    const std::vector<Case> cases = {
        {1,
         "La base de datos sqlite:/srv/a%2 b.db tiene el esquema de la versión 1, más antiguo que la versión 4 de "
         "este programa: no se cambió nada. Actualícela con: vorna-db-admin upgrade 'sqlite:/srv/a%2 b.db'",
         "The database sqlite:/srv/a%2 b.db has schema version 1, older than this program's version 4: nothing was "
         "changed. Upgrade it with: vorna-db-admin upgrade 'sqlite:/srv/a%2 b.db'"},
        {7,
         "La base de datos sqlite:/srv/a%2 b.db tiene el esquema de la versión 7, más nuevo que la versión 4 de este "
         "programa: no se cambió nada. Use una versión del programa que conozca el esquema 7.",
         "The database sqlite:/srv/a%2 b.db has schema version 7, newer than this program's version 4: nothing was "
         "changed. Use a version of the program that knows schema 7."},
    };
    for (const Case& c : cases) {
        const hostdb::SchemaVersionError error(c.found, 4, "sqlite:/srv/a%2 b.db");
        host::useHostLanguage(1);
        EXPECT_EQ(host::schemaVersionMessage(error).toStdString(), error.what());
        host::useHostLanguage(2);
        EXPECT_EQ(host::schemaVersionMessage(error).toStdString(), c.es);
        host::useHostLanguage(3);
        EXPECT_EQ(host::schemaVersionMessage(error).toStdString(), c.en);
    }
}
