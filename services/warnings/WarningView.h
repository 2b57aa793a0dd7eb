#pragma once
// The warning line on the HUD (see MessageBannerView).
#include "services/warnings/MessageBannerView.h"

namespace game {

class WarningView : public MessageBannerView {};

}  // namespace game
