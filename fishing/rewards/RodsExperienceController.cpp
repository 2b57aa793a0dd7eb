/*
 * Gives the rod experience for each fish handed over, in proportion to the fish's health, and
 * converts experience into rod cards. The two halves meet through fishingRodsModel: one adds
 * experience, the other listens for its change and exchanges each full card's worth.
 */
#include "fishing/rewards/RodsExperienceController.h"

#include <cmath>
#include <limits>

#include "core/controllers/ControllerTable.h"
#include "inventory/items/FishSavableData.h"

namespace game {

void RodsExperienceController::Enable() {
    _subscriptions.Clear();
    if (givingFishModel) _subscriptions.Add(givingFishModel->OnGiveFish, [this] { OnFisingSuccessfulHandler(); });
    if (fishingRodsModel)
        _subscriptions.Add(fishingRodsModel->OnRodExpirienceChanged, [this] { OnRodExpirienceChanged(); });
}

int RodsExperienceController::ExpForCard() const {
    // Without a rods model the configuration's built-in defaults apply.
    return fishingRodsModel ? fishingRodsModel->GetRodExpirienceConfig().expForCard : RodExpirienceConfig{}.expForCard;
}

float RodsExperienceController::FishHealthExpMultiplier() const {
    return fishingRodsModel ? fishingRodsModel->GetRodExpirienceConfig().fishHealthExpMultiplier
                            : RodExpirienceConfig{}.fishHealthExpMultiplier;
}

int RodsExperienceController::ExperienceFor(int health, float multiplier) {
    // In single precision, as the multiplier is authored: 0.1 x 125 is exactly 12.5 there.
    const float experience = multiplier * static_cast<float>(health);
    if (!std::isfinite(experience)) return 0;
    // So 12.5 becomes 12, while 13.5 becomes 14.
    const float rounded = std::nearbyint(experience);  // the default rounding sends halves to even
    // The largest int rounds up to 2147483648 as a float, hence >=: anything below it fits an int,
    // and the cast stays defined.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

void RodsExperienceController::OnFisingSuccessfulHandler() {
    if (!givingFishModel || !fishingRodsModel || !givingFishModel->FishToGive()) return;
    const int health = FishSavableData(givingFishModel->FishToGive()).Health();
    fishingRodsModel->AddRodExpirience(ExperienceFor(health, FishHealthExpMultiplier()));
}

void RodsExperienceController::OnRodExpirienceChanged() {
    const int experience = fishingRodsModel->RodExpirience();
    const int perCard = ExpForCard();
    if (perCard < 1 || experience < perCard) return;  // the configuration refuses 0 at load
    const int cards = experience / perCard;
    // With 250 experience and 100 per card, 2 cards are added and 50 experience remains. The card
    // count is taken before this write, and if the write raises the change event again, the nested
    // call finds less than a card's worth and returns.
    fishingRodsModel->SetRodExpirience(experience % perCard);
    fishingRodsModel->AddRodCrads(cards);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::RodsExperienceController, game::RodsExperienceController)
