/*
 * Turns JSON documents into live scenes and checks both outcomes. A good document fills every
 * field kind of a probe component, resolves references between objects and runs stored calls; a
 * bad one is reported with its file, the JSON path and the problem. BuildScene throws that report
 * to its caller, while SceneManager logs it and keeps the scenes it has. The remaining tests copy
 * objects from templates or from live ones, and follow scenes through additive loading, unloading
 * and replacement. The probe type has to be registered under its name before any document can use
 * it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/app/Log.h"
#include "engine/scene/CallList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// The values leave a gap at 1, so the scene's number 2 must be taken as the value and not as a
// position in the list.
enum class Mood { Calm = 0, Stormy = 2 };

// A record nested in a component's list; a key left out of the JSON keeps the default given here.
struct Reward {
    std::string _id;
    int _amount = 0;
    FIELDS(Reward, _id, _amount)
};

// Has one field for each kind of value the loader reads. The defaults differ from what the scene
// text gives, so a field that was skipped would show in the checks.
class LoaderProbe : public Behaviour {
public:
    int _count = 0;
    float _speed = 1.5f;
    bool _flag = false;
    std::string _label = "default";
    Mood _mood = Mood::Calm;
    Vector3 _offset{0, 0, 0};
    Color _tint;
    std::vector<int> _numbers;
    std::vector<Reward> _rewards;
    // The three handle types take the same sort of path but resolve to different things: the
    // object itself, a component on it, or its transform.
    Handle<GameObject> _target;
    Handle<LoaderProbe> _peer;
    Handle<Transform> _self;
    CallList _onPoke;
    // Left out of FIELDS, so it is plain runtime state and not a key a document may set.
    int pokes = 0;

    void Poke() { ++pokes; }
    void Add(int amount) { _count += amount; }

    // The names listed here are the JSON keys. A field missing from the list cannot be loaded: its
    // key would be refused as an unknown field.
    FIELDS(LoaderProbe, _count, _speed, _flag, _label, _mood, _offset, _tint, _numbers, _rewards, _target, _peer, _self,
           _onPoke)
};

// Root refers to Other and Leaf, which come later in the text, so references can only be resolved
// once all the objects exist. The second reward has no amount and the tint no alpha, to show what
// defaults fill in.
const char* goodScene = R"({"objects": [
  {"name": "Root", "layer": 4, "tag": "Player", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "components": [{"type": "LoaderProbe", "_count": 5, "_speed": 2.5, "_flag": true, "_label": "hello", "_mood": 2,
                   "_offset": [1, 2, 3], "_tint": [1, 0, 0], "_numbers": [1, 2, 3],
                   "_rewards": [{"_id": "coins", "_amount": 10}, {"_id": "pearls"}],
                   "_target": {"ref": "/Other/Leaf"}, "_peer": {"ref": "/Other"}, "_self": {"ref": "/Root"},
                   "_onPoke": [{"target": {"ref": "/Other", "component": "LoaderProbe"}, "operation": "Add", "argument": 4},
                               {"target": {"ref": "/Other/Leaf"}, "operation": "SetActive", "argument": false}]}]},
  {"name": "Other", "components": [{"type": "LoaderProbe", "enabled": false}],
   "children": [{"name": "Leaf"}]}
]})";

}  // namespace

// Makes the type known by name and lists the methods that a stored call may name. An operation not
// listed is an error in the document, as the Explode case below shows.
REGISTER_COMPONENT(LoaderProbe, OPERATION(LoaderProbe, Poke), OPERATION(LoaderProbe, Add))

TEST(SceneLoader, ReadsEveryKindOfFieldAndResolvesReferences) {
    TestEngine engine;
    SceneManager::RegisterScene("Good", Json::parse(goodScene));
    SceneManager::LoadScene("Good");
    Scene* scene = SceneManager::GetSceneByName("Good");
    ASSERT_NE(scene, nullptr);
    GameObject* root = scene->Find("/Root");
    GameObject* other = scene->Find("Other");
    ASSERT_TRUE(root && other);
    EXPECT_EQ(root->Layer(), 4);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_NEAR(root->GetTransform().LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(root->GetTransform().LocalScale(), Vector3(2, 2, 2));

    auto* probe = root->GetComponent<LoaderProbe>();
    EXPECT_EQ(probe->_count, 5);
    EXPECT_FLOAT_EQ(probe->_speed, 2.5f);
    EXPECT_TRUE(probe->_flag);
    EXPECT_EQ(probe->_label, "hello");
    EXPECT_EQ(probe->_mood, Mood::Stormy);
    EXPECT_EQ(probe->_offset, Vector3(1, 2, 3));
    // Three numbers are enough for a colour; the alpha then becomes 1.
    EXPECT_EQ(probe->_tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(probe->_numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(probe->_rewards.size(), 2u);
    EXPECT_EQ(probe->_rewards[1]._id, "pearls");
    EXPECT_EQ(probe->_rewards[1]._amount, 0);
    EXPECT_EQ(probe->_target.Get(), scene->Find("/Other/Leaf"));
    // The reference names only the object /Other; the handle's type decides that its LoaderProbe
    // is meant.
    EXPECT_EQ(probe->_peer.Get(), other->GetComponent<LoaderProbe>());
    EXPECT_EQ(probe->_self.Get(), &root->GetTransform());
    EXPECT_FALSE(other->GetComponent<LoaderProbe>()->Enabled());

    // Runs both stored calls with the arguments from the scene text: Add takes the other probe's
    // count from 0 to 4, although that probe is disabled, and SetActive turns Leaf off.
    probe->_onPoke.Invoke();
    EXPECT_EQ(other->GetComponent<LoaderProbe>()->_count, 4);
    EXPECT_FALSE(scene->Find("/Other/Leaf")->ActiveSelf());
}

TEST(SceneLoader, BrokenDocumentsNameTheFilePathAndProblemAndBuildNothing) {
    struct Case {
        const char* name;
        const char* document;
        // The place of the fault as a JSON pointer, with list positions counted from 0; it is
        // compared whole.
        const char* path;
        // Only a part of the message, so the wording around it is free to change.
        const char* problem;
    };
    // Each document holds a single fault, so the path reported can only be that one. The nested
    // record case shows the path growing through children, components and list entries down to one
    // number.
    const std::array cases{
        Case{"unknown type", R"({"objects": [{"components": [{"type": "NoSuchThing"}]}]})",
             "/objects/0/components/0/type", "unknown component type NoSuchThing"},
        Case{"wrong field type", R"({"objects": [{"components": [{"type": "LoaderProbe", "_count": "five"}]}]})",
             "/objects/0/components/0/_count", "expected an integer"},
        Case{"unknown field", R"({"objects": [{"components": [{"type": "LoaderProbe", "_cuont": 5}]}]})",
             "/objects/0/components/0/_cuont", "unknown field of LoaderProbe"},
        Case{
            "nested record",
            R"({"objects": [{"children": [{"components": [{"type": "LoaderProbe", "_rewards": [{"_amount": 1.5}]}]}]}]})",
            "/objects/0/children/0/components/0/_rewards/0/_amount", "expected an integer"},
        Case{"dangling reference",
             R"({"objects": [{"components": [{"type": "LoaderProbe", "_target": {"ref": "/Nowhere"}}]}]})",
             "/objects/0/components/0/_target", "no object at /Nowhere"},
        Case{
            "reference of the wrong kind",
            R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "_peer": {"ref": "/B"}}]}, {"name": "B"}]})",
            "/objects/0/components/0/_peer", "has nothing of the referenced type"},
        Case{
            "unknown operation",
            R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "_onPoke": [{"target": {"ref": "/A", "component": "LoaderProbe"}, "operation": "Explode"}]}]}]})",
            "/objects/0/components/0/_onPoke/0/target", "has no operation Explode"},
        Case{"vector size", R"({"objects": [{"transform": {"position": [1, 2]}}]})", "/objects/0/transform/position",
             "expected an array of 3 numbers"},
        Case{"bad layer", R"({"objects": [{"layer": 40}]})", "/objects/0/layer", "a layer is 0..31"},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so that nothing of an earlier document remains.
        TestEngine engine;
        try {
            SceneLoader::BuildScene(Json::parse(c.document), "broken.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const DataError& error) {
            EXPECT_EQ(error.File(), "broken.json") << c.name;
            EXPECT_EQ(error.JsonPath(), c.path) << c.name;
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(SceneLoader, ABrokenSceneLeavesTheLoadedScenesAlone) {
    // The path points at the second object: the first one, X, is valid, yet the scene as a whole
    // must not appear.
    ExpectErrors expected{
        "Cannot load scene Bad: scene Bad: /objects/1/components/0/type: unknown component type Nope"};
    TestEngine engine;
    LogCapture log;
    SceneManager::RegisterScene("Good", Json::parse(goodScene));
    SceneManager::LoadScene("Good");
    SceneManager::RegisterScene("Bad",
                                Json::parse(R"({"objects": [{"name": "X"}, {"components": [{"type": "Nope"}]}]})"));
    // A load without a mode replaces the loaded scenes, so this shows that the new one must be
    // read successfully before Good is given up. The error is logged, not thrown to the caller.
    SceneManager::LoadScene("Bad");
    EXPECT_NE(SceneManager::GetSceneByName("Good"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Bad"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot load scene Bad"));
    EXPECT_TRUE(log.Contains("unknown component type Nope"));
}

TEST(SceneLoader, InstantiatesTemplatesAndLiveObjectsWithInternalReferencesRemapped) {
    TestEngine::Options options;
    options.dataRoot = FixturePath("data");
    TestEngine engine(options);
    engine.EmptyScene();
    GameObject* buoy = Instantiate("Buoy");
    ASSERT_NE(buoy, nullptr);
    auto* probe = buoy->GetComponent<LoaderProbe>();
    EXPECT_EQ(probe->_count, 7);
    // The template refers to its own object, and the handle must point at the transform of this
    // instance.
    EXPECT_EQ(probe->_self.Get(), &buoy->GetTransform());
    EXPECT_TRUE(probe->IsActiveAndEnabled());

    // Moved away from the template's 7, so that the 9 found in the copy can only come from the
    // live object.
    probe->_count = 9;
    GameObject* copy = Instantiate(*buoy);
    auto* copiedProbe = copy->GetComponent<LoaderProbe>();
    EXPECT_EQ(copiedProbe->_count, 9);
    EXPECT_EQ(copiedProbe->_self.Get(), &copy->GetTransform()) << "a reference inside the copy points into the copy";
    ASSERT_NE(copy->GetTransform().Find("Light"), nullptr);
    EXPECT_EQ(copy->GetTransform().Find("Light")->LocalPosition(), Vector3(0, 2, 0));
}

TEST(SceneManager, LoadsAdditivelyWithRisingProgressThenUnloadsByBuildIndex) {
    TestEngine::Options options;
    options.dataRoot = FixturePath("data");
    TestEngine engine(options);
    SceneManager::LoadScene("First");
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 0);

    std::vector<Scene*> loaded;
    // Subscribed after First has loaded, and filtered by mode, so the list can only hold the scene
    // added next.
    SceneManager::SceneLoaded().Subscribe([&](Scene* scene, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Additive) loaded.push_back(scene);
    });
    // The request does no visible work yet: progress is 0 until frames are stepped, stays at or
    // below 0.9 while loading and reaches 1 only when done.
    auto operation = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
    float last = operation->Progress();
    EXPECT_EQ(last, 0.0f);
    int frames = 0;
    // The limit of ten frames makes a load that does not finish fail the check below instead of
    // hanging the test.
    while (!operation->IsDone() && frames < 10) {
        engine.Step();
        EXPECT_GE(operation->Progress(), last);
        if (!operation->IsDone()) {
            EXPECT_LE(operation->Progress(), 0.9f);
        }
        last = operation->Progress();
        ++frames;
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->BuildIndex(), 1);
    EXPECT_EQ(SceneManager::SceneCount(), 2);

    // Without the flag the search passes over inactive probes; with it the counts of all three add
    // up to 1 + 2 + 3.
    EXPECT_EQ(SceneManager::FindObjectOfType<LoaderProbe>()->_count, 1);
    int withInactive = 0;
    for (auto* probe : SceneManager::FindObjectsOfType<LoaderProbe>(true)) withInactive += probe->_count;
    EXPECT_EQ(withInactive, 1 + 2 + 3);

    // Second becomes the active scene first, so that unloading First does not take the active
    // scene away.
    SceneManager::SetActiveScene(loaded[0]);
    auto unload = SceneManager::UnloadSceneAsync(0);
    engine.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(SceneManager::IsLoaded(0));
    EXPECT_TRUE(SceneManager::IsLoaded(1));
    EXPECT_EQ(SceneManager::GetActiveScene(), loaded[0]);
}

TEST(SceneManager, SingleLoadInAFrameReplacesEveryScene) {
    TestEngine::Options options;
    options.dataRoot = FixturePath("data");
    TestEngine engine(options);
    SceneManager::LoadScene("First");
    // An asynchronous load without a mode adds its scene, hence the count of two, while the plain
    // LoadScene below replaces.
    SceneManager::LoadSceneAsync("Second");
    engine.Step(4);
    ASSERT_EQ(SceneManager::SceneCount(), 2);
    class Reloader : public Behaviour {
    public:
        // Asks for the load from inside a frame, while the scene that holds this very behaviour is
        // being updated.
        void Update() override { SceneManager::LoadScene("First"); }
    };
    // A handle and not a raw pointer: it tests false once the object is gone, whereas a pointer
    // would be left dangling after the reload.
    Handle<GameObject> reloaderObject(GameObject::Create("Reloader"));
    reloaderObject->AddComponent<Reloader>();
    engine.Step();
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_NE(SceneManager::GetSceneByName("First"), nullptr);
    EXPECT_FALSE(reloaderObject);
}
