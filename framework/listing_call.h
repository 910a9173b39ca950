#pragma once
// The call point of the list forms' "&Imprime": the listing report is built
// from a grid, titled, previewed and freed. The listing form installs its
// maker here; until one is installed printing raises an error.
#include <QString>

#include <functional>
#include <memory>

namespace vorna::ui {
class DBGrid;
}

namespace vorna::framework {

class ListingReport {
public:
    virtual ~ListingReport() = default;
    // Builds the report's columns from the grid.
    virtual void CriaRelatorio(ui::DBGrid& grid) = 0;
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
