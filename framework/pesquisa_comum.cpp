/*
 * Rewrites the SQL text of a lookup query in place, using marker lines to find the parts it may
 * replace. aplicaCondicao swaps the WHERE section for a condition built from column, case mode,
 * operator and word; aplicaOrdem swaps everything from the ORDER BY marker on. The typed word
 * travels as a bound parameter, while the column name is quoted and the operator checked against a
 * fixed list. Both functions leave the query closed, so the caller has to open it to see rows.
 */
#include "framework/pesquisa_comum.h"
#include "framework/template_sql.h"
#include "framework/translations.h"

#include "framework/templates_sql.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/languages.h"

#include <QApplication>
#include <QCoreApplication>

namespace vorna::framework {

// The order matters: the operator box is filled in it, and the first entry is the fallback of
// operadorEscolhido. The other list differs just in putting "Contendo" first.
const QStringList& operadoresPesquisa5() {
    static const QStringList list = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                     QStringLiteral("Contendo"), QStringLiteral("="),
                                     QStringLiteral("<"),        QStringLiteral("<="),
                                     QStringLiteral(">"),        QStringLiteral(">="),
                                     QStringLiteral("<>")};
    return list;
}

const QStringList& operadoresPesquisa2() {
    static const QStringList list = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                     QStringLiteral("Finalizado"), QStringLiteral("="),
                                     QStringLiteral("<"),        QStringLiteral("<="),
                                     QStringLiteral(">"),        QStringLiteral(">="),
                                     QStringLiteral("<>")};
    return list;
}

QString textoOperador(const QString& operador) {
    if (operador == QLatin1String("Iniciado")) return textoPesquisa("Iniciado");
    if (operador == QLatin1String("Finalizado")) return textoPesquisa("Finalizado");
    if (operador == QLatin1String("Contendo")) return textoPesquisa("Contendo");
    // Symbols such as "<=" read the same in any language and are returned as they are.
    return operador;
}

// Cuts blanks and control characters (up to 0x20) from both ends but keeps those inside: "  ab c"
// followed by a tab gives "ab c". A text of blanks alone gives an empty string. Unlike
// QString::trimmed, it leaves a no-break space in place.
QString aparaPalavra(const QString& valor) {
    qsizetype begin = 0;
    qsizetype end = valor.size();
    while (begin < end && valor.at(begin).unicode() <= 0x20) ++begin;
    while (end > begin && valor.at(end - 1).unicode() <= 0x20) --end;
    return valor.mid(begin, end - begin);
}

