#pragma once
// A single-line edit for a decimal number with a fixed count of decimals.
// While focused it shows the plain number; otherwise it paints the number
// itself (thousands separators, its own alignment, grey when disabled). It
// lets only a number be typed, toggles the sign with "-", keeps at most
// Decimals decimals and can hold the focus while the value is out of range.
// Separators are the workstation's, as the process-wide number format
// settings took them from its locale at start-up ("," and "." typed both
// stand for the decimal separator).
#include "platform/ui/event.h"

#include <QLineEdit>

namespace vorna::framework {

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class TAlignment { LeftJustify, RightJustify, Center };

    explicit TNumEdit(QWidget* parent = nullptr);

    // Called instead of the beep when the focus leaves with the value out of range.
    ui::Event<QObject*> OnOutOfRange;
    ui::Event<QObject*> OnChange;
    ui::Event<QObject*> OnEnter;
    ui::Event<QObject*> OnExit;
    // The character typed, before the number filter; 0 discards it.
    ui::Event<QObject*, QChar&> OnKeyPress;

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);  // 0..255
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool show);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value) { maxValue_ = value; }
    double MinValue() const { return minValue_; }
    void SetMinValue(double value) { minValue_ = value; }

    // The number read from the text: its digits and first decimal separator,
    // negative when the text begins with "-"; everything else is dropped.
    double GetValue() const;
    void SetValue(double value);

    // What the control paints when it does not have the focus.
    QString DisplayText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QChar decimalSeparator() const;
    QString fixedText(double value) const;
    int selStart() const;
    int selLength() const;
    bool allSelected() const;
    // The key filter: false when the key is discarded (after any beep).
    bool filterKey(QChar& key);
    bool reject();
    void toggleSign(double value);
    int textAreaWidth() const;
    void deliver(QChar key);
    void exitCheck();

    TAlignment alignment_ = TAlignment::RightJustify;
    int decimals_ = 2;
    bool showSeparator_ = true;
    double maxValue_ = 0;
    double minValue_ = 0;
    bool selectOnMousePress_ = false;
};

}  // namespace vorna::framework
