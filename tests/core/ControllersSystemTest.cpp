/*
 * Checks how ControllersSystem turns lists of controller IDs into Enable, Start and Disable calls,
 * and how it pools, reuses and guards the controllers. A ControllersScene binds A to E to test
 * controllers that write to the shared journal; a test applies a list or a state, then compares
 * the journal text and the model's active and started sets. Building the scene resets the journal,
 * so settings such as throwOnEnable must come after it, and many tests clear the calls again just
 * before the list they examine. The closing test works on the binding table without such a scene.
 */
#include <gtest/gtest.h>

#include "tests/core/ControllersTestSupport.h"

using namespace controllers_test;

TEST(ControllersSystem, InitIsAppliedInTheFirstFrameAndDefaultOneFrameLater) {
    // Created before the scene, because Init is applied while the scene is being built and its
    // message would otherwise be missed.
    LogCapture log;
    ControllersScene scene(MakeState("Init", ControllerProcessingID::AddThese, {A}),
                           MakeState("Default", ControllerProcessingID::EnableOnlyThese, {B}));
    EXPECT_EQ(log.Count("[iLoggeri]<color=orange>Apply: </color>[Init]"), 1);
    EXPECT_EQ(log.Count("Apply: </color>[Default]"), 0);
    EXPECT_TRUE(scene.Active(A) && scene.Started(A));
    EXPECT_EQ(scene.model->GetControllersStateID(), ControllersStateID::Init);
    scene.engine.Step(1);
    EXPECT_EQ(log.Count("[iLoggeri]<color=orange>Apply: </color>[Default]"), 1);
    // Default holds EnableOnlyThese with B alone, so applying it switches A off as well as B on.
    EXPECT_FALSE(scene.Active(A));
    EXPECT_TRUE(scene.Active(B) && scene.Started(B));
    EXPECT_EQ(scene.model->GetControllersStateID(), ControllersStateID::Default);
    scene.engine.Step(3);
    // Still one message for Init and one for Default: three more frames apply nothing again.
    EXPECT_EQ(log.Count("Apply: </color>"), 2);
}

TEST(ControllersSystem, AListEnablesEveryNewControllerBeforeStartingAny) {
    ControllersScene scene;
    journal.calls.clear();
    // The list is out of ID order (3, 0, 1) to show that calls follow the list. Two passes are
    // made over it, so a Start may count on every controller newly enabled by the same list being
    // enabled already.
    scene.Apply(ControllerProcessingID::EnableOnlyThese, {C, A, B});
    EXPECT_EQ(journal.Joined(), "Enable:TouchpadController Enable:GameTimeController Enable:PlayerDeathController "
                                "Start:TouchpadController Start:GameTimeController Start:PlayerDeathController");
}

TEST(ControllersSystem, APooledControllerIsReusedWithoutNewInjection) {
    ControllersScene scene;
    scene.Apply(ControllerProcessingID::AddThese, {A});
    auto* first = dynamic_cast<TestController*>(scene.system->ActiveController(A));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->marker.Get(), scene.marker);
    EXPECT_EQ(first->controllersModel.Get(), scene.model);

    scene.Apply(ControllerProcessingID::RemoveThese, {A});
    // Removal moves the controller to the pool instead of destroying it, so the same pointer is
    // found there.
    EXPECT_EQ(scene.system->PooledController(A), first);
    // Point the container elsewhere: a re-injection would pick the new marker up.
    auto* otherMarker = GameObject::Create("Other")->AddComponent<Marker>();
    scene.injection->Links()[typeid(Marker)] = Handle<Object>(otherMarker);
    journal.calls.clear();
    scene.Apply(ControllerProcessingID::AddThese, {A});
    EXPECT_EQ(scene.system->ActiveController(A), first);
    EXPECT_EQ(first->marker.Get(), scene.marker);
    // One construction for two additions: the second took the object from the pool, with the
    // marker it was first given.
    EXPECT_EQ(journal.constructed, 1);
    EXPECT_EQ(journal.Joined(), "Enable:GameTimeController Start:GameTimeController");
}

