#pragma once
// Marks the object under which ShowDebugFishCommand shows a fish model (the rod's fish holder).
#include "core/Game.h"

namespace game {

class FishHolder : public Behaviour {
public:
};

}  // namespace game
