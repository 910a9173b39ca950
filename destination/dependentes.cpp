/*
 * Builds the text shown after the database has refused to delete a destination or origin. One
 * statement counts the dependent rows, each count above zero becomes a phrase, and a fixed hint
 * about clearing "Ativo" closes the text.
 */
#include "destination/dependentes.h"

#include "destination/destino_abate_sql.h"

#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"

#include <QCoreApplication>
#include <QStringList>

namespace vorna::destination {

namespace {

// The context name is part of the translation key; a text with no translation comes back as it is
// written here.
QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbate", text); }

}  // namespace

QString explicaExclusaoRecusada(double idDestinoAbate) {
    QStringList partes;
    try {
        db::Query query({}, "Data_Base");
        query.sql().setText(module_sql::kDependentesDestino);
        query.paramByName("ID_DESTINO_ABATE").setDataType(db::FieldType::Float);
        query.paramByName("ID_DESTINO_ABATE").setAsFloat(idDestinoAbate);
        query.open();
        // The counts are read as floating point and cut to whole numbers before they are compared
        // and printed.
        const auto n = [&](const char* campo) { return static_cast<long long>(query.fieldByName(campo).asFloat()); };
        if (n("PAISES") > 0) partes << T("países atendidos: %1").arg(n("PAISES"));
        if (n("DESTINOS") > 0) partes << T("destinos que aceitam esta procedência: %1").arg(n("DESTINOS"));
        if (n("CLASSES") > 0) partes << T("classificações Chile: %1").arg(n("CLASSES"));
        // The automatic codes are a subset of SIGLAS, so equal counts mean that no other code
        // exists: 3 and 3 add the note, 4 and 3 give the plain count. The test above zero keeps 0
        // and 0 from passing.
        if (n("SIGLAS") > 0 && n("SIGLAS") == n("SIGLAS_AUTOMATICAS"))
            partes << T("códigos de ponto de controle: %1 (os que o sistema cria para toda procedência)").arg(n("SIGLAS"));
        else if (n("SIGLAS") > 0)
            partes << T("códigos de ponto de controle: %1").arg(n("SIGLAS"));
    } catch (const std::exception&) {
        // the refusal is shown without the list
    }
    // The list is empty when every count is zero, as when the dependant sits in a table the
    // statement does not count, or when the query failed before the first phrase.
    const QString dependentes = partes.isEmpty() ? T("Dependem dele registros de outras rotinas do sistema.")
                                                 : T("Dependem dele: %1.").arg(partes.join(QStringLiteral("; ")));
    return dependentes + QLatin1Char('\n') +
           T("Para retirar de uso um destino ou uma procedência, altere-o, desmarque \"Ativo\" e grave.");
}

}  // namespace vorna::destination
