#pragma once
// While switched on the quest giver carries its marker.
#include "core/controllers/IController.h"
#include "core/injection/FindModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivateQuesterTokenController {
public:
    virtual ~IActivateQuesterTokenController() = default;
};

class ActivateQuesterTokenController : public IController, public IActivateQuesterTokenController {
public:
    void Enable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->PirateQuesterToken(), true);
    }
    void Start() override {}
    void Disable() override {
        if (TutorialGameObjectsModel* objects = Objects()) objects->SetLinkActive(objects->PirateQuesterToken(), false);
    }

    // The tutorial's world objects live in the world, found there rather than injected, so a
    // scene of the core alone still loads.
    TutorialGameObjectsModel* Objects() { return FindModel(_objects); }

private:
    Handle<TutorialGameObjectsModel> _objects;
};

}  // namespace game
