/*
 * Drives game restarts from the request to the new scene against a real data folder, and checks
 * that a restart either wipes every save and starts from defaults or changes nothing. RestartScene
 * puts three files on disk; a test then asks for the restart through a controller, the application
 * model or the static call, and steps the engine once where the scene swap needs the end of a
 * frame. The probe writes again while its scene dies, so a count of zero files after the step also
 * covers those last writes. Pointers taken before the step belong to the old scene, which is why
 * the probe is looked up again afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/injection/ModelsSystem.h"
#include "core/scenes/ApplicationModel.h"
#include "core/scenes/GameRestart.h"
#include "engine/app/Application.h"
#include "core/scenes/RestartGameController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ExpectErrors.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// A model with an ordinary and an immortal record that also writes as its scene dies.
class RestartProbe : public Behaviour {
public:
    struct Data : DataBase {
        Data() : DataBase("restart-probe") {}
        int value = 0;
        RECORD_FIELDS(Data, value)
    };
    struct Immortal : DataBase, IImmortal {
        Immortal() : DataBase("restart-probe-immortal") {}
        int value = 0;
        // Instantly means that ChangeData alone sends this record to disk, while Data keeps the
        // base class's save time and is flushed by SaveChanged.
        SaveTime TimeSave() const override { return SaveTime::Instantly; }
        RECORD_FIELDS(Immortal, value)
    };
    void Awake() override {
        // The records must be tracked before a test changes them, because the storage only hears
        // changes of records it tracks.
        storage = ModelsSystem::Instance()->Get<StorageModel>();
        storage->TryProcessing({&data, &immortal});
    }
    // Tries a direct save and a flush of the changed records during teardown. After a restart
    // neither may bring a file back into the emptied folder.
    void OnDestroy() override {
        data.value = 99;
        data.ChangeData();
        storage->Save(data);
        storage->SaveChanged();
    }
    StorageModel* storage = nullptr;
    Data data;
    Immortal immortal;
};
REGISTER_COMPONENT(RestartProbe)

// Asks for the restart from inside a frame, as the developer command does.
class RestartTrigger : public Behaviour {
public:
    void Update() override {
        if (!armed) return;
        // Cleared before the call, so one arming gives one request even if later frames still
        // update this object.
        armed = false;
        FindObjectModel()->RestartGame();
    }
    static RestartGameModel* FindObjectModel() { return SceneManager::FindObjectOfType<RestartGameModel>(); }
    bool armed = false;
};
REGISTER_COMPONENT(RestartTrigger)

Json MainScene() {
    return Json::parse(R"({ "objects": [ { "name": "Core", "components": [
        { "type": "StorageModel" },
        { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Core" } } ] },
        { "type": "RestartGameModel" }, { "type": "ApplicationModel" }, { "type": "RestartTrigger" } ] },
      { "name": "Probe", "components": [ { "type": "RestartProbe" } ] } ] })");
}

struct RestartScene {
    RestartScene() {
        SceneManager::RegisterScene("GameScene", MainScene());
        SceneManager::LoadScene("GameScene");
        Probe()->data.value = 5;
        Probe()->data.ChangeData();
        Probe()->immortal.value = 7;
        Probe()->immortal.ChangeData();
        Probe()->storage->SaveChanged();
        // No record owns this file. It is the third of the three counted before a restart, next to
        // the two probe records, and shows that the whole folder is emptied rather than just the
        // tracked records.
        std::ofstream(engine.DataDir() / "written-by-something-else.txt") << "x";
    }
    RestartProbe* Probe() const { return SceneManager::FindObjectOfType<RestartProbe>(); }
    int FileCount() const {
        // Writes happen off the frame loop, so counting without this wait would race with them.
        engine.WaitForSaves();
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(engine.DataDir()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
    TestEngine engine;
};

}  // namespace

TEST(Restart, ControllerDeletesEveryFileAndTheNewSceneStartsFromDefaults) {
    RestartScene scene;
    ASSERT_EQ(scene.FileCount(), 3);
    RestartProbe* before = scene.Probe();
    RestartGameController controller;
    // The controller is built by hand outside the scene, so its models are assigned here, before
    // Enable starts it listening.
    controller.restartGameModel.Assign(RestartTrigger::FindObjectModel());
    controller.storageModel.Assign(before->storage);
    controller.Enable();
    SceneManager::FindObjectOfType<RestartTrigger>()->armed = true;
    scene.engine.Step();  // the restart runs inside the frame; the scene is replaced at its end
    EXPECT_EQ(scene.FileCount(), 0);  // the dying scene's last writes went nowhere
    RestartProbe* after = scene.Probe();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->data.value, 0);
    EXPECT_EQ(after->immortal.value, 0);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // The new scene saves again as usual.
    after->immortal.value = 1;
    // Only the immortal record changes in the new scene, so exactly one file appears; the data
    // record still has its default and was never queued.
    after->immortal.ChangeData();
    EXPECT_EQ(scene.FileCount(), 1);
}

TEST(Restart, FullRestartReloadsTheScenesOwnSceneWithAnEmptyFolder) {
    RestartScene scene;
    RestartProbe* before = scene.Probe();
    // No controller takes part here: the application model has to find the storage and the name of
    // the running scene by itself.
    SceneManager::FindObjectOfType<ApplicationModel>()->FullRestart();
    scene.engine.Step();
    EXPECT_EQ(scene.FileCount(), 0);
    ASSERT_NE(scene.Probe(), nullptr);
    EXPECT_NE(scene.Probe(), before);
    EXPECT_EQ(scene.Probe()->data.value, 0);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "GameScene");
}

TEST(Restart, RequestWhileTheControllerIsSwitchedOffDoesNothing) {
    RestartScene scene;
    RestartProbe* before = scene.Probe();
    RestartGameController controller;
    controller.restartGameModel.Assign(RestartTrigger::FindObjectModel());
    controller.storageModel.Assign(before->storage);
    controller.Enable();
    // The earlier Enable matters: it shows that Disable really takes the listener away, not just
    // that a controller that was never enabled stays idle.
    controller.Disable();
    RestartTrigger::FindObjectModel()->RestartGame();
    scene.engine.Step();
    EXPECT_EQ(scene.Probe(), before);
    EXPECT_EQ(scene.FileCount(), 3);
}

TEST(Restart, ARestartWhoseSceneFailsToLoadLeavesTheOldSceneSavingAndStopsTheGame) {
    ExpectErrors expected{"Cannot load scene BrokenScene"};
    RestartScene scene;
    // The name is a number instead of a string, so the scene is registered but fails while it is
    // being built.
    SceneManager::RegisterScene("BrokenScene", Json::parse(R"({ "objects": [ { "name": 5 } ] })"));
    RestartProbe* before = scene.Probe();
    LogCapture log;
    // Called directly and outside a frame, so the failure is already visible in the log and the
    // exit code without a step.
    GameRestart::Restart(before->storage, "BrokenScene");
    EXPECT_TRUE(log.Contains("Cannot load scene BrokenScene"));
    EXPECT_EQ(Application::ExitCode(), 1);
    ASSERT_EQ(scene.Probe(), before);
    EXPECT_EQ(scene.FileCount(), 3);  // nothing was deleted
    // Saving must still work after the failed attempt: had the storage been closed to writes
    // before the load was known to succeed, this 8 would never reach the file.
    before->immortal.value = 8;
    before->immortal.ChangeData();
    scene.engine.WaitForSaves();
    std::ifstream file(scene.engine.DataDir() / "restart-probe-immortal");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"value\":8"), std::string::npos) << text;  // the old scene still saves
}
