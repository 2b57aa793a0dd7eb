#pragma once
// Select a bait: the bait panel opens and lights up over the overlay, the windows that could
// hide it close, and a selected bait ends the step. Also a sub-step of the chain that leads to
// a catch with a bait.
#include "fishing/journal/FishJournalViewModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "quests/tutorial/steps/TutorialStepBase.h"
#include "quests/window/QuestsViewModel.h"
#include "services/settings/SettingsViewModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class TutorialStep_SetBait : public TutorialStepBase {
public:
    using TutorialStepBase::TutorialStepBase;

    Inject<TutorialDarkViewModel> tutorialDarkViewModel{this};
    Inject<InventoryBitesViewModel> inventoryBitesViewModel{this};
    Inject<FishJournalViewModel> fishJournalViewModel{this};
    Inject<QuestsViewModel> questsViewModel{this};
    Inject<SettingsViewModel> settingsViewModel{this};
    Inject<StoreViewModel> storeViewModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void CheckConditions();
};

}  // namespace game
