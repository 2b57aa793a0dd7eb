#pragma once
// Keeps the fish journal's window in step with FishJournalViewModel.Show while switched on,
// builds the list it shows (every fish, by location then tier, with its catch count), keeps
// the view model's caught species in step with the statistics, and closes the journal when
// a bite starts.
#include "core/views/ViewEnableController.h"
#include "fishing/FishingModel.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/journal/FishJournalViewControllerData.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

class FishJournalController : public ViewEnableController<FishJournalView> {
public:
    Inject<ItemDbModel> itemDbModel{this};
    Inject<FishJournalViewModel> ViewModel{this};
    Inject<FishingStatisticModel> fishingStatisticModel{this};
    Inject<FishingModel> fishingModel{this};

    void Enable() override;
    void Disable() override;

    // Sorted stably by location, then tier; fish with equal keys keep the data base's order.
    std::shared_ptr<FishJournalViewControllerData> GetFishesData() const;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::FishJournalConfig; }
    bool IsCanShow() const override { return ViewModel && ViewModel->Show(); }
    std::shared_ptr<IDataViewController> Data() const override { return GetFishesData(); }

private:
    void OnFishingStateChanged();
    void RefreshUnlockedFishes();
    Subscriptions _subscriptions;
};

}  // namespace game
