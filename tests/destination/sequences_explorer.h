#pragma once
// The destination screen driven by generated sequences of what a user does:
// the list's commands, typing, pages, ticks, the type and its question,
// saving and leaving with each answer, Ctrl+Tab, another workstation's save.
// Beside the real forms on a real database the explorer keeps what the
// database should hold, and after every step it reads the database through
// a connection of its own and checks that
//   (a) what is stored is what the forms saved, and nothing else;
//   (b) no transaction is open while the forms wait for the user;
//   (c) the list shows the stored rows;
//   (d) a refusal says why and stores nothing;
//   (e) nothing the user's rights forbid is written.
#include "platform/db/backend.h"
#include "platform/ui/modal_result.h"

#include <rapidcheck.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vorna::destination::explore {

// What a user does. Each step applies where the screen allows it (a list
// command while the list waits, a field's step while the detail form is
// open); elsewhere it does nothing, as a key that reaches no control.
enum class Acao {
    Novo,          // the list's "&Novo"
    Altera,        // the list's "&Altera" on row n
    Exclui,        // the list's "&Exclui" on row n, answered
    Filtro,        // the list's type n and situation m
    OutraEstacao,  // another workstation saves stored row n
    Digita,        // text into field n
    Pagina,        // a click on the tab of page n (when its tab shows)
    CtrlTab,       // Ctrl+Tab (m: with Shift) in the focused control
    MarcaOrigem,   // the "Permitir" tick of origin n
    TodasOrigens,  // "Selecionar Todos" (0), "Desmarcar Todos" (1), "Inverter Seleção" (2)
    MarcaPais,     // the tick of country n
    TodosPaises,   // the same three over the countries
    Tipo,          // "Tipo" n, the question answered
    Ativo,         // the "Ativo" box
    Grava,         // "&Grava" (Ctrl+S)
    NovoDetalhe,   // the detail form's "&Novo" (Insert)
    Sair,          // "&Sair", "Dados alterados" answered
    Escape,        // Escape in the focused control, answered
};

enum class Campo { Sigla, Descricao, Classificacao, Prioridade, TempoParada, VolumeMaximo };

enum class Texto { Vazio, Brancos, Palavra, Acentos, Tamanho, TamanhoMaisUm, Controle, Tabulacao, QuebraColada, Hora, HoraInvalida, Letras, Numero };

struct Passo {
    Acao acao = Acao::Grava;
    int n = 0;
    int m = 0;
    Texto texto = Texto::Palavra;
    ui::ModalResult resposta = ui::mrNo;
};

void showValue(const Passo& passo, std::ostream& os);
std::string descreve(const Passo& passo);

// The steps of one sequence, any length.
rc::Gen<std::vector<Passo>> sequencias();

// The user's rights in one sequence.
struct Direitos {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};
void showValue(const Direitos& d, std::ostream& os);
rc::Gen<Direitos> direitos();

// Plays one sequence on a fresh demo database of the backend and checks the
// invariants after every step; RC_FAIL names the step and what broke.
void explora(db::BackendKind backend, const Direitos& direitos, const std::vector<Passo>& passos);

}  // namespace vorna::destination::explore
