#pragma once
// Runs the lootbox window: its take-all button hands the prizes over.
#include "core/views/ViewControllerBase.h"
#include "inventory/lootbox/LootBoxControllerData.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/lootbox/LootBoxViewModel.h"

namespace game {

class LootBoxViewController : public ViewControllerBase<LootBoxView, LootBoxViewControllerData> {
public:
    Inject<LootBoxViewModel> lootBoxViewModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
};

}  // namespace game
