/*
 * Turns keys typed in a grid into a search for the next row starting with them. The event filter
 * decides which keys count as typing and passes them to digita, which extends or restarts the
 * prefix and moves the dataset. Both judge by the same timer, desde_, whether a search is still
 * going on.
 */
#include "framework/procura_digitada.h"

#include "platform/db/dataset/dataset.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dispatch.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace vorna::framework {

// Decomposition splits an accented letter into its base and a combining mark, and the marks are
// dropped: "Ação" becomes "acao".
QString semAcentos(const QString& texto) {
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString limpo;
    limpo.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing) limpo.append(c);
    return limpo.toCaseFolded();
}

ProcuraDigitada::ProcuraDigitada(ui::DBGrid& grade, std::function<int()> coluna, QObject* parent)
    : QObject(parent), grade_(grade), coluna_(std::move(coluna)) {
    grade_.installEventFilter(this);
}

bool ProcuraDigitada::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &grade_ || event->type() != QEvent::KeyPress || grade_.editing())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts and mnemonics keep their keys; so does a space that starts nothing.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString texto = key->text();
    if (texto.isEmpty() || !texto.at(0).isPrint()) return false;
    const bool continua = desde_.isValid() && desde_.elapsed() <= QApplication::keyboardInputInterval();
    // Within a running search a space is part of the text, as in "sao p".
    if (texto == QStringLiteral(" ") && !continua) return false;
    // The key is used up even when no row matches, so the grid does not act on it too.
    digita(texto);
    return true;
}

bool ProcuraDigitada::digita(const QString& texto) {
    const bool continua = desde_.isValid() && desde_.elapsed() <= QApplication::keyboardInputInterval();
    digitado_ = continua ? digitado_ + texto : texto;
    // Restarted at each key, so the interval limits the pause between two keys, not the whole
    // word.
    desde_.start();
    const int coluna = coluna_();
    db::DataSet* linhas = grade_.dataSet();
    QAbstractItemModel* modelo = grade_.model();
    if (coluna < 0 || !linhas || !linhas->active() || linhas->isEmpty() || !modelo) return false;
    // "aaa" goes through the rows starting with "a"; a fresh search starts
    // below the current row, one that goes on may stay on it.
    QString procura = semAcentos(digitado_);
    const bool repetida = procura.size() > 1 && procura.count(procura.at(0)) == procura.size();
    if (repetida) procura.truncate(1);
    const int total = modelo->rowCount();
    const int atual = std::max(linhas->currentRow(), 0);
    const int inicio = continua && !repetida ? atual : atual + 1;
    for (int i = 0; i < total; ++i) {
        // Wraps past the last row: with 10 rows and a start at 8 the order is 8, 9, 0 up to 7.
        const int linha = (inicio + i) % total;
        if (!semAcentos(modelo->index(linha, coluna).data(Qt::DisplayRole).toString()).startsWith(procura)) continue;
        bool foi = false;
        ui::dispatch(&grade_, [&] {
            // Record numbers count from 1, model rows from 0.
            linhas->setRecNo(linha + 1);
            foi = true;
        });
        return foi;
    }
    QApplication::beep();
    return false;
}

}  // namespace vorna::framework
