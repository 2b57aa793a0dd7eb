#pragma once
// Decides which network serves an advert and when none may show: the main network first, the
// engine's when the main one has none ready; interstitials and banners never after a
// real-money purchase nor while monetization is blocked; rewarded videos always.
#include "core/controllers/IController.h"
#include "core/injection/Inject.h"
#include "services/adverts/AdvertisementsModel.h"
#include "services/adverts/EngineAdsModel.h"
#include "services/adverts/PrimaryAdsModel.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/store/MonetizationModel.h"

namespace game {

class AdvertisementsController : public IController {
public:
    Inject<AdvertisementsModel> advertisementsModel{this};
    Inject<EngineAdsModel> engineAdsModel{this};
    Inject<PrimaryAdsModel> primaryAdsModel{this};
    Inject<PurchasersStoreModel> purchasersStoreModel{this};
    Inject<MonetizationModel> monetizationModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

private:
    bool Suppressed() const;
    Subscriptions _subscriptions;
};

}  // namespace game
