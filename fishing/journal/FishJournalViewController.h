#pragma once
// Fills the fish journal's window while it is shown: a card per fish in the carousel (a
// species never caught is a black silhouette without a name), and the details of the
// selected card: count, record stars and weight, tier, the baits that catch it (a bait not
// yet proved shows the unknown-bait picture; a bait the journal was opened to present is
// revealed once, then highlighted). The new-fish label, or else the record label, plays and
// is marked presented in the statistics when its animation completes; a journal closed
// sooner plays it again. Opening and closing play the click; closing clears the view model's
// flag and forgets the presented bait.
#include <string>
#include <string_view>

#include "core/views/ViewControllerBase.h"
#include "fishing/BaitsModel.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/journal/FishJournalViewControllerData.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/data/ItemDbModel.h"
#include "services/localization/LocalizationModel.h"

namespace game {

class FishJournalViewController : public ViewControllerBase<FishJournalView, FishJournalViewControllerData> {
public:
    Inject<FishJournalViewModel> ViewModel{this};
    Inject<BaitsModel> baitsModel{this};
    Inject<FishingStatisticModel> fishingStatisticModel{this};
    Inject<ItemDbModel> itemDbModel{this};
    Inject<LocalizationModel> localizationModel{this};

    static constexpr std::string_view FishJournalHeaderText = "FishJournal";
    static constexpr std::string_view RewardText = "<sprite=0> ???";

    std::string CatchedLable() const;
    std::string NewFishLabel() const;
    std::string RecordFishLabel() const;

protected:
    void Show() override;
    void Hide() override;

private:
    void Close();
    // Also when the window opens: the click, the cards, then the view model's fish.
    void ResetData();
    void SetupCards();
    void SelectViewModelFish();
    void ApplySelectedCard();
    void UpdateDetails(int index);
    void UpdateBaitCells(FishDetailsView& details, const FishItemData& fish);
    void UpdateLabels(FishDetailsView& details, const std::string& fishId);
    void SetTexts();
    const FishTypeStatistic* Statistic(std::string_view fishId) const;
    bool Unlocked(const FishItemData& fish) const;

    Subscriptions _subscriptions;
};

}  // namespace game