TEST(ControllersSystem, EnableOnlyTheseLeavesRunningOnesAloneAndAddTheseStartsAgain) {
    ExpectErrors expected{
        "Blocked PlayerDeathController. Startup in already started controller",
        "Blocked AutosaveController. Startup in already started controller"};
    ControllersScene scene;
    scene.Apply(ControllerProcessingID::AddThese, {A, B});
    journal.calls.clear();
    LogCapture log;
    // A and B are running. A is not listed and is disabled, C is new and is enabled and started,
    // and B gets no call at all, not even a blocked start.
    scene.Apply(ControllerProcessingID::EnableOnlyThese, {B, C});
    EXPECT_EQ(journal.Joined(), "Disable:GameTimeController Enable:TouchpadController Start:TouchpadController");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);

    journal.calls.clear();
    // AddThese starts what is listed even if it already runs. B is refused once; the first D is
    // enabled and started, and the second D is refused, which gives one error for each. C is not
    // listed but stays on.
    scene.Apply(ControllerProcessingID::AddThese, {B, D, D});
    EXPECT_EQ(journal.Joined(), "Enable:AutosaveController Start:AutosaveController");
    EXPECT_EQ(log.Count("Blocked PlayerDeathController. Startup in already started controller"), 1);
    EXPECT_EQ(log.Count("Blocked AutosaveController. Startup in already started controller"), 1);
    EXPECT_TRUE(scene.Active(B) && scene.Active(C) && scene.Active(D));
}

TEST(ControllersSystem, EmptyListsSwitchEverythingOffOrEveryBoundControllerOn) {
    ControllersScene scene;
    scene.Apply(ControllerProcessingID::AddThese, {B, C});
    // With an empty list nothing is wanted, so everything goes off.
    scene.Apply(ControllerProcessingID::EnableOnlyThese, {});
    EXPECT_TRUE(scene.model->ActiveControllerIDs.empty());
    EXPECT_TRUE(scene.model->StartedControllersIDs.empty());

    journal.calls.clear();
    // The empty list excludes nothing here, so each bound controller comes on, in ascending ID
    // order: 0, 1, 3, 22, 104.
    scene.Apply(ControllerProcessingID::EnableNotThese, {});
    EXPECT_EQ(journal.Joined(),
              "Enable:GameTimeController Enable:PlayerDeathController Enable:TouchpadController Enable:AutosaveController "
              "Enable:CinematicStartupController Start:GameTimeController Start:PlayerDeathController "
              "Start:TouchpadController Start:AutosaveController Start:CinematicStartupController");
    journal.calls.clear();
    // The excluded two go off in list order, D before B. A, C and E are already running and get no
    // calls.
    scene.Apply(ControllerProcessingID::EnableNotThese, {D, B});
    EXPECT_EQ(journal.Joined(), "Disable:AutosaveController Disable:PlayerDeathController");
}

TEST(ControllersSystem, FaultyControllersNeverStopAList) {
    ExpectErrors expected{
        "Exception on Enable controller GameTimeController",
        "Exception on Start controller PlayerDeathController",
        "Exception on Disable controller TouchpadController"};
    ControllersScene scene;
    // Set after the scene is built, since its constructor replaces the whole journal.
    journal.throwOnEnable = {A};
    journal.throwOnStart = {B};
    journal.throwOnDisable = {C};
    LogCapture log;
    scene.Apply(ControllerProcessingID::AddThese, {A, B, C});
    EXPECT_TRUE(log.Contains("[iLoggeri]Exception on Enable controller GameTimeController: [Enable failed]"));
    EXPECT_TRUE(log.Contains("[iLoggeri]Exception on Start controller PlayerDeathController: [Start failed]"));
    EXPECT_TRUE(scene.Active(A) && scene.Started(A));  // a failed Enable still counts as active, and is started
    // A failed Start leaves the controller active but not started, unlike a failed Enable, which
    // does not hold back the Start.
    EXPECT_TRUE(scene.Active(B) && !scene.Started(B));
    journal.calls.clear();
    scene.Apply(ControllerProcessingID::RemoveThese, {C, A, B});
    EXPECT_TRUE(log.Contains("[iLoggeri]Exception on Disable controller TouchpadController: [Disable failed]"));
    // C throws first, yet A and B are still disabled. C's own call is listed because the journal
    // entry is made before the throw.
    EXPECT_EQ(journal.Joined(), "Disable:TouchpadController Disable:GameTimeController Disable:PlayerDeathController");
    EXPECT_TRUE(scene.model->ActiveControllerIDs.empty());
    // A controller whose Disable threw still ends up in the pool.
    EXPECT_NE(scene.system->PooledController(C), nullptr);
}

