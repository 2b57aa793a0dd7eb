/*
 * Checks the player's health and death logic inside a running TestEngine, mostly on the loaded
 * game scene. Health changes go in through PlayerHealthModel or the hub's Health value, and the
 * tests read back the stored numbers and the order of the events raised. The death tests drive
 * PlayerDeathModel and PlayerDeathHandler by hand and watch the protection countdown, the death
 * count, the camera and the on-screen controls. Relaunch is used where a value has to outlast the
 * session. The last tests feed the model bad scene data and bad saved data and expect reported
 * errors.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/serialization/Json.h"

#include "engine/app/Application.h"
#include "tests/support/ExpectErrors.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/PlayerDeathController.h"
#include "world/player/PlayerDeathHandler.h"
#include "world/player/PlayerDeathModel.h"
#include "world/player/WorldCameraModel.h"

using namespace game;
using namespace playertest;

namespace {

// Writes down health events in the order they arrive, so a test can compare the whole sequence.
// The callbacks hold this object's address, so it must stay where it was built while they are
// subscribed.
struct HealthEvents {
    std::vector<std::string> log;
    Subscriptions subscriptions;
    explicit HealthEvents(PlayerHealthModel& model) {
        subscriptions.Add(model.OnChangeHealth(), [this] { log.push_back("change"); });
        subscriptions.Add(model.OnAddHealth, [this] { log.push_back("add"); });
        subscriptions.Add(model.OnDeath(), [this] { log.push_back("death"); });
    }
};

}  // namespace

TEST(PlayerHealth, TheRulesOfHealthAndAddon) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& health = Find<PlayerHealthModel>();
    ASSERT_EQ(health.HealthMax(), 100);
    ASSERT_EQ(health.HealthBonus(), 25);

    // The addon takes damage first.
    health.GetData().Health = 50;
    health.GetData().HealthAddon = 20;
    // The 20 of addon absorbs the first part of the 30, and the remaining 10 comes off health: 50
    // becomes 40.
    health.AdjustHealth(-30);
    EXPECT_EQ(health.HealthAddon(), 0);
    EXPECT_EQ(health.Health(), 40);

    // Above the maximum the rest goes to the addon, up to the level's ceiling.
    health.SetAddonLevel(1);
    // 105 is split into 100 health and 5 addon, which fits under the ceiling of level 1.
    health.SetHealth(health.HealthMax() + 5);
    EXPECT_EQ(health.Health(), 100);
    EXPECT_EQ(health.HealthAddon(), 5);
    // With a ceiling of 0 the same 105 leaves no addon, and the extra 5 is lost.
    health.SetAddonLevel(0);
    health.SetHealth(health.HealthMax() + 5);
    EXPECT_EQ(health.HealthAddon(), 0) << "level 0's ceiling is 0";
    EXPECT_EQ(health.GetAddonMax(7), 50) << "a level past the list reads its last entry";

    {
        HealthEvents events(health);
        // Healing at full health changes no number, yet both events are still raised, the change
        // before the add.
        health.AdjustHealth(+10);
        EXPECT_EQ(health.Health(), 100) << "full already";
        EXPECT_EQ(events.log, (std::vector<std::string>{"change", "add"}));
    }
    {
        HealthEvents events(health);
        health.SetHealth(0);
        EXPECT_EQ(events.log, (std::vector<std::string>{"change", "death"}));
        EXPECT_TRUE(health.IsDead());
    }
    {
        // Mended: below zero stores zero, so the player is dead rather than alive at -5.
        health.RefillHealth();
        // Subscribed only after the refill, so the log holds nothing but the events of the call
        // under test.
        HealthEvents events(health);
        health.SetHealth(-5);
        EXPECT_EQ(health.Health(), 0);
        EXPECT_TRUE(health.IsDead());
        EXPECT_EQ(events.log, (std::vector<std::string>{"change", "death"}));
    }
    {
        // The block before left the player dead. The refill has to come before the protection, so
        // that the 100 checked below is the value the refused calls started from.
        health.RefillHealth();
        health.CantRecieveDamage(true);
        HealthEvents events(health);
        health.AdjustHealth(-50);
        health.AddBonus();
        EXPECT_EQ(health.Health(), 100);
        EXPECT_TRUE(events.log.empty()) << "refused silently while protected";
        health.CantRecieveDamage(false);
    }
}

TEST(PlayerHealth, TheHubMirrorsHealthBothWays) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& health = Find<PlayerHealthModel>();
    PlayerEventHandler& hub = Hub();
    EXPECT_EQ(hub.Health.Value(), 100);
    health.AdjustHealth(-30);
    EXPECT_EQ(hub.Health.Value(), 70);
    hub.Health.Set(55);
    EXPECT_EQ(health.Health(), 55);
    health.CantRecieveDamage(true);
    // The write goes to the hub, the model refuses it, and the hub's value returns to 55, so the
    // two never end up disagreeing.
    hub.Health.Set(10);
    EXPECT_EQ(hub.Health.Value(), 55) << "undone silently";
    EXPECT_EQ(health.Health(), 55);
}

TEST(PlayerDeath, ProtectedTimeCountsDownOnTheFrameLoopAndSurvivesARelaunch) {
    TestEngine engine;
    LoadGameScene(engine);
    auto* death = &Find<PlayerDeathModel>();
    int ends = 0;
    death->OnEndImunitet.Subscribe([&] { ++ends; });
    death->BeginImunitet();
    EXPECT_TRUE(death->IsImmunable());
    engine.Step(60, 1.0f / 30);  // 2 of the 5 seconds
    EXPECT_NEAR(death->ImmunitetRemaining(), 3.0f, 0.05f);

    Relaunch(engine);
    // Model and subscription are both taken anew, since the earlier ones belong to the session
    // before the relaunch.
    death = &Find<PlayerDeathModel>();
    EXPECT_NEAR(death->ImmunitetRemaining(), 3.0f, 0.05f) << "the countdown resumes after a relaunch";
    death->OnEndImunitet.Subscribe([&] { ++ends; });
    // Four seconds against the three remaining, so the countdown overshoots and must stop at 0
    // without going negative.
    engine.Step(120, 1.0f / 30);
    EXPECT_EQ(death->ImmunitetRemaining(), 0.0f) << "ends at exactly 0";
    EXPECT_EQ(ends, 1);
    engine.Step(30, 1.0f / 30);
    EXPECT_EQ(ends, 1) << "no countdown while not protected";
}

TEST(PlayerDeath, DeathsAreCountedAndTheCountSurvivesARelaunch) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& handler = Find<PlayerDeathHandler>();
    handler.Death();
    handler.Death();
    EXPECT_EQ(Find<PlayerDeathModel>().DeathCount(), 2);
    Relaunch(engine);
    EXPECT_EQ(Find<PlayerDeathModel>().DeathCount(), 2);
}

TEST(PlayerDeath, DyingAndRevivingHidesAndShowsTheControls) {
    TestEngine engine;
    LoadGameScene(engine);
    const auto joystickShown = [] { return SceneManager::FindObjectOfType<JoystickView>() != nullptr; };
    const auto touchpadShown = [] { return SceneManager::FindObjectOfType<TouchpadView>() != nullptr; };
    ASSERT_TRUE(joystickShown());
    ASSERT_TRUE(touchpadShown());
    auto& health = Find<PlayerHealthModel>();
    auto& death = Find<PlayerDeathModel>();
    auto& handler = Find<PlayerDeathHandler>();
    // Kept before the death moves the camera, to be compared exactly after the respawn.
    const Vector3 cameraStart = Find<WorldCameraModel>().WorldCamera()->GetTransform().LocalPosition();

    health.KillPlayer();
    handler.PreDeath();
    handler.Death();
    EXPECT_LT(Find<WorldCameraModel>().WorldCamera()->GetTransform().Position().y, PlayerPosition().y + 0.5f)
        << "the dying camera drops to the ground";
    // A revival heard while still dead hides the controls, the early one as well as the full one.
    death.PrelimRevival();
    engine.Step(1);
    EXPECT_FALSE(joystickShown()) << "after the early revival of a dead player";
    EXPECT_FALSE(touchpadShown()) << "after the early revival of a dead player";
    health.RefillHealth();
    engine.Step(1);
    EXPECT_FALSE(joystickShown()) << "health alone does not bring the controls back";
    // Health is refilled before this call because a revival looks at whether the player is dead at
    // that moment.
    death.Revival();
    handler.Respawn(0.5f);
    engine.Step(2);
    EXPECT_TRUE(joystickShown());
    EXPECT_TRUE(touchpadShown());
    EXPECT_EQ(Find<WorldCameraModel>().WorldCamera()->GetTransform().LocalPosition(), cameraStart);

    // The second round swaps the two signals: the full revival now meets a dead player and the
    // early one a living player, so each is tried in both states.
    health.KillPlayer();
    death.Revival();
    engine.Step(1);
    EXPECT_FALSE(joystickShown()) << "after the revival of a dead player";
    EXPECT_FALSE(touchpadShown()) << "after the revival of a dead player";
    health.RefillHealth();
    death.PrelimRevival();
    engine.Step(1);
    EXPECT_TRUE(joystickShown()) << "after the early revival of a living player";
    EXPECT_TRUE(touchpadShown()) << "after the early revival of a living player";
}

TEST(PlayerHealth, AnEmptyAddonLevelListIsBrokenSceneData) {
    TestEngine engine;
    ExpectErrors expected{"_addonLevels is empty"};
    engine.EmptyScene();
    // Added bare, with no scene data, so the level list stays empty.
    GameObject::Create("Health")->AddComponent<PlayerHealthModel>();
    EXPECT_EQ(Application::ExitCode(), 1);
}

TEST(PlayerHealth, ASavedHealthOutsideItsRangeIsBroughtInsideWithALineNamingTheFile) {
    constexpr const char* uuid = "8f1d2c3a-4b5e-4f60-9a71-b2c3d4e5f601";
    struct Case {
        float health, addon;
        float expectedHealth, expectedAddon;
        const char* problem;
    };
    // The second case breaks both fields: 250 is cut to 100 and -3 raised to 0, while the log is
    // checked for the addon's line.
    for (const Case& c : {Case{-50, 0, 0, 0, "/Health: -50"}, Case{250, -3, 100, 0, "/HealthAddon: -3"}}) {
        ExpectErrors expected{std::string("Can`t load PlayerHealthModel::Data ") + uuid};
        TestEngine engine;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the scene loads and reads it.
        std::ofstream(engine.DataDir() / uuid) << Json{{"Health", c.health}, {"HealthAddon", c.addon}, {"AddonLevel", 1}}.dump();
        LogCapture log;
        LoadGameScene(engine);
        auto& health = Find<PlayerHealthModel>();
        EXPECT_EQ(health.Health(), c.expectedHealth) << c.problem;
        EXPECT_EQ(health.HealthAddon(), c.expectedAddon) << c.problem;
        EXPECT_EQ(log.Count((engine.DataDir() / uuid).string() + ": " + c.problem), 1) << c.problem;
    }
}
