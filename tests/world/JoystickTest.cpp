/*
 * Drives the on-screen joystick of the loaded game scene with simulated pointer events and checks
 * the axes it keeps, the input the hub receives and the way the player then moves. Pointer events
 * act on the joystick at once, while the glide, the hub's input and the walk need frames, so a
 * check placed before a Step sees the event's own effect. Expected positions rest on the scene's
 * spawn and island layout. The last test instead loads tiny scenes with bad numbers and expects
 * the load to fail.
 */
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "tests/world/PlayerTestScene.h"
#include "world/input/JoystickViewController.h"

using namespace game;
using namespace playertest;

namespace {

// The engine is the first member, so it exists before the scene is loaded and is destroyed after
// the other members. The subscription captures this, so an instance must stay where it was built
// and not be copied.
struct JoystickScene {
    TestEngine engine;
    JoystickModel* joystick = nullptr;
    Vector2 centre{0, 0};
    int interactions = 0;
    JoystickScene() {
        LoadGameScene(engine);
        joystick = &Find<JoystickModel>();
        centre = CentreOf<JoystickView>();
        joystick->OnInteract.Subscribe([this] { ++interactions; });
    }
};

}  // namespace

TEST(Joystick, AFingerDraggedPastTheRadiusGivesFullDeflectionInItsDirection) {
    JoystickScene scene;
    const float radius = scene.joystick->Radius();
    EventSystem::Down(scene.centre);
    EXPECT_TRUE(scene.joystick->IsDownCurrent);
    EXPECT_NEAR(glm::length(scene.joystick->Axes), 0.0f, 0.5f);
    // The offset is (1.2, 1.6) radii, which is 2 radii long because 0.6 and 0.8 are the sides of a
    // unit triangle. The length must be cut to one radius while the direction stays (0.6, 0.8).
    EventSystem::Move(scene.centre + Vector2{2 * radius * 0.6f, 2 * radius * 0.8f});
    EXPECT_NEAR(glm::length(scene.joystick->Axes), radius, 0.01f);
    EXPECT_NEAR(glm::length(scene.joystick->AxesNormalized()), 1.0f, 1e-4f);
    EXPECT_NEAR(scene.joystick->AxesNormalized().x, 0.6f, 0.01f);
    EXPECT_NEAR(scene.joystick->AxesNormalized().y, 0.8f, 0.01f);
    // The hub is fed during a frame, not by the pointer event, so its input can be checked only
    // after this step.
    scene.engine.Step();
    EXPECT_NEAR(Hub().MovementInput.Value().y, 0.8f, 0.01f) << "the hub receives the normalized axes";
    EXPECT_EQ(scene.interactions, 1);
}

TEST(Joystick, OneFingerAtATime) {
    JoystickScene scene;
    const float radius = scene.joystick->Radius();
    EventSystem::Down(scene.centre, 0);
    EventSystem::Move(scene.centre + Vector2{0, radius}, 0);
    // No frame runs between this reading and the comparison, so the axes can be compared exactly.
    const Vector2 held = scene.joystick->Axes;
    EventSystem::Down(scene.centre + Vector2{-10, 0}, 1);
    EventSystem::Move(scene.centre + Vector2{-radius, 0}, 1);
    // The second finger's release matters most here: if the touch id were ignored, it would free a
    // joystick that finger 0 still holds.
    EventSystem::Up(scene.centre + Vector2{-radius, 0}, 1);
    EXPECT_EQ(scene.joystick->Axes, held) << "a second finger changes nothing";
    EXPECT_TRUE(scene.joystick->IsDownCurrent);
    EXPECT_EQ(scene.interactions, 1) << "only the press that took the joystick interacts";
    EventSystem::Up(scene.centre + Vector2{0, radius}, 0);
    EXPECT_FALSE(scene.joystick->IsDownCurrent);
}

TEST(Joystick, ReleasedTheAxesGlideBackToZero) {
    JoystickScene scene;
    EventSystem::Down(scene.centre);
    EventSystem::Move(scene.centre + Vector2{0, 60});
    EventSystem::Up(scene.centre + Vector2{0, 60});
    // Read after the release but before a frame has run, so this is the value the glide starts
    // from.
    const float before = scene.joystick->Axes.y;
    scene.engine.Step(1, 1.0f / 60);
    // The share of the axes that one frame leaves, using the delta of the frame just run. A rate
    // of 8 and a delta of 1/60 s would keep 1 - 0.133 = 0.867, turning 60 into 52. The clamp makes
    // a long frame end at zero instead of swinging past it.
    const float kept = 1 - std::clamp(scene.joystick->SmoothAxes() * engine::Time::SmoothDeltaTime(), 0.0f, 1.0f);
    EXPECT_NEAR(scene.joystick->Axes.y, before * kept, 0.01f);
    scene.engine.Step(120, 1.0f / 60);
    EXPECT_NEAR(scene.joystick->Axes.y, 0.0f, 0.01f);
}

