#pragma once
// The listing of a grid: one printed column per grid column, the column
// titles in a silver header band, one detail line per row of the grid's
// dataset. Columns are laid side by side 10 units apart; a listing wider than
// portrait turns to landscape (the footer's right-hand items move with the
// page's edge) and a column that does not fit even then is left out.
#include "framework/relatorio_default5.h"

#include "platform/db/value.h"

#include <vector>

namespace vorna::db {
class DataSet;
}
namespace vorna::ui {
class BandedTableView;
class DBGrid;
class TableView;
}  // namespace vorna::ui

namespace vorna::framework {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    explicit TF_Listagem5(QWidget* owner = nullptr);

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    // Builds the columns from a data grid (the columns it shows, in grid
    // order). A title is printed whole: its column widens to hold it.
    void CriaRelatorio(ui::DBGrid* Grid);
    // From a table view: the columns it shows, by caption.
    void CriaRelatorio(ui::TableView* View);
    // From a banded table view: only its visible columns.
    void CriaRelatorio(ui::BandedTableView* View);

    // What the column walk takes from one grid column.
    struct Column {
        QString title;
        QString fieldName;
        int width = 0;
        bool rightAligned = false;
    };
    // Places the columns over the dataset (a null dataset leaves the report empty).
    void addColumns(db::DataSet* source, const std::vector<Column>& columns);

    // How far the footer's right-hand items move when the page turns.
    static constexpr double kLandscapeShift = 328;
    static constexpr double kColumnSpacing = 10;

private:
    void placeColumn(const Column& column);
    void fromView(ui::TableView* view, bool visibleOnly);
};

// Right alignment by field type: numbers in a data grid; numbers, texts and
// dates in the table views.
bool rightAlignedInDataGrid(db::FieldType type);
bool rightAlignedInTableView(db::FieldType type);

}  // namespace vorna::framework
