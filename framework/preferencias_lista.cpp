/*
 * Stores and restores how a user left a list form, in an INI file of the user's settings. Order
 * and filter criteria lie in the group of login and form and apply on every display, while window
 * geometry and column widths lie in a subgroup per display size. preferenciasDe works out the
 * three parts of that path from a form; le, grava and esquece then each open the file anew, so the
 * object holds only the group names.
 */
#include "framework/preferencias_lista.h"

#include "datamodule/shared_routines.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <exception>

namespace vorna::framework {

namespace {

// One file for the module's lists, in the user's own settings folder.
QSettings arquivo() { return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vorna"), QStringLiteral("listas")); }

// A login or form name as one group level: nothing in it steers the keys.
QString nivel(const QString& nome) {
    // A blank name becomes "_", so the level is never empty. Both slashes are replaced because
    // QSettings would split the key at them: "A/B" becomes "A_B".
    QString out = nome.trimmed().isEmpty() ? QStringLiteral("_") : nome.trimmed();
    out.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return out;
}

}  // namespace

// The login is upper-cased, so "ana" and "ANA" share their settings. The groups look like
// "ANA/F_Lista" and "1920x1080".
ArquivoPreferencias::ArquivoPreferencias(const QString& usuario, const QString& tela, QSize ecra)
    : tela_(nivel(usuario.toUpper()) + QLatin1Char('/') + nivel(tela)),
      ecra_(QStringLiteral("%1x%2").arg(ecra.width()).arg(ecra.height())) {}

PreferenciasLista ArquivoPreferencias::le() const {
    QSettings s = arquivo();
    PreferenciasLista p;
    s.beginGroup(tela_);
    p.ordem = s.value(QStringLiteral("ordem")).toString();
    p.descendente = s.value(QStringLiteral("descendente")).toBool();
    p.ordemTexto = s.value(QStringLiteral("ordemTexto")).toBool();
    const int linhas = s.beginReadArray(QStringLiteral("filtro"));
    for (int i = 0; i < linhas; ++i) {
        s.setArrayIndex(i);
        QStringList linha = s.value(QStringLiteral("criterio")).toStringList();
        // le accepts only complete rows of five texts, so its callers may index all five.
        if (linha.size() == 5) p.criterios.push_back(linha);
    }
    s.endArray();
    s.beginGroup(ecra_);
    p.janela = s.value(QStringLiteral("janela")).toByteArray();
    s.beginGroup(QStringLiteral("larguras"));
    for (const QString& campo : s.childKeys()) {
        bool ok = false;
        const int largura = s.value(campo).toInt(&ok);
        if (ok && largura > 0) p.larguras[campo.toUpper()] = largura;
    }
    return p;
}

void ArquivoPreferencias::grava(const PreferenciasLista& p) const {
    QSettings s = arquivo();
    s.beginGroup(tela_);
    if (p.ordem.isEmpty()) {
        s.remove(QStringLiteral("ordem"));
        s.remove(QStringLiteral("descendente"));
        s.remove(QStringLiteral("ordemTexto"));
    } else {
        s.setValue(QStringLiteral("ordem"), p.ordem);
        s.setValue(QStringLiteral("descendente"), p.descendente);
        s.setValue(QStringLiteral("ordemTexto"), p.ordemTexto);
    }
    // The old array goes first. Otherwise an emptied filter would come back at the next reading,
    // and a shorter one would leave old rows in the file.
    s.remove(QStringLiteral("filtro"));
    if (!p.criterios.empty()) {
        s.beginWriteArray(QStringLiteral("filtro"), static_cast<int>(p.criterios.size()));
        for (std::size_t i = 0; i < p.criterios.size(); ++i) {
            s.setArrayIndex(static_cast<int>(i));
            s.setValue(QStringLiteral("criterio"), p.criterios[i]);
        }
        s.endArray();
    }
    s.beginGroup(ecra_);
    s.setValue(QStringLiteral("janela"), p.janela);
    // Widths are read back by listing the keys, so a column no longer in the map would reappear if
    // the group were not cleared.
    s.remove(QStringLiteral("larguras"));
    s.beginGroup(QStringLiteral("larguras"));
    for (const auto& [campo, largura] : p.larguras) s.setValue(campo, largura);
    s.endGroup();
    s.endGroup();
    s.endGroup();
    s.sync();
}

std::unique_ptr<ArquivoPreferencias> preferenciasDe(const QWidget& form) {
    QString usuario;
    try {
        usuario = QString::fromStdString(plugin::usuarioAtual());
    } catch (const std::exception&) {
        // without a session the workstation's user keeps them
    }
    // Without any screen the size is a default QSize, which gives the subgroup "-1x-1".
    const QScreen* ecra = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    return std::make_unique<ArquivoPreferencias>(usuario, form.objectName(), ecra ? ecra->size() : QSize());
}

// Removing the group takes the subgroups of all display sizes with it, not just the current one.
void ArquivoPreferencias::esquece() const {
    QSettings s = arquivo();
    s.remove(tela_);
    s.sync();
}

}  // namespace vorna::framework
