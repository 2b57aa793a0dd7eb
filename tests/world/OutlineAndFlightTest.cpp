/*
 * Two groups of tests share this place. The outline tests put baits on a small scene, step the
 * engine and read from each bait's picture whether the manager on the player has outlined it. The
 * flight tests move a coin toward a collector, either by calling the animation's update by hand or
 * by letting the engine step its component, and count how often the callback comes. Positions set
 * by hand have to be synced to physics before the next step, or the search for colliders works
 * with old places.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestEngine.h"
#include "world/interaction/CollectItemModel.h"
#include "world/player/effects/CollectAnimation.h"
#include "world/player/effects/CollectItemsOutlineManager.h"
#include "world/player/effects/OutlineTarget.h"

using namespace game;

namespace {

// The engine is the first member, so it exists before the constructor body loads the scene and is
// torn down last. The pointers only borrow objects that the scene owns.
struct OutlineRig {
    TestEngine engine;
    GameObject* player = nullptr;
    CollectItemsOutlineManager* outlines = nullptr;

    OutlineRig() {
        // The collect distance of 4 is what the tests measure against: a bait at 2 is in reach,
        // while 7 and 9 are out of it.
        SceneManager::RegisterScene("Outlines", Json::parse(R"({ "objects": [
            { "name": "Models", "components": [ { "type": "CollectItemModel", "canCollectDistance": 4 } ] },
            { "name": "Player", "components": [ { "type": "CollectItemsOutlineManager", "_layerMask": ["Collectable"] } ] } ] })"));
        SceneManager::LoadScene("Outlines");
        player = SceneManager::FindObjectOfType<CollectItemsOutlineManager>()->GetGameObject().Parent();
        outlines = SceneManager::FindObjectOfType<CollectItemsOutlineManager>();
    }
    // A collectable: a collider with its target on a root, its picture on a child.
    void Collectable(const Vector3& at) {
        GameObject* root = GameObject::Create("Bait");
        root->GetTransform().SetPosition(at);
        // The order of creation matters: the hit box becomes child 0 and the model child 1, and
        // Outlined looks its renderer up by that index.
        GameObject* hitBox = GameObject::Create("HitBox", &root->GetTransform());
        hitBox->SetLayer(PhysicsLayers::NameToLayer("Collectable"));
        hitBox->AddComponent<SphereCollider>();
        hitBox->AddComponent<OutlineTarget>();
        GameObject* model = GameObject::Create("Model", &root->GetTransform());
        model->AddComponent<MeshRenderer>();
        Physics::SyncTransforms();
    }
    // What the window draws: the picture's renderer carries the outline.
    static bool Outlined(GameObject& root) {
        const Outline* outline = root.Children()[1]->GetComponent<Outline>();
        const Renderer* renderer = root.Children()[1]->GetComponent<Renderer>();
        // A picture without an Outline component counts as not outlined, so a bait that was never
        // in reach passes this check too.
        EXPECT_EQ(renderer->Outlined(), outline && outline->Enabled()) << "the component and its renderer agree";
        return renderer->Outlined();
    }
};

}  // namespace

TEST(Outlines, CollectablesInReachAreOutlinedAndLoseItWhenTheyLeave) {
    OutlineRig rig;
    rig.Collectable(Vector3{2, 0, 0});
    rig.Collectable(Vector3{7, 0, 0});
    rig.engine.Step(1);
    GameObject* near = nullptr;
    GameObject* far = nullptr;
    // The first bait met becomes near and the next one far, so this leans on the roots being
    // listed in the order they were created.
    for (const auto& root : SceneManager::GetActiveScene()->Roots())
        if (root->Name() == "Bait") (near ? far : near) = root.get();
    ASSERT_TRUE(near && far);
    EXPECT_TRUE(OutlineRig::Outlined(*near));
    EXPECT_FALSE(OutlineRig::Outlined(*far));
    near->GetTransform().SetPosition(Vector3{9, 0, 0});
    Physics::SyncTransforms();
    rig.engine.Step(1);
    EXPECT_FALSE(OutlineRig::Outlined(*near)) << "out of reach on the next frame";
}

TEST(Outlines, AtMostTwentyAreFoundAndADestroyedOneIsSkipped) {
    OutlineRig rig;
    // The farthest bait lies at x 2.9 and z 1, about 3.07 away and still within 4, so it is the
    // cap and not the distance that leaves ten of the thirty out.
    for (int i = 0; i < 30; ++i) rig.Collectable(Vector3{0.1f * static_cast<float>(i), 0, 1});
    rig.engine.Step(1);
    EXPECT_EQ(rig.outlines->CollidersCount(), 20);
    int outlined = 0;
    GameObject* first = nullptr;
    for (const auto& root : SceneManager::GetActiveScene()->Roots())
        if (root->Name() == "Bait") {
            if (!first) first = root.get();
            outlined += OutlineRig::Outlined(*root);
        }
    EXPECT_EQ(outlined, 20);
    Object::Destroy(first);
    rig.engine.Step(2);  // the switch-off pass meets a destroyed collider
    // Twenty-nine baits are left in reach, still more than the cap, so the count is full again.
    EXPECT_EQ(rig.outlines->CollidersCount(), 20);
}

TEST(Outlines, AnOutlineLeavesTheMaterialAloneAndFollowsItsColourIndex) {
    OutlineRig rig;
    rig.Collectable(Vector3{1, 0, 0});
    GameObject* bait = nullptr;
    for (const auto& root : SceneManager::GetActiveScene()->Roots())
        if (root->Name() == "Bait") bait = root.get();
    auto* renderer = bait->Children()[1]->GetComponent<MeshRenderer>();
    // A colour of its own, set before the outline appears, would show any tint the outline put on
    // the material.
    renderer->GetMaterial().SetColor({0.2f, 0.4f, 0.6f, 1});
    rig.engine.Step(1);
    ASSERT_TRUE(renderer->Outlined());
    EXPECT_EQ(renderer->GetMaterial().GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1})) << "drawn around, not tinted";
    auto* outline = bait->Children()[1]->GetComponent<Outline>();
    // The index passed to SetColor wraps around three colours in both directions: 3 comes back to
    // 0, and -1 gives 2.
    struct Case {
        int index;
        int sameAs;
    };
    for (const Case c : {Case{1, 1}, Case{3, 0}, Case{-1, 2}}) {
        outline->SetColor(c.index);
        EXPECT_EQ(renderer->OutlineColor(), Outline::ColorOf(c.sameAs)) << c.index;
    }
    // Without two distinct colours the loop above would pass even if every index gave the same
    // one.
    EXPECT_NE(Outline::ColorOf(0), Outline::ColorOf(1));
}

TEST(CollectFlight, ReachesItsTargetOnTimeAndCallsBackOnce) {
    struct Case {
        float duration;
        int framesToArrive;  // frames of 0.1 s
    };
    for (const Case c : {Case{0.5f, 5}, Case{0, 1}}) {
        TestEngine engine;
        engine.EmptyScene();
        GameObject* coin = GameObject::Create("Coin");
        GameObject* collector = GameObject::Create("Collector");
        collector->GetTransform().SetPosition(Vector3{10, 0, 0});
        CollectAnimation flight;
        flight.AnimationTargetGO.Reset(coin);
        flight.CollectAnimationDuration = c.duration;
        // Lifts the point of arrival by one, which is why the coin ends at (10, 1, 0) and not at
        // the collector's own position.
        flight.CollectionPointYAddition = 1;
        int calls = 0;
        flight.AnimateCollect(&collector->GetTransform(), [&] { ++calls; });
        // Stops one frame short of arrival: four updates for the half-second flight, none for the
        // flight of zero length.
        for (int i = 1; i < c.framesToArrive; ++i) flight.Update(0.1f);
        EXPECT_EQ(calls, 0) << c.duration;
        // A flight of zero length has no point on the way to check. The other has done 0.4 of 0.5
        // s, so x is 10 * 4 / 5 = 8.
        if (c.duration > 0) {
            EXPECT_NEAR(coin->GetTransform().Position().x, 8, 1e-3f) << "linear, 4 of 5 steps";
        }
        flight.Update(0.1f);
        EXPECT_EQ(calls, 1) << c.duration;
        EXPECT_NEAR(glm::distance(coin->GetTransform().Position(), Vector3{10, 1, 0}), 0, 1e-4f) << c.duration;
        // One more frame after arrival shows that a finished flight does not call back again.
        flight.Update(0.1f);
        EXPECT_EQ(calls, 1) << c.duration << ": once";
    }
}

TEST(CollectFlight, ALostTargetEndsTheFlightWithItsErrorAndTheCallback) {
    ExpectErrors expected{"CoinBodyAnimator: mCollectAnimationTarget is missing during collect animation. This should not happen."};
    TestEngine engine;
    engine.EmptyScene();
    GameObject* coin = GameObject::Create("Coin");
    auto* flying = coin->AddComponent<CollectAnimationComponent>();
    GameObject* collector = GameObject::Create("Collector");
    int destroyed = 0;
    flying->CollectAnimationWithSelfDestroy(collector, [&] { ++destroyed; });
    // The collector goes before any frame has run, so the flight finds its target missing during
    // its own update.
    Object::Destroy(collector);
    engine.Step(2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(SceneManager::FindObjectOfType<CollectAnimationComponent>(), nullptr) << "the flying object is gone";
}
