#pragma once
// The grid layer's built-in texts ("no data", filter and footer captions, ...)
// and their translations. Portuguese is built in; a localiser file replaces
// the texts with those of one of its languages.
//
// Localiser file format (an INI text in UTF-8):
//   ; comment
//   [Language name]          one section per language, in the file's order
//   TextId=Translated text   one line per text; an unknown id is kept anyway
// Lines before the first section, blank lines and ';' or '#' comments are
// ignored. "\n" in a value stands for a line break.
#include <QHash>
#include <QString>
#include <QStringList>

namespace vorna::ui {

class GridTexts {
public:
    // Reads a localiser file; raises std::runtime_error when it cannot be read.
    void loadFromFile(const QString& path);
    QStringList languages() const { return languages_; }
    // Selects a language by index, clamped to those present.
    void setLanguageIndex(int index);
    int languageIndex() const { return index_; }
    void setActive(bool active) { active_ = active; }
    bool active() const { return active_; }

    // The text for id: the active translation, else the built-in one.
    QString text(const QString& id, const QString& builtIn) const;

private:
    QStringList languages_;
    QList<QHash<QString, QString>> texts_;
    int index_ = 0;
    bool active_ = false;
};

// The grid layer's texts, shared by every grid of the module.
GridTexts& gridTexts();

}  // namespace vorna::ui
