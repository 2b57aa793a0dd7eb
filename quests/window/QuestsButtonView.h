#pragma once
// The HUD button that opens the quests window; it lights up while a quest's reward waits.
#include "fishing/hud/GamePlayUIButtonView.h"

namespace game {

class QuestsButtonView : public GamePlayUIButtonView {};

}  // namespace game
