#pragma once
// While switched on the trader carries its marker.
#include "core/controllers/IController.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivateTraderTokenController {
public:
    virtual ~IActivateTraderTokenController() = default;
};

class ActivateTraderTokenController : public IController, public IActivateTraderTokenController {
public:
    void Enable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->PirateTraderToken(), true);
    }
    void Start() override {}
    void Disable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->PirateTraderToken(), false);
    }

    Inject<TutorialGameObjectsModel> tutorialGameObjectsModel{this};
};

}  // namespace game
