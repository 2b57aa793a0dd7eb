// The intro fly-in as the game's scene runs it: a new game that starts with the intro forbids
// the rod from its first moment until the intro has ended; while it plays no touch reaches the
// HUD, the HUD is invisible and the camera flies; its end glides into the player's view,
// brings HUD and rod back, is heard once, and the played flag reaches the next autosave, so an
// interrupted intro plays again at the next start. A flight whose end is not bound to the
// intro's end does not load.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/math/Glm.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "core/views/ViewsInputModel.h"
#include "inventory/cinematics/CinematicFlight.h"
#include "inventory/cinematics/CinematicModel.h"
#include "inventory/cinematics/IntroCinematic.h"
#include "inventory/fishinventory/InventoryButtonView.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/WorldCameraModel.h"

using namespace playertest;

namespace {

// The uuids double as the file names of the two saves in the engine's data directory, so a test
// can plant or read one part's save alone.
constexpr const char* IntroUuid = "4d8b2f60-91c3-4e7a-b5d2-6c0e8a1f3b47";
constexpr const char* TutorialUuid = "7b2e9d41-3c5a-4f86-a1d7-0e4b6c8f2a39";

// The main scene with the intro set to play on a new game (or not); a new game's first
// tutorial step starts it.
void LoadWithIntro(TestEngine& engine, bool playsOnNewGame = true) {
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (auto& object : scene["objects"]) {
        DropUnknownComponents(object);
        if (object["name"] != "Core") continue;
        // The setting is changed in the Json before the scene is registered, so the model is built
        // with it already. If no child named Cinematics matched, nothing would complain and the
        // scene's own value would stay.
        for (auto& child : object["children"])
            if (child.value("name", "") == "Cinematics")
                for (auto& component : child["components"])
                    if (component["type"] == "CinematicModel") component["_introPlaysOnNewGame"] = playsOnNewGame;
    }
    SceneManager::RegisterScene("GameScene", scene);
    SceneManager::LoadScene("GameScene");
    engine.Step(3);
}

// Must run before the scene is loaded, since the saves are read then. The temporary stream closes
// at the end of the statement, which hands the text to the file before the next step.
void WriteSave(const TestEngine& engine, const std::string& uuid, const std::string& text) {
    std::ofstream(engine.DataDir() / uuid) << text;
}

std::string SaveText(const TestEngine& engine, const std::string& uuid) {
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / uuid);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool RodAllowed() { return Find<InventoryToolsModel>().IsCanEquipFishingRod(); }
float HudAlpha() { return SceneManager::GetActiveScene()->Find("ViewsCanvas")->GetComponent<CanvasGroup>()->Alpha(); }
Transform& Eye() { return Find<WorldCameraModel>().WorldCamera()->GetTransform(); }
// The argument includes inactive objects: the flight is asked for after its end has switched its
// object off, and a search among active ones would leave a null to dereference.
CinematicFlight& Flight() { return *SceneManager::FindObjectOfType<CinematicFlight>(true); }

// Plays the intro to its end, a frame at a time.
void PlayToTheEnd(TestEngine& engine) {
    auto& intro = Find<IntroCinematic>();
    // At 60 frames a second the limit is thirty seconds, so an intro that never ends fails instead
    // of hanging. A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(engine.StepUntil([&] { return !intro.IsActive(); }, 60 * 30));
}

}  // namespace

