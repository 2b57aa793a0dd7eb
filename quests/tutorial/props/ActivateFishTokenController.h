#pragma once
// While switched on the tutorial fishing spot carries its marker; a scene without one is left alone.
#include "core/controllers/IController.h"
#include "core/injection/FindModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivateFishTokenController {
public:
    virtual ~IActivateFishTokenController() = default;
};

class ActivateFishTokenController : public IController, public IActivateFishTokenController {
public:
    void Enable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->FishToken(), true);
    }
    void Start() override {}
    void Disable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->FishToken(), false);
    }

    // The tutorial's world objects live in the world, found there rather than injected, so a
    // scene of the core alone still loads.
    TutorialGameObjectsModel* Objects() { return FindModel(_objects); }

private:
    Handle<TutorialGameObjectsModel> _objects;
};

}  // namespace game
