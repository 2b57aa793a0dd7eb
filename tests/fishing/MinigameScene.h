/*
 * Sets up a repeatable fishing attempt and records what happens in it. The constructor loads the
 * scene, fixes the fish and subscribes to the fishing model; each event then adds a word to one
 * ordered list, which tests read by its last entry or by searching it. Hook() carries an attempt
 * from the cast to the start of the pull, so whatever the pull reads at its start, such as mode or
 * difficulty, has to be set between construction and Hook(). The engine is held by reference and
 * must outlive the scene object.
 */
#pragma once
// The fishing scene with its controllers on, a known fish on every hook, the reward flow
// skipped unless a test wants it, and counters of the attempt's events.
#include <string>
#include <vector>

#include "core/controllers/ControllersModel.h"
#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/MiniGameStateModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "inventory/data/ItemDbModel.h"
#include "tests/fishing/FishingScene.h"

namespace fishing_test {

struct MinigameScene {
    explicit MinigameScene(TestEngine& engine) : engine(engine) {
        LoadFishingScene();
        // Two frames run before the models are changed, so the scene's own start-up comes first
        // and the settings below are applied on top of it.
        engine.Step(2);
        Model<FishingModeModel>().SetRewardFlow(false);
        auto& giving = Model<GivingFishModel>();
        giving.SetPredefinedFish(Model<ItemDbModel>().GetFishData(FishID::Fish3));
        giving.SetPredefinedStars(1);
        auto& fishing = Model<FishingModel>();
        // The listeners capture this, so the object has to stay where it was built; a copy would
        // leave them writing to the original.
        bag.Add(fishing.OnBiting, [this](bool biting) { events.push_back(biting ? "bite" : "idle"); });
        bag.Add(fishing.OnHookResult, [this](bool ok) { events.push_back(ok ? "hooked" : "missed"); });
        bag.Add(fishing.OnFishingFailEscape, [this] { events.push_back("escape"); });
        bag.Add(fishing.OnFishingFailTorn, [this] { events.push_back("torn"); });
        bag.Add(fishing.OnFisingSuccessful, [this] { events.push_back("success"); });
        bag.Add(fishing.OnTension, [this](float t) { lastTension = t; });
    }

    FishingModel& Fishing() const { return Model<FishingModel>(); }
    MiniGameStateModel& Minigame() const { return Model<MiniGameStateModel>(); }
    FishingState State() const { return Fishing().state(); }
    bool Shown(ViewConfigID id) const { return Model<ViewsSystem>().IsShow(id); }
    bool Active(ControllerID id) const { return Model<ControllersModel>().ActiveControllerIDs.contains(id); }
    template <class T>
    T* Controller(ControllerID id) const {
        // Gives null when the active controller is of another type, so tests check the pointer
        // before using it.
        return dynamic_cast<T*>(Model<ControllersSystem>().ActiveController(id));
    }
    void SetBiteWait(float seconds) {
        // With equal minimum and maximum the random wait has a single possible length.
        Fishing().EditTuning()._biteMinimalWaitTime = seconds;
        Fishing().EditTuning()._biteMaximalWaitTime = seconds;
    }
    // A cast that held.
    void Cast() { Fishing().Fishing(true, glm::vec3(0, 0, 5), nullptr); }
    // A cast, a bite in the next frame and a tap inside it: the pull begins.
    void Hook() {
        // 0.001 s is shorter than a frame of 1/60 s, so the bite falls within the one step after
        // the cast. The short wait stays in the tuning afterwards.
        SetBiteWait(0.001f);
        Fishing().SetEndlessBite(true);
        Cast();
        engine.Step(1);
        Fishing().TryHook();
        // Switched off again once the hook has been tried, so that it doesn't carry over into a
        // later cast.
        Fishing().SetEndlessBite(false);
    }
    bool Has(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }

    TestEngine& engine;
    Subscriptions bag;
    std::vector<std::string> events;
    // Stays at -1 until the first tension is heard.
    float lastTension = -1;
};

}  // namespace fishing_test