// The first case meets the four conditions that forbid the rod: tutorial on step 0, tutorial not
// complete, intro not played, and the scene set to play it. The other four cases change one
// condition each, and that alone allows the rod.
TEST(IntroCinematic, ANewGameThatStartsWithTheIntroForbidsTheRodUntilTheIntroHasPlayed) {
    struct Case {
        const char* name;
        int step;
        bool complete, played, playsOnNewGame;
        bool rodAllowed;
    } cases[] = {
        {"a new game", 0, false, false, true, false},
        {"the intro played", 0, false, true, true, true},
        {"the tutorial past its first step", 1, false, false, true, true},
        {"the tutorial complete", 0, true, false, true, true},
        {"nothing starts the intro", 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        WriteSave(engine, TutorialUuid,
                  std::string(R"({"_uuid":")") + TutorialUuid + R"(","isActive":true,"isComplete":)" + (c.complete ? "true" : "false") +
                      R"(,"step":)" + std::to_string(c.step) + "}");
        WriteSave(engine, IntroUuid,
                  std::string(R"({"_uuid":")") + IntroUuid + R"(","_initSceneIsShown":)" + (c.played ? "true" : "false") + "}");
        LoadWithIntro(engine, c.playsOnNewGame);
        EXPECT_EQ(RodAllowed(), c.rodAllowed) << c.name;
        // 120 frames are two seconds, during which the intro of the first case is still flying:
        // the answer must hold over time, not just right after the load.
        engine.Step(120);
        EXPECT_EQ(RodAllowed(), c.rodAllowed) << c.name << ": two seconds on";
    }
}

TEST(IntroCinematic, ThePlayingIntroHidesTheHudTakesItsTouchesAndFliesTheCameraThenGivesAllBackOnce) {
    TestEngine engine;
    LoadWithIntro(engine);
    ASSERT_FALSE(RodAllowed());
    auto& intro = Find<IntroCinematic>();
    // The tutorial's first step started it: played out, it is then played again from here,
    // the camera back on the player's rig.
    ASSERT_TRUE(intro.IsActive());
    PlayToTheEnd(engine);
    // 150 frames let the camera and the HUD settle after the first playing, so the pose and the
    // button position taken below are those of normal play.
    engine.Step(150);
    auto& window = Find<InventoryViewModel>();
    std::vector<std::string> heard;
    Subscriptions bag;
    // The handlers note the state at the moment of the call, so the list proves the order as well
    // as the number of calls. They are bound after the first playing and hear the second alone.
    bag.Add(intro.OnStart, [&] { heard.push_back(std::string("start, active ") + (intro.IsActive() ? "yes" : "no")); });
    bag.Add(intro.OnEnd, [&] { heard.push_back(std::string("end, active ") + (intro.IsActive() ? "yes" : "no")); });
    bag.Add(Find<InventoryToolsModel>().OnForceToolsRefresh,
            [&] { heard.push_back(std::string("tools chosen, rod ") + (RodAllowed() ? "allowed" : "forbidden")); });
    const Vector3 view = Eye().Position();
    const Vector3 onTheRig = Eye().LocalPosition();
    const Quaternion look = Eye().LocalRotation();
    const Vector2 fishButton = CentreOf<InventoryButtonView>();

    intro.StartCinematic();
    engine.Step(60);
    EXPECT_TRUE(intro.IsActive());
    EXPECT_EQ(HudAlpha(), 0) << "the HUD is invisible";
    EXPECT_TRUE(Find<ViewsInputModel>().InputBlocked());
    // The same point is tapped again after the end, where it opens the window, so the miss here is
    // due to the intro and not to a wrong position.
    Tap(fishButton);
    engine.Step(1);
    EXPECT_FALSE(window.Show()) << "no touch reaches the HUD";
    EXPECT_FALSE(RodAllowed());
    EXPECT_GT(glm::distance(Eye().Position(), view), 10.0f) << "the camera is out over the islands";

    // The flight glides into the player's view: no jump on any frame, the last one included.
    Vector3 last = Eye().Position();
    float biggestStep = 0;
    while (intro.IsActive()) {
        engine.Step(1);
        // The frame on which the intro ends is still measured, because the loop condition is
        // checked after it. A jump from the flight's last key to the player's eye would show here.
        biggestStep = std::max(biggestStep, glm::distance(Eye().Position(), last));
        last = Eye().Position();
        ASSERT_LT(Flight().Elapsed(), Flight().Duration() + 1) << "the flight ends when its time is up";
    }
    EXPECT_LT(biggestStep, 1.5f) << "a glide, never a cut";
    EXPECT_LT(glm::distance(Eye().LocalPosition(), onTheRig), 1e-4f) << "back at the player's eye";
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(look) * Eye().LocalRotation())), 0.1f);

    // The tools are refreshed with the rod already allowed and before the end is announced, so a
    // listener to the end finds both settled.
    EXPECT_EQ(heard, (std::vector<std::string>{"start, active yes", "tools chosen, rod allowed", "end, active no"}));
    EXPECT_TRUE(RodAllowed());
    EXPECT_FALSE(Find<ViewsInputModel>().InputBlocked());
    EXPECT_FALSE(Flight().GetGameObject().ActiveSelf()) << "the content is switched off";
    engine.Step(150);
    EXPECT_FLOAT_EQ(HudAlpha(), 1) << "the HUD has faded back in";
    Tap(fishButton);
    engine.Step(1);
    EXPECT_TRUE(window.Show()) << "the HUD takes touches again";
    EXPECT_EQ(heard.size(), 3u) << "the end is heard once";
}

