/*
 * Holds keyed items that it owns, looks them up by scanning in insertion order, and releases them
 * one by one.
 */
#include "contracts/mapping_list.h"

namespace vorna::contracts {

void MappingList::add(std::string key, std::unique_ptr<TDeDadosParaJSON> item) {
    entries_.push_back({std::move(key), std::move(item)});
}

int MappingList::indexOf(std::string_view key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].key == key)
            return static_cast<int>(i);
    return -1;
}

void MappingList::freeItems(const MappingRelease& release) {
    for (Entry& e : entries_) {
        try {
            // Moving the item out first leaves the entry null even if the callback throws; without
            // a callback this local destroys it.
            std::unique_ptr<TDeDadosParaJSON> item = std::move(e.item);
            if (release)
                release(e.key, std::move(item));
        } catch (...) {
            // Freeing goes on with the next item whatever happened to this one.
        }
    }
}

}  // namespace vorna::contracts
