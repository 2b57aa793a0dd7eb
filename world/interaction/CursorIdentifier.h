#pragma once
// Names, on a world object, the cursor that looking at it calls for. The cursor controller
// takes its cursor from the look-at target instead, so nothing reads this yet.
#include "core/Game.h"
#include "world/interaction/LookAtObjectType.h"

namespace game {

class CursorIdentifier : public Behaviour {
public:
    game::CursorID CursorID() const { return _cursorID; }

    FIELDS(CursorIdentifier, _cursorID)

private:
    game::CursorID _cursorID = game::CursorID::None;
};

}  // namespace game
