/*
 * Checks how receivers get their models: InjectionSystem fills Inject members by type, from links
 * declared in the scene or by searching it, and ModelsSystem reaches models through named fields.
 * The receivers below declare one type that the scene holds and one that it lacks. InjectionScene
 * builds the objects in code, while the link and field tests load JSON, since they check what the
 * scene loader accepts and refuses.
 */
#include <gtest/gtest.h>

#include "core/injection/InjectionLinkTable.h"

#include "core/injection/InjectionSystem.h"
#include "core/injection/ModelsSystem.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

class PresentModel : public Behaviour {};
class AbsentModel : public Behaviour {};

// The base declares members of its own so that a test can tell whether injecting a derived
// receiver also reaches what it inherits.
class BaseReceiver : public Injectable {
public:
    Inject<PresentModel> baseModel{this};
    Inject<InjectionSystem> container{this};
};
class Receiver : public BaseReceiver {
public:
    Inject<PresentModel> ownModel{this};
    Inject<AbsentModel> absent{this};
};
// Asks for the same absent type from a second class, which separates the one search per type from
// the warning per receiving class.
class OtherReceiver : public Injectable {
public:
    Inject<AbsentModel> absent{this};
};

struct InjectionScene {
    TestEngine engine;
    InjectionSystem* system = nullptr;
    PresentModel* present = nullptr;
    InjectionScene() {
        // The empty scene has to exist before the objects are created, and the engine member,
        // declared first, is already running by then.
        engine.EmptyScene();
        auto* core = GameObject::Create("Core");
        system = core->AddComponent<InjectionSystem>();
        present = GameObject::Create("Present")->AddComponent<PresentModel>();
    }
};

}  // namespace

TEST(InjectionSystem, FillsMembersOfClassAndBaseAndItself) {
    InjectionScene scene;
    Receiver receiver;
    scene.system->Inject(receiver);
    EXPECT_EQ(receiver.ownModel.Get(), scene.present);
    EXPECT_EQ(receiver.baseModel.Get(), scene.present);
    EXPECT_EQ(receiver.container.Get(), scene.system);
}

TEST(InjectionSystem, MissingTypeIsSearchedOnceWarnedAndKept) {
    InjectionScene scene;
    LogCapture log;
    Receiver first;
    scene.system->Inject(first);
    EXPECT_EQ(first.absent.Get(), nullptr);
    EXPECT_EQ(log.Count("nothing to inject as"), 1);
    EXPECT_TRUE(log.Contains("Receiver"));
    // Noted after the first failed search, so that any further search would raise the count above
    // it.
    const int searches = scene.system->SearchCount();

    // Added later: the kept answer (none) still holds, and no new search runs.
    GameObject::Create("Late")->AddComponent<AbsentModel>();
    OtherReceiver second;
    scene.system->Inject(second);
    EXPECT_EQ(second.absent.Get(), nullptr);
    EXPECT_EQ(scene.system->SearchCount(), searches);
    EXPECT_EQ(log.Count("nothing to inject as"), 2);  // another receiving class: its own warning
}

TEST(InjectionSystem, SceneLinksNameDeclaredTypesOnly) {
    TestEngine engine;
    const Json document = Json::parse(R"({"objects": [ { "name": "Core", "components": [
        { "type": "InjectionSystem", "_links": [ { "type": "NotAModel", "object": { "ref": "/Core" } } ] } ] } ]})");
    // Written as try and catch, not EXPECT_THROW, because the test also reads the file and the
    // JSON path out of the error.
    try {
        SceneLoader::BuildScene(document, "scenes/Test.json");
        FAIL() << "an unknown link type was accepted";
    } catch (const DataError& error) {
        EXPECT_EQ(error.File(), "scenes/Test.json");
        EXPECT_NE(error.JsonPath().find("_links/0/type"), std::string::npos) << error.what();
    }
    // A declared type whose class does not exist yet is refused too: every such row of the
    // table (none once every model is built).
    for (const InjectionLinkDeclaration& declaration : InjectionLinkDeclarations()) {
        // Types that have a registered class are skipped, as the loader would have no reason to
        // refuse them on this ground.
        if (ComponentRegistry::Find(std::string(declaration.type))) continue;
        Json unbuilt = Json::parse(R"({"objects": [ { "name": "Core", "components": [
            { "type": "InjectionSystem", "_links": [ { "type": "", "object": { "ref": "/Core" } } ] } ] } ]})");
        // The type name is known only at run time, so it is written into the parsed document,
        // whose raw text holds an empty one.
        unbuilt["objects"][0]["components"][0]["_links"][0]["type"] = std::string(declaration.type);
        EXPECT_THROW(SceneLoader::BuildScene(unbuilt, "scenes/Test.json"), DataError) << declaration.type;
    }
}

TEST(InjectionSystem, SceneLinkToTheContainerItself) {
    TestEngine engine;
    SceneManager::RegisterScene("Linked", Json::parse(R"({"objects": [ { "name": "Core", "components": [
        { "type": "InjectionSystem", "_links": [ { "type": "InjectionSystem", "object": { "ref": "/Core" } } ] } ] } ]})"));
    SceneManager::LoadScene("Linked");
    auto* system = SceneManager::FindObjectOfType<InjectionSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetLink<InjectionSystem>(), system);
    // The declared link answers by itself, so the scene is not searched even once.
    EXPECT_EQ(system->SearchCount(), 0);
}

TEST(ModelsSystem, InstanceFollowsTheSceneAfterAReload) {
    TestEngine engine;
    SceneManager::RegisterScene("Main", Json::parse(R"({"objects": [ { "name": "Core", "components": [
        { "type": "ModelsSystem" } ] } ]})"));
    SceneManager::LoadScene("Main");
    ModelsSystem* first = ModelsSystem::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ModelsSystem::Instance(), first);
    // A handle is needed because the reload destroys the first object. Its raw pointer may not be
    // followed afterwards, and comparing addresses would prove little, since the new object could
    // be given the same one.
    const Handle<ModelsSystem> firstHandle(first);
    SceneManager::LoadScene("Main");
    ModelsSystem* second = ModelsSystem::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstHandle);
    // The instance must be the object found in the new scene, not one remembered from before the
    // reload.
    EXPECT_EQ(second, SceneManager::FindObjectOfType<ModelsSystem>());
}

TEST(ModelsSystem, RefusesUnknownFields) {
    TestEngine engine;
    const Json document = Json::parse(R"({"objects": [ { "name": "Core", "components": [
        { "type": "ModelsSystem", "_models": [ { "field": "_noSuchModel", "object": { "ref": "/Core" } } ] } ] } ]})");
    // A misspelt field name stops the scene from being built, so it cannot go unnoticed as a model
    // that is missing later.
    EXPECT_THROW(SceneLoader::BuildScene(document, "scenes/Test.json"), DataError);
}
