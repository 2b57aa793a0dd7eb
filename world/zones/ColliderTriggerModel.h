#pragma once
// A trigger volume that tells its listeners what enters it, stays in it and leaves it (the
// other collider). Ambient sound zones listen to it.
#include "core/Game.h"

namespace game {

class ColliderTriggerModel : public Behaviour {
public:
    Event<Collider&> OnEnteredTrigger;
    Event<Collider&> OnExitedTrigger;
    Event<Collider&> OnStayingTrigger;

    void OnTriggerEnter(Collider& other) override { OnEnteredTrigger.Invoke(other); }
    void OnTriggerStay(Collider& other) override { OnStayingTrigger.Invoke(other); }
    void OnTriggerExit(Collider& other) override { OnExitedTrigger.Invoke(other); }
};

}  // namespace game
