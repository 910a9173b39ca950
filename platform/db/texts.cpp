/*
 * Turns a Text code into the message shown to a person. The code's numeric value indexes kTexts
 * directly, the Portuguese source found there serves as the key for the Qt translation when
 * VORNA_DB_TRANSLATIONS is defined, and engineText then fills the numbered markers of the
 * resulting pattern. The direct indexing depends on the table following the enum's order, which is
 * checked at compile time, so the enum, the table and that check must be changed together.
 */
#include "platform/db/texts.h"

#include <array>
#include <cstddef>
#include <utility>

#ifdef VORNA_DB_TRANSLATIONS
#include <QCoreApplication>
#include <QString>

// Generated with the engine's catalogues (platform/ui/cmake/VornaTranslations.cmake).
void vorna_translations_vorna_db();
#endif

namespace vorna::db {
namespace {

// The catalogue's sources: each entry must be copied character for character
// into platform/db/i18n/vorna_db_es.ts and vorna_db_en.ts.
constexpr std::pair<Text, const char*> kTexts[] = {
    {Text::NotAFloat, "'%1' não é um valor de ponto flutuante válido"},
    {Text::NotAnInteger, "'%1' não é um valor inteiro válido"},
    {Text::NotADateTime, "'%1' não é uma data e hora válida"},
    {Text::DataSetClosed, "Não é possível executar esta operação em um conjunto de dados fechado"},
    {Text::DataSetEmpty, "Não é possível executar esta operação em um conjunto de dados vazio"},
    {Text::RowValueCount, "A linha tem %1 valores para %2 campos"},
    {Text::FieldRequired, "O campo '%1' deve ter um valor"},
    {Text::FieldIndexOutOfRange, "Índice de campo fora do intervalo (%1)"},
    {Text::FieldNotFound, "Campo '%1' não encontrado"},
    {Text::NotEditing, "O conjunto de dados não está em modo de edição ou inclusão"},
    {Text::FieldReadOnly, "O campo '%1' não pode ser modificado"},
    {Text::RowIndexOutOfRange, "Índice de linha fora do intervalo (%1)"},
    {Text::CachedModeOfOpenDataSet,
     "Não é possível mudar o modo de atualização em cache de um conjunto de dados aberto"},
    {Text::NotCachedUpdates, "O conjunto de dados não está em modo de atualização em cache"},
    {Text::NoUpdateObject, "Não há objeto de atualização para aplicar as alterações em cache"},
    {Text::NoDatabaseToApply, "Não há banco de dados para aplicar as alterações em cache"},
    {Text::FieldDefOfOpenDataSet, "Não é possível acrescentar uma definição de campo a um conjunto de dados aberto"},
    {Text::DuplicateFieldName, "Nome de campo duplicado '%1'"},
    {Text::FieldDefsOfOpenDataSet, "Não é possível mudar as definições de campo de um conjunto de dados aberto"},
    {Text::MissingFieldDefs, "Faltam as definições de campo"},
    {Text::ReadOnlyDataSet, "Não é possível modificar um conjunto de dados somente leitura"},
    {Text::RowTooManyValues, "a linha tem mais valores que colunas"},
    {Text::RowTooFewValues, "a linha tem menos valores que colunas"},
    {Text::ListIndexOutOfBounds, "Índice da lista fora dos limites (%1)"},
    {Text::UpdateChangedRows, "Falha na atualização: a instrução alterou %1 linhas em vez de 1"},
    {Text::RowChangedByAnotherSession,
     "Registro alterado por outro usuário desde que foi lido (campo %1); nada foi gravado."},
    {Text::RowDeletedByAnotherSession, "Registro excluído por outro usuário desde que foi lido; nada foi gravado."},
    {Text::DatabaseNameMissing, "Falta o nome do banco de dados"},
    {Text::DuplicateDatabaseName, "Nome de banco de dados duplicado '%1'"},
    {Text::UnknownDatabase, "Banco de dados desconhecido: %1"},
    {Text::ParamsWhileAttached,
     "Banco de dados %1: os parâmetros não podem ser substituídos enquanto ele está ligado a um handle"},
    {Text::DatabaseNotAttached, "O banco de dados %1 não está ligado a uma conexão"},
    {Text::DatabaseWithoutUrl, "Banco de dados %1: não há URL nos seus parâmetros"},
    {Text::ParamIndexOutOfRange, "Índice de parâmetro fora do intervalo (%1)"},
    {Text::ParamNotFound, "Parâmetro '%1' não encontrado"},
    {Text::DatabaseOfOpenQuery, "Não é possível mudar o banco de dados de uma consulta aberta"},
    {Text::NoSqlStatement, "Nenhuma instrução SQL disponível"},
    {Text::StatementReturnsNoRows, "A instrução não devolve linhas para abrir"},
    {Text::TooManySessions, "número máximo de sessões do motor de banco de dados atingido"},
    {Text::NoFreeHandles, "não há mais handles de banco de dados livres"},
    {Text::HandleOfOtherSession, "o handle de banco de dados %1 pertence a outra sessão do motor, não a \"%2\""},
    {Text::InvalidHandle, "handle de banco de dados inválido %1"},
    {Text::UnknownUrl, "URL de banco de dados desconhecida: esperava-se sqlite:CAMINHO, sqlite::memory: ou "
                       "postgresql://..."},
    {Text::SqliteUnknownOption, "opção desconhecida na URL do SQLite: %1"},
    {Text::SqliteNoFile, "a URL do SQLite não indica nenhum arquivo"},
    {Text::CannotOpen, "não foi possível abrir o arquivo de banco de dados %1"},
    {Text::DatabaseFileReadOnly, "o arquivo de banco de dados %1 é somente leitura"},
    {Text::NotADatabase, "o arquivo %1 não é um banco de dados"},
    {Text::DatabaseFolderReadOnly,
     "a pasta do arquivo de banco de dados %1 é somente leitura: o banco de dados grava nela os seus arquivos de "
     "trabalho (-wal, -shm)"},
    {Text::DatabaseLocked,
     "o banco de dados %1 está bloqueado por outro programa: feche esse programa ou espere que ele termine, e tente "
     "de novo"},
    {Text::CannotOpenSequenceFile, "não foi possível abrir o arquivo de sequências %1"},
    {Text::SequenceFileReadOnly, "o arquivo de sequências %1 é somente leitura"},
    {Text::CannotPrepareSequences, "não foi possível preparar o arquivo de sequências: %1"},
    {Text::PgUnreadableUrl, "não foi possível conectar ao PostgreSQL: a URL do banco de dados não pode ser lida "
                            "(um caractere como % @ / ? # [ no nome de usuário ou na senha deve ser escrito "
                            "com codificação percentual)"},
    {Text::CannotConnectPg, "não foi possível conectar ao PostgreSQL: %1"},
    {Text::PgCertificateUnverified,
     "não foi possível conectar ao PostgreSQL com segurança: o certificado do servidor não pôde ser verificado com "
     "a autoridade certificadora indicada (sslrootcert da URL); a conexão foi recusada"},
    {Text::PgCertificateOfOtherHost,
     "não foi possível conectar ao PostgreSQL com segurança: o certificado do servidor não vale para o nome %1; "
     "a conexão foi recusada"},
    {Text::PgNoAnswer, "o servidor PostgreSQL não respondeu em %1 s; a conexão foi fechada"},
    {Text::PgConnectionLost, "a conexão com o servidor PostgreSQL foi perdida"},
    {Text::TextHoldsNul, "um valor de texto contém um caractere NUL, que não pode ser gravado"},
    {Text::TextNotUtf8, "um valor de texto não é UTF-8 válido"},
    {Text::PgServerShutDown, "o servidor PostgreSQL foi desligado ou reiniciado; a conexão foi perdida"},
    {Text::PgServerUnavailable, "o servidor PostgreSQL está iniciando ou encerrando e não atende agora"},
    {Text::PgProtocolViolation, "o servidor PostgreSQL não entendeu a mensagem do programa (violação de protocolo)"},
    {Text::PgOutOfResources, "o servidor PostgreSQL está sem recursos (conexões, memória ou disco) para atender"},
    {Text::PgNotAuthorized, "o usuário do banco de dados não tem permissão para esta operação"},
    {Text::PgReadOnlyServer, "o servidor PostgreSQL só aceita leituras (é um servidor em espera)"},
    {Text::PgServerFailure, "o servidor PostgreSQL falhou ao executar a operação"},
    {Text::PgStatementRefused, "o servidor PostgreSQL recusou a instrução (SQLSTATE %1)"},
    {Text::PgCommunicationFailed, "a comunicação com o servidor PostgreSQL falhou"},
    {Text::PgTransactionLost,
     "a conexão com o servidor PostgreSQL foi perdida durante a operação; nada dela foi gravado"},
    {Text::PgStillLost,
     "a conexão com o servidor PostgreSQL foi perdida e ainda não pôde ser restabelecida; tente de novo em instantes"},
    {Text::PgReconnected,
     "a conexão com o servidor PostgreSQL foi perdida e já foi restabelecida; a operação em curso pode não ter sido "
     "concluída: repita-a"},
    {Text::PgReconnectedNothingSaved,
     "a conexão com o servidor PostgreSQL foi perdida e já foi restabelecida; nada da operação em curso foi gravado: "
     "repita-a"},
    {Text::PgCommitInDoubt,
     "a conexão com o servidor PostgreSQL foi perdida antes da resposta à gravação; não se sabe se ela foi "
     "concluída: confira os dados antes de repeti-la"},
    {Text::CommitLostNothingSaved,
     "a conexão com o servidor foi perdida antes da resposta à gravação; conferido o banco de dados, nada foi "
     "gravado e a edição continua na tela: grave de novo"},
    {Text::ResultColumnCount, "o resultado da instrução tem %1 colunas onde se esperavam %2; nada foi lido dele"},
    {Text::ResultColumnName,
     "o resultado da instrução traz a coluna %1 onde se esperava %2; nada foi lido dele"},
};

// Taken from the table itself, so kAll and the order check follow its length without a number to
// maintain.
constexpr std::size_t kCount = std::size(kTexts);

// Entry i must carry the enum value i, so a swapped, repeated or skipped entry fails. If the entry
// for NotAnInteger (value 1) were left out, NotADateTime (value 2) would stand at index 1 and the
// result would be false.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < kCount; ++i)
        if (static_cast<std::size_t>(kTexts[i].first) != i) return false;
    // The loop alone would accept a table cut short at its end, so the length is tied to the last
    // enumerator. ResultColumnName must remain the last one in the enum; a text added after it
    // needs its own table entry and has to take its place in this line.
    return static_cast<std::size_t>(Text::ResultColumnName) + 1 == kCount;
}
static_assert(inOrder(), "kTexts lists every Text once, in the order of the enum");

// The codes alone, copied from the table at compile time. The array has static storage, so the
// span engineTexts() hands out stays valid for the whole run.
constexpr std::array<Text, kCount> kAll = [] {
    std::array<Text, kCount> all{};
    for (std::size_t i = 0; i < kCount; ++i) all[i] = kTexts[i].first;
    return all;
}();

// Looks the source text up by its exact characters, which is why a change to a string in kTexts
// also has to be made in the catalogues. Qt returns the source itself when it finds no
// translation, so the caller gets a usable pattern either way.
std::string translated(const char* source) {
#ifdef VORNA_DB_TRANSLATIONS
    // Called for its side effect, the one-time call of the generated function, which has to come
    // before the lookup; the name it returns is not needed here.
    engineCatalogue();
    return QCoreApplication::translate("vorna::db", source).toStdString();
#else
    // Without the translations the Portuguese source is the pattern, and this code needs nothing
    // from Qt.
    return source;
#endif
}

}  // namespace

