#pragma once
// Fills the fish journal's window while it is shown: the header, and the details of the fish
// the view model selects (the first fish when it selects none). A species never caught shows
// as a black picture without a name. The new-fish label shows until the journal has once
// been closed on that species. Opening and closing play the click; closing clears the view
// model's flag.
#include <string>
#include <string_view>
#include <vector>

#include "core/views/ViewControllerBase.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/data/ItemDbModel.h"
#include "services/localization/LocalizationModel.h"

namespace game {

class FishJournalViewController : public ViewControllerBase<FishJournalView> {
public:
    Inject<FishJournalViewModel> ViewModel{this};
    Inject<FishingStatisticModel> fishingStatisticModel{this};
    Inject<ItemDbModel> itemDbModel{this};
    Inject<LocalizationModel> localizationModel{this};

    static constexpr std::string_view FishJournalHeaderText = "FishJournal";

    std::string CatchedLable() const;
    std::string NewFishLabel() const;

protected:
    void Show() override;
    void Hide() override;

private:
    void Close();
    // Also when the window opens: the click, then the details again.
    void ResetData();
    void SetTexts();
    void UpdateDetails();
    std::shared_ptr<const FishItemData> SelectedFish() const;
    const FishTypeStatistic* Statistic(std::string_view fishId);

    Subscriptions _subscriptions;
    std::vector<std::string> _shownNewFish;  // species whose new label was up, marked presented on hide
};

}  // namespace game