// Returns the operator with the parameter marker and hands the value to bind back through
// valorLigado. For the word "an", "Contendo" binds "%an%", "Iniciado" binds "an%" and "Finalizado"
// binds "%an"; a comparison binds the trimmed word itself.
QString Predicado(const QString& operador, const QString& valor, QString& valorLigado) {
    const QString v = aparaPalavra(valor);
    const QString marker = QStringLiteral(":") + QLatin1String(kParametroPesquisa);
    if (operador == QLatin1String("Contendo")) {
        valorLigado = QLatin1Char('%') + v + QLatin1Char('%');
        return QStringLiteral("LIKE ") + marker;
    }
    if (operador == QLatin1String("Iniciado")) {
        valorLigado = v + QLatin1Char('%');
        return QStringLiteral("LIKE ") + marker;
    }
    if (operador == QLatin1String("Finalizado")) {
        valorLigado = QLatin1Char('%') + v;
        return QStringLiteral("LIKE ") + marker;
    }
    static const QStringList comparisons = {QStringLiteral("="),  QStringLiteral("<"), QStringLiteral("<="),
                                            QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    // Anything else would put unknown text into the statement.
    const QString op = comparisons.contains(operador) ? operador : QStringLiteral("=");
    valorLigado = v;
    return op + QLatin1Char(' ') + marker;
}

// Doubling inner quotes keeps them part of the name: a"b becomes "a""b". SQL matches a quoted name
// with its exact case, so the name must be spelled as the database has it.
std::string nomeEntreAspas(const QString& nome) {
    QString quoted = nome;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return ("\"" + quoted + "\"").toStdString();
}

namespace {

// A decimal typed as the grid shows it ("2,5") is compared with the text
// the database makes of the number ("2.5").
QString palavraComoTexto(const db::Query& query, const QString& coluna, const QString& palavra) {
    // The column type is known only while the query is active; on a closed query or an unknown
    // column the word stays as typed.
    const db::Field* field = query.active() ? query.findField(coluna.toStdString()) : nullptr;
    if (!field || field->dataType() != db::FieldType::Float) return palavra;
    const db::FormatSettings& settings = db::Database::formatSettingsOf(query);
    const QChar decimal = QLatin1Char(settings.decimalSeparator);
    // A word that already holds a point is left alone, so "1.234,5" is not turned into "1.234.5".
    if (decimal == QLatin1Char('.') || palavra.contains(QLatin1Char('.'))) return palavra;
    QString word = palavra;
    return word.replace(decimal, QLatin1Char('.'));
}

}  // namespace

void aplicaCondicao(db::Query& query, const QString& coluna, ModoCaixa modo, const QString& operador,
                    const QString& palavra, const QStringList& linhasExtras) {
    // The edits are made on a copy, so the exception below leaves the query's own statement
    // untouched.
    db::StringList sql = query.sql();
    const auto where = ultimaLinhaMarcador(sql, module_sql::kWhereMarker);
    const auto orderBy = ultimaLinhaMarcador(sql, module_sql::kOrderByMarker);
    if (!where) throw std::runtime_error("the lookup statement has no WHERE marker");
    std::size_t at = *where;
    // An ORDER BY marker above the WHERE marker does not end this section; the removal then runs
    // to the last line.
    const std::size_t until = orderBy && *orderBy > at ? *orderBy : sql.count();
    for (std::size_t i = at; i < until; ++i) sql.remove(at);

    // The word is compared with the column's text, whatever the column's
    // type: numbers and dates as the user reads them in the grid.
    const std::string name = "TO_CHAR(" + nomeEntreAspas(coluna) + ")";
    std::string column;
    // Must come before query.close(), because palavraComoTexto reads the field type from the
    // active query.
    QString word = palavraComoTexto(query, coluna, palavra);
    // Column and word are folded the same way; folding just one side would make matching text
    // compare as different.
    switch (modo) {
        case ModoCaixa::Maiusculas:
            column = "Upper(" + name + ")";
            word = word.toUpper();
            break;
        case ModoCaixa::Minusculas:
            column = "Lower(" + name + ")";
            word = word.toLower();
            break;
        case ModoCaixa::Identico:
            column = name;
            break;
    }
    QString bound;
    const QString predicate = Predicado(operador, word, bound);
    sql.insert(at++, std::string(module_sql::kWhereMarker));
    sql.insert(at++, "WHERE " + column + " " + predicate.toStdString());
    // These lines enter the statement as they stand, right behind the condition, so they must be
    // SQL that continues a WHERE clause.
    for (const QString& line : linhasExtras) sql.insert(at++, line.toStdString());
    query.close();
    query.sql() = sql;
    // Bound after the new text is in place, since it is that text which brings in the parameter.
    query.paramByName(kParametroPesquisa).setAsString(bound.toStdString());
}

void aplicaOrdem(db::Query& query, const QString& campo) {
    db::StringList sql = query.sql();
    // Everything from the marker to the end is dropped, so the order must be the last part of the
    // statement. Without a marker nothing is cut and the order is appended; the WHERE section
    // above stays as it was.
    if (const auto orderBy = ultimaLinhaMarcador(sql, module_sql::kOrderByMarker)) sql.truncate(*orderBy);
    sql.add(std::string(module_sql::kOrderByMarker));
    sql.add(orderByLine(campo.toStdString(), sortsAsText(query, campo.toStdString())));
    query.close();
    query.sql() = sql;
}

QString textoPesquisa(const char* portugues) {
    // Qt returns the source text when no translation is found, so the Portuguese wording is the
    // fallback.
    return QCoreApplication::translate("vorna::framework::Pesquisa", portugues);
}

void useDialogTranslations() { useFrameworkCatalogue(QStringLiteral("vorna_dialogs")); }

// Qt keeps override cursors on a stack, so nested instances work as long as each one is destroyed,
// which also happens when an exception leaves the scope.
CursorEspera::CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursorEspera::~CursorEspera() { QApplication::restoreOverrideCursor(); }

}  // namespace vorna::framework