TEST(ControllersSystem, RepeatedOrStrayCallsDoNothing) {
    ControllersScene scene;
    LogCapture log;
    scene.system->Startup(A);  // inactive: nothing, not logged
    scene.system->Deactivation(A);
    scene.system->Activation(A);
    journal.calls.clear();
    // A second Activation of an active controller is silent, whereas a second Startup of a started
    // one logs an error.
    scene.system->Activation(A);
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(ControllersSystem, AnUnboundControllerIsLoggedAndSkipped) {
    ExpectErrors expected{"Error here", "no controller class is bound to StoreController"};
    ControllersScene scene;
    LogCapture log;
    // The scene removes the game's own bindings, so this ID has none. It stands first to show that
    // A behind it is still enabled and started.
    scene.Apply(ControllerProcessingID::AddThese, {ControllerID::StoreController, A});
    EXPECT_TRUE(log.Contains("Error here"));
    EXPECT_TRUE(log.Contains("StoreController"));
    EXPECT_FALSE(scene.Active(ControllerID::StoreController));
    EXPECT_TRUE(scene.Active(A) && scene.Started(A));
}

TEST(ControllersSystem, StateNoneSwitchesAllOffAndKeepsTheCurrentState) {
    ControllersScene scene(MakeState("Init", ControllerProcessingID::AddThese, {A, B}));
    const auto current = scene.system->GetControllersStateMachine()->CurrentState();
    // None empties the active set without becoming the current state; the state machine goes on
    // reporting the state from before.
    scene.model->ApplyState(ControllersStateID::None);
    EXPECT_TRUE(scene.model->ActiveControllerIDs.empty());
    EXPECT_EQ(scene.system->GetControllersStateMachine()->CurrentState(), current);
    journal.calls.clear();
    scene.model->ApplyState(ControllersStateID::Init);  // the same state object: nothing happens
    // A and B therefore stay off, although Init lists them.
    EXPECT_TRUE(journal.calls.empty());
}

TEST(ControllersSystem, QuitSwitchesEveryControllerOff) {
    ExpectErrors expected{"Exception on Disable controller GameTimeController"};
    ControllersScene scene(MakeState("Init", ControllerProcessingID::AddThese, {A, B}));
    // A's Disable throws during shutdown, and B must still be switched off. The journal is
    // searched for each name, so the order of the two is left open.
    journal.throwOnDisable = {A};
    scene.engine.Get().Shutdown();
    EXPECT_NE(journal.Joined().find("Disable:PlayerDeathController"), std::string::npos);
    EXPECT_NE(journal.Joined().find("Disable:GameTimeController"), std::string::npos);
}

namespace {
// A controller that is also a scene component; the system adds it to its own object instead of
// keeping a plain instance.
class ComponentController : public Behaviour, public IController {
public:
    void Enable() override { journal.calls.push_back("Enable:component"); }
    void Start() override {}
    void Disable() override { journal.calls.push_back("Disable:component"); }
};
}  // namespace

TEST(ControllersSystem, ASceneComponentControllerIsAddedAndDestroyed) {
    ControllersScene scene;
    // Bound after the scene, whose constructor clears the table, and released before the scene's
    // destructor puts the old bindings back.
    ScopedControllerBinding binding(ControllerTable::MakeBinding<ComponentController>(ControllerID::LureController, "ComponentController"));
    scene.Apply(ControllerProcessingID::AddThese, {ControllerID::LureController});
    auto* component = scene.system->GetGameObject().GetComponent<ComponentController>();
    ASSERT_NE(component, nullptr);
    // Unlike the raw pointer, the handle can be tested after the component has been destroyed.
    const Handle<ComponentController> handle(component);
    scene.Apply(ControllerProcessingID::RemoveThese, {ControllerID::LureController});
    // Destruction is checked one frame after the removal, not right after the call.
    scene.engine.Step(1);
    EXPECT_FALSE(handle);
    // Only plain controllers are pooled; a component is destroyed, so adding it again needs a new
    // one.
    EXPECT_EQ(scene.system->PooledController(ControllerID::LureController), nullptr);
}

TEST(ControllerTable, BindingAnIdTwiceIsRefused) {
    ExpectErrors expected{"Second binds RealTimeController, already bound to TestController"};
    TestEngine engine;
    ScopedControllerBinding first = BindTest(ControllerID::RealTimeController);
    LogCapture log;
    ControllerBinding second;
    second.id = ControllerID::RealTimeController;
    second.className = "Second";
    second.createPlain = [] { return std::make_unique<TestController>(ControllerID::RealTimeController); };
    // Bind refuses by returning false and logging; the first binding stays in force, as the lookup
    // below confirms.
    EXPECT_FALSE(ControllerTable::Bind(std::move(second)));
    EXPECT_TRUE(log.Contains("already bound to TestController"));
    EXPECT_EQ(ControllerTable::Find(ControllerID::RealTimeController)->className, "TestController");
}
