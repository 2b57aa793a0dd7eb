/*
 * Activates the board's marker object on enable and deactivates it on disable, through the scene's
 * tutorial links.
 */
#pragma once
// While switched on the zone-unlock board carries its marker.
#include "core/controllers/IController.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivateUnlockLocationTokenController {
public:
    virtual ~IActivateUnlockLocationTokenController() = default;
};

class ActivateUnlockLocationTokenController : public IController, public IActivateUnlockLocationTokenController {
public:
    void Enable() override {
        // This check covers a missing model; SetLinkActive itself skips an empty marker link.
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->UnlockBoardToken(), true);
    }
    void Start() override {}
    void Disable() override {
        // The marker goes off even if it was already active before Enable.
        if (tutorialGameObjectsModel) tutorialGameObjectsModel->SetLinkActive(tutorialGameObjectsModel->UnlockBoardToken(), false);
    }

    Inject<TutorialGameObjectsModel> tutorialGameObjectsModel{this};
};

}  // namespace game
