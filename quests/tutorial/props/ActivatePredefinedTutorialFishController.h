#pragma once
// While switched on every fish requested is the tutorial's fish (the scene's
// TutorialGameObjectsModel names it), with its star count.
#include "core/controllers/IController.h"
#include "fishing/GivingFishModel.h"
#include "inventory/data/ItemDbModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"

namespace game {

class IActivatePredefinedTutorialFishController {
public:
    virtual ~IActivatePredefinedTutorialFishController() = default;
};

class ActivatePredefinedTutorialFishController : public IController, public IActivatePredefinedTutorialFishController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    Inject<GivingFishModel> givingFishModel{this};
    Inject<ItemDbModel> itemDbModel{this};
};

}  // namespace game
