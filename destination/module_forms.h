#pragma once
// The module's application object takes the destination forms into its
// ownership: a form still alive when it goes is released with it.
namespace vorna::ui {
class Form;
}

namespace vorna::destination {

void possuiPelaAplicacao(ui::Form* form);

}  // namespace vorna::destination
