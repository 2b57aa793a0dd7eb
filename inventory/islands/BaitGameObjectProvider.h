#pragma once
// Each bait's world object (the template its item data names), read from the bait data base
// when first asked, and the pick-up that carries one in the world.
#include <map>
#include <string>

#include "inventory/data/ItemEnums.h"

namespace game {

class BaitGameObjectProvider : public Behaviour {
public:
    // The bait's template name, or null when the bait has no world object.
    const std::string* Find(BaitID bait);
    const std::map<BaitID, std::string>& Dictionnary();
    const std::string& PickupTemplate() const { return _pickupTemplate; }

    FIELDS(BaitGameObjectProvider, _pickupTemplate)

private:
    std::map<BaitID, std::string> _dictionnary;
    bool _built = false;
    std::string _pickupTemplate = "collectables/PickupBait";
};

}  // namespace game
