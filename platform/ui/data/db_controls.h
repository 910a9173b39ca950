#pragma once
// Controls bound to one field of a data source: edit, masked edit, memo,
// check box and radio group. Each shows the field of the current record and
// writes back what the user changes: the first change puts the dataset in
// edit state, the value reaches the field when the focus leaves the control
// or when the dataset posts (check box and radio group write at once). A
// value the field refuses is shown through the dispatcher and the focus
// stays in the control.
#include "platform/ui/controls/radio_group.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/event.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QValidator>

namespace vorna::ui {

// What an edit bound to a text column accepts, typed or pasted: at most the
// column's size in characters (code points, as the database counts them) and,
// on a single line, no control characters. Too much is dropped from what was
// just entered; control characters are dropped wherever they are.
class TextLimit : public QValidator {
    Q_OBJECT
public:
    TextLimit(bool singleLine, QObject* parent) : QValidator(parent), singleLine_(singleLine) {}
    void setMaxCharacters(int n) { maxCharacters_ = n; }  // 0: no limit
    int maxCharacters() const { return maxCharacters_; }
    void setUpperCase(bool on) { upperCase_ = on; }
    bool upperCase() const { return upperCase_; }
    State validate(QString& text, int& cursor) const override;

private:
    bool singleLine_;
    bool upperCase_ = false;
    int maxCharacters_ = 0;
};

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

    // The control's own read-only setting; the edit is also read-only while
    // the field is or no field is bound. isReadOnly() gives the result.
    void setReadOnly(bool on) { link_.setReadOnly(on); }

    // Text typed or pasted is turned to capitals (the column holds upper case).
    void setUpperCase(bool on) { limit_.setUpperCase(on); }

    // The text shown is one its field refused when the focus left ("abc" in
    // a number): it is neither stored nor dropped until the user corrects it
    // or takes the field's value back (Escape).
    bool textRefused() const { return refused_ && link_.modified(); }
    void revertText();

    // A key went down (Qt key code; 0 swallows it).
    Event<QObject*, int&, Qt::KeyboardModifiers> OnKeyDown;
    Event<QObject*> OnEnter;
    // The focus left after the value reached the field.
    Event<QObject*> OnExit;

protected:
    // The text written into the field.
    virtual QString valueText() const { return text(); }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    FieldDataLink link_;

private:
    void showField();
    void updateEditable();

    TextLimit limit_;
    bool refused_ = false;
};

// An edit with an input mask (QLineEdit's syntax, "99:99"). A text with no
// character typed (only the mask's literals) is written as empty.
class DBMaskedEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBMaskedEdit(QWidget* parent = nullptr) : DBEdit(parent) {}
    void setEditMask(const QString& mask) { setInputMask(mask); }
    QString editMask() const { return inputMask(); }

protected:
    QString valueText() const override;
};

// A multi-line edit; Enter breaks the line. Bound to a text column, it takes
// at most the column's size in characters, line breaks counted.
class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }
    void setReadOnly(bool on) { link_.setReadOnly(on); }

    Event<QObject*> OnExit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    void updateEditable();
    void keepWithinLimit();

    FieldDataLink link_;
    TextLimit limit_;
    bool loading_ = false;
};

// Ticked when the field's text is ValueChecked ("1"); a click puts the
// dataset in edit state and writes ValueChecked or ValueUnchecked ("0") at once.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(const QString& caption, QWidget* parent = nullptr);

    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }
    void setReadOnly(bool on) { link_.setReadOnly(on); }
    bool readOnly() const { return link_.readOnly(); }

    QString valueChecked() const { return valueChecked_; }
    void setValueChecked(const QString& value);
    QString valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(const QString& value);

    // Runs after a click wrote the field.
    Event<QObject*> OnClick;

protected:
    void nextCheckState() override;

private:
    void showField();

    FieldDataLink link_;
    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
};

// A radio group whose chosen item is the field's value: item i stands for
// values()[i], or for its caption when no value is given. A value that
// matches no item chooses none.
class DBRadioGroup : public RadioGroup {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    void setDataSource(DataSource* source) { link_.setDataSource(source); }
    DataSource* dataSource() const { return link_.dataSource(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }
    void setReadOnly(bool on) { link_.setReadOnly(on); }
    bool readOnly() const { return link_.readOnly(); }

    // Hides RadioGroup::setItems so that the choice follows the field again.
    void setItems(const QStringList& items);
    void setValues(const QStringList& values);
    QStringList values() const { return values_; }
    // The value of an item (its caption when no value is given).
    QString valueOf(int index) const;
    // The value of the chosen item ("" when none).
    QString value() const { return valueOf(itemIndex()); }

private:
    void chosen();
    void showField();

    FieldDataLink link_;
    QStringList values_;
};

}  // namespace vorna::ui
