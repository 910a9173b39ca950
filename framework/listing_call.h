#pragma once
// The call point of the list forms' "&Imprime": the listing report is built
// from a grid, titled, previewed and freed. By default the listing form
// TF_Listagem5; tests install a maker of their own.
#include <QString>

#include <functional>
#include <memory>

namespace vorna::ui {
class BandedTableView;
class DBGrid;
class TableView;
}  // namespace vorna::ui

namespace vorna::framework {

class ListingReport {
public:
    virtual ~ListingReport() = default;
    // Builds the report's columns from the grid or view.
    virtual void CriaRelatorio(ui::DBGrid& grid) = 0;
    virtual void CriaRelatorio(ui::TableView& view) = 0;
    virtual void CriaRelatorio(ui::BandedTableView& view) = 0;
    // The report's title label.
    virtual void setTitle(const QString& title) = 0;
    // Shows the preview and returns when it is closed.
    virtual void Preview() = 0;
};

using ListingMaker = std::function<std::unique_ptr<ListingReport>()>;

// Installs the maker (an empty one removes it); returns the previous one.
ListingMaker setListingMaker(ListingMaker maker);

// A new listing from the installed maker; raises std::runtime_error without one.
std::unique_ptr<ListingReport> makeListing();

}  // namespace vorna::framework
