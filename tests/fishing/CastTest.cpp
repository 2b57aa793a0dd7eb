// The cast: the button's showing and presses, the zone test, the automatic aim and throw,
// the throw's movement block and its second test, and the full fish inventory.
#include <gtest/gtest.h>

#include <fstream>

#include "services/tutorial/TutorialModel.h"
#include "services/warnings/WarningModel.h"
#include "tests/fishing/CastScene.h"

using namespace fishing_test;

namespace {

// A pitch whose view ray lands on the pond this far ahead of the camera.
float PitchToward(const CastScene& scene, float ahead) {
    // The pond's surface is taken to lie at y 0.05, so this is the camera's height above the
    // water. That height over the distance ahead is the tangent of the downward pitch: a camera 6
    // above the surface, asked for 6 ahead, gets 45 degrees.
    const float height = scene.Eye().GetTransform().Position().y - 0.05f;
    return std::atan2(height, ahead) * Math::Rad2Deg;
}

}  // namespace

// The direct path: the press finds a good aim, so it reports the try and throws with no automatic
// turn between. The second zone test runs from ThrowAnimationEnd, and fishing starts from there.
TEST(Cast, AGoodAimThrowsAtOnceFreezesThePlayerAndTheSecondTestStartsFishingOnTheZone) {
    TestEngine engine;
    CastScene scene(engine);
    scene.HoldRod();
    ASSERT_TRUE(scene.ButtonShown());
    scene.Look(PitchToward(scene, 6));
    scene.Press();

    EXPECT_EQ(scene.Count("try"), 1);
    EXPECT_EQ(scene.Count("throw"), 1);
    EXPECT_EQ(scene.Count("inited"), 1);
    EXPECT_TRUE(scene.Frozen());
    // Kept as a copy, because the fishing point is read again after the throw has ended and must
    // come out at almost the same z.
    const Vector3 target = scene.Fishing().fishingPoint();
    EXPECT_NEAR(target.z - scene.Eye().GetTransform().Position().z, 6, 0.1f) << "the throw aims at the ray's hit";
    // While the throw runs the button keeps showing, with its waiting icon, and takes no press.
    EXPECT_TRUE(scene.ButtonShown());
    EXPECT_EQ(scene.Button().Icon(), scene.Button().IconDefault());
    scene.Press();
    EXPECT_EQ(scene.Count("try"), 1);

    engine.Step(5);
    scene.Fishing().ThrowAnimationEnd();  // the rod's throw wait ran out
    EXPECT_FALSE(scene.Frozen());
    EXPECT_EQ(scene.Fishing().state(), FishingState::biting);
    EXPECT_EQ(scene.Fishing().fishingZone(), &scene.Pond());
    const Vector3 point = scene.Fishing().fishingPoint();
    EXPECT_FLOAT_EQ(point.y, scene.Pond().GetTransform().Position().y) << "the float lies at the zone's height";
    EXPECT_NEAR(point.z, target.z, 0.01f);
    EXPECT_FALSE(scene.ButtonShown());
}

