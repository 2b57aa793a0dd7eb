#pragma once
// The banner with the name of the zone the player walked into (see MessageBannerView).
#include "services/warnings/MessageBannerView.h"

namespace game {

class ZoneMessageView : public MessageBannerView {};

}  // namespace game
