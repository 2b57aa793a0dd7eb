#pragma once
// While switched on the trader is away from the camp.
#include "core/controllers/IController.h"
#include "core/injection/FindModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IDeactivateTraderController {
public:
    virtual ~IDeactivateTraderController() = default;
};

class DeactivateTraderController : public IController, public IDeactivateTraderController {
public:
    void Enable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->PirateTrader(), false);
    }
    void Start() override {}
    void Disable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->PirateTrader(), true);
    }

    // The tutorial's world objects live in the world, found there rather than injected, so a
    // scene of the core alone still loads.
    TutorialGameObjectsModel* Objects() { return FindModel(_objects); }

private:
    Handle<TutorialGameObjectsModel> _objects;
};

}  // namespace game