// Calls the zone test directly, without rod, press or throw. The first row is the baseline and
// each later row changes one thing from it; the bottom 0.6 below is the one change that still
// passes.
TEST(Cast, TheZoneTestWantsWaterInReachDeepEnoughWithFishAndNothingInFront) {
    struct Case {
        const char* name;
        float pitch;           // 0: level
        float ahead;           // where the ray meets the pond (with pitch 0)
        float bottomBelow;     // a bottom this far below the surface; 0: none
        int fish;
        bool wall;
        bool holds;
    };
    const Case cases[] = {
        {"water in reach", 0, 6, 0, 1, false, true},
        {"no fish left", 0, 6, 0, 0, false, false},
        {"a bottom 0.4 below", 0, 6, 0.4f, 1, false, false},
        {"a bottom 0.6 below", 0, 6, 0.6f, 1, false, true},
        {"a wall in front", 0, 6, 0, 1, true, false},
        {"the ground in front", 50, 0, 0, 1, false, false},
        {"the water beyond reach", 1, 0, 0, 1, false, false},
    };
    // Each row gets its own engine and scene, so the wall or bottom of one row cannot block the
    // ray of the next.
    for (const Case& c : cases) {
        TestEngine engine;
        CastScene scene(engine);
        scene.Pond().SetFishCount(c.fish);
        if (c.bottomBelow > 0) {
            GameObject* bottom = GameObject::Create("Bottom");
            bottom->SetLayer(PhysicsLayers::NameToLayer("Ground"));
            // The box is 1 high, so its centre sits half a unit under the wanted top. With the
            // surface at 0.05, a bottom 0.4 below is centred at -0.85 and its top is at -0.35; for
            // 0.6 the top is at -0.55. The two rows thus hold the depth limit between 0.4 and 0.6.
            bottom->GetTransform().SetPosition({0, 0.05f - c.bottomBelow - 0.5f, 8});
            bottom->AddComponent<BoxCollider>()->SetSize({8, 1, 8});
        }
        if (c.wall) {
            GameObject* wall = GameObject::Create("Wall");
            wall->SetLayer(PhysicsLayers::NameToLayer("Obstacle"));
            // The wall fills z 3.4 to 3.6 and y -1 to 3, across the ray's way to water 6 ahead.
            wall->GetTransform().SetPosition({0, 1, 3.5f});
            wall->AddComponent<BoxCollider>()->SetSize({8, 4, 0.2f});
        }
        // Rows with ahead 0 give the pitch themselves. At 50 degrees the ray comes down about 0.84
        // of the camera's height ahead, short of the pond; at 1 degree it would need about 57
        // times that height, which is past the reach.
        scene.Look(c.ahead > 0 ? PitchToward(scene, c.ahead) : c.pitch);
        RaycastHit hit;
        FishingZone* zone = &scene.Pond();  // a failure must clear it
        EXPECT_EQ(scene.Cast().RaycastFishingZone(hit, zone), c.holds) << c.name;
        EXPECT_EQ(zone, c.holds ? &scene.Pond() : nullptr) << c.name;
    }
}

// The press finds no good aim, so it starts a turn toward a point off the shore instead of
// throwing. The zone test has to be repeated while the view moves, because the throw comes as soon
// as the aim holds and not at a fixed time.
TEST(Cast, AMissedAimTurnsThePlayerDownAlongTheShoreAndThrowsOnceTheAimIsGood) {
    TestEngine engine;
    CastScene scene(engine);
    scene.HoldRod();
    auto& cast = scene.Cast();
    RaycastHit hit;
    FishingZone* zone = nullptr;
    // A precondition: had the aim been good already, the press would throw at once and the turn
    // would go untested.
    ASSERT_FALSE(cast.RaycastFishingZone(hit, zone)) << "level, the ray passes over the pond";
    scene.Press();
    auto& autoMove = Model<AutoMoveModel>();
    EXPECT_TRUE(cast.AutoThrowOn());
    EXPECT_TRUE(autoMove.AutoMoveEnabled);
    // The shore faces +Z: the point is one unit ahead of the camera, 0.33584237 below it.
    const Vector3 eye = scene.Eye().GetTransform().Position();
    // The target is set relative to the camera, with the same x because the shore faces +Z. Going
    // 0.33584237 down over one unit ahead is a view about 18.6 degrees below level.
    EXPECT_NEAR(autoMove.TargetPoint.x, eye.x, 1e-4f);
    EXPECT_NEAR(autoMove.TargetPoint.y, eye.y - 0.33584237f, 1e-4f);
    EXPECT_NEAR(autoMove.TargetPoint.z, eye.z + 1, 1e-4f);
    EXPECT_EQ(scene.Count("throw"), 0);

    // The limit of 120 steps makes a turn that finds no water fail the test rather than run on.
    ASSERT_TRUE(engine.StepUntil([&] { return scene.Count("throw") == 1; }, 120));
    EXPECT_FALSE(cast.AutoThrowOn());
    EXPECT_FALSE(autoMove.AutoMoveEnabled) << "the turn stops where the aim became good";
    // Asked once more from where the view stopped: it must still rest on the water, not have swung
    // past it.
    EXPECT_TRUE(cast.RaycastFishingZone(hit, zone));
    EXPECT_TRUE(scene.Frozen());
    scene.Fishing().ThrowAnimationEnd();
    EXPECT_EQ(scene.Fishing().state(), FishingState::biting);
}

