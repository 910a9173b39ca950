#include "host/app/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

namespace vorna::host {

QStringList saveScreenshots(const QString& dir) {
    QDir().mkpath(dir);
    QStringList saved;
    int index = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        name.replace(QRegularExpression("[^A-Za-z0-9_]"), "_");
        const QString file = QDir(dir).filePath(QString("%1-%2.png").arg(++index, 2, 10, QChar('0')).arg(name));
        if (w->grab().save(file)) saved << file;
    }
    return saved;
}

}  // namespace vorna::host
