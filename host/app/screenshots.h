#pragma once
#include <QString>
#include <QStringList>

namespace vorna::host {

// Saves a PNG of every visible top-level window into dir; returns the files.
QStringList saveScreenshots(const QString& dir);

}  // namespace vorna::host