// Joystick and touchpad are tried in separate games, since either one must cancel the aim by
// itself.
TEST(Cast, ATouchWhileAimingCancelsTheAutomaticThrow) {
    for (const bool joystick : {false, true}) {
        TestEngine engine;
        CastScene scene(engine);
        scene.HoldRod();
        scene.Press();
        ASSERT_TRUE(scene.Cast().AutoThrowOn());
        if (joystick)
            Model<JoystickModel>().Interact();
        else
            Model<TouchpadModel>().Interaction();
        EXPECT_FALSE(scene.Cast().AutoThrowOn()) << (joystick ? "joystick" : "touchpad");
        // These 180 steps outlast the 120 within which the uncancelled turn must throw in the test
        // above, so a turn that went on unseen would show up here as a throw.
        engine.Step(180);
        EXPECT_EQ(scene.Count("throw"), 0) << (joystick ? "joystick" : "touchpad");
        EXPECT_FALSE(scene.Frozen());
        EXPECT_EQ(scene.Fishing().state(), FishingState::none);
        // The cast must be asked for again.
        scene.Press();
        // The cancelled press already counted one try; a second one shows that the cancelled
        // attempt does not block the next press.
        EXPECT_EQ(scene.Count("try"), 2);
    }
}

// The end of the turn also triggers the throw, even when the zone test has not held on the way.
// The failure is then found by the second test, which has to unfreeze the player and give the
// button back.
TEST(Cast, ATurnThatEndsWithoutAGoodAimStillThrowsAndItsSecondTestEndsTheAttempt) {
    TestEngine engine;
    // The shore faces +X, where only ground lies; the turn toward it from -Z never sweeps the pond.
    CastScene scene(engine, 90, true, 180);
    scene.HoldRod();
    scene.Press();
    ASSERT_TRUE(scene.Cast().AutoThrowOn());
    ASSERT_TRUE(engine.StepUntil([&] { return scene.Count("throw") == 1; }, 300));
    // A forward x above 0.99 puts the player within about 8 degrees of +X, so the throw came from
    // the finished turn and not from an aim found earlier.
    EXPECT_GT(scene.Hub().GetTransform().Forward().x, 0.99f) << "the turn ran to its end";
    EXPECT_TRUE(scene.Frozen());
    scene.Fishing().ThrowAnimationEnd();
    EXPECT_FALSE(scene.Frozen());
    EXPECT_EQ(scene.events.back(), "no fishing");
    EXPECT_EQ(scene.Fishing().state(), FishingState::none);
    EXPECT_EQ(scene.Fishing().fishingZone(), nullptr);
    EXPECT_TRUE(scene.ButtonShown());
    EXPECT_EQ(scene.Button().Icon(), scene.Button().IconActive()) << "the button takes presses again";
}

// Without a shore there is no direction to turn toward, so the press counts as a try and ends
// there. The button must return to its active icon, or the player could not try again after
// moving.
TEST(Cast, AMissedAimOffEveryShoreNeitherTurnsNorThrowsNorFreezes) {
    TestEngine engine;
    CastScene scene(engine, 0, false);
    ASSERT_FALSE(Model<PlayerFishingZoneModel>().IsInZone());
    scene.HoldRod();
    scene.Press();
    EXPECT_EQ(scene.Count("try"), 1);
    EXPECT_FALSE(scene.Cast().AutoThrowOn());
    EXPECT_FALSE(Model<AutoMoveModel>().AutoMoveEnabled);
    // As many steps as the shore test allows for its turn and throw, so a late throw would be
    // caught too.
    engine.Step(120);
    EXPECT_EQ(scene.Count("throw"), 0);
    EXPECT_FALSE(scene.Frozen());
    EXPECT_EQ(scene.Button().Icon(), scene.Button().IconActive());
}

TEST(Cast, AFullFishInventoryWarnsAndCastsNothing) {
    TestEngine engine;
    CastScene scene(engine);
    auto& inventory = Model<InventoryModel>();
    const InventoryItem fish(Model<ItemDbModel>().GetFishData(FishID::Fish3));
    // The bound of 1000 ends the loop even if the container refuses the fish; the assertion after
    // it then tells whether the inventory really filled up.
    for (int i = 0; i < 1000 && inventory.ItemsContainer().HasEmptyCell(); ++i) {
        int left = 0;
        inventory.TryAddFish(fish, left);
    }
    ASSERT_FALSE(inventory.ItemsContainer().HasEmptyCell());
    scene.HoldRod();
    scene.Press();
    EXPECT_EQ(Model<WarningModel>().Text(), "The fish inventory is full");
    // Not even a try is reported, whereas a missed aim counts one: a full inventory stops the
    // press before the attempt begins.
    EXPECT_TRUE(scene.events.empty());
    EXPECT_FALSE(scene.Cast().AutoThrowOn());
    EXPECT_EQ(scene.Fishing().state(), FishingState::none);
}

