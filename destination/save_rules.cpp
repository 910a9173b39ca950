/*
 * Checks and completes a destination row before it is posted, then writes it with its origin links
 * and derived codes. validaDestinoAntesDoPost works on the row's fields and refuses by showing a
 * message and calling ui::abort(), which the code relies on not to return. gravaDestinoAposPost
 * follows with the cached row, then the links, then the codes, each step needing the one before to
 * have succeeded. The detail form may be absent: with a null detalhe, the label layout and the
 * origin links are left alone and no control gets the focus.
 */
#include "destination/save_rules.h"

#include "destination/save_rules_sql.h"
#include "destination/destino_abate_detalhe_sql.h"
#include "datamodule/shared_routines.h"
#include "framework/vitima_do_servidor.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"
#include "platform/ui/abort.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <optional>

namespace vorna::destination {
namespace {

using db::FieldType;
using db::Query;

constexpr const char* kDatabase = "Data_Base";

// Translations are looked up in the TF_DestinoAbate context, so a literal marked with
// QT_TRANSLATE_NOOP must name that same context to be found.
QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbate", text); }

QString texto(const db::Field& field) { return textoDe(field); }

void removeProcedenciasDoDestino(const db::Value& idDestino) {
    Query remove({}, kDatabase);
    remove.sql().setText(module_sql::kRemoveProcedencias);
    remove.paramByName("id_destino_abate").setDataType(FieldType::Float);
    remove.paramByName("id_destino_abate").setValue(idDestino);
    remove.execSQL();
}

void focaSePossivel(QWidget* control) {
    // Accepts null, so callers can pass a control they may not have. A hidden, disabled or
    // unfocusable control is left alone.
    if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}

void validaLayout(db::DataSet& MainTable, const DetalheParaRegras& detalhe) {
    // The layout matters only while label printing is ticked on the form.
    if (!detalhe.imprimeEtiqueta || !detalhe.imprimeEtiqueta->isChecked() || !detalhe.layout) return;
    if (detalhe.layout->text().isEmpty()) {
        ui::messages().error(T("O Layout para etiqueta não foi informado! Por favor, verifique! "));
        focaSePossivel(detalhe.layout);
        ui::abort();
    }
    // The form's text serves the empty check and the message, but the active check uses the code
    // held in the row.
    if (plugin::layoutAtivo(MainTable.fieldByName("LAYOUT_ETIQUETA").asFloat()) == 0) {
        ui::messages().error(T("O Layout (") + detalhe.layout->text() + T(") encontra-se inativo! Por favor, verifique! "));
        focaSePossivel(detalhe.layout);
        ui::abort();
    }
}

// Sigla and Descrição name the row everywhere: a row without them cannot be
// found again in the list.
void validaObrigatorios(db::DataSet& MainTable, const DetalheParaRegras* detalhe) {
    // Pairs each required field with its label and its edit on the form. The edit is null without
    // the form, and the focus step then does nothing.
    const struct {
        const char* campo;
        const char* nome;
        QLineEdit* edit;
    } obrigatorios[] = {{"SIGLA", QT_TRANSLATE_NOOP("TF_DestinoAbate", "Sigla"), detalhe ? detalhe->sigla : nullptr},
                        {"DESCRICAO", QT_TRANSLATE_NOOP("TF_DestinoAbate", "Descrição"), detalhe ? detalhe->descricao : nullptr}};
    for (const auto& o : obrigatorios) {
        // Blanks alone count as missing, so a Sigla of three spaces is refused.
        if (!semBrancos(texto(MainTable.fieldByName(o.campo))).isEmpty()) continue;
        ui::messages().warning(T("É necessário informar o campo \"%1\".").arg(T(o.nome)));
        focaSePossivel(o.edit);
        ui::abort();
    }
}

// A Sigla another active row of the same type already has is most often a
// typing slip; the user may still go on.
void questionaSiglaRepetida(db::DataSet& MainTable, const DetalheParaRegras* detalhe) {
    // An inactive row may repeat a Sigla without a question.
    if (MainTable.fieldByName("ATIVO").asFloat() != 1) return;
    const QString sigla = texto(MainTable.fieldByName("SIGLA"));
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kSiglaRepetida);
    query.paramByName("ID_DESTINO_ABATE").setDataType(FieldType::Float);
    query.paramByName("ID_DESTINO_ABATE").setValue(MainTable.fieldByName("ID_DESTINO_ABATE").value());
    query.paramByName("SIGLA").setDataType(FieldType::Text);
    query.paramByName("SIGLA").setAsString(sigla.toStdString());
    query.paramByName("TIPO_DESTINO").setDataType(FieldType::Text);
    query.paramByName("TIPO_DESTINO").setValue(MainTable.fieldByName("TIPO_DESTINO").value());
    query.open();
    if (query.isEmpty()) return;
    const QString pergunta = T("Já existe outro registro ativo do mesmo tipo com a Sigla \"%1\" (%2).")
                                 .arg(sigla, texto(query.fieldByName("DESCRICAO"))) +
                             QStringLiteral("\r") + T("Deseja gravar assim mesmo?");
    // Any answer but Yes stops the save, with the focus on the Sigla to correct it.
    if (ui::messages().askYesNo(pergunta) == ui::mrYes) return;
    focaSePossivel(detalhe ? detalhe->sigla : nullptr);
    ui::abort();
}

void validaCronologia(db::DataSet& MainTable) {
    // The month range and the reason are checked only while the chronology requirement is on;
    // otherwise whatever they hold is let through.
    if (MainTable.fieldByName("EXIGENCIA_CRONOLOGIA").asFloat() != 1) return;
    // Equal months pass: 5 to 5 is accepted, 5 to 4 is refused.
    if (MainTable.fieldByName("MES_MAXIMO_CRONOLOGIA").asFloat() < MainTable.fieldByName("MES_MININO_CRONOLOGIA").asFloat()) {
        ui::messages().warningBox(T("Faixa de Meses da Exigência \"Cronologia\" inválida !!!") + QStringLiteral("\r") +
                                  T("Informe algum mês Final maior do que o Inicial."));
        ui::abort();
    }
    if (semBrancos(texto(MainTable.fieldByName("MOTIVO_DESCLASS_CRONOLOGIA"))).isEmpty()) {
        ui::messages().warningBox(T("É Necessário informar o Motivo de Desclassificação da Cronologia."));
        ui::abort();
    }
}

// Keeps the deactivation stamp in step with ATIVO. An active row loses user and date, so a later
// deactivation is stamped afresh. An inactive row is stamped only while its user is blank, so
// editing it again next month keeps the first user and date.
void carimbaDesativacao(db::DataSet& MainTable) {
    db::Field& usuario = MainTable.fieldByName("USUARIO_DESATIVACAO");
    db::Field& data = MainTable.fieldByName("DATA_DESATIVACAO");
    if (MainTable.fieldByName("ATIVO").asFloat() != 0) {
        usuario.clear();
        data.clear();
    } else if (semBrancos(texto(usuario)).isEmpty()) {
        usuario.setAsString(plugin::usuarioAtual());
        data.setAsDateTime(plugin::dataHoraServidor());
    }
}

// Applies to active rows only, so an incomplete row can still be saved as inactive. Priority and
// classification are required of type 'P' alone.
void validaAtivo(db::DataSet& MainTable) {
    if (MainTable.fieldByName("ATIVO").asFloat() != 1) return;
    const QString classificacao = texto(MainTable.fieldByName("CLASSIFICACAO_RASTREABILIDADE"));
    if (texto(MainTable.fieldByName("TIPO_DESTINO")) == QLatin1String("P")) {
        if (semBrancos(texto(MainTable.fieldByName("PRIORIDADE"))).isEmpty()) {
            ui::messages().warningBox(T("É Necessário informar o campo Prioridade da Procedência!"));
            ui::abort();
        }
        if (semBrancos(classificacao).isEmpty()) {
            ui::messages().warningBox(T("É Necessário informar o campo Classificação da Procedência!"));
            ui::abort();
        }
    }
    // Stands outside the 'P' branch, so the lookup for an equal classification runs for the other
    // type as well.
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kClassificacaoDuplicada);
    auto& id = query.paramByName("ID_DESTINO_ABATE");
    id.setDataType(FieldType::Float);
    id.setAsFloat(MainTable.fieldByName("ID_DESTINO_ABATE").asFloat());
    auto& classif = query.paramByName("CLASSIFICACAO_RASTREABILIDADE");
    classif.setDataType(FieldType::Text);
    if (classificacao.isEmpty()) classif.clear();  // empty text is null: it never matches
    else classif.setAsString(classificacao.toStdString());
    query.open();
    if (!query.isEmpty()) {
        ui::messages().warning(T("Atenção! Já possui uma Procedencia ativa com a mesma classificação, (") +
                               texto(query.fieldByName("DESCRICAO")) + QStringLiteral(")"));
        ui::abort();
    }
}

