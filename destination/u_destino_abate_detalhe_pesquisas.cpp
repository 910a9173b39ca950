// The code lookups of the detail form (layout, chronology reason, sector,
// blocking reason) and the stop time.
#include "destination/u_destino_abate_detalhe_controls.h"

#include "destination/destino_abate_detalhe_sql.h"
#include "destination/save_rules_sql.h"
#include "destination/hora_minuto.h"

#include "datamodule/shared_routines.h"
#include "framework/pesquisa_global5.h"

#include "platform/ui/abort.h"
#include "platform/ui/messages.h"

namespace vorna::destination {

using namespace detalhe;

// ---------------------------------------------------------------- code lookups

db::Value TF_DestinoAbateDetalhe::pesquisa(std::string_view sql) {
    // The first column of the chosen row; the description column is searched,
    // "Contendo" by default.
    if (!framework::F_PesquisaGlobal5) return {};
    return framework::F_PesquisaGlobal5->Open(sql, 1, 2, 3, framework::pgWordSearch);
}

// Focus goes to the code edit before the search opens. Unlike the other three lookups, this one
// calls no exit handler after writing the code: the test for an inactive layout sits in
// DBEdit4Exit.
void TF_DestinoAbateDetalhe::b_LayoutClick(QObject*) {
    if (DBEdit4->isVisible() && DBEdit4->isEnabled()) DBEdit4->setFocus();
    const db::Value v = pesquisa(module_sql::kPesquisaLayout);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("LAYOUT_ETIQUETA").setValue(v);
}

void TF_DestinoAbateDetalhe::btnMotivoClick(QObject*) {
    const db::Value v = pesquisa(module_sql::kPesquisaMotivoCronologia);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("MOTIVO_DESCLASS_CRONOLOGIA").setValue(v);
    // Writing the code does not fill the description, so the exit handler is called directly to
    // look it up. It ignores its sender, so the button can be passed.
    edtMotivoCronologiaExit(btnMotivo);
}

void TF_DestinoAbateDetalhe::btnSetorResponsavelClick(QObject*) {
    // The F3 handler calls this method directly and so bypasses the disabled state of the button.
    // Without this test the key would still change the sector while blocked production is switched
    // off.
    if (!btnSetorResponsavel->isEnabled()) return;
    const db::Value v = pesquisa(module_sql::kPesquisaSetorIndustria);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("CODIGO_SETOR_INDUSTRIA").setValue(v);
    // The search gives only the code; this call rereads it from the field and fills the matching
    // id and description.
    edtSetorResponsavelExit(btnSetorResponsavel);
}

void TF_DestinoAbateDetalhe::btnMotivoBloqueioClick(QObject*) {
    // Same guard as for the sector: F3 in the edit arrives here even when the button is disabled.
    if (!btnMotivoBloqueio->isEnabled()) return;
    const db::Value v = pesquisa(module_sql::kPesquisaMotivoBloqueio);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("CODIGO_MOTIVO_BLOQUEIO").setValue(v);
    edtMotivoBloqueioExit(btnMotivoBloqueio);
}

void TF_DestinoAbateDetalhe::DBEdit4KeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) b_LayoutClick(b_Layout);
}

void TF_DestinoAbateDetalhe::edtMotivoCronologiaKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) btnMotivoClick(btnMotivo);
}

void TF_DestinoAbateDetalhe::edtSetorResponsavelKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) btnSetorResponsavelClick(btnSetorResponsavel);
}

void TF_DestinoAbateDetalhe::edtMotivoBloqueioKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) btnMotivoBloqueioClick(btnMotivoBloqueio);
}

// Only reports: the code stays in the field and recusa is not called, so the user may leave with
// an inactive layout. An empty edit is not checked at all.
void TF_DestinoAbateDetalhe::DBEdit4Exit(QObject*) {
    if (DBEdit4->text().isEmpty() || !MainTable || !MainTable->active()) return;
    if (plugin::layoutAtivo(MainTable->fieldByName("LAYOUT_ETIQUETA").asFloat()) == 0)
        ui::messages().error(QCoreApplication::translate("TF_DestinoAbate", "O Layout (") + DBEdit4->text() +
                             QCoreApplication::translate("TF_DestinoAbate", ") encontra-se inativo! Por favor, verifique! "));
}

// Resolves the chronology reason into its description. An empty code skips the query and leaves
// resultado null, so the description is emptied through the same setValue as a successful lookup.
void TF_DestinoAbateDetalhe::edtMotivoCronologiaExit(QObject*) {
    if (!MainTable || !MainTable->active()) return;
    db::Field& motivo = MainTable->fieldByName("MOTIVO_DESCLASS_CRONOLOGIA");
    db::Field& descricao = MainTable->fieldByName("DESCRICAO_MOTIVO");
    const QString codigo = semBrancos(texto(motivo));
    db::Value resultado;
    if (!codigo.isEmpty())
        plugin::buscaValor("vorna_pec.motivo_desclassificacao", "descricao", "sigla", resultado,
                           db::Value(codigo.toStdString()), "ativo = 1 and visib_cronologia = 1 ");
    // Leaves the record out of edit mode when the description would not change. The second half
    // keeps a code that was not found from slipping through: with an unknown code and a
    // description already empty the two strings are equal, yet the code must still be refused
    // below.
    if (resultado.asString() == descricao.asString() && !(resultado.isNull() && !codigo.isEmpty())) return;
    if (!MainTable->editing()) MainTable->edit();
    descricao.setValue(resultado);
    if (resultado.isNull() && !codigo.isEmpty()) {
        // The code is cleared before recusa, because recusa ends in ui::abort().
        motivo.clear();
        ui::messages().warning(T("Motivo desclassificação inválido ou não esta ativo no Sistema!"));
        recusa(edtMotivoCronologia);
    }
}

