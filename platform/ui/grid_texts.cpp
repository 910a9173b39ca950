/*
 * Parses a localiser file into one id-to-text table per language and answers lookups from the
 * selected one. languages_ and texts_ run in parallel, so one index serves both.
 */
#include "platform/ui/grid_texts.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>

namespace vorna::ui {

void GridTexts::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("Cannot open file \"" + path.toStdString() + "\": " + file.errorString().toStdString());
    QStringList languages;
    QList<QHash<QString, QString>> texts;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            languages << line.mid(1, line.size() - 2).trimmed();
            texts.append(QHash<QString, QString>());
            continue;
        }
        const auto eq = line.indexOf('=');
        // Skips a line with no '=' or an empty id, and one before the first section, when there is
        // no table to fill.
        if (eq <= 0 || texts.isEmpty()) continue;
        QString value = line.mid(eq + 1);
        value.replace("\\n", "\n");
        texts.last().insert(line.left(eq).trimmed(), value);
    }
    languages_ = languages;
    texts_ = texts;
    // Clamps the current index again, as the new file may hold fewer languages: 2 becomes 1 when
    // two are present.
    setLanguageIndex(index_);
}

void GridTexts::setLanguageIndex(int index) {
    // With no languages loaded every choice becomes 0, so select the language after loading.
    index_ = languages_.isEmpty() ? 0 : std::clamp(index, 0, static_cast<int>(languages_.size()) - 1);
}

QString GridTexts::text(const QString& id, const QString& builtIn) const {
    if (!active_ || index_ >= texts_.size()) return builtIn;
    return texts_[index_].value(id, builtIn);
}

GridTexts& gridTexts() {
    static GridTexts texts;
    return texts;
}

}  // namespace vorna::ui
