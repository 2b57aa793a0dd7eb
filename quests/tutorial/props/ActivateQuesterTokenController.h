#pragma once
// While switched on the quest giver carries its marker.
#include "core/controllers/IController.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivateQuesterTokenController {
public:
    virtual ~IActivateQuesterTokenController() = default;
};

class ActivateQuesterTokenController : public IController, public IActivateQuesterTokenController {
public:
    void Enable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->PirateQuesterToken(), true);
    }
    void Start() override {}
    void Disable() override {
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->PirateQuesterToken(), false);
    }

    Inject<TutorialGameObjectsModel> tutorialGameObjectsModel{this};
};

}  // namespace game
