/*
 * Pins down when components get their hooks, from waking and starting through the frame updates to
 * disabling and destruction, and how activation, reparenting and exceptions change that. Recorder
 * components append to one shared list; a test acts on the scene, steps whole frames and compares
 * the list, clearing it midway where only later hooks matter. The fixture supplies an engine with
 * an empty scene. Some recorder types are registered by name so that scene data can create them,
 * and the last tests count hook calls in the objects instead of using the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// One list for all objects, because only then does it show the order of hooks between them.
std::vector<std::string> calls;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string name = "?") : label(std::move(name)) {}
    std::string label;
    bool throwInUpdate = false;
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override {
        calls.push_back(label + ".Update");
        // The call is recorded before the throw, so a failing update still shows up in the list.
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject& object, const std::string& label) { return object.AddComponent<Recorder>(label); }

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // gtest builds a new fixture, and so a new engine, for each test, but this list is global
        // and would carry over.
        calls.clear();
        engine.EmptyScene();
    }
    TestEngine engine;
};

// Keeps the calls ending in the suffix, in recorded order. The length is tested first because the
// subtraction would wrap round for a shorter call. The leading dot matters: ".Update" matches
// "r.Update" but not "r.LateUpdate". A full "healthy.Update" picks out one object.
std::vector<std::string> Filter(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& call : calls)
        if (call.size() >= suffix.size() && call.compare(call.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(call);
    return out;
}

}  // namespace

TEST_F(LifecycleTest, LoadedHierarchyWakesParentsFirstThenEnablesThenStartsBeforeUpdate) {
    // The recorder types are declared and registered further down, with labels equal to the object
    // names used here.
    SceneManager::RegisterScene("Tree", Json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "TestRecorderA"}], "children": [
            {"name": "A1", "components": [{"type": "TestRecorderB"}]}]},
        {"name": "B", "components": [{"type": "TestRecorderC"}]}]})"));
    SceneManager::LoadScene("Tree");
    // Between frames the load takes effect within the call. Each phase passes over the whole tree,
    // depth first, before the next begins, so all three objects have had Awake before the first
    // OnEnable.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A.Awake", "A1.Awake", "B.Awake", "A.OnEnable", "A1.OnEnable", "B.OnEnable"}));
    calls.clear();
    engine.Step();
    // The frame works in whole passes too: A.LateUpdate comes only after B.Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Start", "A1.Start", "B.Start", "A.Update", "A1.Update", "B.Update",
                                               "A.LateUpdate", "A1.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoHooksUntilActivated) {
    GameObject* parent = GameObject::Create("Parent");
    // Switched off before the child exists, so the child is inactive from the start and adding its
    // recorder wakes nothing.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    AddRecorder(*child, "child");
    engine.Step(2);
    EXPECT_TRUE(calls.empty());

    parent->SetActive(true);
    // Waking and enabling happen inside SetActive, without a frame; Start waits for the next step.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    engine.Step();
    EXPECT_EQ(Filter(".Start"), (std::vector<std::string>{"child.Start"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    class Spawner : public Behaviour {
    public:
        void Update() override {
            // The count equals 2 during the second of the two steps below and not again, so one
            // recorder is added and the following step is its first full frame.
            if (Time::FrameCount() == 2) AddRecorder(GetGameObject(), "late");
        }
    };
    GameObject* object = GameObject::Create("Host");
    object->AddComponent<Spawner>();
    engine.Step(2);
    // Neither Start nor LateUpdate is here: the newcomer sits out the rest of the frame, although
    // the LateUpdate pass was still to come.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    calls.clear();
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectActivatedMidFrameJoinsTheNextFrame) {
    GameObject* dormant = GameObject::Create("Dormant");
    dormant->SetActive(false);
    AddRecorder(*dormant, "dormant");
    class Activator : public Behaviour {
    public:
        GameObject* target = nullptr;
        // Runs in each frame, so in the second one it activates an object that is active already.
        void Update() override { target->SetActive(true); }
    };
    // The target is set before the first step, so Update does not meet a null pointer.
    GameObject::Create("Activator")->AddComponent<Activator>()->target = dormant;
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"dormant.Awake", "dormant.OnEnable"}));
    calls.clear();
    engine.Step();
    EXPECT_EQ(calls.front(), "dormant.Start");
}

TEST_F(LifecycleTest, DisablingAndReEnablingCallsOnDisableAndOnEnableButStartOnce) {
    GameObject* object = GameObject::Create("Object");
    Recorder* recorder = AddRecorder(*object, "r");
    engine.Step();
    recorder->SetEnabled(false);
    engine.Step();
    recorder->SetEnabled(true);
    engine.Step();
    // Three frames, the middle one disabled: OnEnable counts the first enabling and the later one,
    // Update the first and third frames.
    EXPECT_EQ(Filter(".Start").size(), 1u);
    EXPECT_EQ(Filter(".OnEnable").size(), 2u);
    EXPECT_EQ(Filter(".OnDisable").size(), 1u);
    EXPECT_EQ(Filter(".Update").size(), 2u);  // not while disabled
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    // Must be in place before the frames run, since an undeclared error line fails the running
    // test.
    ExpectErrors expected{"Update on /Faulty: boom"};
    LogCapture log;
    GameObject* object = GameObject::Create("Faulty");
    AddRecorder(*object, "faulty")->throwInUpdate = true;
    AddRecorder(*GameObject::Create("Healthy"), "healthy");
    engine.Step(2);
    // An exception ends just the hook that threw: the healthy object updates in both frames, and
    // the faulty one stays enabled and is called again in the second.
    EXPECT_EQ(Filter("healthy.Update").size(), 2u);
    EXPECT_EQ(Filter("faulty.Update").size(), 2u);
    // One line for each failing frame; repeats are not folded together.
    EXPECT_EQ(log.Count("boom"), 2);
    EXPECT_TRUE(log.Contains("Update on /Faulty"));
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameAndHandlesThenReadNone) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    Recorder* recorder = AddRecorder(*child, "child");
    // Handles may be asked after the object has died. The raw pointers dangle once the step below
    // is over and must not be used then.
    Handle<GameObject> parentHandle(parent);
    Handle<Recorder> recorderHandle(recorder);
    engine.Step();
    calls.clear();

    // Destroy takes the whole tree under the parent: the child is not named here, yet its recorder
    // gets its hooks and its handle reads none after the step.
    Object::Destroy(parent);
    EXPECT_TRUE(parentHandle) << "still alive until the end of the frame";
    engine.Step();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(recorderHandle);
    EXPECT_EQ(recorderHandle.Get(), nullptr);
    EXPECT_EQ(Filter(".OnDisable"), (std::vector<std::string>{"child.OnDisable"}));
    EXPECT_EQ(Filter(".OnDestroy"), (std::vector<std::string>{"child.OnDestroy"}));
}

TEST_F(LifecycleTest, HandleOfAReusedSlotStillReadsNone) {
    GameObject* first = GameObject::Create("First");
    Handle<GameObject> stale(first);
    Object::Destroy(first);
    // The object dies at the end of this frame, which frees its slot; without the step the handle
    // would still find it alive.
    engine.Step();
    // New objects may take the dead object's slot; the generation tells them apart.
    for (int i = 0; i < 8; ++i) GameObject::Create("New" + std::to_string(i));
    EXPECT_FALSE(stale);
}

TEST_F(LifecycleTest, ComponentsOfChildrenComeInStableOrderInactiveIncluded) {
    GameObject* root = GameObject::Create("Root");
    AddRecorder(*root, "root");
    GameObject* a = GameObject::Create("A", &root->GetTransform());
    AddRecorder(*a, "a");
    GameObject* b = GameObject::Create("B", &root->GetTransform());
    AddRecorder(*b, "b");
    // Made last but listed ahead of b, because the walk goes depth first and not by time of
    // creation.
    GameObject* a1 = GameObject::Create("A1", &a->GetTransform());
    AddRecorder(*a1, "a1");
    // Takes a1 out of the active walk as well, though a1 was not switched off itself, which leaves
    // root and b.
    a->SetActive(false);

    std::vector<std::string> labels;
    for (auto* r : root->GetComponentsInChildren<Recorder>(true)) labels.push_back(r->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"root", "a", "a1", "b"}));
    labels.clear();
    for (auto* r : root->GetComponentsInChildren<Recorder>(false)) labels.push_back(r->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"root", "b"}));
    // The search upwards begins at the object itself, so a1 finds its own recorder and not the one
    // on A.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->label, "a1");
    // The path starts below root and leaves out root's own name. A is inactive here, and Find
    // still passes through it.
    EXPECT_EQ(root->GetTransform().Find("A/A1"), &a1->GetTransform());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("Object");
    AddRecorder(*object, "r");
    engine.Step();
    calls.clear();
    object->GetTransform().SetParent(&hidden->GetTransform());
    // The hook comes within SetParent, without a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
    // The object was not switched off itself; its place under an inactive parent is what makes it
    // inactive.
    EXPECT_FALSE(object->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ApplicationCallbacksReachBehavioursThenListeners) {
    class QuitWatcher : public Behaviour {
    public:
        void OnApplicationQuit() override { calls.push_back("behaviour.Quit"); }
        void OnApplicationPause(bool paused) override {
            calls.push_back(paused ? "behaviour.Pause" : "behaviour.Resume");
        }
    };
    GameObject::Create("Watcher")->AddComponent<QuitWatcher>();
    Application::OnQuit().Subscribe([] { calls.push_back("listener.Quit"); });
    Application::NotifyPause(true);
    // Shutdown raises the quit, and behaviours hear of it before the OnQuit listeners. No frame
    // has been stepped, so a behaviour needs no Start to get these calls.
    engine.Get().Shutdown();
    EXPECT_EQ(calls, (std::vector<std::string>{"behaviour.Pause", "behaviour.Quit", "listener.Quit"}));
}

namespace {
// Scene data gives just a type name, so the class has to be built without arguments and fixes its
// label itself.
class TestRecorderA : public Recorder {
public:
    TestRecorderA() : Recorder("A") {}
};
class TestRecorderB : public Recorder {
public:
    TestRecorderB() : Recorder("A1") {}
};
class TestRecorderC : public Recorder {
public:
    TestRecorderC() : Recorder("B") {}
};
}  // namespace

#include "engine/scene/ComponentRegistry.h"
// Makes the class known under its own name, which the "type" entries of the Tree scene use.
REGISTER_COMPONENT(TestRecorderA)
REGISTER_COMPONENT(TestRecorderB)
REGISTER_COMPONENT(TestRecorderC)

TEST_F(LifecycleTest, SwitchedOffAndOnBeforeItsFirstFrameItStartsOnce) {
    GameObject* object = GameObject::Create("Object");
    Recorder* recorder = AddRecorder(*object, "r");
    // If each enabling queued a start of its own, the first frame would run a thousand of them.
    for (int i = 0; i < 1000; ++i) {
        recorder->SetEnabled(false);
        recorder->SetEnabled(true);
    }
    engine.Step();
    EXPECT_EQ(Filter(".Start").size(), 1u);
    EXPECT_EQ(Filter(".Update").size(), 1u);
}

TEST_F(LifecycleTest, ReloadingTheSceneByItsOwnNameOutsideAFrame) {
    Scene* scene = SceneManager::GetActiveScene();
    ASSERT_NE(scene, nullptr);
    const std::string& name = scene->Name();  // dies with the scene it names
    // The argument refers into the very scene being replaced, so LoadScene can't read it once that
    // scene is gone. After the call neither scene nor name may be used, which is why the checks
    // fetch the active scene anew.
    SceneManager::LoadScene(name);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "TestScene");
}

namespace {
// A behaviour that is not its class's first base: its hooks run with the object itself.
class Labelled {
public:
    virtual ~Labelled() = default;
    virtual std::string Label() const { return label; }
    std::string label = "labelled";
};
// With Labelled as first base, the Behaviour part usually lies at an offset inside the object, so
// a Behaviour pointer and an object pointer differ in address. A hook run with the wrong one would
// count in the wrong memory.
class SecondBaseTicker : public Labelled, public Behaviour {
public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;
};
// Overrides one hook of a class that overrides all three.
class LateOnlyTicker : public SecondBaseTicker {
public:
    // Adds 100 where the base class adds 1, so the total tells which override ran: three frames
    // give 300 here and 3 there.
    void LateUpdate() override { lateUpdates += 100; }
};
}  // namespace

TEST_F(LifecycleTest, EachHookReachesTheMostDerivedOverrideOfItsObject) {
    auto* second = GameObject::Create("Second")->AddComponent<SecondBaseTicker>();
    auto* lateOnly = GameObject::Create("LateOnly")->AddComponent<LateOnlyTicker>();
    // Made through the base type's pointer, the way a copied or loaded component may be.
    auto* unknown = static_cast<LateOnlyTicker*>(
        GameObject::Create("Unknown")->AddComponent(std::unique_ptr<Component>(new LateOnlyTicker)));
    engine.Step(3, 0.1f);  // several fixed steps a frame
    struct Case {
        const char* name;
        SecondBaseTicker* ticker;
        int lateUpdates;
    } cases[] = {{"second", second, 3}, {"late only", lateOnly, 300}, {"unknown", unknown, 300}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.ticker->updates, 3) << c.name;
        EXPECT_EQ(c.ticker->lateUpdates, c.lateUpdates) << c.name;
        // Only a lower bound, one fixed step a frame, because the exact number depends on the
        // length of a fixed step.
        EXPECT_GE(c.ticker->fixedUpdates, 3) << c.name;
        // The label lies in the first base, where a hook with a misplaced object pointer could
        // write over it.
        EXPECT_EQ(c.ticker->label, "labelled") << c.name;
    }
}
