#pragma once
// While switched on the trader is away from the camp.
#include "core/controllers/IController.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IDeactivateTraderController {
public:
    virtual ~IDeactivateTraderController() = default;
};

class DeactivateTraderController : public IController, public IDeactivateTraderController {
public:
    void Enable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->PirateTrader(), false);
    }
    void Start() override {}
    void Disable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->PirateTrader(), true);
    }

    Inject<TutorialGameObjectsModel> tutorialGameObjectsModel{this};
};

}  // namespace game
