#pragma once
#include <QString>
#include <QStringList>

namespace vorna::host {

// Saves a PNG of every visible top-level window into dir; returns the files.
QStringList saveScreenshots(const QString& dir);

// With the destination list open: alters the first destination and the
// first origin and saves a PNG of every visible page of the detail form.
QStringList saveDetailPages(const QString& dir);

}  // namespace vorna::host
