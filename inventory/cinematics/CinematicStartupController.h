#pragma once
// Forbids the rod from the first moment of a new game that starts with the intro, until the
// intro has played: the tutorial's first step starts it, its end allows the rod again. A game
// past its first tutorial step, or whose intro has played, keeps the rod.
#include "core/controllers/IController.h"
#include "inventory/cinematics/CinematicModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

class ICinematicStartupController {
public:
    virtual ~ICinematicStartupController() = default;
};

class CinematicStartupController : public IController, public ICinematicStartupController {
public:
    Inject<CinematicModel> cinematicModel{this};
    Inject<InventoryToolsModel> inventoryToolsModel{this};
    Inject<TutorialModel> tutorialModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override {}
};

}  // namespace game
