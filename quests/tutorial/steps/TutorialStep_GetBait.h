#pragma once
// Fetch the tutorial's bait: its creature appears in the world, the player is turned toward
// it, and the first bait in the bait inventory ends the step. Also a sub-step of the chain
// that leads to a catch with a bait.
#include "inventory/models/InventoryBitesModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"
#include "world/interaction/AutoMoveModel.h"

namespace game {

class TutorialStep_GetBait : public TutorialStepBase {
public:
    using TutorialStepBase::TutorialStepBase;

    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<AutoMoveModel> autoMoveModel{this};

    // The tutorial's world objects live in the world, found there.
    TutorialGameObjectsModel* Objects() const;

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void CheckConditions();

    mutable Handle<TutorialGameObjectsModel> _objects;
};

}  // namespace game
