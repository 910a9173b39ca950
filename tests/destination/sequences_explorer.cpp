/*
 * Drives the real list and detail forms through a generated sequence of user steps and, after a
 * step, compares the database with a model of what should be stored. sequencias() and direitos()
 * draw the input, and explora() plays it on a fresh scratch database. A step that opens the detail
 * form does not return until the form is left: meanwhile run() takes the following steps from the
 * same position in the sequence. Checks read through a second connection, apart from the module's
 * session. The first failure is kept as text and raised once control is back at the top.
 */
#include "tests/destination/sequences_explorer.h"

#include "tests/host/host_test_support.h"

#include "destination/ex_f_destino_abate.h"
#include "destination/u_destino_abate.h"
#include "destination/u_destino_abate_detalhe.h"

#include "host/database/host_database.h"
#include "plugin/module_lifecycle.h"

#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/engine.h"
#include "platform/ui/form.h"
#include "platform/ui/grid/table_view.h"
#include "platform/ui/messages.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace vorna::destination::explore {

namespace {

using hostdb::test::query;

// There is no default case, so a compiler can warn when an enumerator is added without a name. The
// "?" covers a number cast from outside the enum.
const char* nomeCampo(Campo c) {
    switch (c) {
        case Campo::Sigla: return "Sigla";
        case Campo::Descricao: return "Descrição";
        case Campo::Classificacao: return "Classificação";
        case Campo::Prioridade: return "Prioridade";
        case Campo::TempoParada: return "Tempo Parada";
        case Campo::VolumeMaximo: return "Volume Máximo";
    }
    return "?";
}

// Whatever is neither yes nor no reads as "Cancela", which suffices for the three answers that
// resposta() draws.
const char* nomeResposta(ui::ModalResult r) { return r == ui::mrYes ? "Sim" : r == ui::mrNo ? "Não" : "Cancela"; }

// Indexed by the step's n from 0 to 5, so the order must be that of the array in pagina();
// otherwise a report would name another page than the one clicked.
const char* kPaginas[] = {"Rastreabilidade Abate", "Rastreabilidade Desossa", "Habilitações Permitidas",
                          "Ponto de Controle 1", "Países", "Contra Marca (Shipping Mark)"};
// The same order as the button arrays in passoNoDetalhe: select all, clear all, invert.
const char* kTodos[] = {"Selecionar Todos", "Desmarcar Todos", "Inverter Seleção"};

// The text a step types, for a field of this size; pasted: through the clipboard.
struct Digitado {
    QString texto;
    // Tabs, line breaks and control characters go through the clipboard, because as single keys
    // they would act on the form (a tab moves the focus) instead of entering the edit.
    bool colado = false;
};

// The two length cases depend on the column: for size 10 they give ten "A" and eleven "B", the
// longest text that fits and the first that does not. A size of 0 or less counts as 30.
Digitado textoPara(Texto t, int tamanho) {
    const int n = tamanho > 0 ? tamanho : 30;
    switch (t) {
        case Texto::Vazio: return {QString(), false};
        case Texto::Brancos: return {QStringLiteral("   "), false};
        case Texto::Palavra: return {QStringLiteral("TST"), false};
        case Texto::Acentos: return {QStringLiteral("Ñandú São"), false};
        case Texto::Tamanho: return {QString(n, QLatin1Char('A')), false};
        case Texto::TamanhoMaisUm: return {QString(n + 1, QLatin1Char('B')), false};
        case Texto::Controle: return {QStringLiteral("X\u0001Y"), true};
        case Texto::Tabulacao: return {QStringLiteral("X\tY"), true};
        case Texto::QuebraColada: return {QStringLiteral("primeira\nsegunda"), true};
        // Digits alone are typed, although nomeTexto reports the value as "07:30". The next case
        // has an hour and a minute that are both out of range.
        case Texto::Hora: return {QStringLiteral("0730"), false};
        case Texto::HoraInvalida: return {QStringLiteral("2560"), false};
        case Texto::Letras: return {QStringLiteral("abc"), false};
        case Texto::Numero: return {QStringLiteral("12"), false};
    }
    return {};
}

// Control characters are spelled out, so a step stays on one readable line in the failure report.
const char* nomeTexto(Texto t) {
    switch (t) {
        case Texto::Vazio: return "nothing (cleared)";
        case Texto::Brancos: return "three blanks";
        case Texto::Palavra: return "\"TST\"";
        case Texto::Acentos: return "\"Ñandú São\"";
        case Texto::Tamanho: return "as many A as the column holds";
        case Texto::TamanhoMaisUm: return "one B more than the column holds";
        case Texto::Controle: return "pasted \"X<U+0001>Y\"";
        case Texto::Tabulacao: return "pasted \"X<tab>Y\"";
        case Texto::QuebraColada: return "pasted \"primeira<line break>segunda\"";
        case Texto::Hora: return "\"07:30\"";
        case Texto::HoraInvalida: return "\"25:60\"";
        case Texto::Letras: return "\"abc\"";
        case Texto::Numero: return "\"12\"";
    }
    return "?";
}

}  // namespace

// Words a step for the report. The row numbers are the drawn ones, before selecionaLinha and
// marcaNaGrade fold them into the rows present, so they can exceed what the screen shows.
std::string descreve(const Passo& p) {
    std::ostringstream os;
    switch (p.acao) {
        case Acao::Novo: os << "list: \"&Novo\""; break;
        case Acao::Altera: os << "list: row " << p.n << ", \"&Altera\""; break;
        case Acao::Exclui: os << "list: row " << p.n << ", \"&Exclui\", answer " << nomeResposta(p.resposta); break;
        case Acao::Filtro:
            os << "list: Tipo " << (p.n == 0 ? "Destino" : p.n == 1 ? "Procedência" : "Ambos") << ", Situação "
               << (p.m == 0 ? "Ativos" : "Inativos");
            break;
        case Acao::OutraEstacao: os << "another workstation changes the description of stored row " << p.n; break;
        case Acao::Digita:
            os << "type " << nomeTexto(p.texto) << " into \"" << nomeCampo(static_cast<Campo>(p.n)) << "\"";
            break;
        case Acao::Pagina: os << "click the page \"" << kPaginas[p.n] << "\""; break;
        case Acao::CtrlTab: os << (p.m ? "Ctrl+Shift+Tab" : "Ctrl+Tab"); break;
        case Acao::MarcaOrigem: os << "\"Habilitações Permitidas\": tick/untick \"Permitir\" of origin " << p.n; break;
        case Acao::TodasOrigens: os << "\"Habilitações Permitidas\": \"" << kTodos[p.n] << "\""; break;
        case Acao::MarcaPais: os << "\"Países\": tick/untick country " << p.n; break;
        case Acao::TodosPaises: os << "\"Países\": \"" << kTodos[p.n] << "\""; break;
        case Acao::Tipo:
            os << "\"Tipo\": " << (p.n == 0 ? "Destino" : "Procedência") << ", answer " << nomeResposta(p.resposta);
            break;
        case Acao::Ativo: os << "click \"Ativo\""; break;
        case Acao::Grava: os << "\"&Grava\""; break;
        case Acao::NovoDetalhe: os << "detail form: \"&Novo\""; break;
        case Acao::Sair: os << "\"&Sair\", answer " << nomeResposta(p.resposta); break;
        case Acao::Escape: os << "Escape, answer " << nomeResposta(p.resposta); break;
    }
    return os.str();
}

