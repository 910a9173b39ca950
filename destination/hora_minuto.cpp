/*
 * Converts the lot stop time between the edit's text, a clean "hh:mm" and a fraction of a day. Raw
 * edit text should be normalized first, because validation and conversion read fixed character
 * positions.
 */
#include "destination/hora_minuto.h"

#include <cmath>

#include <optional>

namespace vorna::destination {
namespace {

// Characters first..first+1 (1-based) as a whole number.
std::optional<int> parte(const QString& texto, int first) {
    // Text too short for this position yields an empty piece, which fails to parse and gives no
    // value.
    bool ok = false;
    const int value = texto.mid(first - 1, 2).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

// "01:30" gives 30 / 1440 + 1 / 24 = 0.0625.
double horaMinutoParaDias(const QString& texto) {
    const auto horas = parte(texto, 1);
    const auto minutos = parte(texto, 4);
    if (!horas || !minutos) return 0;
    return *minutos / 24.0 / 60.0 + *horas / 24.0;
}

bool horaMinutoValida(const QString& texto) {
    const auto horas = parte(texto, 1);
    if (horas && *horas > 23) return false;
    const auto minutos = parte(texto, 4);
    return !(minutos && *minutos > 59);
}

QString horaMinutoNormalizada(const QString& mostrado) {
    const QChar branco = QLatin1Char(kBrancoTempoParada);
    const qsizetype separador = mostrado.indexOf(QLatin1Char(':'));
    QString horas = separador < 0 ? mostrado : mostrado.left(separador);
    QString minutos = separador < 0 ? QString() : mostrado.mid(separador + 1);
    // Blanks are dropped from hours but become zeros in minutes, so "_1:3_" turns into "01:30".
    horas.remove(branco);
    minutos.replace(branco, QLatin1Char('0'));
    return horas.trimmed().rightJustified(2, QLatin1Char('0')) + QLatin1Char(':') +
           minutos.trimmed().leftJustified(2, QLatin1Char('0'));
}

QString diasParaHoraMinuto(double dias) {
    // Rounding to whole minutes before splitting keeps the minutes below 60: 0.0625 is 90, shown
    // as "01:30".
    const long long minutos = std::llround(dias * 24 * 60);
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace vorna::destination
