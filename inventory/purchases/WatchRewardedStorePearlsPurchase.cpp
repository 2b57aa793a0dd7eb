/*
 * Shows a rewarded video and pays pearls once it is earned; when no purchase is possible, it
 * answers Failure without showing anything.
 */
#include "inventory/purchases/WatchRewardedStorePearlsPurchase.h"

#include "core/injection/FindModel.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/currency/PearlsModel.h"

namespace game {

void WatchRewardedStorePearlsPurchase::ValidateFields(ReadContext& context) const {
    if (!PearlsModel::CanAddPearls(pearlsReward)) context.Fail("pearlsReward: at least one pearl");
}

void WatchRewardedStorePearlsPurchase::Purchase(PurchaseCallback callback) {
    if (!IsCanPurchase()) {
        if (callback) callback(PurchaseResult::Failure);
        return;
    }
    // Copied so that the callback does not depend on this object still existing when the video
    // ends.
    const int reward = pearlsReward;
    Adverts()->ShowRewardedVideo([callback, reward](bool earned) {
        if (!earned) {
            if (callback) callback(PurchaseResult::Failure);
            return;
        }
        // Destroyed only after the callback below returns, which is what puts the caller's changes
        // in the same save as the pearls.
        StorageModel::SaveGroup grant(FindModel<StorageModel>());
        if (PearlsModel* pearls = FindModel<PearlsModel>()) pearls->AddPearls(reward, AddPearlsType::RewardedVideo);
        if (callback) callback(PurchaseResult::Successfully);
    });
}

}  // namespace game

REGISTER_COMPONENT(game::WatchRewardedStorePearlsPurchase)