// Asking for an item and having it in hand are two moments, with an engine step between. The
// button follows the request, while FishingRodEquiped is checked against the drawn item after the
// step.
TEST(Cast, TheButtonShowsFromTheRodRequestAndHidesInEveryStateButNone) {
    TestEngine engine;
    CastScene scene(engine);
    EXPECT_FALSE(scene.ButtonShown());
    scene.Request(CastScene::RodItem("rod_regular_7"));
    EXPECT_EQ(Model<FPManager>().ObjectCurrent(), nullptr) << "the rod is not drawn yet";
    EXPECT_TRUE(scene.ButtonShown()) << "shown as soon as the rod is asked for";
    engine.Step(1);
    ASSERT_NE(Model<FPManager>().ObjectCurrent(), nullptr);
    EXPECT_EQ(FPManager::GetPlayerWeaponID(*Model<FPManager>().ItemCurrent()), PlayerWeaponID::rod);
    EXPECT_TRUE(scene.Cast().FishingRodEquiped());

    auto& fishing = scene.Fishing();
    // The states are set straight on the model, without playing a cast. The rod stays in hand
    // throughout, so the state alone hides the button, and the return to none must show it again.
    for (const FishingState state : {FishingState::biting, FishingState::pulling, FishingState::reciveFish}) {
        fishing.SetState(state);
        EXPECT_FALSE(scene.ButtonShown()) << EnumName(state);
    }
    fishing.SetState(FishingState::none);
    EXPECT_TRUE(scene.ButtonShown());

    scene.Request(CastScene::HookItem());
    EXPECT_FALSE(scene.ButtonShown()) << "a tool asked for hides it at once";
    engine.Step(1);
    EXPECT_FALSE(scene.Cast().FishingRodEquiped());
}

// ThrowAnimationEnd is not called here, so the change of item itself has to end the attempt.
// Otherwise the player would stay frozen with no rod to finish the throw.
TEST(Cast, PuttingTheRodAwayMidThrowEndsTheAttemptAndReleasesThePlayer) {
    TestEngine engine;
    CastScene scene(engine);
    scene.HoldRod();
    scene.Look(PitchToward(scene, 6));
    scene.Press();
    ASSERT_TRUE(scene.Frozen());
    scene.Request(CastScene::HookItem());
    engine.Step(1);
    EXPECT_FALSE(scene.Frozen()) << "no throw end will come to release the player";
    EXPECT_EQ(scene.events.back(), "no fishing");
    EXPECT_EQ(scene.Fishing().state(), FishingState::none);
}

// Here the fish is already won, so putting the rod away must report the end of fishing, and not
// the failed start that the same change gives in mid-throw.
TEST(Cast, PuttingTheRodAwayWhileTheFishIsReceivedEndsTheFishingSoTheFishIsGiven) {
    TestEngine engine;
    CastScene scene(engine);
    scene.HoldRod();
    scene.Fishing().SetState(FishingState::reciveFish);
    scene.Request(CastScene::HookItem());
    engine.Step(1);
    EXPECT_EQ(scene.Count("end"), 1);
    EXPECT_EQ(scene.Count("no fishing"), 0);
    EXPECT_EQ(scene.Fishing().state(), FishingState::none);
}

TEST(Cast, SwitchedOffTheControllerReleasesAThrowAndHidesTheButtonButFollowsRodRequests) {
    TestEngine engine;
    CastScene scene(engine);
    scene.HoldRod();
    scene.Look(PitchToward(scene, 6));
    scene.Press();
    ASSERT_TRUE(scene.Frozen());
    auto& cast = scene.Cast();
    auto& controllers = Model<ControllersSystem>();
    controllers.Deactivation(ControllerID::FishingInitController);
    // No engine step lies between the switch-off and these checks: the release and the hiding take
    // effect within the deactivation itself.
    EXPECT_FALSE(scene.Frozen());
    EXPECT_FALSE(scene.ButtonShown());

    // Hook first, then rod, so the remembered request has to change twice while the controller is
    // off. If it missed the second change, the button would stay hidden after the activation
    // below.
    scene.Request(CastScene::HookItem());
    EXPECT_FALSE(cast.AttemptedToEquipRod());
    scene.Request(CastScene::RodItem());
    EXPECT_TRUE(cast.AttemptedToEquipRod());
    EXPECT_FALSE(scene.ButtonShown()) << "nothing would answer its press";
    controllers.Activation(ControllerID::FishingInitController);
    EXPECT_TRUE(scene.ButtonShown());
}

