/*
 * Sends country ticks to the database one at a time and brings the open list back in step when one
 * is refused. The single tick and both mass operations go through atualizaPais, and a failure in
 * either path goes through releEm. They differ in what follows: the single tick shows the message
 * and returns false, while the mass loop rethrows and leaves the message to its caller.
 */
#include "destination/paises.h"

#include "platform/db/dataset/field.h"
#include "platform/db/error.h"
#include "platform/ui/messages.h"
#include "destination/paises_sql.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace vorna::destination {

using db::FieldType;

void atualizaPais(double codigoPais, double inserir, const db::Value& idDestinoAbate) {
    db::Query Q_AtualizarPaises("Q_AtualizarPaises", "Data_Base");
    Q_AtualizarPaises.sql().setText(module_sql::kAtualizarPaises);
    Q_AtualizarPaises.paramByName("CODIGO_PAIS").setAsFloat(codigoPais);
    Q_AtualizarPaises.paramByName("INSERIR").setAsFloat(inserir);
    // The block words its refusal in the user's language.
    Q_AtualizarPaises.paramByName("TEXTO_RECUSA")
        .setAsString(QCoreApplication::translate("TF_DestinoAbateDetalhe",
                                                 "Operação não permitida! País %1 vinculado ao Destino %2")
                         .toStdString());
    auto& destino = Q_AtualizarPaises.paramByName("id_destino_abate");
    destino.setDataType(FieldType::Float);
    destino.setValue(idDestinoAbate);
    Q_AtualizarPaises.execSQL();
}

QString mensagemRecusa(const std::exception& erro) {
    std::string texto = erro.what();
    // Only a database error with a code has a prefix to lose, and only when the text starts with
    // it: "ORA-20001: Operação..." is shown as "Operação...". Other exceptions keep their text
    // whole.
    if (const auto* e = dynamic_cast<const db::DbError*>(&erro); e && e->oracleCode() != 0) {
        const std::string prefixo = db::oraclePrefix(e->oracleCode());
        if (texto.rfind(prefixo, 0) == 0) texto.erase(0, prefixo.size());
    }
    return QString::fromStdString(texto);
}

namespace {

// A block that failed wrote nothing: the list read again is the truth.
void releEm(db::Query& Q_Paises, const db::Value& codigo) {
    // Reopening loses the position, so the row is located again by the code the caller read
    // beforehand.
    if (Q_Paises.editing()) Q_Paises.cancel();
    Q_Paises.close();
    Q_Paises.open();
    Q_Paises.locate("codigo_pais", codigo);
}

}  // namespace

bool cxGridDBColumnSelecionadoPropertiesEditValueChanged(db::Query& Q_Paises, const db::Value& idDestinoAbate) {
    const db::Value codigo = Q_Paises.fieldByName("CODIGO_PAIS").value();
    // Anything other than exactly 1 is sent as 0, so the block receives just these two values.
    const double inserir = Q_Paises.fieldByName("SELECIONADO").asFloat() == 1 ? 1 : 0;
    try {
        atualizaPais(codigo.asFloat(), inserir, idDestinoAbate);
        return true;
    } catch (const std::exception& erro) {
        releEm(Q_Paises, codigo);
        ui::messages().error(mensagemRecusa(erro));
        return false;
    }
}

namespace {

// One statement per row, the display held until the end so the grid is not
// repainted for each of the many countries.
void percorre(db::Query& Q_Paises, const db::Value& idDestinoAbate, const std::function<int(int)>& novoValor) {
    Q_Paises.disableControls();
    // The destructor releases the display on the normal end and also when the refusal propagates,
    // by which time releEm has already reloaded the list.
    struct Reativa {
        db::Query& q;
        ~Reativa() { q.enableControls(); }
    } reativa{Q_Paises};
    Q_Paises.first();
    while (!Q_Paises.eof()) {
        const int valor = novoValor(static_cast<int>(Q_Paises.fieldByName("SELECIONADO").asFloat()));
        Q_Paises.edit();
        Q_Paises.fieldByName("SELECIONADO").setAsFloat(valor);
        // The tick is posted before the database is asked, so cancelling could no longer take it
        // back; that is why a failure needs the full reload.
        Q_Paises.post();
        const db::Value codigo = Q_Paises.fieldByName("CODIGO_PAIS").value();
        try {
            atualizaPais(codigo.asFloat(), valor, idDestinoAbate);
        } catch (...) {
            // The refused tick must not stay on screen; the countries before
            // it are stored and show so.
            releEm(Q_Paises, codigo);
            throw;
        }
        Q_Paises.next();
    }
}

}  // namespace

void marcaTodosPaises(db::Query& Q_Paises, int valor, const db::Value& idDestinoAbate) {
    percorre(Q_Paises, idDestinoAbate, [valor](int) { return valor; });
}

void invertePaises(db::Query& Q_Paises, const db::Value& idDestinoAbate) {
    // The list query yields 1 or 0, so 0 becomes 1 and 1 becomes 0.
    percorre(Q_Paises, idDestinoAbate, [](int atual) { return atual == 0 ? 1 : 0; });
}

}  // namespace vorna::destination
