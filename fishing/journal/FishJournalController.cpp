/*
 * Decides when the journal window is open and assembles its contents. Three model events drive it:
 * the open flag updates the visibility, a statistics change refreshes the caught species, and a
 * bite lowers the flag, which comes back through the first event and closes the window. The list
 * is built afresh on each request for data.
 */
#include "fishing/journal/FishJournalController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"

namespace game {

void FishJournalController::Enable() {
    _subscriptions.Clear();
    // The caught species go in before the window can open, since its cards read them while being
    // filled.
    RefreshUnlockedFishes();
    UpdateViewVisible();
    if (ViewModel) _subscriptions.Add(ViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
    if (fishingStatisticModel)
        _subscriptions.Add(fishingStatisticModel->OnFishStatisticChanged, [this] { RefreshUnlockedFishes(); });
    if (fishingModel) _subscriptions.Add(fishingModel->OnStateChange, [this] { OnFishingStateChanged(); });
}

// The open flag is left as it was, so a later Enable shows the journal again if the flag is still
// set.
void FishJournalController::Disable() {
    _subscriptions.Clear();
    Hide();
}

void FishJournalController::RefreshUnlockedFishes() {
    if (ViewModel && fishingStatisticModel) ViewModel->SetUnlockedFishes(fishingStatisticModel->UnlockedFishes());
}

void FishJournalController::OnFishingStateChanged() {
    if (ViewModel && fishingModel->state() == FishingState::biting) ViewModel->SetShow(false);
}

std::shared_ptr<FishJournalViewControllerData> FishJournalController::GetFishesData() const {
    auto data = std::make_shared<FishJournalViewControllerData>();
    if (!itemDbModel) return data;
    const auto& datas = itemDbModel->GetFishDataBase().Datas();
    data->fishes.assign(datas.begin(), datas.end());
    // A fish of location 1, tier 4 comes before one of location 2, tier 1, as tier counts only
    // within a location.
    std::stable_sort(data->fishes.begin(), data->fishes.end(), [](const auto& a, const auto& b) {
        const auto locationA = static_cast<int>(a->fishBaitData().locationID);
        const auto locationB = static_cast<int>(b->fishBaitData().locationID);
        if (locationA != locationB) return locationA < locationB;
        return static_cast<int>(a->Tier()) < static_cast<int>(b->Tier());
    });
    data->catchedFishes.reserve(data->fishes.size());
    for (const auto& fish : data->fishes) {
        // Stays 0 for a fish without statistics, so both lists keep the same length and one index
        // serves both.
        std::int32_t count = 0;
        if (fishingStatisticModel)
            for (const FishTypeStatistic& entry : fishingStatisticModel->StatisticData())
                if (entry.fishId == fish->ID()) {
                    count = entry.recivedCount;
                    break;
                }
        data->catchedFishes.push_back(count);
    }
    return data;
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::FishJournalController, game::FishJournalController)
