#include "inventory/lootbox/LootBoxViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void LootBoxViewController::Show() {
    _subscriptions.Clear();
    if (LootBoxView* view = View(); view && view->TakeAllButton())
        _subscriptions.Add(view->TakeAllButton()->OnClick(), [this] {
            if (lootBoxViewModel) lootBoxViewModel->TakeRewardButtonClick();
        });
}

}  // namespace game

REGISTER_COMPONENT(game::LootBoxView)
REGISTER_COMPONENT(game::LootBoxViewController)
