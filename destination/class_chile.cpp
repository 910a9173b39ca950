/*
 * Editing rules for the Chile classification rows of a slaughter destination. configuraClassChile
 * wires a query with its statements and event handlers: a new row gets its key and destination id,
 * each post first passes the rule check, and gravaLinhaJa runs after it. The include, change and
 * delete actions post a pending edit before they move on, so those same rules apply to it. The
 * remaining functions fill the age and quality fields, either from a chosen code or from typed
 * text, and look up the matching description.
 */
#include "destination/class_chile.h"

#include "destination/grava_linha.h"

#include "platform/db/dataset/field.h"
#include "platform/ui/abort.h"
#include "platform/ui/messages.h"
#include "destination/class_chile_sql.h"
#include "datamodule/shared_routines.h"

#include <QCoreApplication>

namespace vorna::destination {

using db::FieldType;

namespace {

constexpr const char* kDatabase = "Data_Base";

// The context must equal the one in the QT_TRANSLATE_NOOP calls below, or the messages would not
// find their translations.
QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbateDetalhe", text); }

double numero(const db::DataSet& row, const char* name) { return row.fieldByName(name).asFloat(); }
std::string texto(const db::DataSet& row, const char* name) { return row.fieldByName(name).asString(); }

// Counts the rows that clash with this one, using the row's current field values, so it works
// before the row is posted.
bool duplicada(const db::DataSet& row) {
    db::Query q({}, kDatabase);
    q.sql().setText(module_sql::kClassChileDuplicada);
    const auto bind = [&](const char* param, const char* field, FieldType type) {
        auto& p = q.paramByName(param);
        p.setDataType(type);
        p.setValue(row.fieldByName(field).value());
    };
    bind("ID_DESTINO_ABATE", "ID_DESTINO_ABATE", FieldType::Float);
    bind("ID_IDADE", "ID_IDADE", FieldType::Float);
    bind("ID_DESTINO_ABATE_CLASS_CARCACA", "ID_DESTINO_ABATE_CLASS_CARCACA", FieldType::Float);
    bind("PESO_INICIAL", "PESO_INICIAL", FieldType::Float);
    bind("PESO_FINAL", "PESO_FINAL", FieldType::Float);
    auto& sexo = q.paramByName("SEXO");
    // Sex is bound from the field's text, so the parameter gets a string value even when the field
    // is null.
    sexo.setDataType(FieldType::Text);
    sexo.setValue(db::Value(texto(row, "SEXO")));
    q.open();
    return q.fieldByName("QTDE").asFloat() > 0;
}

}  // namespace

// Returns the first broken rule as an untranslated message, or nullptr when the row may be posted.
// The caller translates it, so the check itself shows nothing. The duplicate query comes last and
// is reached only when the cheaper field checks pass.
const char* regraClassChileRecusada(const db::DataSet& row, const ParametrosChile& parametros) {
    // 1. age and sex
    const double idade = numero(row, "ID_IDADE");
    const std::string classeIdade = texto(row, "CLASSIFICACAO_IDADE_SEXO");
    const std::string sexo = texto(row, "SEXO");
    // The group is all or nothing: three blanks pass, but once one is filled the others are
    // required. Age 3 with a classification and no sex is refused with the sex message. A null id
    // is expected to read as 0, like a blank one.
    if (!(idade == 0 && classeIdade.empty() && sexo.empty())) {
        if (idade == 0) return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Atenção! É Necessário informar a Idade! ");
        if (classeIdade.empty())
            return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Atenção! É Necessário informar a Classificação por Idade! ");
        if (sexo.empty()) return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Atenção! É Necessário informar o Sexo! ");
    }
    // 2. quality
    const double qualidade = numero(row, "ID_QUALIDADE_CARCACA");
    const std::string classeQualidade = texto(row, "CLASSIFICACAO_QUALIDADE");
    // Same all-or-nothing rule, here for a pair: an id without a classification is refused, and so
    // is a classification without an id.
    if (!(qualidade == 0 && classeQualidade.empty())) {
        if (qualidade == 0) return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Atenção! É Necessário informar a Qualidade! ");
        if (classeQualidade.empty())
            return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe",
                                     "Atenção! É Necessário informar a Classificação por Qualidade! ");
    }
    // 3. weight band
    const double inicial = numero(row, "PESO_INICIAL");
    const double final_ = numero(row, "PESO_FINAL");
    // Both weights at 0 mean no weight band, and the band checks are skipped. A band from 0 to 250
    // is checked; equal limits such as 250 and 250 are accepted.
    if (!(inicial == 0 && final_ == 0)) {
        if (inicial > final_)
            return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Atenção! Peso Inicial não pode ser Maior que o Final! ");
        if (texto(row, "CLASSIFICACAO_PESO").empty())
            return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe",
                                     "Atenção! É Necessário informar a Classificação do grupo Peso! ");
        // Refused only when both parameters are 0; one of them being nonzero is enough to allow
        // weight bands.
        if (parametros.localImpEtqRastreabilidade == 0 && parametros.modoClassificacaoFinal == 0)
            return QT_TRANSLATE_NOOP(
                "TF_DestinoAbateDetalhe",
                "Atenção! Para que seja possível a classificação por faixa de peso, é necessário que o local de "
                "Impressão da Etiqueta da Rastreabilidade seja na Pesagem do Abate. Verifique nos Parâmetros de  "
                "Originação - Abate - Rastreabilidade - Ponto Controle - Classificação Final");
    }
    // 4. duplicate: same origin, age and sex with overlapping weight bands
    // (the rule is spelt out beside its statement, kClassChileDuplicada)
    if (duplicada(row)) return QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Atenção! Idade e Sexo já parametrizado!");
    return nullptr;
}

