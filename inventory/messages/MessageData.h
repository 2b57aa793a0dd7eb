#pragma once
// One HUD message: the icon it shows.
#include <string>

namespace game {

struct MessageData {
    explicit MessageData(std::string icon) : icon(std::move(icon)) {}
    std::string icon;  // sprite name
};

}  // namespace game
