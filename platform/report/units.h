#pragma once
// Report units: screen pixels of the designer (96 per inch, the unit of band
// reports built at run time) or millimetres (designed reports).
namespace vorna::report {

enum class Unit { ScreenPixel, Millimetre };

inline constexpr double kMmPerInch = 25.4;

constexpr double unitsPerInch(Unit unit) { return unit == Unit::ScreenPixel ? 96.0 : kMmPerInch; }
constexpr double mmToUnits(double mm, Unit unit) { return mm / kMmPerInch * unitsPerInch(unit); }
constexpr double unitsToMm(double units, Unit unit) { return units / unitsPerInch(unit) * kMmPerInch; }

}  // namespace vorna::report
