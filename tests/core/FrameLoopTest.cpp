/*
 * Exercises the components that react to frames, application events and enabling: update events,
 * numbered coroutines, records loaded once, replayed states and resets. Each test makes its own
 * TestEngine before any object, builds a small scene in code or from JSON, then steps frames,
 * toggles components or sends notifications. Listeners and counters note what happened, and the
 * test compares those notes with the expected order or number.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/frameloop/ApplicationCallbacksModel.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/frameloop/InitableModel.h"
#include "core/frameloop/ObjectResetter.h"
#include "core/frameloop/State.h"
#include "engine/app/Application.h"
#include "tests/core/StorageTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace storage_test;

TEST(GameUpdateModel, UpdateThenLateUpdateEveryFrameAndAThrowingListenerStopsTheRest) {
    ExpectErrors expected{"Exception in GameUpdateModel.Update on /Loop: listener failed"};
    TestEngine engine;
    engine.EmptyScene();
    auto* model = GameObject::Create("Loop")->AddComponent<GameUpdateModel>();
    std::vector<std::string> calls;
    model->OnUpdate.Subscribe([&] { calls.push_back("update1"); });
    model->OnUpdate.Subscribe([&] { calls.push_back("update2"); });
    model->OnLateUpdate.Subscribe([&] { calls.push_back("late"); });
    engine.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"update1", "update2", "late", "update1", "update2", "late"}));

    calls.clear();
    model->OnUpdate.Subscribe([&] { throw std::runtime_error("listener failed"); });
    model->OnUpdate.Subscribe([&] { calls.push_back("after"); });
    LogCapture log;
    engine.Step(1);
    // The thrower sits third among the OnUpdate listeners, so "after" behind it is never reached.
    // The late listener still runs in the same frame, as the exception ends only the one event.
    EXPECT_EQ(calls, (std::vector<std::string>{"update1", "update2", "late"}));
    EXPECT_TRUE(log.Contains("listener failed"));
}

namespace {
// Counts before it waits: with frames at 3 it takes one step at the start and two more in later
// frames.
Routine WaitFrames(int frames, int* steps) {
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await Wait::Frame();
    }
}
// Starts the inner routine while the call that started this one has not yet returned, which tests
// how IDs are given out in a nested start.
Routine StartsAnother(CoroutineModel* model, int* innerId, int* steps) {
    *innerId = model->InitCoroutine(WaitFrames(1, steps));
    co_await Wait::Frame();
}
}  // namespace

TEST(CoroutineModel, IdsCountFromOneAndAreNeverReused) {
    TestEngine engine;
    engine.EmptyScene();
    auto* model = GameObject::Create("Routines")->AddComponent<CoroutineModel>();
    int steps = 0;
    const int first = model->InitCoroutine(WaitFrames(3, &steps));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(steps, 1);  // the first step ran inside the call
    EXPECT_EQ(model->InitCoroutine(WaitFrames(1, &steps)), 2);

    int inner = 0;
    const int outer = model->InitCoroutine(StartsAnother(model, &inner, &steps));
    // The outer routine takes ID 3 before its first step runs, so the routine started inside that
    // step gets 4.
    EXPECT_EQ(inner, 4);
    EXPECT_EQ(outer, 3);
    EXPECT_TRUE(model->GetCoroutine(outer));

    model->BreakeCoroutine(first);
    // Stopping a routine twice, or stopping an ID that was never given out, does nothing.
    model->BreakeCoroutine(first);
    model->BreakeCoroutine(-1);
    EXPECT_FALSE(model->GetCoroutine(first));
    EXPECT_FALSE(model->GetCoroutine(-1));
    const int stepsBefore = steps;
    // Five frames are more than the two steps the first routine had left, so a routine still
    // running would raise the count.
    engine.Step(5);
    EXPECT_EQ(steps, stepsBefore);  // the stopped first routine never took its two further steps
    EXPECT_TRUE(model->GetCoroutine(2));  // finished routines keep their entry
    // IDs 1 to 4 are spent, including the stopped 1, so the next is 5.
    EXPECT_EQ(model->InitCoroutine(WaitFrames(1, &steps)), 5);
}

TEST(ApplicationCallbacksModel, QuittingReadsTrueInsideEveryQuitListener) {
    TestEngine engine;
    engine.EmptyScene();
    auto* model = GameObject::Create("App")->AddComponent<ApplicationCallbacksModel>();
    std::vector<bool> quitting, focus, pause;
    model->ApplicationQuit.Subscribe([&] { quitting.push_back(model->IsApplicationQuitting()); });
    // Two listeners with the same check show that the flag is up before the first one runs and
    // stays up for the next.
    model->ApplicationQuit.Subscribe([&] { quitting.push_back(model->IsApplicationQuitting()); });
    model->ApplicationFocus.Subscribe([&](bool focused) { focus.push_back(focused); });
    model->ApplicationPause.Subscribe([&](bool paused) { pause.push_back(paused); });
    EXPECT_FALSE(model->IsApplicationQuitting());
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    Application::NotifyQuit();
    EXPECT_EQ(quitting, (std::vector<bool>{true, true}));
    EXPECT_EQ(focus, (std::vector<bool>{false}));
    EXPECT_EQ(pause, (std::vector<bool>{true}));
}

namespace {
// Owns its record, and counts OnInited calls apart from loads, since the two happen at different
// times.
class SampleInitableModel : public InitableModel<SampleRecord> {
public:
    game::DataBase* GetDataBase() override { return &record; }
    void OnInited() override { ++inited; }
    SampleRecord record{"initable"};
    int inited = 0;
};

// Counts each load, then passes it on, so the record is still filled from its file.
class CountingLoads : public CountingStorage {
public:
    using CountingStorage::CountingStorage;
    int loads = 0;
    void Load(game::DataBase& record) override {
        ++loads;
        CountingStorage::Load(record);
    }
};
}  // namespace

TEST(InitableModel, LoadsOnceAndRunsOnInitedAtEveryEnabling) {
    TestEngine engine;
    SceneManager::RegisterScene("Models", Json::parse(R"({"objects": [ { "name": "Core", "components": [
        { "type": "StorageModel" },
        { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Core" } } ] } ] } ]})"));
    SceneManager::LoadScene("Models");
    auto* storage = SceneManager::FindObjectOfType<StorageModel>();
    auto counting = std::make_unique<CountingLoads>(engine.DataDir());
    // Ownership moves to the storage model below; this plain pointer stays usable only while the
    // model keeps that storage.
    CountingLoads* loads = counting.get();
    storage->SetStorage(std::move(counting));
    // The temporary stream closes at the end of the statement, so the file is complete before Init
    // reads it.
    std::ofstream(engine.DataDir() / "initable") << R"({"_coins":77})";

    auto* holder = GameObject::Create("Holder");
    // Keeps AddComponent from enabling the model, so that Init can be called first.
    holder->SetActive(false);
    auto* model = holder->AddComponent<SampleInitableModel>();
    model->Init();  // asked early, before its own enabling
    EXPECT_TRUE(model->Inited());
    EXPECT_EQ(model->record._coins, 77);
    // An early Init loads the record but leaves OnInited to the enabling.
    EXPECT_EQ(model->inited, 0);
    holder->SetActive(true);
    EXPECT_EQ(model->inited, 1);
    EXPECT_EQ(loads->loads, 1);
    model->SetEnabled(false);
    model->SetEnabled(true);
    EXPECT_EQ(model->inited, 2);
    // Two enablings have run OnInited twice, yet the file was read only once, by the early Init.
    EXPECT_EQ(loads->loads, 1);
    EXPECT_TRUE(storage->IsTracked(model->record));
}

namespace {
class Part : public Behaviour, public IResettable {
public:
    void ResetObject() override { ++resets; }
    int resets = 0;
};
}  // namespace

TEST(State, EnablingReplaysTheCurrentStateAndActivateSwitches) {
    TestEngine engine;
    SceneManager::RegisterScene("Switch", Json::parse(R"({"objects": [
        { "name": "Lamp" },
        { "name": "Switch", "components": [ { "type": "State",
            "onActivate": [ { "target": { "ref": "/Lamp" }, "operation": "SetActive", "argument": true } ],
            "onDeactivate": [ { "target": { "ref": "/Lamp" }, "operation": "SetActive", "argument": false } ] } ] } ]})"));
    SceneManager::LoadScene("Switch");
    Scene* scene = SceneManager::GetSceneByName("Switch");
    GameObject* lamp = scene->Find("/Lamp");
    auto* state = SceneManager::FindObjectOfType<State>();
    EXPECT_FALSE(lamp->ActiveSelf());  // enabled with Active false: onDeactivate ran
    state->Activate(true);
    EXPECT_TRUE(lamp->ActiveSelf());
    // Turns the lamp off behind the state's back. Enabling the state again replays onActivate,
    // because its own value is still true, and the lamp comes back on.
    lamp->SetActive(false);
    state->SetEnabled(false);
    state->SetEnabled(true);
    EXPECT_TRUE(lamp->ActiveSelf());
}

TEST(ObjectResetter, ResetsEveryPartBelowOnEachEnabling) {
    TestEngine engine;
    engine.EmptyScene();
    auto* root = GameObject::Create("Root");
    // Held inactive until both parts exist, so the resetter's first enabling finds them.
    root->SetActive(false);
    auto* hidden = GameObject::Create("Hidden", &root->GetTransform());
    // This child stays inactive after the root is switched on; its part is reset all the same, so
    // the search covers inactive objects.
    hidden->SetActive(false);
    auto* a = root->AddComponent<Part>();
    auto* b = hidden->AddComponent<Part>();
    auto* resetter = root->AddComponent<ObjectResetter>();
    root->SetActive(true);
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(b->resets, 1);
    resetter->SetEnabled(false);
    resetter->SetEnabled(true);
    EXPECT_EQ(b->resets, 2);
}
