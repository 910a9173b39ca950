#pragma once
#include "contracts/de_dados_para_json.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::contracts {

// Takes one item out of a list as it is freed; may throw.
using MappingRelease = std::function<void(std::string_view key, std::unique_ptr<TDeDadosParaJSON> item)>;

// A string list whose entries own their item. Keys may repeat or be empty;
// entries keep their insertion order.
class MappingList {
public:
    void add(std::string key, std::unique_ptr<TDeDadosParaJSON> item);

    std::size_t count() const { return entries_.size(); }
    const std::string& key(std::size_t index) const { return entries_.at(index).key; }
    // Null once the items were freed.
    TDeDadosParaJSON* item(std::size_t index) const { return entries_.at(index).item.get(); }
    // The first entry with the key, or -1.
    int indexOf(std::string_view key) const;

    // Frees every item in order. An error while one item is taken out or
    // freed is ignored and the next item follows; the item is freed all the same.
    void freeItems(const MappingRelease& release = {});

private:
    struct Entry {
        std::string key;
        std::unique_ptr<TDeDadosParaJSON> item;
    };
    std::vector<Entry> entries_;
};

}  // namespace vorna::contracts
