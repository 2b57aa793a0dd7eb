#pragma once
// The main ad network, served through the hooks PrimaryAdsController sets, with its
// configuration: the application key and the ad units of the banner, the interstitial and
// the rewarded ad for each platform (this build uses the Android ones; the key is held only).
//
// Scene data: { "type": "PrimaryAdsModel", "androidAppKey": "...", "androidBannerId": "...",
//   "androidInterstitialId": "...", "androidRewardedId": "...", "iosAppKey": "...", ... }
#include <string>

#include "services/adverts/AdsHooks.h"

namespace game {

class PrimaryAdsModel : public Behaviour, public AdsHooks {
public:
    const std::string& PrimaryAdsApplicationKey() const { return androidAppKey; }
    const std::string& PrimaryAdsBannerId() const { return androidBannerId; }
    const std::string& PrimaryAdsInterstitialId() const { return androidInterstitialId; }
    const std::string& PrimaryAdsRewardedId() const { return androidRewardedId; }

    std::string androidAppKey, androidBannerId, androidInterstitialId, androidRewardedId;
    std::string iosAppKey, iosBannerId, iosInterstitialId, iosRewardedId;
    FIELDS(PrimaryAdsModel, androidAppKey, androidBannerId, androidInterstitialId, androidRewardedId, iosAppKey,
           iosBannerId, iosInterstitialId, iosRewardedId)
};

}  // namespace game
