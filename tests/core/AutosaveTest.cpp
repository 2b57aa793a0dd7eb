/*
 * Drives the autosave controller through a hand-built scene and judges each save by the record
 * files on disk. AutosaveScene creates the models, links them for injection and starts the
 * controller; a test then changes a record through Set, pushes frames, clock hours or application
 * notifications through the engine, and reads the outcome with Saved. Storage learns of both
 * records in the scene's constructor, before a test changes them. The last test leaves this
 * fixture aside and shuts down an engine running the game's own scene data in a changed object
 * order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "world/time/AutosaveController.h"
#include "core/injection/InjectionSystem.h"
#include "engine/app/Application.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// Set calls ChangeData after writing the field; assigning value directly would leave the storage
// without notice of a change.
struct Counter : DataBase {
    explicit Counter(std::string uuid) : DataBase(std::move(uuid)) {}
    int value = 0;
    void Set(int v) {
        value = v;
        ChangeData();
    }
    RECORD_FIELDS(Counter, value)
};
// Differs from its base only in save time: the interval save passes it over, while pause, focus
// loss and quit write it.
struct LateCounter : Counter {
    using Counter::Counter;
    SaveTime TimeSave() const override { return SaveTime::ChangeContext; }
};

// Ticks in a 24-hour day at 10,000,000 per second: 864,000,000,000, too large for 32 bits, hence
// the ull factors. One hour is 36,000,000,000 ticks.
constexpr std::uint64_t Day = 24ull * 3600ull * 10'000'000ull;

struct AutosaveScene {
    AutosaveScene(std::vector<int> hours = {}, bool saveOnEvents = true) {
        engine.EmptyScene();
        auto* core = GameObject::Create("Core");
        // Stays inactive until every component is added and configured, so none is enabled with
        // its settings half made.
        core->SetActive(false);
        storage = core->AddComponent<StorageModel>();
        update = core->AddComponent<GameUpdateModel>();
        callbacks = core->AddComponent<ApplicationCallbacksModel>();
        clock = core->AddComponent<GameTimeModel>();
        clock->SetDayDuration(Day);
        clock->SetStorageModel(storage);
        model = core->AddComponent<AutosaveModel>();
        model->SetSaveHours(std::move(hours));
        model->SetSaveOnEvents(saveOnEvents);
        injection = core->AddComponent<InjectionSystem>();
        core->SetActive(true);
        // Injection looks models up by type, so the links must be complete before the controller
        // is injected below.
        auto& links = injection->Links();
        links[typeid(StorageModel)] = Handle<Object>(storage);
        links[typeid(GameUpdateModel)] = Handle<Object>(update);
        links[typeid(ApplicationCallbacksModel)] = Handle<Object>(callbacks);
        links[typeid(GameTimeModel)] = Handle<Object>(clock);
        links[typeid(AutosaveModel)] = Handle<Object>(model);
        // The scene has no views system, so its type is linked to an empty handle.
        links[typeid(ViewsSystem)] = Handle<Object>();
        storage->TryProcessing(record);
        storage->TryProcessing(late);
        // No ControllersSystem runs here, so the fixture walks the controller's life cycle itself:
        // injected fields first, then Enable, then Start.
        injection->Inject(controller);
        controller.Enable();
        controller.Start();
    }
    // The value in the record's file, or -1 when there is none.
    int Saved(const Counter& counter) const {
        // Reads the file and not the record object, so a change that is still only in memory
        // cannot pass for a saved one.
        std::ifstream file(engine.DataDir() / counter.UUID());
        if (!file) return -1;
        std::stringstream text;
        text << file.rdbuf();
        return Json::parse(text.str()).at("value").get<int>();
    }
    void AtHour(int hour) {
        // Lands one tick inside the hour: hour 6 gives 6 * 36,000,000,000 + 1 = 216,000,000,001.
        // The single short frame lets the controller notice, adding only 0.01 s to the interval
        // counter.
        clock->SetTicks(static_cast<std::uint64_t>(hour) * (Day / 24) + 1);
        engine.Step(1, 0.01f);
    }
    // Declared first, so it is built before the records and the controller and destroyed after
    // them.
    TestEngine engine;
    StorageModel* storage = nullptr;
    GameUpdateModel* update = nullptr;
    ApplicationCallbacksModel* callbacks = nullptr;
    GameTimeModel* clock = nullptr;
    AutosaveModel* model = nullptr;
    InjectionSystem* injection = nullptr;
    Counter record{"autosave-test-record"};
    LateCounter late{"autosave-test-late"};
    AutosaveController controller;
};

}  // namespace

TEST(Autosave, ChangedRecordsAreWrittenWhenSixtySecondsOfFrameTimeHavePassed) {
    AutosaveScene scene;
    scene.record.Set(1);
    scene.engine.Step(239, 0.25f);  // 59.75 s
    EXPECT_EQ(scene.Saved(scene.record), -1);
    EXPECT_EQ(scene.model->LastSaveTime(), 0);
    // The 240th frame makes exactly 60 s. A step of 0.25 has an exact binary form, so the sum
    // gathers no rounding error that could move the save by a frame.
    scene.engine.Step(1, 0.25f);
    EXPECT_EQ(scene.Saved(scene.record), 1);
    EXPECT_EQ(scene.controller.TickChanged(), 0.0f);
    EXPECT_EQ(scene.model->LastSaveTime(), Clock::LocalNow());
    // Nothing more until the next full interval; late records wait for pause, focus or quit.
    scene.record.Set(2);
    scene.late.Set(5);
    scene.engine.Step(239, 0.25f);
    EXPECT_EQ(scene.Saved(scene.record), 1);
    scene.engine.Step(1, 0.25f);
    EXPECT_EQ(scene.Saved(scene.record), 2);
    EXPECT_EQ(scene.Saved(scene.late), -1);
}

TEST(Autosave, EachListedHourSavesOnceWhenTheClockEntersIt) {
    AutosaveScene scene({6});
    scene.AtHour(5);
    scene.record.Set(1);
    scene.AtHour(5);
    EXPECT_EQ(scene.Saved(scene.record), -1);
    scene.AtHour(6);
    EXPECT_EQ(scene.Saved(scene.record), 1);
    EXPECT_TRUE(scene.controller.HasSavedTiming());
    scene.record.Set(2);
    scene.AtHour(6);
    EXPECT_EQ(scene.Saved(scene.record), 1);  // the rest of hour 6 saves nothing
    scene.AtHour(7);
    // Leaving the listed hour clears the flag, which lets the next entry into hour 6 save again.
    EXPECT_FALSE(scene.controller.HasSavedTiming());
    EXPECT_EQ(scene.Saved(scene.record), 1);
    // AtHour carries no day, so the ticks equal those of the first hour 6; having left the hour is
    // enough for a new save.
    scene.AtHour(6);  // the next day's hour 6
    EXPECT_EQ(scene.Saved(scene.record), 2);
}

TEST(Autosave, PauseFocusLossAndQuitWriteChangedAndLateRecords) {
    struct Case {
        const char* name;
        void (*event)();
    };
    // Each case builds its own scene, because the check for -1 needs a start without a record
    // file.
    for (const Case& c : {Case{"pause", [] { Application::NotifyPause(true); }},
                          Case{"focus loss", [] { Application::NotifyFocus(false); }},
                          Case{"quit", [] { Application::NotifyQuit(); }}}) {
        AutosaveScene scene({}, false);  // per-frame saves off: only the application events save
        scene.record.Set(3);
        scene.late.Set(4);
        // 300 frames of 0.25 s make 75 s, well past the 60 s interval, so a per-frame save would
        // show here.
        scene.engine.Step(300, 0.25f);
        EXPECT_EQ(scene.Saved(scene.record), -1) << c.name;
        c.event();
        EXPECT_EQ(scene.Saved(scene.record), 3) << c.name;
        EXPECT_EQ(scene.Saved(scene.late), 4) << c.name;
    }
}

TEST(Autosave, ResumingAndRegainingFocusWriteNothing) {
    AutosaveScene scene;
    scene.record.Set(3);
    // The opposite flags of the saving notifications, sent while a changed record is waiting, so a
    // wrong save would leave a file.
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    EXPECT_EQ(scene.Saved(scene.record), -1);
}

TEST(Autosave, APauseThenAFocusLossWriteTwiceAndStampBoth) {
    AutosaveScene scene;
    int saves = 0;
    scene.model->OnSave.Subscribe([&] { ++saves; });
    scene.record.Set(1);
    Application::NotifyPause(true);
    // Moves the clock between the two events; a stamp left over from the pause would then be 5 s
    // behind. The record has not changed since the first save, yet OnSave is raised again.
    scene.engine.Clock().AdvanceSeconds(5);
    Application::NotifyFocus(false);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(scene.model->LastSaveTime(), Clock::LocalNow());
}

TEST(Autosave, SwitchedOffItSavesNothingAndKeepsItsCounter) {
    AutosaveScene scene;
    scene.engine.Step(100, 0.25f);
    scene.controller.Disable();
    scene.record.Set(1);
    // With the 25 s already counted this would reach 100 s, so a counter still running would pass
    // 60 and save.
    scene.engine.Step(300, 0.25f);
    Application::NotifyPause(true);
    Application::NotifyQuit();
    EXPECT_EQ(scene.Saved(scene.record), -1);
    EXPECT_EQ(scene.controller.TickChanged(), 25.0f);
}

// The main scene with its controllers system moved in front of every other object, so its
// components hear the quit before the application callbacks do.
TEST(Autosave, QuitSaveRunsBeforeTheControllersAreSwitchedOffWhateverTheSceneOrder) {
    TestEngine engine;
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    Json& objects = scene["objects"];
    // Only the game's own objects: the app's demo components are not in the test executable.
    Json kept = Json::array();
    for (const Json& object : objects)
        if (object["name"] == "Core" || object["name"] == "Systems" || object["name"] == "Views" ||
            object["name"] == "ViewsCanvas" || object["name"] == "PopupCanvas")
            kept.push_back(object);
    objects = kept;
    Json& core = objects[0];
    ASSERT_EQ(core["name"], "Core");
    // A copy, since the original is erased from its parent just below.
    Json controllers = core["children"][0];
    ASSERT_EQ(controllers["name"], "Controllers");
    // Must come before the insert: core refers to an element of objects, and inserting at the
    // front moves the elements.
    core["children"].erase(0);
    objects.insert(objects.begin(), controllers);
    SceneManager::RegisterScene("ControllersFirst", scene);
    SceneManager::LoadScene("ControllersFirst");
    engine.Step(3);
    auto* clock = SceneManager::FindObjectOfType<GameTimeModel>();
    ASSERT_NE(clock, nullptr);
    // Built while the scene is alive, so nothing has to read the clock component after Shutdown.
    const auto file = engine.DataDir() / clock->GetData().UUID();
    EXPECT_FALSE(std::filesystem::exists(file));
    engine.Get().Shutdown();
    // A disabled controller ignores the quit, as the test above shows, so the file can appear only
    // if the save came before the switching off.
    EXPECT_TRUE(std::filesystem::exists(file));
}
