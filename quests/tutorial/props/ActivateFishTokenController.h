#pragma once
// While switched on the tutorial fishing spot carries its marker; a scene without one is left alone.
#include "core/controllers/IController.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivateFishTokenController {
public:
    virtual ~IActivateFishTokenController() = default;
};

class ActivateFishTokenController : public IController, public IActivateFishTokenController {
public:
    void Enable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->FishToken(), true);
    }
    void Start() override {}
    void Disable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->FishToken(), false);
    }

    Inject<TutorialGameObjectsModel> tutorialGameObjectsModel{this};
};

}  // namespace game
