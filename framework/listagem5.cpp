/*
 * Turns the columns of an on-screen grid into a printed listing. Each CriaRelatorio overload walks
 * its grid and reduces the visible columns to plain Column records, which addColumns hands one by
 * one to placeColumn. That step adds a title to the header band and a data-bound text to the
 * detail band, with the same left edge and width. The header band doubles as the layout state: the
 * next column's position is read from what already stands there, so columns must be placed in
 * print order.
 */
#include "framework/listagem5.h"

#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/grid/banded_table_view.h"
#include "platform/ui/grid/table_view.h"

#include <algorithm>
#include <cmath>

namespace vorna::framework {

bool rightAlignedInDataGrid(db::FieldType type) {
    return type == db::FieldType::Integer || type == db::FieldType::Float;
}

bool rightAlignedInTableView(db::FieldType type) {
    return rightAlignedInDataGrid(type) || type == db::FieldType::Text || type == db::FieldType::DateTime;
}

TF_Listagem5::TF_Listagem5(QWidget* owner) : TF_Relatorio_Default5(owner) {
    QRBand2->height = 66;
    QRLabel1->top = 40;
    QRLabel1->font.setPointSizeF(14);
    QRImage1->height = 61;
    QRShape2->enabled = false;

    ShapeRodape->enabled = false;
    QRBand4->frame.top = true;
    // The casts give the list one element type; the items are of different classes, and a braced
    // list of mixed pointer types would not compile in a range-for.
    for (report::TextPrintable* text : {static_cast<report::TextPrintable*>(QRLabel4),
                                        static_cast<report::TextPrintable*>(QRLabel5),
                                        static_cast<report::TextPrintable*>(QRSysData1),
                                        static_cast<report::TextPrintable*>(QRLabel6),
                                        static_cast<report::TextPrintable*>(QRSysData2)})
        text->font.setPointSizeF(10);
    QRLabel5->left = 393;
    QRSysData1->left = 451;

    ColumnHeaderBand1 = addBand(report::BandType::ColumnHeader, 20, QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->color = QColor(0xC0, 0xC0, 0xC0);
    DetailBand1 = addBand(report::BandType::Detail, 17, QStringLiteral("DetailBand1"));
    DetailBand1->color = Qt::white;
}

void TF_Listagem5::CriaRelatorio(ui::DBGrid* Grid) {
    db::DataSet* source = Grid ? Grid->dataSet() : nullptr;
    if (!source) return;
    std::vector<Column> columns;
    for (int i = 0; i < Grid->columnCount(); ++i) {
        const ui::DBGridColumn* column = Grid->column(i);
        // What the grid shows: a hidden column would print empty.
        if (!column->visible()) continue;
        const db::Field* field = column->field();
        // A column without a bound field is looked up by name, but only while the dataset is
        // active. If no field is found, the column is still printed, aligned left.
        if (!field && source->active()) field = source->findField(column->fieldName().toStdString());
        columns.push_back({column->title(), column->fieldName(), column->width(),
                           field && rightAlignedInDataGrid(field->dataType())});
    }
    addColumns(source, columns);
}

void TF_Listagem5::CriaRelatorio(ui::TableView* View) { fromView(View, true); }

void TF_Listagem5::CriaRelatorio(ui::BandedTableView* View) { fromView(View, true); }

void TF_Listagem5::fromView(ui::TableView* view, bool visibleOnly) {
    db::DataSet* source = view ? view->dataSet() : nullptr;
    if (!source) return;
    std::vector<Column> columns;
    for (int i = 0; i < view->columnCount(); ++i) {
        const ui::TableColumn* column = view->column(i);
        if (visibleOnly && !column->visible()) continue;
        const db::Field* field = column->field();
        if (!field && source->active()) field = source->findField(column->fieldName().toStdString());
        columns.push_back({column->caption(), column->fieldName(), column->width(),
                           field && rightAlignedInTableView(field->dataType())});
    }
    addColumns(source, columns);
}

void TF_Listagem5::addColumns(db::DataSet* source, const std::vector<Column>& columns) {
    if (!source) return;
    // Must be set before the loop, because placeColumn copies it into each detail text.
    dataSet = source;
    for (const Column& column : columns) placeColumn(column);
}

void TF_Listagem5::placeColumn(const Column& column) {
    const Qt::Alignment alignment = column.rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    // The first column starts at 1, later ones 10 units after the rightmost title. With a first
    // column 74 wide, the second starts at 1 + 74 + 10 = 85.
    const double left = ColumnHeaderBand1->printables().empty()
                            ? 1
                            : ColumnHeaderBand1->rightmostEdge() + kColumnSpacing;

    auto* label = addText<report::Label>(*ColumnHeaderBand1, {}, left, 2);
    label->autoSize = false;
    label->text = column.title;
    label->height = 17;
    // Bold has to be set before the width is measured below, since bold text runs wider. A title
    // measuring 71.3 over a grid column of 60 gives 72 + 2 = 74.
    label->font.setBold(true);
    // The title is printed whole: a column narrower than its title widens.
    label->width = std::max<double>(column.width, std::ceil(report::textWidth(label->font, column.title, unit)) + 2);
    label->alignment = alignment;

    auto* text = addText<report::DBText>(*DetailBand1, {}, left, 1);
    text->autoSize = false;
    text->dataSet = dataSet;
    text->dataField = column.fieldName;
    text->width = label->width;
    text->height = 15;
    text->alignment = alignment;

    // The orientation test lets the turn and the footer shift happen once per report; a second
    // shift would push the items further right. QRLabel5 goes from 393 to 721, QRSysData1 from 451
    // to 779.
    if (text->right() > DetailBand1->width() && orientation() == QPageLayout::Portrait) {
        setOrientation(QPageLayout::Landscape);
        for (report::Printable* item : {static_cast<report::Printable*>(QRLabel5), static_cast<report::Printable*>(QRSysData1),
                                        static_cast<report::Printable*>(QRLabel6), static_cast<report::Printable*>(QRSysData2)})
            item->left += kLandscapeShift;
    }
    // Checked again against the band's width after a possible turn. Both halves are removed
    // together, so the title's space is free again and a narrower later column may still take it.
    if (text->right() > DetailBand1->width()) {
        ColumnHeaderBand1->remove(label);
        DetailBand1->remove(text);
    }
}

}  // namespace vorna::framework
