// The item transfer effect: requests play one after another in arrival order, each as a small
// copy of the item's world object that never collides and flies to its target; copies that
// cannot fly and items without a world object never hold up the ones behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "inventory/data/ItemData.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/transfer/TransferItemFXController.h"
#include "inventory/transfer/TransferItemFXModel.h"
#include "tests/support/ExpectErrors.h"
#include "world/player/effects/CollectAnimation.h"

using namespace game;

namespace {

// An item whose world object is a template of tests/fixtures/transfer.
ItemDataPtr ItemWith(const std::string& id, const std::string& prefab) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    item->prefab = prefab;
    return item;
}

// A small scene: the model, a target at (10, 0, 0), extra objects of the test, and the
// controller switched on and wired by hand.
struct TransferScene {
    explicit TransferScene(TestEngine& engine, Json extraObjects = Json::array()) : engine(engine) {
        Json objects = Json::parse(R"([
            { "name": "Transfers", "components": [ { "type": "TransferItemFXModel" } ] },
            { "name": "Target", "transform": { "position": [10, 0, 0] } } ])");
        for (auto& object : extraObjects) objects.push_back(object);
        SceneManager::RegisterScene("TransferScene", Json{{"objects", objects}});
        SceneManager::LoadScene("TransferScene");
        model = SceneManager::FindObjectOfType<TransferItemFXModel>();
        target = SceneManager::GetActiveScene()->Find("/Target");
        controller.transferItemFXModel.Assign(model);
        controller.Enable();
        controller.Start();
    }
    void Request(const ItemDataPtr& item, float fromX) {
        model->TransferItem(item, Vector3{fromX, 1, 0}, &target->GetTransform());
    }
    static std::vector<GameObject*> Copies(const std::string& name) {
        std::vector<GameObject*> copies;
        for (const auto& root : SceneManager::GetActiveScene()->Roots())
            if (root->Name() == name) copies.push_back(root.get());
        return copies;
    }
    // Steps until nothing plays or waits. Answers the start x of each flying copy in the order
    // they appeared (rounded: one made during a frame may have moved a step already), checks
    // that at most one flies at a time, and keeps where each was last seen.
    std::vector<float> PlayOut(int maxFrames = 600) {
        std::vector<float> starts;
        for (int frame = 0; frame < maxFrames; ++frame) {
            const std::vector<GameObject*> flying = Copies("FlyingShell");
            EXPECT_LE(flying.size(), 1u) << "frame " << frame;
            if (!flying.empty()) {
                GameObject* copy = flying.front();
                if (!current.Get() || current.Get() != copy) {
                    current.Reset(copy);
                    starts.push_back(std::round(copy->GetTransform().Position().x));
                }
                lastSeen.push_back(copy->GetTransform().Position());
            }
            if (!controller.IsAnimationProcess() && controller.WaitingCount() == 0 && flying.empty()) break;
            engine.Step(1);
        }
        return starts;
    }

    TestEngine& engine;
    TransferItemFXModel* model = nullptr;
    GameObject* target = nullptr;
    TransferItemFXController controller;
    Handle<GameObject> current;
    std::vector<Vector3> lastSeen;
};

TestEngine::Options FixtureData() {
    TestEngine::Options options;
    options.dataRoot = FixturePath("transfer");
    return options;
}

}  // namespace