TEST(Joystick, HiddenWhileHeldTheAxesDropToZero) {
    JoystickScene scene;
    EventSystem::Down(scene.centre);
    EventSystem::Move(scene.centre + Vector2{0, 100});
    // The axes must be well away from zero first, or the check for zero below would prove nothing.
    ASSERT_GT(scene.joystick->Axes.y, 50);
    auto& controller = Find<JoystickViewController>();
    // No step follows, so the reset has to happen within the Hide call and not in a later frame.
    Find<ViewsSystem>().Hide(&Find<JoystickView>());
    EXPECT_FALSE(scene.joystick->IsDownCurrent);
    EXPECT_EQ(controller.TouchId, -1);
    EXPECT_EQ(scene.joystick->Axes, (Vector2{0, 0})) << "mended: no walking on without the widget";
}

TEST(Joystick, ADragWalksThePlayerForwardAndLettingGoStopsIt) {
    JoystickScene scene;
    const Vector3 start = PlayerPosition();
    EventSystem::Down(scene.centre);
    EventSystem::Move(scene.centre + Vector2{0, 200});
    scene.engine.Step(60, 1.0f / 60);
    const Vector3 walked = PlayerPosition();
    EXPECT_GT(walked.z - start.z, 2.5f) << "about 4 m/s forward for a second";
    EXPECT_NEAR(walked.x, start.x, 0.05f);
    EXPECT_NEAR(walked.y, start.y, 0.1f) << "on the island's top";
    EXPECT_TRUE(Hub().Walk.Active());
    EXPECT_TRUE(Hub().IsGrounded.Value());
    EventSystem::Up(scene.centre + Vector2{0, 200});
    // A second and a half lets the axes glide out and the walk end. The ten further frames then
    // compare two positions at rest.
    scene.engine.Step(90, 1.0f / 60);
    const Vector3 stopped = PlayerPosition();
    scene.engine.Step(10, 1.0f / 60);
    EXPECT_NEAR(glm::length(PlayerPosition() - stopped), 0.0f, 0.01f);
    EXPECT_FALSE(Hub().Walk.Active()) << "the walk stops once the player slows down";
}

TEST(Joystick, TheShoreStopsThePlayer) {
    JoystickScene scene;
    EventSystem::Down(scene.centre);
    EventSystem::Move(scene.centre + Vector2{0, -200});  // backwards, toward the south shore and the pier
    // Ten seconds at the backward speed of 2.5 would cover 25 units from the spawn's z of 21.5,
    // far beyond z 13, so a player still north of that line was stopped by something.
    scene.engine.Step(600, 1.0f / 60);
    // South of the spawn the pier to the Boat starts; its barrier stops the player there.
    EXPECT_GT(PlayerPosition().z, 13.0f) << "never off the island";
    EXPECT_NEAR(PlayerPosition().y, 2.0f, 0.1f);
}

// Player set-up numbers a scene gets wrong stop its load with the file and JSON path of the field.
TEST(PlayerSceneFields, ABrokenJoystickRadiusOrHealthLevelListNamesItsPlace) {
    struct Case {
        const char* component;
        const char* expected;
    };
    // The second case leaves _radius out, so a missing radius must be refused just like a zero
    // one.
    const Case cases[] = {
        {R"({"type": "JoystickModel", "_radius": 0})", "scene Bad: /objects/0/components/0/_radius: must be above 0"},
        {R"({"type": "JoystickModel", "_smoothAxes": 8})", "scene Bad: /objects/0/components/0/_radius: must be above 0"},
        {R"({"type": "PlayerHealthModel", "_healthMax": 100, "_addonLevels": []})",
         "scene Bad: /objects/0/components/0/_addonLevels: is empty"},
    };
    for (const Case& c : cases) {
        // A new engine for each case lets the scene name Bad be registered again and keeps one
        // case's exit code out of the next.
        TestEngine engine;
        ExpectErrors expected{std::string("Cannot load scene Bad: ") + c.expected};
        // The component is wrapped as the first one of the first object, which is why the expected
        // paths begin with /objects/0/components/0.
        SceneManager::RegisterScene("Bad", Json::parse(std::string(R"({"objects": [{"name": "P", "components": [)") +
                                                       c.component + "]}]}"));
        SceneManager::LoadScene("Bad");
        EXPECT_EQ(Application::ExitCode(), 1) << c.component;
    }
}
