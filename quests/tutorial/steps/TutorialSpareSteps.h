/*
 * Declares four steps that plug into the base class through OnStart and OnEnd, with the models
 * they watch as injected members, and the cell count that the fish step uses for both its goal and
 * its bar. Two of the steps only drop their subscriptions at the end, so they do it inline. The
 * other two also undo something they switched on, the progress bar or a link in the world.
 */
#pragma once
// Steps of the same family that the tutorial's sequence does not use today: open the fish
// journal, hold four fish, unlock a zone, mine a bait.
#include "fishing/GivingFishModel.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "inventory/islands/MinableObjectsModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/zones/ZonesModel.h"
#include "quests/tutorial/TutorialGameObjectsModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"

namespace game {

int FishCellsHoldingAnItem(const InventoryModel* inventory);

class TutorialStep_3_OpenFishJournal : public TutorialStepBase {
public:
    Inject<FishJournalViewModel> fishJournalViewModel{this};
    Inject<InventoryModel> inventoryModel{this};

protected:
    void OnStart() override;
    void OnEnd() override { _subscriptions.Clear(); }
};

class TutorialStep_4_Catch4Fishes : public TutorialStepBase {
public:
    // The progress bar's step of 0.25 per cell is written for this count, so the two have to
    // change together.
    static constexpr int fishesNeeded = 4;

    Inject<GivingFishModel> givingFishModel{this};
    Inject<InventoryModel> inventoryModel{this};

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void SetFillAmount();
};

class TutorialStep_6_UnlockZone : public TutorialStepBase {
public:
    Inject<ZonesModel> zonesModel{this};

protected:
    void OnStart() override;
    void OnEnd() override { _subscriptions.Clear(); }
};

class TutorialStep_7_MineBait : public TutorialStepBase {
public:
    Inject<MinableObjectsModel> minableObjectsModel{this};
    TutorialGameObjectsModel* Objects() const;

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    // Mutable because the const Objects() hands it to FindModel.
    mutable Handle<TutorialGameObjectsModel> _objects;
};

}  // namespace game
