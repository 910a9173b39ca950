#include "framework/listing_call.h"

#include <stdexcept>
#include <utility>

namespace vorna::framework {

namespace {
ListingMaker& installed() {
    static ListingMaker maker;
    return maker;
}
}  // namespace

ListingMaker setListingMaker(ListingMaker maker) { return std::exchange(installed(), std::move(maker)); }

std::unique_ptr<ListingReport> makeListing() {
    if (!installed()) throw std::runtime_error("Listagem não disponível");
    return installed()();
}

}  // namespace vorna::framework
