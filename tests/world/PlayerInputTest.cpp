/*
 * Follows player input from a request on the input model to what the player side receives. The
 * attack tests use a small scene with a controller they switch on and off themselves, and count
 * the attempts that reach the hub. The others load the whole game scene and read the joystick and
 * touchpad axes, the signs that the player acted, and the player's position. The frame tests check
 * that joystick, auto-move and movers run in that order within one frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "inventory/models/InventoryToolsModel.h"
#include "tests/support/ExpectErrors.h"
#include "tests/world/PlayerTestScene.h"
#include "world/input/InputController.h"
#include "world/input/InputFacadeModel.h"
#include "world/input/InputModel.h"
#include "world/player/PlayerFrameOrder.h"

using namespace game;
using namespace playertest;

namespace {

// A controller of its own on a small scene, switched on and off by the test.
struct InputRig {
    // Declared before the controller, so it is destroyed after it; the controller refers to
    // objects that live in this engine's scene.
    TestEngine engine;
    GameUpdateModel* frameLoop = nullptr;
    InputModel* input = nullptr;
    JoystickModel* joystick = nullptr;
    TouchpadModel* touchpad = nullptr;
    PlayerEventHandler* hub = nullptr;
    // A plain member and not a component, so the constructor assigns its references by hand and it
    // stays off until a test calls Enable.
    InputController controller;
    int attacksOnce = 0;
    int attacksContinuously = 0;

    InputRig() {
        engine.EmptyScene();
        GameObject* models = GameObject::Create("Models");
        frameLoop = models->AddComponent<GameUpdateModel>();
        input = models->AddComponent<InputModel>();
        touchpad = models->AddComponent<TouchpadModel>();
        GameObject* player = GameObject::Create("Player");
        hub = player->AddComponent<PlayerEventHandler>();
        // The rig sets no tryer on these attempts, so each request on the hub succeeds and is
        // counted. The listeners hold this, so the rig must stay where it was built.
        hub->AttackOnce.AddListener([this] { ++attacksOnce; });
        hub->AttackContinuously.AddListener([this] { ++attacksContinuously; });
        controller.gameUpdateModel.Assign(frameLoop);
        controller.inputModel.Assign(input);
        controller.touchpadModel.Assign(touchpad);
        controller.playerEventHandler.Assign(hub);
    }
};

}  // namespace

TEST(PlayerInput, AttackOnceMakesOneRequestOnTheHubWhileTheControllerIsOn) {
    // The small scene has no PlayerHealthModel, so the error about it is announced beforehand.
    ExpectErrors expected{"no PlayerHealthModel"};
    InputRig rig;
    rig.input->Input(PlayerActions::AttackOnce);
    EXPECT_EQ(rig.attacksOnce, 0) << "switched off";
    rig.controller.Enable();
    rig.input->Input(PlayerActions::AttackOnce);
    EXPECT_EQ(rig.attacksOnce, 1);
    rig.input->Input(PlayerActions::None);
    EXPECT_EQ(rig.attacksOnce, 1);
    rig.controller.Disable();
    rig.input->Input(PlayerActions::AttackOnce);
    EXPECT_EQ(rig.attacksOnce, 1);
}

TEST(PlayerInput, EachAttackAddsAContinuousStepAndEachStopTakesOne) {
    ExpectErrors expected{"no PlayerHealthModel"};
    InputRig rig;
    rig.controller.Enable();
    rig.input->Input(PlayerActions::Attack);
    rig.input->Input(PlayerActions::StopAttack);
    // One attack and one stop cancel out; below, two attacks and one stop leave one step.
    EXPECT_EQ(rig.controller.ContinuousAttackSteps(), 0u);
    rig.input->Input(PlayerActions::Attack);
    rig.input->Input(PlayerActions::Attack);
    rig.input->Input(PlayerActions::StopAttack);
    EXPECT_EQ(rig.controller.ContinuousAttackSteps(), 1u);
    // Clears what the Attack inputs themselves may have added, so that only the five frames are
    // counted.
    rig.attacksContinuously = 0;
    rig.engine.Step(5);
    EXPECT_EQ(rig.attacksContinuously, 5) << "one try a frame";
    // Three Attack inputs were sent in all, one before the first check and two after it.
    EXPECT_EQ(rig.attacksOnce, 3) << "each Attack also tries AttackOnce";
}

TEST(PlayerInput, MovementAndViewReadThePlatformAxes) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& input = Find<InputModel>();
    auto& joystick = Find<JoystickModel>();
    engine::Input::SetAxis("Horizontal", 0.3f);
    input.Input(PlayerActions::Movement);
    // A deflection of 0.3 still gives the whole radius, so only the direction of the axis counts.
    EXPECT_EQ(joystick.Axes, (Vector2{joystick.Radius(), 0})) << "any deflection is a full one";
    engine::Input::SetAxis("Horizontal", 0);
    input.Input(PlayerActions::Movement);
    EXPECT_EQ(joystick.Axes, (Vector2{0, 0}));
    engine::Input::SetAxis("Mouse X", 1.5f);
    input.Input(PlayerActions::View);
    // 1.5 * 2 * 2 = 6.
    EXPECT_EQ(Find<TouchpadModel>().Axes, (Vector2{6, 0})) << "sensitivity 2 times smoothing 2";
}

TEST(PlayerInput, TheFacadeGathersTheSignsThatThePlayerActed) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& facade = Find<InputFacadeModel>();
    int acted = 0;
    facade.OnPlayerInput.Subscribe([&] { ++acted; });
    Find<InputModel>().Input(PlayerActions::AttackOnce);
    EXPECT_EQ(acted, 1) << "empty hands refuse the attempt";
    // With the hook drawn the attempt succeeds.
    Hub().ChangeEquippedItem.Try(Find<InventoryToolsModel>().ItemsContainer().Cells()[0]->Item(), true);
    // Gives the change of item time to finish before the attack; the counter is cleared afterwards
    // so that only the attack's own signs are counted.
    engine.Step(60);
    acted = 0;
    Find<InputModel>().Input(PlayerActions::AttackOnce);
    EXPECT_EQ(acted, 2) << "the action, then the successful attempt";
    Find<JoystickModel>().Interact();
    EXPECT_EQ(acted, 3);
    Find<InputModel>().Input(PlayerActions::View);
    EXPECT_EQ(acted, 3) << "looking is not acting";
}

TEST(PlayerFrame, JoystickThenAutoMoveThenMoversWhoeverSubscribedFirst) {
    TestEngine engine;
    engine.EmptyScene();
    GameObject* core = GameObject::Create("Core");
    core->AddComponent<GameUpdateModel>();
    auto* order = core->AddComponent<PlayerFrameOrder>();
    std::vector<std::string> ran;
    // Subscribed in the reverse of the expected order, so running them as they subscribed would
    // fail the check.
    order->Step(PlayerFrameStep::Movement).Subscribe([&] { ran.push_back("movers"); });
    order->Step(PlayerFrameStep::AutoMove).Subscribe([&] { ran.push_back("auto-move"); });
    order->Step(PlayerFrameStep::Joystick).Subscribe([&] { ran.push_back("joystick"); });
    engine.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"joystick", "auto-move", "movers"}));
}

TEST(PlayerFrame, TheMoversSeeTheJoysticksAxesOfTheSameFrame) {
    TestEngine engine;
    LoadGameScene(engine);
    const Vector2 centre = CentreOf<JoystickView>();
    EventSystem::Down(centre);
    // The whole gesture, a drag of 200 up the screen and its release, takes place before a single
    // frame runs.
    EventSystem::Move(centre + Vector2{0, 200});
    EventSystem::Up(centre + Vector2{0, 200});
    // Released before the frame: the release step shrinks the axes first, then the mover reads them.
    const float z = PlayerPosition().z;
    engine.Step(1);
    EXPECT_GT(PlayerPosition().z, z) << "moved in the same frame";
    // Equal values show that the mover read the axes after this frame's release step; reading them
    // earlier would give the larger ones.
    EXPECT_NEAR(Hub().MovementInput.Value().y, Find<JoystickModel>().AxesNormalized().y, 1e-6f);
}
