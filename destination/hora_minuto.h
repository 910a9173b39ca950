#pragma once
// The lot stop time: typed as hours and minutes ("hh:mm"), stored as a
// fraction of a day.
#include <QString>

namespace vorna::destination {

// Characters 1-2 are the hours, 4-5 the minutes; minutes / 24 / 60 + hours / 24.
// 0 when either part is not a number.
double horaMinutoParaDias(const QString& texto);

// The editor's check on an "hh:mm" text: hours above 23, else minutes above
// 59, reject the value. Parts that are not numbers are left to the conversion.
bool horaMinutoValida(const QString& texto);

// The "hh:mm" of what the stop-time edit shows, blanks and all: blank
// minute positions are zeros ("3_" is 30), and the hour digits typed are
// the units side ("1_" and "_1" are 01, "__" is 00).
QString horaMinutoNormalizada(const QString& mostrado);

// "hh:mm" of a stored fraction of a day (minutes rounded); empty for none.
QString diasParaHoraMinuto(double dias);

// The stop-time edit's mask: an optional and a required hour digit, the
// separator, two required minute digits, literals kept, "_" for blanks.
inline constexpr const char* kMascaraTempoParada = "09:99;_";
inline constexpr char kBrancoTempoParada = '_';

}  // namespace vorna::destination