TEST(TransferItemFX, RequestsOfOneFramePlayOneAfterAnotherEachOnceInArrivalOrder) {
    TestEngine engine(FixtureData());
    TransferScene scene(engine);
    const auto shell = ItemWith("shell", "FlyingShell");
    scene.Request(shell, 1);
    // The first plays at once: a copy at its start with no rotation, 0.3 on every axis, on
    // layer 0, every collider off, those of inactive children included.
    std::vector<GameObject*> copies = TransferScene::Copies("FlyingShell");
    ASSERT_EQ(copies.size(), 1u);
    GameObject& copy = *copies.front();
    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{1, 1, 0}));
    EXPECT_EQ(copy.GetTransform().LocalScale(), (Vector3{0.3f, 0.3f, 0.3f}));
    EXPECT_NEAR(std::abs(copy.GetTransform().Rotation().w), 1, 1e-6f);
    EXPECT_EQ(copy.Layer(), 0);
    const auto colliders = copy.GetComponentsInChildren<Collider>(true);
    ASSERT_EQ(colliders.size(), 3u);
    for (const Collider* collider : colliders) {
        EXPECT_FALSE(collider->Enabled()) << collider->GetGameObject().Name();
        EXPECT_FALSE(collider->InWorld()) << collider->GetGameObject().Name();
    }
    EXPECT_TRUE(scene.controller.IsAnimationProcess());
    scene.Request(shell, 2);
    scene.Request(shell, 3);
    EXPECT_EQ(scene.controller.WaitingCount(), 2u);

    EXPECT_EQ(scene.PlayOut(), (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(TransferScene::Copies("FlyingShell").empty());
    EXPECT_FALSE(scene.controller.IsAnimationProcess());
    // Each copy flew to the target before it went: the last place seen is a frame's way off it.
    ASSERT_FALSE(scene.lastSeen.empty());
    EXPECT_NEAR(scene.lastSeen.back().x, 10, 0.35f);
    EXPECT_NEAR(scene.lastSeen.back().y, 0, 0.05f);
}

TEST(TransferItemFX, ACopyThatCannotFlyGoesAtOnceAndTheQueueMovesOn) {
    ExpectErrors expected{"Item transfer skipped: the world object NoSuchShell of lost cannot be made"};
    TestEngine engine(FixtureData());
    TransferScene scene(engine);
    const auto flying = ItemWith("shell", "FlyingShell");
    scene.Request(flying, 1);
    scene.Request(ItemWith("still", "StillShell"), 2);  // no CollectAnimationComponent
    scene.Request(ItemWith("bare", ""), 3);             // no world object at all
    scene.Request(ItemWith("lost", "NoSuchShell"), 4);  // a template that is not there
    scene.Request(nullptr, 5);
    scene.Request(flying, 6);
    EXPECT_EQ(scene.PlayOut(), (std::vector<float>{1, 6}));
    EXPECT_TRUE(TransferScene::Copies("StillShell").empty());
    // Nothing is left waiting: a new request plays at once.
    scene.Request(flying, 7);
    EXPECT_EQ(TransferScene::Copies("FlyingShell").size(), 1u);
}

TEST(TransferItemFX, AShippedFishWhoseObjectCannotFlyNeverStallsTheQueue) {
    TestEngine engine;
    TransferScene scene(engine, Json::parse(R"([
        { "name": "Storage", "components": [ { "type": "StorageModel" },
          { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Storage" } } ] } ] },
        { "template": "EconomyModels" } ])"));
    const auto fish = SceneManager::FindObjectOfType<ItemDbModel>()->GetFishData(FishID::Fish1);
    ASSERT_TRUE(fish);
    ASSERT_FALSE(fish->Prefab().empty());
    const std::string copyName = fish->Prefab().substr(fish->Prefab().rfind('/') + 1);
    for (int i = 0; i < 3; ++i) scene.Request(fish, static_cast<float>(i));
    EXPECT_FALSE(scene.controller.IsAnimationProcess());
    EXPECT_EQ(scene.controller.WaitingCount(), 0u);
    engine.Step(1);
    EXPECT_TRUE(TransferScene::Copies(copyName).empty());
}

TEST(TransferItemFX, ARequestNobodyListensToIsDroppedAndSwitchingOffLetsTheQueueRunOut) {
    TestEngine engine(FixtureData());
    TransferScene scene(engine);
    const auto shell = ItemWith("shell", "FlyingShell");
    scene.Request(shell, 1);
    scene.Request(shell, 2);
    scene.controller.Disable();
    scene.Request(shell, 3);  // dropped: nobody listens
    EXPECT_EQ(scene.controller.WaitingCount(), 1u);
    EXPECT_EQ(scene.PlayOut(), (std::vector<float>{1, 2}));
    scene.controller.Enable();
    engine.Step(5);
    EXPECT_TRUE(TransferScene::Copies("FlyingShell").empty()) << "the dropped request never plays";
}

TEST(TransferItemFX, FromThePlayerStartsAtTheWorldCamera) {
    TestEngine engine(FixtureData());
    TransferScene scene(engine, Json::parse(R"([
        { "name": "Rig", "components": [ { "type": "PlayerCameras", "_cameraWorld": { "ref": "/Rig/Eye", "component": "Camera" } } ],
          "children": [ { "name": "Eye", "transform": { "position": [4, 5, 6] }, "components": [ { "type": "Camera" } ] } ] } ])"));
    scene.model->TransferFromPlayer(ItemWith("shell", "FlyingShell"), &scene.target->GetTransform());
    const std::vector<GameObject*> copies = TransferScene::Copies("FlyingShell");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->GetTransform().Position(), (Vector3{4, 5, 6}));
}
