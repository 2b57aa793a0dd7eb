#pragma once
// The tutorial's saved progress: whether it runs, whether it is finished for good and its
// current step, and the modificator of each step (which controllers the step switches on and
// off). Every change of the record is written at once. Readers (the cast button's highlight,
// the pull's slowdown, quests) see the tutorial only through this model; the steps drive it.
//
// Scene data: { "type": "TutorialModel", "_data": { "_uuid": "..." },
//               "tutorialModificators": ["TutorialStep0Modificator", ...] }
// Each name is an asset of data/assets/ of kind TutorialModificator, read when the scene loads,
// so a missing or wrong one stops the game at start. The game plays eight steps: a list of
// another length stops it too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/states/ModificatorBase.h"
#include "core/storage/DataBase.h"

namespace game {

// One step's modificator in the scene file: its asset name, resolved when read.
struct TutorialModificatorAsset {
    std::string name;
    std::shared_ptr<TutorialModificator> modificator;
};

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

    // How many steps the tutorial has: one per modificator.
    int StepsCount() const { return static_cast<int>(tutorialModificators.size()); }
    // The current step's modificator while the tutorial runs; otherwise (not started, finished,
    // or a saved step outside the list) a fresh empty one on every call, so applying it ends
    // whatever the last step switched.
    std::shared_ptr<TutorialModificator> Modificator() const;
    // Tests and the developer tools may give the steps' modificators directly.
    void SetTutorialModificators(std::vector<std::shared_ptr<TutorialModificator>> modificators);

    void ActivateTutorial();
    void CompleteTuturial();
    // Stores the step and raises OnStepChanged, also when it did not change.
    void SetStep(int step);
    // The next step, or, after the last one, the tutorial completed (the step keeps the last index).
    void SetNextStep();
    // Saves the flag; raises nothing.
    void SetTutorialRewardReceived() { _data.SetRewardReceived(true); }

    // Whether the bait-fetching step wants the tutorial's bait object in the world; not saved.
    bool ShowTutorialSeagul() const { return _showTutorialSeagul; }
    // Stores the flag and raises OnShowTutorailSeagullChanged, also when it did not change.
    void SetShowTutorialSeagul(bool value);

    Event<> OnStepChanged;
    Event<> OnComplete;
    Event<> OnIsActiveChanged;
    Event<> OnShowTutorailSeagullChanged;

    const Data& GetData() const { return _data; }
    Data& GetData() { return _data; }

    // The tutorial has this many steps, one modificator each.
    static constexpr int StepsInTheTutorial = 8;
    // A list of another length would end the tutorial early or leave steps without their
    // modificator: the load fails. An empty list is a scene without the tutorial.
    void ValidateFields(ReadContext& context) const;

    FIELDS(TutorialModel, _data, tutorialModificators)

private:
    Data _data;
    std::vector<TutorialModificatorAsset> tutorialModificators;
    bool _showTutorialSeagul = false;
    bool _loaded = false;
};

}  // namespace game

namespace engine {
template <>
struct JsonTraits<game::TutorialModificatorAsset> {
    static void Read(game::TutorialModificatorAsset& value, const Json& json, ReadContext& context);
    static void Write(const game::TutorialModificatorAsset& value, Json& json);
};
}  // namespace engine
