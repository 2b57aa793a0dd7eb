#pragma once
// The one advert facade the game asks: readiness of an interstitial or a rewarded video,
// shows and banners, served through the hooks AdvertisementsController sets.
#include "services/adverts/AdsHooks.h"

namespace game {

class AdvertisementsModel : public Behaviour, public AdsHooks {};

}  // namespace game