void validaContraMarca(db::DataSet& MainTable) {
    if (MainTable.fieldByName("EXIGE_CONTROLE_CONTRA_MARCA").asFloat() <= 0) return;
    // Written as "not greater than zero" so that zero, negative values and NaN are all refused.
    if (!(MainTable.fieldByName("VOLUME_MAXIMO_CONTRA_MARCA").asFloat() > 0)) {
        ui::messages().warning(T("Atenção! É Necessário informar o Volume Máximo (Contra Marca)"));
        ui::abort();
    }
    if (!(MainTable.fieldByName("PESO_MAXIMO_CONTRA_MARCA").asFloat() > 0)) {
        ui::messages().warning(T("Atenção! É Necessário informar o Peso Máximo (Contra Marca)"));
        ui::abort();
    }
}

// One register row for a code typed on the form: the key and description
// go into the row, or the form's message and the abort.
void resolveCodigo(db::DataSet& MainTable, std::string_view sql, const char* parametro, const char* campoCodigo,
                   const char* campoId, const char* campoDescricao, const char* naoInformado, const char* invalido) {
    const QString codigo = semBrancos(texto(MainTable.fieldByName(campoCodigo)));
    if (codigo.isEmpty()) {
        ui::messages().warning(T(naoInformado));
        ui::abort();
    }
    // The id and description are rewritten from the register at every save, so they follow the
    // typed code even if it changed since they were last filled.
    if (const auto registro = buscaCodigo(sql, parametro, campoId, codigo)) {
        MainTable.fieldByName(campoDescricao).setValue(registro->descricao);
        MainTable.fieldByName(campoId).setValue(registro->id);
        return;
    }
    // Both fields are cleared before the abort, so the id of an earlier code does not remain
    // beside a code that was not found.
    MainTable.fieldByName(campoDescricao).clear();
    MainTable.fieldByName(campoId).clear();
    ui::messages().warning(T(invalido));
    ui::abort();
}

