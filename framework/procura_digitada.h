#pragma once
// Type-ahead in a list grid, as users know it from file lists: the keys
// typed within the workstation's keyboard interval make a prefix, and the
// grid goes to the next row whose text in the searched column starts with
// it, regardless of case and accents; the same letter typed again goes on
// to the next row that starts with it.
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

namespace vorna::ui {
class DBGrid;
}

namespace vorna::framework {

class ProcuraDigitada final : public QObject {
public:
    // `coluna` gives the grid column searched, asked at every key (-1: none).
    ProcuraDigitada(ui::DBGrid& grade, std::function<int()> coluna, QObject* parent = nullptr);

    // Takes `texto` as typed now; true when the grid went to a row.
    bool digita(const QString& texto);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::DBGrid& grade_;
    std::function<int()> coluna_;
    QString digitado_;
    QElapsedTimer desde_;
};

// The text as the search compares it: without accents, case folded.
QString semAcentos(const QString& texto);

}  // namespace vorna::framework