// Common lookup for the sector and the blocking reason, with three outcomes: an empty code empties
// description and id, a code that is found fills both, and an unknown one empties both and is
// refused. On refusal the typed code itself stays in its field, unlike the chronology reason.
// campoId names the id both in the main table and for buscaCodigo.
void TF_DestinoAbateDetalhe::resolveCodigoBloqueio(QWidget* edit, const char* campoCodigo, const char* campoId,
                                                   const char* campoDescricao, std::string_view sql,
                                                   const char* parametro, const char* invalido) {
    if (!MainTable || !MainTable->active()) return;
    // Each outcome below writes to the record, so edit mode is entered up front, even if the code
    // turns out to be unchanged.
    if (!MainTable->editing()) MainTable->edit();
    const QString codigo = semBrancos(texto(MainTable->fieldByName(campoCodigo)));
    db::Field& descricao = MainTable->fieldByName(campoDescricao);
    db::Field& id = MainTable->fieldByName(campoId);
    if (codigo.isEmpty()) {
        descricao.clear();
        id.clear();
        return;
    }
    if (const auto registro = buscaCodigo(sql, parametro, campoId, codigo)) {
        descricao.setValue(registro->descricao);
        id.setValue(registro->id);
        return;
    }
    descricao.clear();
    id.clear();
    // The callers mark the message with QT_TRANSLATE_NOOP, which only registers it for
    // translation; the lookup happens here and must use the same context, TF_DestinoAbate.
    ui::messages().warning(QCoreApplication::translate("TF_DestinoAbate", invalido));
    recusa(edit);
}

void TF_DestinoAbateDetalhe::recusa(QWidget* campo) {
    // The user sees the field that refused, on its page, with the focus.
    campoRecusado_ = campo;
    // Climbs to the top instead of stopping at the first page, so a field on a nested page gets
    // both its inner and its outer page activated. The page control is expected two parents above
    // the sheet, with one container between them.
    for (QWidget* w = campo; w; w = w->parentWidget())
        if (auto* pagina = qobject_cast<ui::TabSheet*>(w))
            if (auto* paginas = pagina->parentWidget() ? qobject_cast<ui::PageControl*>(pagina->parentWidget()->parentWidget())
                                                       : nullptr)
                paginas->setActivePage(pagina);
    // Comes after the pages are switched, since a field on a page that is not shown does not count
    // as visible and would get no focus.
    if (campo->isVisible() && campo->isEnabled()) campo->setFocus();
    ui::abort();
}

void TF_DestinoAbateDetalhe::edtSetorResponsavelExit(QObject*) {
    // The lookup parameter is CODIGO_SETOR while the field is CODIGO_SETOR_INDUSTRIA; for the
    // blocking reason both share one name.
    resolveCodigoBloqueio(edtSetorResponsavel, "CODIGO_SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA",
                          module_sql::kSetorIndustriaAtivo, "CODIGO_SETOR",
                          QT_TRANSLATE_NOOP("TF_DestinoAbate", "Setor Responsável inválido ou não esta ativo no Sistema!"));
}

void TF_DestinoAbateDetalhe::edtMotivoBloqueioExit(QObject*) {
    resolveCodigoBloqueio(edtMotivoBloqueio, "CODIGO_MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO_BLOQUEIO",
                          module_sql::kMotivoBloqueioAtivo, "CODIGO_MOTIVO_BLOQUEIO",
                          QT_TRANSLATE_NOOP("TF_DestinoAbate", "Motivo Bloqueio inválido ou não esta ativo no Sistema!"));
}

// ---------------------------------------------------------------- stop time

bool TF_DestinoAbateDetalhe::edtTempoParadaPropertiesValidate(QObject*, const QString& hora) {
    // Only judges and reports; moving the focus back and aborting is left to the caller.
    if (horaMinutoValida(hora)) return true;
    ui::messages().error(T("Atenção! Hora Inválida. Por favor verifique."));
    return false;
}

void TF_DestinoAbateDetalhe::edtTempoParadaExit(QObject* Sender) {
    if (!MainTable || !MainTable->active()) return;
    // From the text with its blanks: text() drops them, and the positions
    // of hours and minutes with them.
    const QString hora = horaMinutoNormalizada(edtTempoParada->displayText());
    if (!edtTempoParadaPropertiesValidate(Sender, hora)) recusa(edtTempoParada);
    edtTempoParada->setText(hora);
    const double dias = horaMinutoParaDias(hora);
    db::Field& tempo = MainTable->fieldByName("TEMPO_PARADA_LOTE");
    // A null time counts as zero, so an untouched record is not put into edit mode: null with 0
    // days writes nothing, null with 0.5 writes 0.5, and a stored 0.5 with 0.5 writes nothing.
    if (tempo.isNull() ? dias != 0 : tempo.asFloat() != dias) {
        if (!MainTable->editing()) MainTable->edit();
        tempo.setAsFloat(dias);
    }
}

}  // namespace vorna::destination
