/*
 * Saves windows as PNG files and returns the paths of those really written, driving the forms by
 * clicking their buttons and triggering their actions. A click that opens a modal window does not
 * return until that window closes. Work on such a window is therefore queued on a 300 ms timer
 * before the click, runs inside the window's own event loop, and ends by hiding the window, which
 * lets the click return. These steps nest: a window's step may open the next window in the same
 * way.
 */
#include "host/app/screenshots.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorna::host {

QStringList saveScreenshots(const QString& dir) {
    QDir().mkpath(dir);
    QStringList saved;
    int index = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // The running number keeps two windows of one name apart. A class name such as "a::B"
        // becomes "a__B", giving "01-a__B.png"; the number advances even when the save fails.
        QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        name.replace(QRegularExpression("[^A-Za-z0-9_]"), "_");
        const QString file = QDir(dir).filePath(QString("%1-%2.png").arg(++index, 2, 10, QChar('0')).arg(name));
        if (w->grab().save(file)) saved << file;
    }
    return saved;
}

// Uses show(), not exec(), so the box does not block and the pictures are taken in a straight
// line, without a timer.
QStringList saveRefusal(QMessageBox& box, const QString& dir) {
    QDir().mkpath(dir);
    QStringList saved;
    const auto save = [&](const char* name) {
        // Lets the pending layout and paint events of the show or click run before the grab.
        QApplication::processEvents();
        const QString file = QDir(dir).filePath(QString::fromLatin1(name));
        if (box.grab().save(file)) saved << file;
    };
    box.show();
    save("refusal.png");
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole) {  // "Show Details..."
            // Unfolds the details without closing the box. A box without detailed text has no such
            // button and gives one picture only.
            button->click();
            save("refusal-details.png");
        }
    box.hide();
    return saved;
}

namespace {

QWidget* visibleWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}

// Every visible tab of the form's page controls, inner ones included.
QStringList grabPages(QWidget* form, const QString& dir, const QString& kind) {
    // Files are named form-kind-page: the third tab is "3", the second inner tab of it "3.2".
    // Numbers go by position and count hidden tabs, so a hidden first tab leaves the next one as
    // "2".
    QStringList saved;
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    if (!pages) return saved;
    auto save = [&](const QString& page) {
        QApplication::processEvents();
        const QString file = QDir(dir).filePath(QString("%1-%2-%3.png").arg(form->objectName(), kind, page));
        if (form->grab().save(file)) saved << file;
    };
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i)) continue;
        pages->setCurrentIndex(i);
        // A page with inner tabs is saved once for each visible inner tab, not by itself.
        auto* inner = pages->widget(i)->findChild<QTabWidget*>();
        if (!inner) {
            save(QString::number(i + 1));
            continue;
        }
        for (int j = 0; j < inner->count(); ++j) {
            if (!inner->isTabVisible(j)) continue;
            inner->setCurrentIndex(j);
            save(QString("%1.%2").arg(i + 1).arg(j + 1));
        }
    }
    return saved;
}

// The detail form's history window, for a row that has one.
QStringList grabHistory(QWidget* detail, const QString& dir, const QString& kind) {
    QStringList saved;
    auto* history = detail->findChild<QAbstractButton*>(QStringLiteral("B_Historico"));
    if (!history || !history->isEnabled()) return saved;
    // Runs inside the window's modal loop; a click that opened nothing leaves it idle.
    auto clicked = std::make_shared<bool>(false);
    // The flag is shared, so it outlives this function. If the click opened nothing, the timer
    // fires after the return, sees the flag set and leaves before touching the references, which
    // are gone by then.
    QTimer::singleShot(300, qApp, [&saved, &dir, &kind, detail, clicked] {
        if (*clicked) return;
        QWidget* window = QApplication::activeModalWidget();
        // The detail form is modal itself and is what Qt reports when no history window is above
        // it; without this test it would be grabbed and hidden in its place.
        if (!window || window == detail) return;
        const QString file = QDir(dir).filePath(QString("%1-%2.png").arg(window->objectName(), kind));
        if (window->grab().save(file)) saved << file;
        window->hide();
    });
    history->click();
    *clicked = true;
    return saved;
}

}  // namespace