// Three engines run in turn on one data directory, like three starts of the game on one device:
// the first is left mid-flight, the second plays to the end, the third must find the flag.
TEST(IntroCinematic, ThePlayedFlagReachesTheNextAutosaveAndAnInterruptedIntroPlaysAgain) {
    TestEngine::Options options;
    options.persistentDataPath = std::filesystem::temp_directory_path() / ("intro-cinematic-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.persistentDataPath);
    // A destructor clears up even when an ASSERT returns early. It is declared before the engines,
    // so it runs after they are gone.
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() { std::filesystem::remove_all(path); }
    } cleanup{options.persistentDataPath};
    {
        TestEngine engine(options);
        LoadWithIntro(engine);
        Find<IntroCinematic>().StartCinematic();
        engine.Step(120);
        Application::NotifyPause(true);  // the game leaves mid-flight
        Application::NotifyPause(false);
        EXPECT_EQ(SaveText(engine, IntroUuid).find(R"("_initSceneIsShown":true)"), std::string::npos);
    }
    {
        TestEngine engine(options);
        LoadWithIntro(engine);
        EXPECT_FALSE(Find<CinematicModel>().IsIntroPlayed());
        EXPECT_FALSE(RodAllowed()) << "the next start waits for the intro again";
        Find<IntroCinematic>().StartCinematic();
        PlayToTheEnd(engine);
        Application::NotifyPause(true);
        Application::NotifyPause(false);
        EXPECT_NE(SaveText(engine, IntroUuid).find(R"("_initSceneIsShown":true)"), std::string::npos);
    }
    {
        TestEngine engine(options);
        LoadWithIntro(engine);
        EXPECT_TRUE(Find<CinematicModel>().IsIntroPlayed());
        EXPECT_TRUE(RodAllowed()) << "played once, never waited for again";
    }
}

// The second case does have a binding, one that switches the flight off, which shows that the
// check looks at what is called and not at whether something is bound.
TEST(IntroCinematic, AFlightWhoseEndDoesNotReachTheIntrosEndDoesNotLoad) {
    struct Case {
        const char* name;
        Json onEnd;
    } cases[] = {
        {"nothing bound", Json::array()},
        {"bound elsewhere", Json::array({{{"target", {{"ref", "/Flight"}}}, {"operation", "SetActive"}, {"argument", false}}})},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        ExpectErrors expected{"/objects/0/components/0/_onEnd: the cinematic's end is not bound to OnCinematicEnd"};
        Json scene = {{"objects",
                       {{{"name", "Flight"},
                         {"components", {{{"type", "CinematicFlight"}, {"_keys", {{{"time", 0}}}}, {"_onEnd", c.onEnd}}}}}}}};
        SceneManager::RegisterScene("Unbound", scene);
        SceneManager::LoadScene("Unbound");
        engine.Step(1);
        // The search takes in inactive objects, so null means the component was not kept at all,
        // not just switched off.
        EXPECT_EQ(SceneManager::FindObjectOfType<CinematicFlight>(true), nullptr) << c.name;
    }
}