// With the flag on, the sector is resolved before the reason, and a failure in the first aborts
// before the second is looked up. With the flag off, all fields of the blocking are emptied, so a
// row that no longer blocks production keeps no leftover sector, reason or note.
void normalizaProducaoBloqueada(db::DataSet& MainTable) {
    if (MainTable.fieldByName("GERAR_PRODUCAO_BLOQUEADA").asFloat() != 0) {
        resolveCodigo(MainTable, module_sql::kSetorIndustriaAtivo, "CODIGO_SETOR", "CODIGO_SETOR_INDUSTRIA",
                      "ID_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA",
                      QT_TRANSLATE_NOOP("TF_DestinoAbate",
                                        "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Setor Responsável."),
                      QT_TRANSLATE_NOOP("TF_DestinoAbate", "Setor Responsável inválido ou não esta ativo no Sistema!"));
        resolveCodigo(MainTable, module_sql::kMotivoBloqueioAtivo, "CODIGO_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO",
                      "ID_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO_BLOQUEIO",
                      QT_TRANSLATE_NOOP("TF_DestinoAbate",
                                        "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Motivo."),
                      QT_TRANSLATE_NOOP("TF_DestinoAbate", "Motivo Bloqueio inválido ou não esta ativo no Sistema!"));
        return;
    }
    for (const char* name : {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO", "CODIGO_SETOR_INDUSTRIA",
                             "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO_SETOR_INDUSTRIA", "DESCRICAO_MOTIVO_BLOQUEIO"})
        MainTable.fieldByName(name).clear();
}

}  // namespace

QString textoDe(const db::Field& field) { return QString::fromStdString(field.asString()); }

