/*
 * Ties an icon identifier to a sprite name, so pictures can be looked up by IconID.
 */
#pragma once
#include <string>

#include "inventory/data/ItemEnums.h"

namespace game {

struct IconData {
    IconID id = IconID::rodCard;
    std::string icon;  // sprite name
    IconID Id() const { return id; }
    const std::string& Icon() const { return icon; }
    FIELDS(IconData, id, icon)
};

}  // namespace game
