/*
 * Shows messages and questions as blocking Qt message boxes. Each public call chooses an icon, a
 * caption and a set of buttons and hands them to run, which builds the box over the current window
 * and waits for the user. The two questions then turn the pressed button into a ModalResult
 * through answerOf. No state is kept between calls.
 */
#include "platform/ui/qt_messages.h"

#include "platform/ui/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace vorna::ui {

namespace {

// MessageIcon::None leaves the switch and ends as NoIcon, as would a value outside the
// enumeration.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A modal dialog comes first, so that the box opens over it rather than behind it. With no active
// window either, the result is null and the box has no parent.
QWidget* owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

int run(QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    // The dispatcher loads Qt's own translations for the buttons.
    languageDispatcher();
    QMessageBox box(icon, caption, text, buttons, owner());
    box.setDefaultButton(defaultButton);
    // Replaces Qt's own label; button() returns null for a box without Cancel, hence the test.
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(cancelButtonText());
    return box.exec();
}

// Whatever is not Yes, No or Ok counts as mrCancel.
ModalResult answerOf(int button) {
    switch (button) {
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        case QMessageBox::Ok: return mrOk;
        default: return mrCancel;
    }
}

}  // namespace

void QtMessages::error(const QString& text) {
    run(QMessageBox::Critical, errorCaption(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessages::warning(const QString& text) {
    run(QMessageBox::Warning, warningCaption(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessages::warningBox(const QString& text) {
    run(QMessageBox::Warning, QString::fromUtf8(kWarningBoxCaption), text, QMessageBox::Ok,
        QMessageBox::Ok);
}

void QtMessages::information(const QString& text) {
    run(QMessageBox::Information, informationCaption(), text, QMessageBox::Ok, QMessageBox::Ok);
}

ModalResult QtMessages::askYesNo(const QString& text, const QString& caption, MessageIcon icon) {
    return answerOf(run(boxIcon(icon), caption.isEmpty() ? confirmationCaption() : caption, text,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
}

ModalResult QtMessages::askYesNoCancel(const QString& text, const QString& caption,
                                       MessageIcon icon) {
    return answerOf(run(boxIcon(icon), caption.isEmpty() ? confirmationCaption() : caption, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QMessageBox::Yes));
}

void QtMessages::beep() { QApplication::beep(); }

}  // namespace vorna::ui
