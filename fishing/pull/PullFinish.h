#pragma once
// The end of a pull attempt, shared by both pulls: from the next frame on, once per frame,
// wait for the reward flow to close, then clear the minigame flag. A new finish replaces a
// pending one.
#include "core/frameloop/CoroutineModel.h"
#include "fishing/MiniGameStateModel.h"
#include "inventory/rewards/RewardFlowModel.h"

namespace game {

class PullFinish {
public:
    void Start(CoroutineModel* coroutines, RewardFlowModel* rewardFlow, MiniGameStateModel* minigame) {
        Cancel();
        if (!coroutines) {
            if (minigame && !(rewardFlow && rewardFlow->RewardFlowActive())) minigame->SetIsMinigame(false);
            return;
        }
        _coroutines = coroutines;
        _routine = coroutines->InitCoroutine(WaitForRewardFlow(Handle<RewardFlowModel>(rewardFlow), Handle<MiniGameStateModel>(minigame)));
    }
    void Cancel() {
        if (_coroutines && _routine >= 0) _coroutines->BreakeCoroutine(_routine);
        _routine = -1;
    }

private:
    static Routine WaitForRewardFlow(Handle<RewardFlowModel> rewardFlow, Handle<MiniGameStateModel> minigame) {
        do {
            co_await Wait::Frame();
        } while (rewardFlow && rewardFlow->RewardFlowActive());
        if (minigame) minigame->SetIsMinigame(false);
    }

    Handle<CoroutineModel> _coroutines;
    int _routine = -1;
};

}  // namespace game
