#pragma once
// The lootbox window: the chest, the roulette slots and the stop and take-all buttons.
#include "core/views/ViewBase.h"
#include "engine/ui/Button.h"

namespace game {

class LootBoxView : public ViewBase {
public:
    Button* TakeAllButton() const { return _takeAllButton.Get(); }
    FIELDS(LootBoxView, _takeAllButton)

private:
    Handle<Button> _takeAllButton;
};

}  // namespace game
