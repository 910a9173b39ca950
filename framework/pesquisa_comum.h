#pragma once
// What the lookup dialogs share: the search style, the operator list, the
// case modes and the word search that rewrites the text after the WHERE marker.
#include "platform/db/dataset/query.h"

#include <QString>
#include <QStringList>

namespace vorna::framework {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// How the typed word meets the column: "&Maiúsculas", "Mi&núsculas", "&Idêntico".
enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// The operators in the order of TF_PesquisaGlobal5; the older dialog starts
// with "Contendo". Portuguese captions: the predicate is chosen by them.
const QStringList& operadoresPesquisa5();
const QStringList& operadoresPesquisa2();

// The caption shown for an operator (the three words are translated).
QString textoOperador(const QString& operador);

// The name of the bound search value in the rewritten statement.
inline constexpr const char* kParametroPesquisa = "PESQUISA_VALOR";

// Trims leading and trailing blanks and control characters.
QString aparaPalavra(const QString& valor);

// The right-hand side of the condition for an operator caption: the SQL text
// (with the bind marker) and, through valorLigado, the string to bind. The
// value is always a bound string, never SQL text; "%" and "_" typed into a
// LIKE keep their pattern meaning.
QString Predicado(const QString& operador, const QString& valor, QString& valorLigado);

// A name between double quotes, embedded double quotes doubled.
std::string nomeEntreAspas(const QString& nome);

// Replaces any earlier condition: deletes from the last WHERE marker up to
// the last ORDER BY marker, then inserts the marker and
// "WHERE <column> <predicate>" there, and binds the value. Extra lines go
// right after the condition (the report dialog's active-flag line).
void aplicaCondicao(db::Query& query, const QString& coluna, ModoCaixa modo, const QString& operador,
                    const QString& palavra, const QStringList& linhasExtras = {});

// Replaces the ordering: from the last ORDER BY marker to the end.
void aplicaOrdem(db::Query& query, const QString& campo);

// The texts the dialogs share, in the active language.
QString textoPesquisa(const char* portugues);

// Registers the dialogs' Spanish and English texts (once).
void useDialogTranslations();

// Hourglass while a search runs; restored also when it fails.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace vorna::framework