// Looks up one register row by a numeric code. Text that is not a number gives nullopt without a
// query, just as a code with no row does, so callers cannot tell the two apart. The statement
// passed in must have the named parameter and return campoId and a column called DESCRICAO.
std::optional<RegistroDoCodigo> buscaCodigo(std::string_view sql, const char* parametro, const char* campoId,
                                            const QString& codigo) {
    const std::optional<double> numero = db::parseFloat(semBrancos(codigo).toStdString());
    if (!numero) return std::nullopt;
    Query query({}, kDatabase);
    query.sql().setText(sql);
    auto& p = query.paramByName(parametro);
    p.setDataType(FieldType::Float);
    p.setAsFloat(*numero);
    query.open();
    if (query.isEmpty()) return std::nullopt;
    return RegistroDoCodigo{query.fieldByName(campoId).value(), query.fieldByName("DESCRICAO").value()};
}

// Strips every character up to code 32 from both ends, control characters included, and keeps
// those inside: a tab, "AB C" and a space give "AB C". A non-breaking space, code 160, is not
// stripped. Text of blanks alone gives an empty result.
QString semBrancos(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32) ++first;
    while (last > first && text.at(last - 1).unicode() <= 32) --last;
    return text.mid(first, last - first);
}

// Runs the rules in order, and the first refusal ends the run. Some steps also write fields, so
// the row must still be open for editing, and what an earlier step wrote stays in it when a later
// one aborts. The question about a repeated Sigla comes last, so the user is asked only about a
// row that passed everything else.
void validaDestinoAntesDoPost(db::DataSet& MainTable, const DetalheParaRegras* detalhe) {
    validaObrigatorios(MainTable, detalhe);
    if (detalhe) validaLayout(MainTable, *detalhe);
    validaCronologia(MainTable);
    carimbaDesativacao(MainTable);
    validaAtivo(MainTable);
    // The second flag has a meaning only together with the signature check, so it is forced to 0
    // when that check is off.
    if (MainTable.fieldByName("EXIGE_CONFERENCIA_ASSINATURA").asFloat() == 0)
        MainTable.fieldByName("REBAIXA_PROCEDENCIA_LOTE_AUT").setAsFloat(0);
    validaContraMarca(MainTable);
    normalizaProducaoBloqueada(MainTable);
    questionaSiglaRepetida(MainTable, detalhe);
}

void gravaDestinoAposPost(db::Query& MainTable, const DetalheParaRegras* detalhe) {
    // A row that cannot be written stops the save here: storing the origin
    // links or the codes of a row the database refused would save half of it.
    if (MainTable.updatesPending()) {
        MainTable.applyUpdates();
        MainTable.commitUpdates();
    }
    salvarProcedenciasDestino(MainTable, detalhe);
    // Runs for every save, also when the detail form is absent and the links were skipped. The row
    // is already written at this point, so the statement can work from its key.
    gerarSiglasPontoRastreabilidade(MainTable.fieldByName("ID_DESTINO_ABATE").asFloat());
}

