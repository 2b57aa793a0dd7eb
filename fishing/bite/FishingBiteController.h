#pragma once
// The wait for a bite, the bite window and the hook. A cast that holds starts a random wait
// (FishingModel's bite wait bounds); when it runs out the window opens for biteTime seconds
// (for ever with the endless bite), then a fresh wait follows. A tap on the biting view
// (or a pending paid retry) hooks: inside a window or for a retry the pull begins, otherwise
// the attempt ends. Leaving the minigame while biting ends the attempt as a failed hook.
//
// Switched off, or when the attempt ends under it (fishing reported false: the rod was put
// away), it ends a running bite (step, view, window and the minigame flag), so no attempt
// is left waiting for a tap nobody takes.
#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/MiniGameStateModel.h"

namespace game {

class IFishingBiteController {
public:
    virtual ~IFishingBiteController() = default;
};

class FishingBiteController : public IController, public IFishingBiteController {
public:
    Inject<FishingModel> fishingModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<ViewsSystem> viewsSystem{this};
    Inject<MiniGameStateModel> minigameState{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // The per-frame step, with the frame time.
    void UpdateFishing(float deltaTime);

    IView* View = nullptr;
    float WaitBiteTime() const { return _waitBiteTime; }
    float BiteTime() const { return _biteTime; }

private:
    void Fishing(bool isFishing);
    void StartBitingWait();
    void Hook();
    void OnMiniGameStateChange(bool isMinigame);
    void EndBiting();
    void SubscribeUpdate();
    void UnsubscribeUpdate();
    void HideView();

    Subscriptions _subscriptions;
    Subscriptions _update;
    Subscriptions _viewHide;
    bool _isSubscribed = false;
    float _waitBiteTime = 0;
    float _biteTime = 0;
};

}  // namespace game