// Runs before each post: a refusal is shown to the user first, then ui::abort() is called. With no
// refusal it returns and the post goes on.
void Q_ClassChileBeforePost(db::DataSet& row, const ParametrosChile& parametros) {
    if (const char* recusa = regraClassChileRecusada(row, parametros)) {
        ui::messages().error(T(recusa));
        ui::abort();
    }
}

// The handlers keep their own copies of both functions, so those may go out of scope after this
// call. The update object is passed by address and must outlive its use by the query.
void configuraClassChile(db::Query& query, db::UpdateSQL& update, std::function<db::Value()> idDestinoAbate,
                         std::function<ParametrosChile()> parametros) {
    query.sql().setText(module_sql::kClassChile);
    // Only the type is set here; the caller supplies the destination id before opening the query.
    query.paramByName("ID_DESTINO_ABATE").setDataType(FieldType::Float);
    update.modifySQL().setText(module_sql::kUpdClassChileModify);
    update.insertSQL().setText(module_sql::kUpdClassChileInsert);
    update.deleteSQL().setText(module_sql::kUpdClassChileDelete);
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
    query.afterOpen = [](db::DataSet& ds) {
        ds.fieldByName("PESO_INICIAL").setDisplayFormat("0.00");
        ds.fieldByName("PESO_FINAL").setDisplayFormat("0.00");
    };
    // The key is drawn from the sequence as soon as the row is inserted, so it is already there
    // when the duplicate check binds it. The destination id is asked for at that moment, not when
    // the query is configured.
    query.afterInsert = [idDestinoAbate](db::DataSet& ds) {
        ds.fieldByName("ID_DESTINO_ABATE_CLASS_CARCACA")
            .setAsFloat(plugin::proximoSequencial("VORNA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA"));
        ds.fieldByName("ID_DESTINO_ABATE").setValue(idDestinoAbate());
    };
    // The parameters are fetched again at each post, so a change to them applies without
    // configuring the query anew.
    query.beforePost = [parametros](db::DataSet& ds) { Q_ClassChileBeforePost(ds, parametros()); };
    query.afterPost = [](db::DataSet& ds) { gravaLinhaJa(ds); };
}

// Posts a pending edit first, which sends it through the rule check before a new row is started.
void incluiClassChile(db::DataSet& query) {
    if (query.editing()) query.post();
    query.insert();
}

void alteraClassChile(db::DataSet& query) {
    if (query.editing()) query.post();
    query.edit();
}

// The question comes first; answering anything but yes leaves the dataset untouched. A closed or
// empty dataset is then left alone without a message.
void excluiClassChile(db::DataSet& query) {
    if (ui::messages().askYesNo(T("Desejá excluir o Registro Selecionado?")) != ui::mrYes) return;
    if (!query.active() || query.isEmpty()) return;
    if (query.editing()) query.post();
    query.deleteRecord();
    // Called directly because the afterPost handler covers posts, not deletions.
    gravaLinhaJa(query);
}

