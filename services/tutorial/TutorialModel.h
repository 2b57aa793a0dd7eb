#pragma once
// The tutorial's saved progress: whether it runs, whether it is finished for good and its
// current step. Every change is written at once. Readers (the cast button's highlight, the
// pull's slowdown) see the tutorial only through this model; the steps drive it.
//
// Scene data: { "type": "TutorialModel", "_data": { "_uuid": "..." } }
#include <cstdint>

#include "core/storage/DataBase.h"

namespace game {

class TutorialModel : public Behaviour {
public:
    struct Data : DataBase {
        bool isActive = false;
        bool isComplete = false;
        std::int32_t step = 0;
        bool rewardReceived = false;
        SaveTime TimeSave() const override { return SaveTime::Instantly; }
        void SetIsActive(bool value) {
            isActive = value;
            ChangeData();
        }
        void SetIsComplete(bool value) {
            isComplete = value;
            ChangeData();
        }
        void SetStep(int value) {
            step = value;
            ChangeData();
        }
        void SetRewardReceived(bool value) {
            rewardReceived = value;
            ChangeData();
        }
        RECORD_FIELDS(Data, isActive, isComplete, step, rewardReceived)
    };

    void OnEnable() override;

    bool IsActive() const { return _data.isActive; }
    bool IsComplete() const { return _data.isComplete; }
    int Step() const { return _data.step; }
    bool RewardReceived() const { return _data.rewardReceived; }
    void SetIsActive(bool value) { _data.SetIsActive(value); }
    // Setting it to true raises OnComplete; false raises nothing.
    void SetIsComplete(bool value);
    void SetRewardReceived(bool value) { _data.SetRewardReceived(value); }

    void ActivateTutorial();
    void CompleteTuturial();
    // Stores the step and raises OnStepChanged, also when it did not change.
    void SetStep(int step);
    void SetTutorialRewardReceived() { _data.SetRewardReceived(true); }

    Event<> OnStepChanged;
    Event<> OnComplete;
    Event<> OnIsActiveChanged;

    const Data& GetData() const { return _data; }

    FIELDS(TutorialModel, _data)

private:
    Data _data;
    bool _loaded = false;
};

}  // namespace game
