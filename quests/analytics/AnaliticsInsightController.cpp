/*
 * Connects the events of the game's models to handlers that pack the details into parameters and
 * pass them to the analytics service, mostly through SendCustom. Enable makes the connections and
 * _subscriptions holds them all until Disable or the next Enable clears them. A handler reads
 * totals and balances from the injected models when its event fires, not when it was connected. A
 * model that is missing at Enable simply contributes no events, and one missing later is replaced
 * by a default such as 0 or stops that report.
 */
#include "quests/analytics/AnaliticsInsightController.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

#include "core/controllers/ControllerTable.h"
#include "inventory/data/FishItemData.h"
#include "services/purchases/PurchaserStoreBase.h"

namespace game {

namespace {

// Enumerator names double as the parameter keys sent out, so renaming one changes the reported
// data.
std::string Key(AnaliticEventParamID id) { return std::string(EnumName(id)); }

// A count or a price as text: plain decimal digits, a minus sign when negative.
std::string NumberText(int value) { return std::to_string(value); }

}  // namespace

std::int32_t AnaliticsInsightController::RoundHalfToEven(double value) {
    // NaN fails both range comparisons below and would reach the integer cast, which is undefined
    // for it, so it is turned into 0 first.
    if (std::isnan(value)) return 0;
    // The default rounding mode rounds halves to even; the clamp keeps the cast defined.
    const double rounded = std::nearbyint(value);
    // The limits are compared as doubles, which hold every 32-bit integer exactly. A value of
    // 3000000000 stops here and gives 2147483647, while 2.5 passes through and gives 2.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

float AnaliticsInsightController::FishHealthShare(int health, int fullHealth) {
    if (fullHealth <= 0) return 0.0f;  // no fish hooked: nothing to divide by
    // Working in percent lets a whole-number rounding produce hundredths: 2 of 3 is about 66.67,
    // rounds to 67 and returns 0.67.
    const float percent = static_cast<float>(health) / static_cast<float>(fullHealth) * 100.0f;
    return std::nearbyint(percent) / 100.0f;
}

void AnaliticsInsightController::Enable() {
    // Dropping the old connections first keeps a repeated Enable from reporting every event twice.
    // It also means that an Enable with reporting off leaves nothing connected.
    _subscriptions.Clear();
    if (!analyticsModel || !analyticsModel->InsightAnaliticsInited()) return;
    if (TutorialModel* tutorial = tutorialModel.Get()) {
        // Tutorial reports share one number: -1 when the tutorial becomes active, the step itself
        // on a step change, and -2 on completion. Becoming inactive sends nothing from this
        // handler.
        _subscriptions.Add(tutorial->OnIsActiveChanged, [this] {
            if (tutorialModel && tutorialModel->IsActive()) Analytics::Service().ReportTutorial(-1);
        });
        _subscriptions.Add(tutorial->OnStepChanged, [this] {
            if (tutorialModel) Analytics::Service().ReportTutorial(tutorialModel->Step());
        });
        _subscriptions.Add(tutorial->OnComplete, [] { Analytics::Service().ReportTutorial(-2); });
    }
    if (fishingStatisticModel)
        _subscriptions.Add(fishingStatisticModel->OnReciveFish, [this](const InventoryItemPtr&) { OnReciveFish(); });
    if (fishingModel) _subscriptions.Add(fishingModel->OnFisingSuccessful, [this] { OnFisingSuccessful(); });
    if (zonesModel) _subscriptions.Add(zonesModel->OnZoneUnlocked, [this](const ZoneData& zone) { OnZoneUnlocked(zone); });
    if (fishingRodsModel) _subscriptions.Add(fishingRodsModel->OnRodLevelChanged, [this] { OnRodLevelChanged(); });
    if (purchasesModel) {
        // Only the purchase id arrives with the event; the handler asks the purchases model what
        // kind of purchase it was.
        _subscriptions.Add(purchasesModel->OnPurchaseSuccessfully, [this](PurchaseID id) { OnPurchaseSuccessfully(id); });
        _subscriptions.Add(purchasesModel->OnPurchaseUnsuccessfully, [](PurchaseID) {});
    }
    if (fishingModel) {
        // Both ways of losing a fish lead to the same report, so the data does not tell an escape
        // from a torn line.
        _subscriptions.Add(fishingModel->OnFishingFailEscape, [this] { OnFishingFailed(); });
        _subscriptions.Add(fishingModel->OnFishingFailTorn, [this] { OnFishingFailed(); });
    }
    if (rewardFlowModel) {
        _subscriptions.Add(rewardFlowModel->OnTryAgainByCoins, [this](FishID fish, int cost) {
            AnalyticsParameters parameters;
            parameters.Add(Key(AnaliticEventParamID::FishID), EnumToString(fish));
            parameters.Add(Key(AnaliticEventParamID::Coins), NumberText(cost));
            SendCustom(AnaliticEventID::TryAgainByCoins, parameters);
        });
        _subscriptions.Add(rewardFlowModel->OnCatchByPearls, [this](FishID fish, int cost) {
            AnalyticsParameters parameters;
            parameters.Add(Key(AnaliticEventParamID::FishID), EnumToString(fish));
            parameters.Add(Key(AnaliticEventParamID::Pearls), NumberText(cost));
            SendCustom(AnaliticEventID::CatchByPearls, parameters);
        });
    }
    if (boostersModel)
        _subscriptions.Add(boostersModel->OnUseBooster, [this](BoosterID booster) {
            AnalyticsParameters parameters;
            parameters.Add(Key(AnaliticEventParamID::BoosterID), EnumToString(booster));
            SendCustom(AnaliticEventID::UseBooster, parameters);
        });
    if (inventoryBitesModel)
        _subscriptions.Add(inventoryBitesModel->OnAddedBait, [this](BaitID bait, int count) {
            AnalyticsParameters parameters;
            parameters.Add(Key(AnaliticEventParamID::BaitID), EnumToString(bait));
            parameters.Add(Key(AnaliticEventParamID::Count), NumberText(count));
            SendCustom(AnaliticEventID::BaitAdded, parameters);
        });
    if (fishingModel) _subscriptions.Add(fishingModel->OnStateChange, [this] { OnFishingStateChanged(); });
    // The currency handlers below capture this lambda by value because the local is gone once
    // Enable returns. The copy carries only the controller pointer, so the connections must not
    // outlive the controller.
    const auto countAndType = [this](AnaliticEventID id, int count, std::string type) {
        AnalyticsParameters parameters;
        parameters.Add(Key(AnaliticEventParamID::Count), NumberText(count));
        parameters.Add(Key(AnaliticEventParamID::Type), std::move(type));
        SendCustom(id, parameters);
    };
    if (coinsModel) {
        _subscriptions.Add(coinsModel->OnCoinsAdded, [countAndType](int count, AddCoinsType type) {
            countAndType(AnaliticEventID::AddCoins, count, EnumToString(type));
        });
        _subscriptions.Add(coinsModel->OnCoinsRemoved, [countAndType](int count, RemoveCoinsType type) {
            countAndType(AnaliticEventID::RemvoeCoins, count, EnumToString(type));
        });
    }
    if (pearlsModel) {
        _subscriptions.Add(pearlsModel->OnPearlsAdded, [countAndType](int count, AddPearlsType type) {
            countAndType(AnaliticEventID::AddPearls, count, EnumToString(type));
        });
        _subscriptions.Add(pearlsModel->OnPearlsRemoved, [countAndType](int count, RemovePearlsType type) {
            countAndType(AnaliticEventID::RemovePearls, count, EnumToString(type));
        });
    }
    // Real payments come from the store model and go to the service's payment report, separately
    // from the StorePurchase custom event, which is driven by the purchases model.
    if (purchasersStoreModel)
        _subscriptions.Add(purchasersStoreModel->OnPurchaseSuccess, [this](const engine::Product& product) { OnRealPayment(product); });
}

// The enumerator's name is the event name the service receives, so it has to stay stable for
// reports to remain comparable.
void AnaliticsInsightController::SendCustom(AnaliticEventID id, const AnalyticsParameters& parameters) {
    Analytics::Service().SendCustom(std::string(EnumName(id)), parameters);
}

void AnaliticsInsightController::SendCustom(AnaliticEventID id) { SendCustom(id, AnalyticsParameters{}); }

void AnaliticsInsightController::OnFisingSuccessful() {
    AnalyticsParameters parameters;
    const auto& fish = givingFishModel ? givingFishModel->FishToGiveData() : nullptr;
    // A success without fish data is still reported, with "0" standing in for the fish, so the
    // number of successes stays complete.
    parameters.Add(Key(AnaliticEventParamID::FishID), fish ? EnumToString(fish->fishID()) : std::string("0"));
    parameters.Add(Key(AnaliticEventParamID::PullingTime), RoundHalfToEven(fishingModel ? fishingModel->LastFishPullingTime() : 0.0f));
    parameters.Add(Key(AnaliticEventParamID::AllReceivedFishes),
                   fishingStatisticModel ? fishingStatisticModel->AllRecivedCount() : 0);
    SendCustom(AnaliticEventID::FishingSuccessful, parameters);
}

void AnaliticsInsightController::OnZoneUnlocked(const ZoneData& zone) {
    AnalyticsParameters parameters;
    parameters.Add(Key(AnaliticEventParamID::ZoneID), EnumToString(zone.ID()));
    // Game time is sent as a whole number: 90.5 becomes 90 and 91.5 becomes 92, since halves go to
    // the even neighbour.
    parameters.Add(Key(AnaliticEventParamID::GameTime), RoundHalfToEven(gameTimeModel ? gameTimeModel->GameTime() : 0.0f));
    SendCustom(AnaliticEventID::ZoneUnlocked, parameters);
}

void AnaliticsInsightController::OnRodLevelChanged() {
    AnalyticsParameters parameters;
    // The event carries no level, so the current one is read back from the rods model.
    parameters.Add(Key(AnaliticEventParamID::RodLevel), fishingRodsModel ? fishingRodsModel->RodLevel() : 0);
    parameters.Add(Key(AnaliticEventParamID::AllReceivedFishes),
                   fishingStatisticModel ? fishingStatisticModel->AllRecivedCount() : 0);
    SendCustom(AnaliticEventID::RodUpgraded, parameters);
}

void AnaliticsInsightController::OnPurchaseSuccessfully(PurchaseID id) {
    if (!purchasesModel) return;
    // A real-money pack offers store information; a rewarded video tells when it is ready.
    AnaliticEventID event = AnaliticEventID::None;
    // The order decides for a purchase that offers both kinds of information: it counts as a store
    // purchase, never as a watched video.
    if (purchasesModel->GetInfo<IPurchaseStoreInfo>(id)) event = AnaliticEventID::StorePurchase;
    else if (purchasesModel->GetInfo<ReadyPurchaserBase>(id)) event = AnaliticEventID::WatchVideoPurchase;
    // Purchases offering neither kind of information are left out of these reports.
    if (event == AnaliticEventID::None) return;
    AnalyticsParameters parameters;
    parameters.Add(Key(AnaliticEventParamID::PurchaseID), EnumToString(id));
    SendCustom(event, parameters);
}

void AnaliticsInsightController::OnRealPayment(const engine::Product& product) {
    // A product without metadata still produces a payment report, with price 0 and no currency.
    // The price is narrowed to single precision only at the call below.
    const double price = product.metadata ? product.metadata->localizedPrice : 0.0;
    const std::string currency = product.metadata ? product.metadata->isoCurrencyCode : std::string();
    Analytics::Service().ReportPayment(product.transactionID, static_cast<float>(price), product.definition.id, currency);
}

void AnaliticsInsightController::OnFishingFailed() {
    // Unlike the success report, a failure with no fish to give is dropped entirely. The check
    // also allows FishToGive() to be used below when the fish data is missing.
    if (!givingFishModel || !givingFishModel->FishToGive()) return;
    AnalyticsParameters parameters;
    const auto& data = givingFishModel->FishToGiveData();
    parameters.Add(Key(AnaliticEventParamID::FishID), data ? EnumToString(data->fishID()) : givingFishModel->FishToGive()->ID());
    const float share = fishHealthModeModel
                            ? FishHealthShare(fishHealthModeModel->FishHealth(), fishHealthModeModel->FishFullHealth())
                            : 0.0f;
    // Widening to double keeps the single-precision error, so a share of 0.37 is passed on as
    // roughly 0.370000005.
    parameters.Add(Key(AnaliticEventParamID::FishHealth), static_cast<double>(share));
    SendCustom(AnaliticEventID::FishingFailed, parameters);
}

void AnaliticsInsightController::OnFishingStateChanged() {
    // Returning to the none state is not reported, so the event marks entries into the other
    // states only.
    if (!fishingModel || fishingModel->state() == FishingState::none) return;
    AnalyticsParameters parameters;
    parameters.Add(Key(AnaliticEventParamID::State), EnumToString(fishingModel->state()));
    SendCustom(AnaliticEventID::FishingState, parameters);
}

void AnaliticsInsightController::OnReciveFish() {
    // The total count of received fish serves as the player's level, so each received fish sends a
    // level-up together with the current pearl and coin balances.
    const int level = fishingStatisticModel ? fishingStatisticModel->AllRecivedCount() : 0;
    Analytics::Service().ReportLevelUp(level, {{Key(AnaliticEventParamID::Pearls), pearlsModel ? pearlsModel->Pearls() : 0},
                                               {Key(AnaliticEventParamID::Coins), coinsModel ? coinsModel->Coins() : 0}});
}

REGISTER_CONTROLLER(ControllerID::AnaliticsInsightController, AnaliticsInsightController)

}  // namespace game