namespace {

// Fields can be assigned only while the row is being edited. A row already in edit or insert is
// left as it is, so its pending values are kept.
void emEdicao(db::DataSet& query) {
    if (!query.editing()) query.edit();
}

// Fills ID_IDADE and DESCRICAO_IDADE from the age with this code; false when none.
bool preencheIdade(db::DataSet& query, const db::Value& codigo) {
    auto registro = plugin::buscaRegistro("VORNA_PEC.IDADE", "ID_IDADE,DESCRICAO", "CODIGO_IDADE", codigo);
    if (!registro) return false;
    // The entries follow the column list above: 0 is the id, 1 the description. Changing that list
    // means changing these indexes. The id arrives as text, and empty text converts to 0, which
    // the rule check treats as no age.
    query.fieldByName("ID_IDADE").setAsFloat(QString::fromStdString((*registro)[0].value).toDouble());
    query.fieldByName("DESCRICAO_IDADE").setAsString((*registro)[1].value);
    return true;
}

}  // namespace

// Takes the code picked by the user; a null code means nothing was picked and leaves the row as it
// was, without starting an edit.
void aplicaIdadeEscolhida(db::DataSet& query, const db::Value& codigo) {
    if (codigo.isNull()) return;
    emEdicao(query);
    query.fieldByName("CODIGO_IDADE").setValue(codigo);
    // Reads the code back from the field, so the lookup key has the field's type and not that of
    // the value passed in.
    preencheIdade(query, query.fieldByName("CODIGO_IDADE").value());
}

// Same flow as for the age, but the chosen code is itself the id, so only the description has to
// be looked up.
void aplicaQualidadeEscolhida(db::DataSet& query, const db::Value& codigo) {
    if (codigo.isNull()) return;
    emEdicao(query);
    query.fieldByName("ID_QUALIDADE_CARCACA").setValue(codigo);
    db::Value descricao;
    plugin::buscaValor("VORNA_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA", descricao,
                       query.fieldByName("ID_QUALIDADE_CARCACA").value());
    // buscaValor gives null when no row matches; the description then becomes empty text and does
    // not keep that of the previous quality.
    query.fieldByName("DESCRICAO_QUALIDADE").setAsString(descricao.isNull() ? std::string() : descricao.asString());
}

// Checks a typed age code. Returns true when the text is blank or the age exists, and false after
// showing an error. Blank text counts as removing the age, so code, id and description are cleared
// together.
bool validaIdadeDigitada(db::DataSet& query, const QString& digitado) {
    emEdicao(query);
    if (digitado.trimmed().isEmpty()) {
        query.fieldByName("ID_IDADE").clear();
        query.fieldByName("DESCRICAO_IDADE").clear();
        query.fieldByName("CODIGO_IDADE").clear();
        return true;
    }
    // The field reads the text first: a text that is no number is refused
    // with the field's error, and the code reaches SQL only as a bound number.
    query.fieldByName("CODIGO_IDADE").setText(digitado.trimmed().toStdString());
    if (preencheIdade(query, query.fieldByName("CODIGO_IDADE").value())) return true;
    ui::messages().error(T("Idade não localizada no Sistema! "));
    // All three fields are cleared, so an unknown code cannot leave the id or description of the
    // age chosen before.
    query.fieldByName("CODIGO_IDADE").clear();
    query.fieldByName("ID_IDADE").clear();
    query.fieldByName("DESCRICAO_IDADE").clear();
    return false;
}

// Works like the age check, with the typed text going straight into the id field. Blank text also
// clears the quality classification, since the rule check refuses a classification without its id.
bool validaQualidadeDigitada(db::DataSet& query, const QString& digitado) {
    emEdicao(query);
    if (digitado.trimmed().isEmpty()) {
        query.fieldByName("DESCRICAO_QUALIDADE").clear();
        query.fieldByName("ID_QUALIDADE_CARCACA").clear();
        query.fieldByName("CLASSIFICACAO_QUALIDADE").clear();
        return true;
    }
    query.fieldByName("ID_QUALIDADE_CARCACA").setText(digitado.trimmed().toStdString());
    // The key is bound with the field's own type, unlike in aplicaQualidadeEscolhida, whose lookup
    // binds it as text.
    auto registro = plugin::buscaRegistro("VORNA_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA",
                                          query.fieldByName("ID_QUALIDADE_CARCACA").value());
    if (registro) {
        query.fieldByName("DESCRICAO_QUALIDADE").setAsString((*registro)[0].value);
        return true;
    }
    ui::messages().error(T("Qualidade não localizada no Sistema! "));
    query.fieldByName("ID_QUALIDADE_CARCACA").clear();
    query.fieldByName("DESCRICAO_QUALIDADE").clear();
    return false;
}

}  // namespace vorna::destination
