#pragma once
// Decides, at every publication of the view ray, which look-at target the player looks
// at: the hit object's target when the hit is strictly nearer than its kind's maxDistance.
#include "core/controllers/IController.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/FPObjectDataProvider.h"

namespace game {

class ILookAtController {
public:
    virtual ~ILookAtController() = default;
};

class LookAtController : public IController, public ILookAtController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    // One decision from the hub's current ray data.
    void Decide();

    Inject<FPObjectDataProvider> _FPObjectDataProvider{this};
    Inject<PlayerEventHandler> playerEventHandler{this};
    Inject<LookAtModel> lookAtModel{this};

private:
    Subscriptions _subscriptions;
};

}  // namespace game