// Needs dir to exist: unlike saveScreenshots, nothing here creates it, and a save that fails
// leaves its file out of the result.
QStringList saveDetailPages(const QString& dir) {
    QStringList saved;
    QWidget* list = visibleWindow(QStringLiteral("F_DestinoAbate"));
    if (!list) return saved;
    auto* kinds = list->findChild<QWidget*>(QStringLiteral("grbTipo"));
    auto* alter = list->findChild<QAbstractButton*>(QStringLiteral("B_Altera"));
    if (!kinds || !alter) return saved;
    const QList<QRadioButton*> buttons = kinds->findChildren<QRadioButton*>();
    const QString names[] = {QStringLiteral("destino"), QStringLiteral("procedencia")};
    // Names go by position: the first radio button found is "destino", the second "procedencia".
    // Changing their order in the group would swap the file names.
    for (int k = 0; k < 2 && k < buttons.size(); ++k) {
        buttons[k]->click();
        QApplication::processEvents();
        // Read after the events of the radio button's click have run; a kind whose button is
        // disabled is skipped.
        if (!alter->isEnabled()) continue;
        // Runs inside the detail form's modal loop; hiding the form ends it.
        QTimer::singleShot(300, qApp, [&saved, &dir, name = names[k]] {
            if (QWidget* detail = QApplication::activeModalWidget()) {
                saved += grabPages(detail, dir, name);
                // The history opens from the detail form, so it has to be done before that form is
                // hidden.
                saved += grabHistory(detail, dir, name);
                detail->hide();
            }
        });
        alter->click();
    }
    return saved;
}

namespace {

// Runs `open`, which shows a modal window; inside that window's loop `inside`
// gets it, and hiding it afterwards ends the loop.
void whileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& inside) {
    // Remembers the modal window already open. In a nested call, an `open` that shows nothing
    // leaves that outer window active, and it must not be taken for the new one and hidden.
    QWidget* before = QApplication::activeModalWidget();
    QTimer::singleShot(300, qApp, [before, inside] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown || shown == before) return;
        inside(*shown);
        shown->hide();
    });
    open();
}

void grab(QWidget& window, const QString& file, QStringList& saved) {
    QApplication::processEvents();
    if (window.grab().save(file)) saved << file;
}

// The help a form's F1 opens (the framework's action "Ajuda1").
void grabHelp(QWidget& form, const QString& file, QStringList& saved) {
    // Direct children only, so that an action of the same name deeper inside the form is not
    // taken.
    auto* f1 = form.findChild<QAction*>(QStringLiteral("Ajuda1"), Qt::FindDirectChildrenOnly);
    if (!f1) return;
    whileModal([f1] { f1->trigger(); }, [&](QWidget& help) { grab(help, file, saved); });
}

void click(QWidget& form, const char* button) {
    if (auto* b = form.findChild<QAbstractButton*>(QString::fromLatin1(button))) b->click();
}

}  // namespace

QStringList saveHelpAndAbout(QWidget& mainWindow, const QString& dir) {
    QStringList saved;
    const auto file = [&dir](const char* name) { return QDir(dir).filePath(QString::fromLatin1(name)); };
    if (auto* about = mainWindow.findChild<QAction*>(QStringLiteral("Sobre1")))
        whileModal([about] { about->trigger(); }, [&](QWidget& box) { grab(box, file("about.png"), saved); });
    // The About box needs only the main window, so its picture is returned even when the list is
    // not open.
    QWidget* list = visibleWindow(QStringLiteral("F_DestinoAbate"));
    if (!list) return saved;
    grabHelp(*list, file("help-list.png"), saved);
    whileModal([list] { click(*list, "B_Filtro"); },
               [&](QWidget& filter) { grabHelp(filter, file("help-filter.png"), saved); });
    auto* alter = list->findChild<QAbstractButton*>(QStringLiteral("B_Altera"));
    if (!alter || !alter->isEnabled()) return saved;
    // Up to three loops deep: detail form, lookup, help. The detail's own help has closed before
    // the lookup is asked for, since whileModal returns only once its window's loop is over.
    whileModal([alter] { alter->click(); }, [&](QWidget& detail) {
        grabHelp(detail, file("help-detail.png"), saved);
        whileModal([&detail] { click(detail, "b_Layout"); },
                   [&](QWidget& lookup) { grabHelp(lookup, file("help-lookup.png"), saved); });
    });
    return saved;
}

}  // namespace vorna::host