// Plain array access with no range check: it relies on inOrder() and on text being a declared
// enumerator. The pointer refers to a string literal, so it never expires and must not be freed.
const char* sourceText(Text text) { return kTexts[static_cast<std::size_t>(text)].second; }

std::span<const Text> engineTexts() { return kAll; }

// Copies the pattern from left to right and puts an argument in place of each marker. The digit
// picks the argument, so a translation may use %2 before %1 or repeat a marker. RowValueCount with
// "3" and "5" gives "A linha tem 3 valores para 5 campos".
std::string engineText(Text text, std::initializer_list<std::string_view> args) {
    const std::string pattern = translated(sourceText(text));
    std::string out;
    // The 32 bytes are only a head start for the arguments; longer ones make the string grow as
    // usual.
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A marker is a percent sign and exactly one digit from 1 to 9, so "%10" would read as %1
        // followed by a 0. The length test comes first so that a percent sign at the very end does
        // not look past the pattern.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A marker with no argument to match stays in the text as written: with one argument,
            // %2 gives n = 1, which is not below 1, and falls through to the plain copy.
            if (n < args.size()) {
                out += *(args.begin() + n);
                // Steps over the digit; the loop's own increment then moves past it to the next
                // character.
                ++i;
                continue;
            }
        }
        // Also takes a percent sign that starts no marker, like the one listed among the
        // characters in PgUnreadableUrl. Copying byte by byte keeps accented letters whole,
        // because no byte of a multibyte UTF-8 character can equal a percent sign or a digit.
        out += c;
    }
    return out;
}

// Gives the catalogue's base name and, in a build with translations, makes sure the generated
// function has run. Both translated() and outside callers come through here, in any order and as
// often as they like.
const char* engineCatalogue() {
#ifdef VORNA_DB_TRANSLATIONS
    // The initializer of a local static runs once, even when several threads arrive together. The
    // comma expression is there to call a void function and still have a value to store.
    static const bool loaded = (vorna_translations_vorna_db(), true);
    (void)loaded;
#endif
    return "vorna_db";
}

}  // namespace vorna::db
