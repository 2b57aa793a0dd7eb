#pragma once
// Turns the game's events into analytics reports: fifteen custom events (named after
// AnaliticEventID, parameters keyed by AnaliticEventParamID names, in a fixed order) and the
// service's own tutorial, level-up and real-payment reports. Switched on, it subscribes only
// when the scene's InsightSDK switches reporting on, whether the service started or not. It
// only listens: it changes nothing and saves nothing.
#include <cstdint>

#include "core/controllers/IController.h"
#include "engine/analytics/Analytics.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/zones/ZonesModel.h"
#include "services/analytics/AnaliticEventID.h"
#include "services/analytics/AnalyticsModel.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/purchases/PurchasesModel.h"
#include "services/tutorial/TutorialModel.h"
#include "world/time/GameTimeModel.h"

namespace game {

class AnaliticsInsightController : public IController {
public:
    Inject<AnalyticsModel> analyticsModel{this};
    Inject<TutorialModel> tutorialModel{this};
    Inject<FishingStatisticModel> fishingStatisticModel{this};
    Inject<FishingModel> fishingModel{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<FishHealthModeModel> fishHealthModeModel{this};
    Inject<ZonesModel> zonesModel{this};
    Inject<GameTimeModel> gameTimeModel{this};
    Inject<PearlsModel> pearlsModel{this};
    Inject<CoinsModel> coinsModel{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<RewardFlowModel> rewardFlowModel{this};
    Inject<BoostersModel> boostersModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<PurchasesModel> purchasesModel{this};
    Inject<PurchasersStoreModel> purchasersStoreModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    void SendCustom(AnaliticEventID id, const AnalyticsParameters& parameters);
    void SendCustom(AnaliticEventID id);

    // A real number rounded to the nearest 32-bit integer, halves to even (saturated).
    static std::int32_t RoundHalfToEven(double value);
    // The hooked fish's health left as a share, rounded to whole hundredths (halves to even)
    // in single precision: 37 of 100 gives 0.37, 1 of 3 gives 0.33, 1 of 200 gives 0.
    static float FishHealthShare(int health, int fullHealth);

private:
    void OnFisingSuccessful();
    void OnZoneUnlocked(const ZoneData& zone);
    void OnRodLevelChanged();
    void OnPurchaseSuccessfully(PurchaseID id);
    void OnFishingFailed();
    void OnFishingStateChanged();
    void OnReciveFish();
    void OnRealPayment(const engine::Product& product);

    Subscriptions _subscriptions;
};

}  // namespace game
