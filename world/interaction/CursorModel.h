#pragma once
// How near a looked-at object must be for its own cursor (the dot beyond).
#include "core/Game.h"

namespace game {

class CursorModel : public Behaviour {
public:
    float CursorMaxDistance() const { return cursorMaxDistance; }
    FIELDS(CursorModel, cursorMaxDistance)

private:
    float cursorMaxDistance = 3;
};

}  // namespace game
