#include "framework/listing_call.h"

#include "framework/listagem5.h"

#include <stdexcept>
#include <utility>

namespace vorna::framework {

namespace {

// The listing form behind the call point: built from the grid, titled,
// previewed, freed with the object.
class Listagem5Listing final : public ListingReport {
public:
    void CriaRelatorio(ui::DBGrid& grid) override { report_.CriaRelatorio(&grid); }
    void CriaRelatorio(ui::TableView& view) override { report_.CriaRelatorio(&view); }
    void CriaRelatorio(ui::BandedTableView& view) override { report_.CriaRelatorio(&view); }
    // The title names the PDF too, and the file "Salvar PDF" proposes.
    void setTitle(const QString& title) override {
        report_.QRLabel1->text = title;
        report_.title = title;
    }
    void Preview() override { report_.Preview(); }

private:
    TF_Listagem5 report_;
};

ListingMaker& installed() {
    static ListingMaker maker = [] { return std::make_unique<Listagem5Listing>(); };
    return maker;
}

}  // namespace

ListingMaker setListingMaker(ListingMaker maker) { return std::exchange(installed(), std::move(maker)); }

std::unique_ptr<ListingReport> makeListing() {
    if (!installed()) throw std::runtime_error("Listagem não disponível");
    return installed()();
}

}  // namespace vorna::framework
