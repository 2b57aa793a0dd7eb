#pragma once
// The frame loop for plain controllers: OnUpdate in the update phase, OnLateUpdate in the
// late phase of every frame, listeners in subscription order. Subscribe in Enable,
// unsubscribe in Disable. A listener that throws stops the rest of that frame's event.
#include "core/Game.h"

namespace game {

class GameUpdateModel : public Behaviour {
public:
    void Update() override;
    void LateUpdate() override;

    Event<> OnUpdate;
    Event<> OnLateUpdate;
};

}  // namespace game
