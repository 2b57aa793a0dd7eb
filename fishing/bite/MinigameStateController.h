#pragma once
// Keeps the minigame modificator in force while the minigame flag is set (and the empty one
// otherwise), applying it on every change of the flag or of the fishing state, and shows
// the exit button while waiting for or during a bite (never inside the MiniGame state).
#include "core/controllers/ControllersModel.h"
#include "core/controllers/IController.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/MiniGameStateModel.h"

namespace game {

class IMinigameStateController {
public:
    virtual ~IMinigameStateController() = default;
};

class MinigameStateController : public IController, public IMinigameStateController {
public:
    Inject<FishingModel> fishingModel{this};
    Inject<MiniGameStateModel> minigameModel{this};
    Inject<ControllersModel> controllersModel{this};
    Inject<ViewsSystem> viewsSystem{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    IView* View = nullptr;
    ControllersStateID wasState = ControllersStateID::None;

private:
    void UpdateExitButtonView();
    void ApplyModificator();

    Subscriptions _subscriptions;
    Subscriptions _viewHide;
};

}  // namespace game