void salvarProcedenciasDestino(db::Query& MainTable, const DetalheParaRegras* detalhe) {
    if (!detalhe || !MainTable.active()) return;
    // Only type 'D' keeps a list of origins. For any other type the stored links are deleted if
    // the form asked for it through removeProcedencias, and otherwise left as they are.
    if (texto(MainTable.fieldByName("TIPO_DESTINO")) != QLatin1String("D")) {
        if (detalhe->removeProcedencias) removeProcedenciasDoDestino(MainTable.fieldByName("ID_DESTINO_ABATE").value());
        return;
    }
    db::DataSet* lista = detalhe->procedencias;
    const bool temLinhas = lista && lista->active() && !lista->isEmpty();
    // Every row is checked before any is written, not only the one the user
    // is on: a refused row stops the save with nothing stored, and the list
    // stays on it.
    if (temLinhas) {
        for (lista->first(); !lista->eof(); lista->next()) {
            const QString classes = texto(lista->fieldByName("CLASSIFICACOES_PERMITIDAS"));
            if (!validaColunaClassificacaoChile(classes)) ui::abort();
            // Needed besides the format check above, which accepts empty text: a row that demands
            // the classification must also have one.
            if (lista->fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat() > 0 && semBrancos(classes).isEmpty()) {
                ui::messages().warningBox(T("Informe a Classificação Chile!"));
                ui::abort();
            }
        }
    }

    // The links go with the row in the save's one transaction: the save
    // commits both or neither.
    db::Database& database = MainTable.database();
    // The transaction is started here only if the caller has none open. Inside a caller's
    // transaction this function neither commits nor rolls back, so after a failure the caller has
    // to undo the work.
    const bool propria = !database.inTransaction();
    if (propria) database.startTransaction();
    try {
        Query query({}, kDatabase);
        query.sql().setText(module_sql::kSalvarProcedencia);
        static constexpr const char* kNumericos[] = {"ID_DESTINO_ABATE_PROCEDENCIA", "ID_DESTINO_ABATE",
                                                     "ID_DESTINO_PROCEDENCIA", "PERMITIR", "EXIGE_CLASSIFICACAO_CHILE"};
        // The types are set once, ahead of the loop, because a value may be null: an origin that
        // was never linked has no ID_DESTINO_ABATE_PROCEDENCIA yet.
        for (const char* name : kNumericos) query.paramByName(name).setDataType(FieldType::Float);
        query.paramByName("CLASSIFICACOES_PERMITIDAS").setDataType(FieldType::Text);
        if (temLinhas) {
            for (lista->first(); !lista->eof(); lista->next()) {
                for (const char* name : kNumericos) query.paramByName(name).setValue(lista->fieldByName(name).value());
                query.paramByName("CLASSIFICACOES_PERMITIDAS").setValue(lista->fieldByName("CLASSIFICACOES_PERMITIDAS").value());
                query.execSQL();
            }
        }
    } catch (const std::exception& e) {
        // Comes before any message box, so a transaction opened here does not stay open while the
        // user reads.
        if (propria && database.inTransaction()) database.rollback();
        // The server's choice of a victim: the save runs again, untold.
        const auto* erro = dynamic_cast<const db::DbError*>(&e);
        if (erro && framework::servidorEscolheuEstaGravacao(*erro)) throw;
        // Without the reload callback, a foreign key error falls through to the general message
        // below.
        if (erro && erro->category() == db::ErrorCategory::ForeignKey && detalhe->recarregaProcedencias) {
            // An origin of the list was deleted since the list was read.
            detalhe->recarregaProcedencias();
            ui::messages().warning(T("Uma procedência da lista não existe mais: foi excluída por outro usuário. "
                                     "A lista foi lida novamente, com as suas marcações nas procedências que "
                                     "continuam; grave de novo para concluir."));
            ui::abort();
        }
        ui::messages().warningBox(T("Problemas ao salvar procedências do Destino Abate.") + QStringLiteral("\r") +
                                  QString::fromUtf8(e.what()));
        ui::abort();
    }
    // Reached only when every row was written, since each path through the catch block leaves the
    // function.
    if (propria) database.commit();
}

// Errors are not caught here, unlike those of the link statements, so they reach the caller of
// gravaDestinoAposPost unchanged.
void gerarSiglasPontoRastreabilidade(double idDestinoAbate) {
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kGerarSiglasPontoRastreabilidade);
    auto& id = query.paramByName("ID_DESTINO_ABATE");
    id.setDataType(FieldType::Float);
    id.setAsFloat(idDestinoAbate);
    query.execSQL();
}

// Checks that class letters and semicolons alternate: odd positions, counted from 1, need one of
// V, C, U, O or N in upper case, and even positions need ";". "V;C" and "V;" pass, "VC" fails at
// position 2, and empty text passes because the loop does not run. The loop goes on after an
// error, so "V,X" brings two warnings.
bool validaColunaClassificacaoChile(const QString& pString) {
    bool result = true;
    static const QString kClasses = QStringLiteral("VCUON");
    for (qsizetype i = 1; i <= pString.size(); ++i) {
        // A blank is trimmed to empty text, which contains() would find in any string; the
        // isEmpty() test below is what rejects it.
        const QString c = pString.mid(i - 1, 1).trimmed();
        if (c != QLatin1String(";") && i % 2 == 0) {
            ui::messages().warning(T("Atenção! Caracter na posição ") + QString::number(i) +
                                   T(" inválido, é necessário informar \";\" "));
            result = false;
        } else if ((c.isEmpty() || !kClasses.contains(c)) && i % 2 == 1) {
            ui::messages().warning(T("Atenção! Caracter na posição ") + QString::number(i) +
                                   T(" inválido, é necessário informar os Valores \"V;C;U;O;N\""));
            result = false;
        }
    }
    return result;
}

}  // namespace vorna::destination
