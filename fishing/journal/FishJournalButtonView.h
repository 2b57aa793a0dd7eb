#pragma once
// The HUD button that opens the fish journal.
#include "fishing/hud/GamePlayUIButtonView.h"

namespace game {

class FishJournalButtonView : public GamePlayUIButtonView {};

}  // namespace game