// RapidCheck finds this overload by the argument's type and uses it to print a counterexample in
// words.
void showValue(const Passo& passo, std::ostream& os) { os << descreve(passo); }

// Also called by falha(), so that a report names the rights under which the steps ran.
void showValue(const Direitos& d, std::ostream& os) {
    os << "user " << (d.noInsert ? "without" : "with") << " insert, " << (d.noUpdate ? "without" : "with")
       << " update, " << (d.noDelete ? "without" : "with") << " delete right";
}

// Three bits give the eight combinations: 5 is binary 101, a user with neither the insert nor the
// delete right, and 0 is a user with all three.
rc::Gen<Direitos> direitos() {
    return rc::gen::map(rc::gen::inRange(0, 8), [](int bits) {
        return Direitos{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    });
}

namespace {

// An answer is drawn for the step in advance, whether or not a question comes up, so a replayed
// sequence behaves the same.
rc::Gen<ui::ModalResult> resposta() { return rc::gen::element(ui::mrYes, ui::mrNo, ui::mrCancel); }

// For the steps that type nothing: the text is a filler, and m is 0 unless a second number is
// given.
rc::Gen<Passo> passo(Acao a, rc::Gen<int> n, rc::Gen<int> m = rc::gen::just(0)) {
    return rc::gen::apply([a](int n, int m, ui::ModalResult r) { return Passo{a, n, m, Texto::Palavra, r}; },
                          std::move(n), std::move(m), resposta());
}

// The field is drawn first, because the texts worth trying depend on it. The time and volume
// fields get valid and invalid values of their own kind; the other four share the list of lengths,
// accents and pasted characters.
rc::Gen<Passo> digita() {
    return rc::gen::mapcat(rc::gen::inRange(0, 6), [](int campo) {
        rc::Gen<Texto> textos = rc::gen::element(Texto::Vazio, Texto::Brancos, Texto::Palavra, Texto::Acentos,
                                                 Texto::Tamanho, Texto::TamanhoMaisUm, Texto::Controle,
                                                 Texto::Tabulacao, Texto::QuebraColada);
        if (campo == static_cast<int>(Campo::TempoParada))
            textos = rc::gen::element(Texto::Vazio, Texto::Hora, Texto::HoraInvalida);
        else if (campo == static_cast<int>(Campo::VolumeMaximo))
            textos = rc::gen::element(Texto::Vazio, Texto::Numero, Texto::Letras);
        return rc::gen::map(textos, [campo](Texto t) { return Passo{Acao::Digita, campo, 0, t, ui::mrNo}; });
    });
}

}  // namespace

// The weights add up to 46, so typing comes up in about 8 of 46 steps. Numbers are drawn without
// knowing how many rows there will be and are folded when used. A step that does not fit the open
// form does nothing, so any mixture is a valid sequence.
rc::Gen<std::vector<Passo>> sequencias() {
    // Weighted towards what happens on the detail form, where users spend their time.
    const rc::Gen<Passo> um = rc::gen::weightedOneOf<Passo>({
        {4, passo(Acao::Novo, rc::gen::just(0))},
        {4, passo(Acao::Altera, rc::gen::inRange(0, 20))},
        {1, passo(Acao::Exclui, rc::gen::inRange(0, 20))},
        {1, passo(Acao::Filtro, rc::gen::inRange(0, 3), rc::gen::inRange(0, 2))},
        {1, passo(Acao::OutraEstacao, rc::gen::inRange(0, 20))},
        {8, digita()},
        {5, passo(Acao::Pagina, rc::gen::inRange(0, 6))},
        {1, passo(Acao::CtrlTab, rc::gen::just(0), rc::gen::inRange(0, 2))},
        {3, passo(Acao::MarcaOrigem, rc::gen::inRange(0, 8))},
        {2, passo(Acao::TodasOrigens, rc::gen::inRange(0, 3))},
        {3, passo(Acao::MarcaPais, rc::gen::inRange(0, 80))},
        {1, passo(Acao::TodosPaises, rc::gen::inRange(0, 3))},
        {3, passo(Acao::Tipo, rc::gen::inRange(0, 2))},
        {1, passo(Acao::Ativo, rc::gen::just(0))},
        {3, passo(Acao::Grava, rc::gen::just(0))},
        {1, passo(Acao::NovoDetalhe, rc::gen::just(0))},
        {2, passo(Acao::Sair, rc::gen::just(0))},
        {2, passo(Acao::Escape, rc::gen::just(0))},
    });
    // When a case fails, RapidCheck tries shorter sequences. That works because the steps do not
    // depend on one another to be runnable.
    return rc::gen::container<std::vector<Passo>>(um);
}

// ---------------------------------------------------------------- what is stored

namespace {

// The columns of a destination the steps can change, as text ("" for null).
struct Linha {
    // Kept as text so that what an edit shows can be compared directly with what is stored. The
    // type is "D" or "P", and the active flag "1" or "0".
    std::string sigla, descricao, classificacao, prioridade, tipo, ativo;
    // Compares all members, so a column added to the struct takes part in the checks at once; it
    // then has to be filled in both le() and tela().
    bool operator==(const Linha&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Linha& l) {
    return os << "{Sigla \"" << l.sigla << "\", Descrição \"" << l.descricao << "\", Classificação \"" << l.classificacao
              << "\", Prioridade \"" << l.prioridade << "\", Tipo " << l.tipo << ", Ativo " << l.ativo << "}";
}

using Id = long long;

// What the database holds of the screen's data.
struct Banco {
    // Ordered containers keyed by id make two readings comparable whatever order the rows come
    // back in.
    std::map<Id, Linha> linhas;
    std::map<std::pair<Id, Id>, int> links;   // (destination, origin) -> PERMITIR
    std::set<std::pair<Id, Id>> paises;       // (destination, country)
    std::map<Id, int> siglas;                 // origin -> control-point codes
    bool operator==(const Banco&) const = default;
};

std::string texto(const db::Value& v) { return v.isNull() ? std::string() : v.asString(); }
// Ids arrive as floating point. Rounding gives 7 for 6.9999999, where a plain cast would give 6.
Id id(const db::Value& v) { return static_cast<Id>(std::llround(v.asFloat())); }

// Takes a full picture of the four tables the steps can change. It is called with the explorer's
// own connection, so it sees what another session sees and not the module's cached rows.
Banco le(db::Connection& c) {
    Banco b;
    for (auto& r : query(c, "select id_destino_abate, sigla, descricao, classificacao_rastreabilidade, prioridade, "
                            "tipo_destino, ativo from vorna_pec.destino_abate"))
        b.linhas[id(r["ID_DESTINO_ABATE"])] = Linha{texto(r["SIGLA"]), texto(r["DESCRICAO"]),
                                                   texto(r["CLASSIFICACAO_RASTREABILIDADE"]), texto(r["PRIORIDADE"]),
                                                   texto(r["TIPO_DESTINO"]), std::to_string(id(r["ATIVO"]))};
    for (auto& r : query(c, "select id_destino_abate, id_destino_procedencia, permitir from "
                            "vorna_pec.destino_abate_procedencia"))
        b.links[{id(r["ID_DESTINO_ABATE"]), id(r["ID_DESTINO_PROCEDENCIA"])}] = static_cast<int>(id(r["PERMITIR"]));
    for (auto& r : query(c, "select id_destino_abate, id_pais from vorna_pec.destino_abate_pais"))
        b.paises.insert({id(r["ID_DESTINO_ABATE"]), id(r["ID_PAIS"])});
    // An origin without codes gets no row from the grouping and so no entry in the map. The model
    // must leave it out too, instead of holding a 0.
    for (auto& r : query(c, "select id_destino_procedencia, count(*) n from vorna_pec.sigla_ident_rastreabilidade "
                            "group by id_destino_procedencia"))
        b.siglas[id(r["ID_DESTINO_PROCEDENCIA"])] = static_cast<int>(id(r["N"]));
    return b;
}

// Looks in both directions, since one pass finds what is missing or different and the other what
// was stored unexpectedly. The result is empty when both sides are equal.
std::string diferenca(const Banco& esperado, const Banco& lido) {
    std::ostringstream os;
    for (const auto& [k, l] : esperado.linhas) {
        auto it = lido.linhas.find(k);
        if (it == lido.linhas.end()) os << "  row " << k << " " << l << " is missing\n";
        else if (!(it->second == l)) os << "  row " << k << ": expected " << l << ", stored " << it->second << "\n";
    }
    for (const auto& [k, l] : lido.linhas)
        if (!esperado.linhas.count(k)) os << "  row " << k << " " << l << " was stored\n";
    for (const auto& [k, p] : esperado.links) {
        auto it = lido.links.find(k);
        if (it == lido.links.end()) os << "  link " << k.first << "->" << k.second << " is missing\n";
        else if (it->second != p)
            os << "  link " << k.first << "->" << k.second << ": PERMITIR expected " << p << ", stored " << it->second << "\n";
    }
    for (const auto& [k, p] : lido.links)
        if (!esperado.links.count(k)) os << "  link " << k.first << "->" << k.second << " (PERMITIR " << p << ") was stored\n";
    for (const auto& k : esperado.paises)
        if (!lido.paises.count(k)) os << "  country " << k.second << " of " << k.first << " is missing\n";
    for (const auto& k : lido.paises)
        if (!esperado.paises.count(k)) os << "  country " << k.second << " of " << k.first << " was stored\n";
    // The codes are counted per origin and reported without figures; the other tables name the row
    // concerned.
    if (esperado.siglas != lido.siglas) os << "  the control-point codes differ\n";
    return os.str();
}

// ---------------------------------------------------------------- the user's side

// Answers every question of a step with the step's answer and keeps what was said.
class Mensagens final : public ui::Messages {
public:
    // Set by executaPasso before the step acts, so it holds for all the questions that step
    // raises.
    ui::ModalResult resposta = ui::mrNo;
    std::vector<std::string> ditas;  // of the step under way
    // A question adds one here and one to ditas. The difference between the two is what the screen
    // said beyond asking, which is how a refusal with a reason is told from a silent one.
    int perguntas = 0;

    void error(const QString& t) override { ditas.push_back("error: " + t.toStdString()); }
    void warning(const QString& t) override { ditas.push_back("warning: " + t.toStdString()); }
    void warningBox(const QString& t) override { ditas.push_back("warning box: " + t.toStdString()); }
    void information(const QString& t) override { ditas.push_back("information: " + t.toStdString()); }
    // This question has no cancel choice, so a drawn "Cancela" is given, and recorded, as "Não".
    ui::ModalResult askYesNo(const QString& t, const QString&, ui::MessageIcon) override {
        ++perguntas;
        const ui::ModalResult r = resposta == ui::mrCancel ? ui::mrNo : resposta;
        ditas.push_back("question: " + t.toStdString() + " -> " + nomeResposta(r));
        return r;
    }
    ui::ModalResult askYesNoCancel(const QString& t, const QString&, ui::MessageIcon) override {
        ++perguntas;
        ditas.push_back("question: " + t.toStdString() + " -> " + nomeResposta(resposta));
        return resposta;
    }
    // Not recorded on purpose of the checks: a beep does not count as having told the user why
    // something was refused.
    void beep() override {}
};

// The screen of the detail form as the user reads it.
struct Tela {
    // Stays 0 while the form's dataset is not active.
    Id id = 0;
    bool inserindo = false;
    Linha linha;
    std::map<Id, int> origens;  // origin -> "Permitir" ticked
    // Tells "no list was loaded" from "a list without ticks": in the first case the links must be
    // left out of the comparison.
    bool origensMostradas = false;
    std::set<Id> paises;
    // Needed because an empty set is meaningful: with the list shown, it says that the destination
    // has no countries at all.
    bool paisesMostrados = false;
};

}  // namespace

// Is itself the modal runner, so a form the module shows modally arrives in run() on top of the
// step that opened it. esperado_ is the model, and proximo_ is the position shared by both levels.
class Explorador final : public ui::ModalRunner {
public:
    // The order matters: schema and demo data, then the user's rights, then the module's session,
    // then the message and modal hooks, then the first picture of the database, and last the list
    // form.
    Explorador(db::BackendKind backend, const Direitos& direitos, const std::vector<Passo>& passos)
        : passos_(passos), direitos_(direitos) {
        QElapsedTimer t;
        t.start();
        hostdb::registerRoutines();
        scratch_ = std::make_unique<vorna::test::ScratchDatabase>(backend);
        leitor_ = std::make_unique<db::Connection>(db::openBackend(scratch_->url()));
        hostdb::createSchema(*leitor_);
        if (rastro_) std::fprintf(stderr, "schema %lld ms\n", static_cast<long long>(t.elapsed()));
        hostdb::loadDemoData(*leitor_);
        if (rastro_) std::fprintf(stderr, "demo %lld ms\n", static_cast<long long>(t.elapsed()));
        // A row left by the demo data is cleared first, so that the rights drawn for this run are
        // the ones in force, and they are in place before the module starts.
        leitor_->execute("DELETE FROM VORNA.USUARIO_RESTRICAO WHERE USUARIO = :U", {{"U", leitor_->userName()}});
        leitor_->execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES (:U, :I, :A, :E)",
                         {{"U", leitor_->userName()},
                          {"I", db::Value(direitos.noInsert ? 1.0 : 0.0)},
                          {"A", db::Value(direitos.noUpdate ? 1.0 : 0.0)},
                          {"E", db::Value(direitos.noDelete ? 1.0 : 0.0)}});
        // A second connection to the same scratch database, for the module. leitor_ stays apart
        // from it, so the checks see what the module really stored.
        handle_ = db::EngineSession::get().open(scratch_->url());
        plugin::moduleLoad();
        plugin::dbSync(handle_);
        // Both hooks are installed before the list opens, so a message or a form that appears
        // during the opening is caught as well.
        mensagens_ = std::make_unique<ui::ScopedMessages>(fala_);
        modal_ = std::make_unique<ui::ScopedModalRunner>(*this);
        // The starting point of the model. From here on it changes through the steps alone, so it
        // must be read after the last setup statement.
        esperado_ = le(*leitor_);
        relogio_.start();
        if (rastro_) std::fprintf(stderr, "module %lld ms\n", static_cast<long long>(t.elapsed()));
        // Argument 0 opens the list modeless and returns at once, leaving it open for the steps to
        // work on.
        Ex_F_DestinoAbate(0);
        lista_ = F_DestinoAbate;
        QApplication::processEvents();
        if (rastro_) std::fprintf(stderr, "list %lld ms\n", static_cast<long long>(t.elapsed()));
    }
    // Takes things down in reverse: the hooks that refer to this object, the module while its
    // session is still open, the session, the reading connection, and finally the scratch database
    // they were connected to.
    ~Explorador() override {
        modal_.reset();
        mensagens_.reset();
        plugin::libExit();
        plugin::moduleUnload();
        db::EngineSession::get().close(handle_);
        leitor_.reset();
        scratch_.reset();
    }

    // The position moves on before a step runs. If step 1 opens the detail form and run() uses up
    // steps 2 to 5 there, this loop goes on with step 6.
    void executaTudo() {
        RC_ASSERT(lista_ != nullptr);
        // Checks the opening itself before any step, so that a wrong starting state is not blamed
        // on step 1.
        confere("the list opened", false);
        while (falha_.empty() && proximo_ < passos_.size()) executa(proximo_++);
        if (!falha_.empty()) RC_FAIL(falha_);
    }

    // The detail form (or another) shown modally: the next steps happen on it
    // while it is open, as the user's do.
    void run(ui::Form& form) override {
        // A step may close or destroy the form, so the loops below ask for both a living pointer
        // and a visible form before touching it.
        QPointer<ui::Form> guarda(&form);
        form.setWindowModality(Qt::ApplicationModal);
        form.show();
        form.activateWindow();
        // The form has to be the active window, because hasFocus(), which the typing step relies
        // on, is true only in the active window. No event loop runs here; the steps themselves
        // drive the form.
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        auto* detalhe = qobject_cast<TF_DestinoAbateDetalhe*>(&form);
        if (!detalhe) {
            // The error form or a dialog: read, then closed.
            std::string texto;
            // The text goes among the things said, so an error form counts as an explanation when
            // a save or delete fails.
            for (auto* t : form.findChildren<QPlainTextEdit*>()) texto += " " + t->toPlainText().toStdString();
            fala_.ditas.push_back("form " + form.objectName().toStdString() + ":" + texto);
            form.close();
            // If the form declines to close it is hidden, as the module's call can go on only
            // after this method returns.
            if (guarda && guarda->isVisible()) guarda->hide();
            return;
        }
        detalhe_ = detalhe;
        // While this is above zero, confere() leaves the list alone, since it waits behind the
        // form and need not be up to date.
        ++profundidade_;
        confereFormAberto();
        while (falha_.empty() && guarda && guarda->isVisible() && proximo_ < passos_.size()) executa(proximo_++);
        // The steps ran out, or a failure stopped them, while the form was still open.
        if (guarda && guarda->isVisible()) {
            // The sequence ends here: the user leaves without saving.
            Passo fim{Acao::Sair, 0, 0, Texto::Palavra, ui::mrNo};
            executaPasso(fim, "(end) ");
        }
        if (guarda && guarda->isVisible()) {
            // After an earlier failure the closing step does nothing and the form is still visible
            // here. falha() then keeps the first report, and hiding the form lets the nested call
            // unwind.
            falha("the form could not be left with \"&Sair\" and \"Não\"");
            guarda->hide();
        }
        // A form that outlives the run gets back the modality a later modeless use would need.
        if (guarda) guarda->setWindowModality(Qt::NonModal);
        --profundidade_;
    }

private:
    // Reports count from 1, while the sequence is indexed from 0.
    void executa(std::size_t i) { executaPasso(passos_[i], std::to_string(i + 1) + ". "); }

    // The step is recorded before it acts, so a failing one stands last in the report. Then the
    // record of messages is emptied, the step runs on whichever form is in front, and the checks
    // follow.
    void executaPasso(const Passo& p, const std::string& numero) {
        if (!falha_.empty()) return;
        feitos_.push_back(numero + descreve(p));
        if (rastro_) std::fprintf(stderr, "%lld ms: %s\n", static_cast<long long>(relogio_.elapsed()), feitos_.back().c_str());
        fala_.ditas.clear();
        fala_.perguntas = 0;
        fala_.resposta = p.resposta;
        // Decided before the step: a save closes the form, and the step still belongs to the
        // detail form.
        const bool noDetalhe = detalhe_ && detalhe_->isVisible();
        // A copy, because the step changes the model. For a step that opens the detail form it
        // also predates all the steps run inside it, so the rights are checked over the whole
        // visit.
        const Banco antes = esperado_;
        if (noDetalhe) passoNoDetalhe(p);
        else passoNaLista(p);
        // A list step that opened the form was checked while the form waited;
        // what follows its closing is checked here, back on the list.
        confere(descreve(p), profundidade_ > 0 || (detalhe_ && detalhe_->isVisible()));
        confereDireitos(antes);
    }

    // ---------------------------------------------------------------- list steps

    void passoNaLista(const Passo& p) {
        TF_DestinoAbate& l = *lista_;
        switch (p.acao) {
            case Acao::Novo:
                // A button is used only where a user could press it, so a command disabled by
                // missing rights turns the step into one without effect.
                if (l.B_Novo->isEnabled() && l.B_Novo->isVisible()) l.B_Novo->click();
                break;
            case Acao::Altera:
                if (selecionaLinha(p.n) && l.B_Altera->isEnabled()) l.B_Altera->click();
                break;
            case Acao::Exclui: {
                if (!selecionaLinha(p.n) || !l.B_Exclui->isEnabled()) break;
                // Read before the click, since the row is no longer in the list after a successful
                // delete.
                const Id alvo = id(l.MainTable->fieldByName("ID_DESTINO_ABATE").value());
                l.B_Exclui->click();
                // Whether a delete goes through depends on what refers to the row, so the outcome
                // is looked up, not predicted. The rules are that "Não" keeps the row, and that
                // "Sim" either removes it or says why not.
                const Banco lido = le(*leitor_);
                if (!lido.linhas.count(alvo)) {
                    if (p.resposta != ui::mrYes) falha("a delete answered \"Não\" removed the row");
                    removeDoEsperado(alvo);
                } else if (p.resposta == ui::mrYes && fala_.ditas.size() <= 1) {
                    // The confirmation itself is one entry, so two or more are needed for an
                    // explanation to have been given.
                    falha("a delete answered \"Sim\" left the row without a word");
                }
                break;
            }
            case Acao::Filtro:
                // The two groups are clicked one after the other, and it is the combination left
                // after the second click that confereLista checks.
                l.grbTipo->button(p.n)->click();
                l.rdgSituacao->button(p.m)->click();
                break;
            case Acao::OutraEstacao: outraEstacao(p.n); break;
            default: break;  // a detail form's step: no form is open
        }
    }

    // Folds any number into the rows shown, with records counted from 1: n = 17 in a list of 7
    // gives 1 + 17 % 7 = 4. An empty or closed list returns false, and the step does nothing.
    bool selecionaLinha(int n) {
        db::Query& t = *lista_->MainTable;
        if (!t.active() || t.isEmpty()) return false;
        t.setRecNo(1 + n % t.recordCount());
        return true;
    }

    // Writes through the reading connection, as a colleague's session would. The row is picked
    // from the model in id order, so it may be one the current filter does not show.
    void outraEstacao(int n) {
        if (esperado_.linhas.empty()) return;
        auto it = esperado_.linhas.begin();
        std::advance(it, n % static_cast<int>(esperado_.linhas.size()));
        // The counter makes each text new. The beginning of the text is what outraMudou()
        // recognises, so the two literals must stay the same.
        const std::string descricao = "Outra estação " + std::to_string(++outras_);
        try {
            leitor_->execute("update vorna_pec.destino_abate set descricao = :D where id_destino_abate = :I",
                             {{"D", db::Value(descricao)}, {"I", db::Value(static_cast<double>(it->first))}});
        } catch (const std::exception& e) {
            // A failed write from the second session is itself a finding, for instance if the
            // module still holds a lock. The model is left unchanged then.
            falha(std::string("another workstation could not save: ") + e.what());
            return;
        }
        it->second.descricao = descricao;
        // This workstation shows it as it read it until it reads again.
        mudadasPorOutra_.insert(it->first);
    }

    // Mirrors what a delete takes along. Links go on both sides, because the row may be the
    // destination in some and the origin in others.
    void removeDoEsperado(Id alvo) {
        esperado_.linhas.erase(alvo);
        std::erase_if(esperado_.links, [alvo](const auto& e) { return e.first.first == alvo || e.first.second == alvo; });
        std::erase_if(esperado_.paises, [alvo](const auto& e) { return e.first == alvo; });
        esperado_.siglas.erase(alvo);
    }

    // ---------------------------------------------------------------- detail steps

    QLineEdit* edicao(Campo c) const {
        TF_DestinoAbateDetalhe& d = *detalhe_;
        switch (c) {
            case Campo::Sigla: return d.edtSigla;
            case Campo::Descricao: return d.edtDescricao;
            case Campo::Classificacao: return d.edtClassificacao;
            case Campo::Prioridade: return d.edtPrioridade;
            case Campo::TempoParada: return d.edtTempoParada;
            case Campo::VolumeMaximo: return d.edtVolumeMaximo;
        }
        // Reached only for a number outside the enum; digita() draws from 0 to 5.
        return nullptr;
    }

    // Must list the pages in the order of kPaginas, which gives them their names in the report.
    ui::TabSheet* pagina(int n) const {
        TF_DestinoAbateDetalhe& d = *detalhe_;
        ui::TabSheet* paginas[] = {d.tsRastreabilidadeAbate, d.tsRastreabilidadeDesossa, d.tsHabilitacoesPermitidas,
                                   d.tsPontoControle1, d.tsPaises, d.tsContraMarca};
        return paginas[n];
    }

    // Photographs the screen, performs the step, and hands both to depoisNoDetalhe. The picture
    // must come first, because a successful save closes the form and there is nothing left to
    // read.
    void passoNoDetalhe(const Passo& p) {
        TF_DestinoAbateDetalhe& d = *detalhe_;
        const Tela antes = tela();
        // Tells a stored row being edited from a new one, for which other rules hold about changes
        // and country ticks.
        const bool existia = esperado_.linhas.count(antes.id) > 0;
        // Noted before the step, because saving may alter the button. A save with the command
        // disabled owes the user no explanation.
        podeGravar_ = d.B_Grava->isEnabled();
        switch (p.acao) {
            case Acao::Digita: {
                QLineEdit* e = edicao(static_cast<Campo>(p.n));
                // This field and the volume field sit on pages of their own, which have to be
                // opened before the edit is visible.
                if (e == d.edtTempoParada) vaiParaPagina(d.tsRastreabilidadeDesossa);
                if (e == d.edtVolumeMaximo) vaiParaPagina(d.tsContraMarca);
                if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) break;
                // The limit comes from the bound field, so the length cases follow the schema.
                // Without a field, textoPara falls back to its default length.
                const db::Field* f = static_cast<ui::DBEdit*>(e)->field();
                const Digitado t = textoPara(p.texto, f ? f->size() : 0);
                // A real click makes the field that had the focus give it up first, and that field
                // may refuse because of an invalid entry.
                QTest::mouseClick(e, Qt::LeftButton);
                if (!e->hasFocus()) break;  // another field kept the focus
                e->selectAll();
                // Typing an empty text would leave the old one selected and unchanged, so clearing
                // takes the Delete key.
                if (t.texto.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
                else if (t.colado) {
                    QApplication::clipboard()->setText(t.texto);
                    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
                } else {
                    digitaTexto(e, t.texto);
                }
                break;
            }
            case Acao::Pagina: vaiParaPagina(pagina(p.n)); break;
            case Acao::CtrlTab: {
                // The key goes to the widget that has the focus, as from a keyboard, and to the
                // form itself if none has.
                QWidget* alvo = d.focusWidget() ? d.focusWidget() : &d;
                QTest::keyClick(alvo, Qt::Key_Tab, p.m ? (Qt::ControlModifier | Qt::ShiftModifier) : Qt::ControlModifier);
                break;
            }
            case Acao::MarcaOrigem:
                vaiParaPagina(d.tsHabilitacoesPermitidas);
                // Column 2 holds the tick, the same column tela() reads back.
                marcaNaGrade(d.grdProcedencias, 2, p.n);
                break;
            case Acao::TodasOrigens: {
                vaiParaPagina(d.tsHabilitacoesPermitidas);
                // Ordered like kTodos, so that the report names the button that was pressed.
                ui::SpeedButton* b[] = {d.b_SelecionarTodos, d.b_DesmarcarTodos, d.b_InverterSelecao};
                if (b[p.n]->isVisible() && b[p.n]->isEnabled()) b[p.n]->click();
                break;
            }
            case Acao::MarcaPais:
                vaiParaPagina(d.tsPaises);
                marcaNaGrade(d.grdPaisesDestino, 2, p.n);
                break;
            case Acao::TodosPaises: {
                vaiParaPagina(d.tsPaises);
                ui::SpeedButton* b[] = {d.btnSelecionarTodosPaises, d.btnDesmarcarTodosPaises,
                                        d.btnInverterPaisesSelecionado};
                if (b[p.n]->isVisible() && b[p.n]->isEnabled()) b[p.n]->click();
                break;
            }
            case Acao::Tipo: {
                QAbstractButton* b = d.rgTipoDestino->button(p.n);
                if (b->isVisible() && b->isEnabled() && d.rgTipoDestino->isEnabled())
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                break;
            }
            case Acao::Ativo:
                if (d.DBCheckBox4->isEnabled())
                    QTest::mouseClick(d.DBCheckBox4, Qt::LeftButton, {}, QPoint(6, d.DBCheckBox4->height() / 2));
                break;
            // Saves by Ctrl+S and not by the button: the key leaves the focus in the field being
            // edited, so a save has to take in an entry the user has not yet left.
            case Acao::Grava: QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_S, Qt::ControlModifier); break;
            case Acao::NovoDetalhe:
                if (d.B_Novo->isEnabled()) d.B_Novo->click();
                break;
            case Acao::Sair: d.B_Sair->click(); break;
            // Escape from the focused widget, so an edit or a grid gets the key before the form
            // does.
            case Acao::Escape: QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape); break;
            default: break;  // a list step: the list waits behind the modal form
        }
        // Runs after the action, and so after any question it raised has been answered. It brings
        // the model up to date before confere() compares it with the database.
        depoisNoDetalhe(p, antes, existia);
    }

    // Each character as a key of its own; those QTest cannot name (accents)
    // come as the text of an unnamed key, as an input method delivers them.
    static void digitaTexto(QWidget* w, const QString& texto) {
        for (QChar c : texto) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }

    // A click on the page's tab when it shows and is not the page open: a
    // user's way to what the step works on.
    void vaiParaPagina(ui::TabSheet* s) {
        TF_DestinoAbateDetalhe& d = *detalhe_;
        const int i = d.PageControl1->indexOf(s);
        // Hidden, disabled and already open pages are left alone. The click may also fail to
        // change the page, so the callers still check that their widget is visible.
        if (!d.PageControl1->isTabVisible(i) || !d.PageControl1->isTabEnabled(i) || d.PageControl1->currentIndex() == i)
            return;
        QTabBar* barra = d.PageControl1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    }

    // Ticks with the space bar on the current cell, which needs no pixel position and also reaches
    // rows scrolled out of view. The row number is folded into the rows present: 75 of 20 is row
    // 15, counted from 0.
    void marcaNaGrade(ui::DBGrid* grade, int coluna, int n) {
        if (!grade->isVisible() || !grade->isEnabled()) return;
        QAbstractItemModel* m = grade->model();
        if (m->rowCount() == 0) return;
        const QModelIndex cel = m->index(n % m->rowCount(), coluna);
        grade->setFocus();
        grade->setCurrentIndex(cel);
        QTest::keyClick(grade, Qt::Key_Space);
    }

    // What a step on the detail form should have stored.
    void depoisNoDetalhe(const Passo& p, const Tela& antes, bool existia) {
        const bool aberto = detalhe_ && detalhe_->isVisible();
        // "&Grava" and "&Novo" ask for a save by themselves. Leaving does so only if a question
        // came up and was answered "Sim".
        const bool salvou = p.acao == Acao::Grava || p.acao == Acao::NovoDetalhe ||
                            ((p.acao == Acao::Sair || p.acao == Acao::Escape) && fala_.perguntas > 0 &&
                             p.resposta == ui::mrYes);
        const bool fechou = !aberto;
        // For a stored row, a change is any text or tick that differs from the model. For a new
        // row, it is anything in the code or the description. The test on existia also keeps the
        // [] from adding an entry to the model.
        const bool mudouTela = existia ? !(antes.linha == esperado_.linhas[antes.id]) || origensMudaram(antes)
                                       : antes.linha.sigla.size() + antes.linha.descricao.size() > 0;
        if (p.acao == Acao::Grava || p.acao == Acao::NovoDetalhe || salvou) {
            // A save shows by its effect on the form: "&Novo" leaves it open on a row with another
            // id, and the other ways close it.
            const bool gravou = p.acao == Acao::NovoDetalhe ? aberto && tela().id != antes.id : fechou;
            // A question about leaving is not the reason a save was refused.
            const bool sair = p.acao == Acao::Sair || p.acao == Acao::Escape;
            // When leaving, one question plus one warning makes 2 > 1, a refusal that was
            // explained, while the question alone makes 1 > 1, which is none. For the save
            // commands any message counts.
            const bool recusaDita = fala_.ditas.size() > static_cast<std::size_t>(sair ? fala_.perguntas : 0);
            const bool comandoDesabilitado = p.acao == Acao::NovoDetalhe ? !detalhe_->B_Novo->isEnabled() : !podeGravar_;
            // The model gets the screen as it was before the step, the last state that could be
            // read before the form closed or moved to a new row.
            if (gravou && !comandoDesabilitado) {
                aplicaGravacao(antes);
            } else if (!gravou && !recusaDita && !comandoDesabilitado) {
                falha("the save neither stored nor said why");
            }
            return;
        }
        if ((p.acao == Acao::Sair || p.acao == Acao::Escape)) {
            // Edits must not vanish without a question. A stored row opened by a user without the
            // update right is the exception, since those edits could not have been saved anyway.
            if (fechou && fala_.perguntas == 0 && mudouTela && (!existia || !direitos_.noUpdate))
                falha("the form closed without \"Dados alterados\" over edits that were not stored");
            // One entry means that the question was the only thing said, so nothing explains why
            // the form stayed.
            if (!fechou && fala_.perguntas > 0 && p.resposta == ui::mrNo && fala_.ditas.size() == 1)
                falha("\"Não\" to \"Dados alterados\" kept the form open");
            return;
        }
        if ((p.acao == Acao::MarcaPais || p.acao == Acao::TodosPaises) && existia && aberto &&
            detalhe_->grdPaisesDestino->isVisible()) {
            // Each tick of a stored destination is stored at once.
            const Tela agora = tela();
            // The ticks on screen become the expected countries, replacing the destination's whole
            // set. confere() then finds any tick that was shown but not stored.
            if (agora.paisesMostrados) {
                std::erase_if(esperado_.paises, [&](const auto& e) { return e.first == antes.id; });
                for (Id pais : agora.paises) esperado_.paises.insert({antes.id, pais});
            }
        }
    }

    // A missing link counts as 0, the same as a stored PERMITIR 0, so an unticked origin that has
    // no link yet is not a change. Without a loaded list nothing can have changed.
    bool origensMudaram(const Tela& t) const {
        if (!t.origensMostradas) return false;
        for (const auto& [origem, permitir] : t.origens) {
            auto it = esperado_.links.find({t.id, origem});
            if ((it == esperado_.links.end() ? 0 : it->second) != permitir) return true;
        }
        return false;
    }

    // Applies the rules of a save. A destination stores the ticks of its origins; an origin loses
    // its links as a destination and has three control-point codes, which are given once and kept
    // by later saves.
    void aplicaGravacao(const Tela& t) {
        // Must be worked out before the assignment below, which adds the id to the map.
        const bool nova = !esperado_.linhas.count(t.id);
        esperado_.linhas[t.id] = t.linha;
        if (t.linha.tipo == "D") {
            // Unticked origins are entered too, with PERMITIR 0, because the save writes a link
            // for them as well.
            if (t.origensMostradas)
                for (const auto& [origem, permitir] : t.origens) esperado_.links[{t.id, origem}] = permitir;
        } else {
            std::erase_if(esperado_.links, [&](const auto& e) { return e.first.first == t.id; });
            // A stored row that becomes an origin has no codes yet and gets them now, just like a
            // new one.
            if (nova || !esperado_.siglas.count(t.id)) esperado_.siglas[t.id] = 3;
        }
    }

    // Reads the texts from the widgets rather than the dataset, so the picture is what the user
    // sees, including an entry still being edited. Only the ids come from the datasets.
    Tela tela() const {
        TF_DestinoAbateDetalhe& d = *detalhe_;
        Tela t;
        if (d.MainTable && d.MainTable->active()) {
            t.id = id(d.MainTable->fieldByName("ID_DESTINO_ABATE").value());
            t.inserindo = d.MainTable->state() == db::DataSetState::Insert;
        }
        t.linha.sigla = d.edtSigla->text().toStdString();
        t.linha.descricao = d.edtDescricao->text().toStdString();
        t.linha.classificacao = d.edtClassificacao->text().toStdString();
        t.linha.prioridade = d.edtPrioridade->text().toStdString();
        // Item 1 is the origin; any other index, including no choice, is taken as a destination.
        t.linha.tipo = d.rgTipoDestino->itemIndex() == 1 ? "P" : "D";
        t.linha.ativo = d.DBCheckBox4->isChecked() ? "1" : "0";
        auto& lista = d.cdsDestinoProcedencia;
        if (lista.active()) {
            t.origensMostradas = true;
            // The tick comes from the grid's model and the origin's id from the dataset, joined by
            // row number, so both must hold the rows in the same order.
            QAbstractItemModel* m = d.grdProcedencias->model();
            const int origem = lista.fieldByName("ID_DESTINO_PROCEDENCIA").index();
            for (int r = 0; r < lista.rowCount(); ++r)
                t.origens[id(lista.valueAt(r, origem))] =
                    m->index(r, 2).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
        }
        // A disabled grid is treated as not shown, so its ticks do not overwrite the expected
        // countries.
        if (d.Q_Paises.active() && d.grdPaisesDestino->isEnabled()) {
            t.paisesMostrados = true;
            QAbstractItemModel* m = d.grdPaisesDestino->model();
            const int pais = d.Q_Paises.fieldByName("ID_PAIS").index();
            for (int r = 0; r < d.Q_Paises.rowCount(); ++r)
                if (m->index(r, 2).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                    t.paises.insert(id(d.Q_Paises.valueAt(r, pais)));
        }
        return t;
    }

    // ---------------------------------------------------------------- checks

    void confereFormAberto() {
        // An existing row opens as it is stored.
        const Tela t = tela();
        auto it = esperado_.linhas.find(t.id);
        // A new row has nothing stored to compare with. One changed by the other workstation may
        // rightly show either text, depending on when it was read.
        if (it == esperado_.linhas.end() || mudadasPorOutra_.count(t.id)) return;
        if (!(it->second == t.linha)) {
            std::ostringstream os;
            os << "the form opened showing " << t.linha << " over the stored " << it->second;
            falha(os.str());
        }
        // Untouched since opening, the ticks must match the stored links; a difference here would
        // later pass for an edit by the user.
        if (origensMudaram(t)) falha("the form opened with origin ticks that are not stored");
    }

    // Runs after each step: no transaction left open, the database equal to the model and, with no
    // detail form in front, the list equal to the database.
    void confere(const std::string& depoisDe, bool formAberto) {
        db::Connection& modulo = *db::EngineSession::get().attach(handle_);
        // A transaction held while the user thinks would keep locks against other workstations,
        // and its changes would not yet be visible to the reading connection.
        if (modulo.inTransaction()) falha("a transaction is open while the form waits for the user");
        const Banco lido = le(*leitor_);
        if (!(lido == esperado_)) falha("the database does not hold what the screen saved:\n" + diferenca(esperado_, lido));
        if (!formAberto) confereLista(lido);
    }

    // Works out from the stored rows which ones the current filter should show, and compares ids
    // as sets. The order of the rows is not checked here.
    void confereLista(const Banco& lido) {
        db::Query& t = *lista_->MainTable;
        if (!t.active()) return;
        // 0 is destinations, 1 origins and 2 both, so with 2 the type is not compared.
        const int tipo = lista_->grbTipo->itemIndex();
        const std::string ativo = lista_->rdgSituacao->itemIndex() == 0 ? "1" : "0";
        std::set<Id> devem;
        for (const auto& [k, l] : lido.linhas)
            if ((tipo == 2 || l.tipo == (tipo == 0 ? "D" : "P")) && l.ativo == ativo) devem.insert(k);
        std::set<Id> mostra;
        const int idCol = t.fieldByName("ID_DESTINO_ABATE").index();
        const int siglaCol = t.fieldByName("SIGLA").index();
        const int descCol = t.fieldByName("DESCRICAO").index();
        for (int r = 0; r < t.rowCount(); ++r) {
            const Id k = id(t.valueAt(r, idCol));
            mostra.insert(k);
            auto it = lido.linhas.find(k);
            // Code and description must be current as well, except where the other workstation
            // wrote and this list may not have read again.
            if (it != lido.linhas.end() && !mudadasPorOutra_.count(k) &&
                (texto(t.valueAt(r, siglaCol)) != it->second.sigla || texto(t.valueAt(r, descCol)) != it->second.descricao))
                falha("the list shows row " + std::to_string(k) + " other than it is stored");
        }
        if (mostra != devem) falha("the list does not show the stored rows of its filter");
    }

    // Compares the database after the step with the model before it, apart from the checks on what
    // a save stores: whatever the forms allowed, a missing right must leave no trace in the
    // tables.
    void confereDireitos(const Banco& antes) {
        const Banco lido = le(*leitor_);
        for (const auto& [k, l] : lido.linhas)
            if (direitos_.noInsert && !antes.linhas.count(k)) falha("a user without the insert right stored a row");
        if (direitos_.noUpdate) {
            // A country of a row that was stored before the step is an update of it.
            for (const auto& e : lido.paises)
                if (antes.linhas.count(e.first) && !antes.paises.count(e)) falha("a user without the update right linked a country");
            for (const auto& e : antes.paises)
                if (lido.linhas.count(e.first) && !lido.paises.count(e)) falha("a user without the update right unlinked a country");
        }
        for (const auto& [k, l] : antes.linhas) {
            auto it = lido.linhas.find(k);
            // A vanished row breaks the delete right. The change check after it needs the row to
            // be still there, so a deletion is not also reported as an update.
            if (direitos_.noDelete && it == lido.linhas.end()) falha("a user without the delete right removed a row");
            if (direitos_.noUpdate && it != lido.linhas.end() && !(it->second == l) && !outraMudou(k, it->second))
                falha("a user without the update right changed a row");
        }
    }

    // True when the description begins with the text outraEstacao writes: rfind from position 0
    // can match at the start alone. Such a change came from the other session and not from the
    // user whose rights are checked.
    bool outraMudou(Id, const Linha& l) const { return l.descricao.rfind("Outra estação", 0) == 0; }

    // The first failure is kept and the sequence stops there; it is reported
    // once control is back at the top, never thrown through the forms' events.
    void falha(const std::string& oque) {
        if (!falha_.empty()) return;
        std::ostringstream os;
        // The report gathers the rights, the steps so far and the last messages, which is what it
        // takes to repeat the sequence by hand.
        os << oque << "\n\nSteps (" ;
        showValue(direitos_, os);
        os << "):\n";
        for (const auto& s : feitos_) os << "  " << s << "\n";
        if (!fala_.ditas.empty()) {
            os << "Said during the last step:\n";
            for (const auto& s : fala_.ditas) os << "  " << s << "\n";
        }
        // Being non-empty is the signal to stop: both step loops and executaPasso test this text
        // before going on.
        falha_ = os.str();
    }
    std::string falha_;

    std::vector<Passo> passos_;
    Direitos direitos_;
    // Index of the next step, shared by executaTudo() and run(), so a step is played once at
    // whichever level is active.
    std::size_t proximo_ = 0;
    std::vector<std::string> feitos_;
    int outras_ = 0;
    // Ids are not taken out again, so the texts of such a row stay exempt from the list and
    // opening checks until the sequence ends.
    std::set<Id> mudadasPorOutra_;
    int profundidade_ = 0;  // modal forms open
    // Setting this environment variable prints the setup times and each step as it starts, which
    // shows where a run hangs or is slow.
    bool rastro_ = qEnvironmentVariableIsSet("VORNA_EXPLORE_TRACE");
    QElapsedTimer relogio_;
    bool podeGravar_ = true;

    std::unique_ptr<vorna::test::ScratchDatabase> scratch_;
    std::unique_ptr<db::Connection> leitor_;
    db::Handle handle_ = 0;
    // Declared before the hook that refers to it, so it also outlives that hook.
    Mensagens fala_;
    std::unique_ptr<ui::ScopedMessages> mensagens_;
    std::unique_ptr<ui::ScopedModalRunner> modal_;
    // Guarded pointers, as the module owns the forms: they turn null if it destroys one while the
    // explorer still refers to it.
    QPointer<TF_DestinoAbate> lista_;
    QPointer<TF_DestinoAbateDetalhe> detalhe_;
    // The model: what the database should hold now. Saves, deletes, country ticks and the other
    // workstation change it, and confere() measures the database against it.
    Banco esperado_;
};

// Each call builds its own explorer and scratch database, so sequences do not influence one
// another. A failure leaves executaTudo() as an exception, and the destructor still takes the
// module down on the way out.
void explora(db::BackendKind backend, const Direitos& direitos, const std::vector<Passo>& passos) {
    Explorador explorador(backend, direitos, passos);
    explorador.executaTudo();
}

}  // namespace vorna::destination::explore
