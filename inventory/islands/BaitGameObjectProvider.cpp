/*
 * Builds a map from bait to template name on first use and answers lookups from it.
 */
#include "inventory/islands/BaitGameObjectProvider.h"

#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

const std::map<BaitID, std::string>& BaitGameObjectProvider::Dictionnary() {
    if (!_built) {
        if (ItemDbModel* items = ItemDbModel::Find()) {
            // Set only once the item model is found, so a call made too early gets an empty map
            // and the next call tries again.
            _built = true;
            for (const auto& bait : items->GetBaitDataBase().Datas())
                if (bait && !bait->Prefab().empty()) _dictionnary[bait->baitID] = bait->Prefab();
        }
    }
    return _dictionnary;
}

const std::string* BaitGameObjectProvider::Find(BaitID bait) {
    const auto& dictionnary = Dictionnary();
    auto it = dictionnary.find(bait);
    return it == dictionnary.end() ? nullptr : &it->second;
}

}  // namespace game

REGISTER_COMPONENT(game::BaitGameObjectProvider)
