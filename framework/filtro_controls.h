#pragma once
// The controls of the filter dialog's criteria table: a drop-down list bound
// to a field, a data-aware edit that reports clicks, a control grid that
// shows a fixed number of record panels (the editors sit on the current
// record's panel, the other records are painted), and a navigator with
// insert and delete buttons.
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/event.h"

#include <QComboBox>
#include <QWidget>

#include <memory>
#include <vector>

class QScrollBar;
class QToolButton;

namespace vorna::framework {

// A drop-down list bound to a field: choosing an item writes it at once.
// An item may show a caption of its own: the field keeps the item's value.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void setDataSource(ui::DataSource* source) { link_.setDataSource(source); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

    struct Item {
        QString caption;
        QString value;
    };
    // Replaces the items (in the order given) and shows the field's again.
    void setItems(const std::vector<Item>& items);
    // The value an item stores, and the caption shown for a stored value
    // (the value itself when no item has it).
    QString valueAt(int index) const;
    QString captionOf(const QString& value) const;

    // Chooses the item as the user does: writes the field, then OnChange.
    // The item is named by its value or by its caption.
    void choose(const QString& item);

    // The user chose an item (after it reached the field).
    ui::Event<QObject*> OnChange;

private:
    void showField();
    void chosen(int index);
    int indexOfValue(const QString& value) const;

    ui::FieldDataLink link_;
};

// A data-aware edit that also reports clicks and double clicks.
class DBClickEdit : public ui::DBEdit {
    Q_OBJECT
public:
    using ui::DBEdit::DBEdit;

    ui::Event<QObject*> OnClick;
    ui::Event<QObject*> OnDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class DBCtrlGrid : public QWidget {
    Q_OBJECT
public:
    explicit DBCtrlGrid(QWidget* parent = nullptr);
    ~DBCtrlGrid() override;

    void setDataSource(ui::DataSource* source);
    db::DataSet* dataSet() const;

    int rowCount() const { return rowCount_; }
    void setRowCount(int rows);
    int panelHeight() const { return panelHeight_; }
    void setPanelHeight(int height);
    int panelWidth() const;

    // The current record's panel: the editors are its children.
    QWidget* panel() const { return panel_; }
    // Editors whose field is painted for the other records.
    void addPaintedEditor(QWidget* editor, const QString& fieldName);

    // The record shown at the top panel (0-based row of the dataset).
    int topRow() const { return top_; }
    // The panel (0-based) that shows a row, or -1 when it is not shown.
    int panelOfRow(int row) const;
    // Makes the record of a panel the current one, as a click on it does.
    void selectPanel(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Link;
    void follow();

    std::unique_ptr<Link> link_;
    QWidget* panel_;
    QScrollBar* scroll_;
    struct Painted {
        QWidget* editor;
        QString fieldName;
    };
    std::vector<Painted> painted_;
    int rowCount_ = 8;
    int panelHeight_ = 26;
    int top_ = 0;
    bool following_ = false;
};

// Insert and delete buttons over a data source; a new row comes below the
// current one, deleting asks nothing.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSource(ui::DataSource* source) { source_ = source; }

    QToolButton* btInsert;
    QToolButton* btDelete;

    void Insert();
    void Delete();

private:
    ui::DataSource* source_ = nullptr;
};

}  // namespace vorna::framework