TEST(Cast, TheButtonPulsesWhileTheTutorialIsNotComplete) {
    TestEngine engine;
    // A newcomer's game, its tutorial running.
    std::ofstream(engine.DataDir() / "7b2e9d41-3c5a-4f86-a1d7-0e4b6c8f2a39")
        << R"({"_uuid":"7b2e9d41-3c5a-4f86-a1d7-0e4b6c8f2a39","isActive":true,"isComplete":false,"step":0})";
    // The scene is built after the tutorial's file is written, so that loading finds it. The
    // unnamed stream above closes at the end of its statement, which puts the text on disk in
    // time.
    CastScene scene(engine);
    auto& buttonModel = Model<FishingButtonViewModel>();
    EXPECT_TRUE(buttonModel.IsHilight());
    scene.HoldRod();
    // The animator needs steps to reach the highlighted state; the model's flag was already set
    // before the rod was in hand.
    engine.Step(2);
    auto* animator = scene.Button().GetGameObject().GetComponentInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hilight"));

    Model<TutorialModel>().CompleteTuturial();
    EXPECT_FALSE(buttonModel.IsHilight());
}

// Every row throws with a good aim and spoils it before the throw ends, so the first zone test
// passes and the second one fails. Obstacles the player can do something about get a warning; the
// other two rows end silently.
TEST(Cast, AThrowThatFailsOnAWallTheGroundOrShallowWaterSaysWhy) {
    enum class Change { Wall, LookDown, Bottom, NoFish, OutOfReach };
    struct Case {
        const char* name;
        Change change;  // what comes between the throw and its second test
        const char* warning;  // nullptr: the attempt ends without a word
    };
    const Case cases[] = {
        {"a wall in front", Change::Wall, "Something is in the way"},
        {"the ground in front", Change::LookDown, "Aim at the water, not the ground"},
        {"a bottom 0.4 below", Change::Bottom, "The water is too shallow here"},
        {"no fish left", Change::NoFish, nullptr},
        {"the water beyond reach", Change::OutOfReach, nullptr},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        CastScene scene(engine);
        scene.HoldRod();
        scene.Look(PitchToward(scene, 6));
        std::vector<std::string> warnings;
        Model<WarningModel>().OnShowWarning.Subscribe([&](const std::string& text) { warnings.push_back(text); });
        scene.Press();
        // Proves that the first test held, so the warning checked below belongs to the second one.
        ASSERT_EQ(scene.Count("throw"), 1) << c.name;
        switch (c.change) {
            case Change::Wall: {
                GameObject* wall = GameObject::Create("Wall");
                wall->SetLayer(PhysicsLayers::NameToLayer("Obstacle"));
                wall->GetTransform().SetPosition({0, 1, 3.5f});
                wall->AddComponent<BoxCollider>()->SetSize({8, 4, 0.2f});
                break;
            }
            case Change::LookDown: scene.Look(50); break;
            case Change::Bottom: {
                GameObject* bottom = GameObject::Create("Bottom");
                bottom->SetLayer(PhysicsLayers::NameToLayer("Ground"));
                // The same depth as the failing row of the zone test: centre at -0.85, top at
                // -0.35, which is 0.4 under the surface.
                bottom->GetTransform().SetPosition({0, 0.05f - 0.4f - 0.5f, 8});
                bottom->AddComponent<BoxCollider>()->SetSize({8, 1, 8});
                break;
            }
            case Change::NoFish: scene.Pond().SetFishCount(0); break;
            case Change::OutOfReach: scene.Look(1); break;
        }
        // No engine step runs between the change and the second test, so the new and moved
        // transforms are handed to physics by hand before its rays are cast.
        Physics::SyncTransforms();
        scene.Fishing().ThrowAnimationEnd();
        EXPECT_EQ(scene.events.back(), "no fishing") << c.name;
        EXPECT_EQ(scene.Fishing().state(), FishingState::none) << c.name;
        // Comparing the whole list also demands that the warning was shown exactly once.
        if (c.warning)
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.name;
        else
            EXPECT_TRUE(warnings.empty()) << c.name;
    }
}
