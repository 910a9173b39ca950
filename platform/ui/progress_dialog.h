#pragma once
// Long work on the user-interface thread with a progress dialog: modal to its
// window, made and shown only once the work has lasted half a second, with a
// text of how far it got ("%1" the count so far, "%2" the total), a bar and a
// cancel button. The work reports each step; a step costs a counter (the
// clock is read about once a millisecond, the dialog touched a few times a
// second), so it can be done per row.
#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace vorna::ui {

class ProgressDialog {
public:
    ProgressDialog(QWidget* parent, const QString& title, const QString& text);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // `done` steps of `total`, `count` for the text; false once cancelled.
    bool step(int done, int total, int count);

    // As the cancel button: the next step returns false.
    void cancel();
    bool cancelled() const;

    int done() const { return done_; }
    int total() const { return total_; }
    int count() const { return count_; }
    // The text with the latest count and total.
    QString text() const;
    // The dialog has appeared.
    bool shown() const;

    // How long work lasts before the dialog appears.
    static constexpr int kShowAfterMs = 500;

private:
    void refresh();

    QWidget* parent_;
    QString title_;
    QString text_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool cancelled_ = false;
    QElapsedTimer clock_;
    qint64 nextRefresh_ = 0;
    qint64 lastCheck_ = 0;
    int stride_ = 1;     // steps between clock readings
    int unchecked_ = 0;  // steps since the last one
    int done_ = 0;
    int total_ = 0;
    int count_ = 0;
};

}  // namespace vorna::ui
