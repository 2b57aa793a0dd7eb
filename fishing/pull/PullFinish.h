#pragma once
// The end of a pull attempt, shared by both pulls: from the next frame on, once per frame,
// wait for the reward flow to close, then clear the minigame flag. A catch paid for on the
// failure card holds the wait too: its success comes a frame after the card closes, and the
// attempt goes on into it. A new finish replaces a pending one.
#include "core/frameloop/CoroutineModel.h"
#include "fishing/FishingModel.h"
#include "fishing/MiniGameStateModel.h"
#include "inventory/rewards/RewardFlowModel.h"

namespace game {

class PullFinish {
public:
    void Start(CoroutineModel* coroutines, RewardFlowModel* rewardFlow, MiniGameStateModel* minigame, FishingModel* fishing) {
        Cancel();
        if (!coroutines) {
            if (minigame && !Busy(rewardFlow, fishing)) minigame->SetIsMinigame(false);
            return;
        }
        _coroutines = coroutines;
        _routine = coroutines->InitCoroutine(WaitForRewardFlow(Handle<RewardFlowModel>(rewardFlow), Handle<MiniGameStateModel>(minigame),
                                                               Handle<FishingModel>(fishing)));
    }
    void Cancel() {
        if (_coroutines && _routine >= 0) _coroutines->BreakeCoroutine(_routine);
        _routine = -1;
    }

private:
    static bool Busy(const RewardFlowModel* rewardFlow, const FishingModel* fishing) {
        return (rewardFlow && rewardFlow->RewardFlowActive()) || (fishing && fishing->SuccessPending());
    }
    static Routine WaitForRewardFlow(Handle<RewardFlowModel> rewardFlow, Handle<MiniGameStateModel> minigame,
                                     Handle<FishingModel> fishing) {
        do {
            co_await Wait::Frame();
        } while (Busy(rewardFlow.Get(), fishing.Get()));
        if (minigame) minigame->SetIsMinigame(false);
    }

    Handle<CoroutineModel> _coroutines;
    int _routine = -1;
};

}  // namespace game
