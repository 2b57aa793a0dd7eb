#pragma once
// While switched on the trader carries its marker.
#include "core/controllers/IController.h"
#include "core/injection/FindModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivateTraderTokenController {
public:
    virtual ~IActivateTraderTokenController() = default;
};

class ActivateTraderTokenController : public IController, public IActivateTraderTokenController {
public:
    void Enable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->PirateTraderToken(), true);
    }
    void Start() override {}
    void Disable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->PirateTraderToken(), false);
    }

    // The tutorial's world objects live in the world, found there rather than injected, so a
    // scene of the core alone still loads.
    TutorialGameObjectsModel* Objects() { return FindModel(_objects); }

private:
    Handle<TutorialGameObjectsModel> _objects;
};

}  // namespace game
