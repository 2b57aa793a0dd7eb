#pragma once
// Shows the HUD booster button while switched on, and flashes it a moment after boosters
// are added.
#include "core/frameloop/CoroutineModel.h"
#include "core/views/ViewEnableController.h"
#include "inventory/boosters/BoostersView.h"
#include "inventory/boosters/BoostersViewModel.h"
#include "inventory/models/BoostersModel.h"

namespace game {

class BoostersController : public ViewEnableController<BoostersView> {
public:
    Inject<BoostersModel> Model{this};
    Inject<BoostersViewModel> ViewModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::BoostersConfig; }
    bool IsCanShow() const override { return true; }

private:
    Routine HilightSoon();
    Subscriptions _subscriptions;
};

}  // namespace game
