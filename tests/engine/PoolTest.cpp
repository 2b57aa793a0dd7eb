/*
 * Checks how an object pool hands out copies, grows, takes them back and forgets them. A copy
 * waits switched off under the pool's holder, is switched on and given a new parent when taken,
 * and goes back under the holder when returned. The tests cover pools that grow and one of fixed
 * size, built from an object or from a template name. Null stands for a copy that cannot be
 * supplied.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PooledObject.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(ObjectPool, MakesItsInitialCopiesAndGrowsWhenEmpty) {
    TestEngine test;
    test.EmptyScene();
    GameObject* fish = GameObject::Create("Fish");
    GameObject::Create("Fin", &fish->GetTransform());
    GameObject* holder = GameObject::Create("Pools");
    ObjectPool pool("7", *fish, 1, false, &holder->GetTransform());
    EXPECT_EQ(pool.TotalCount(), 1);
    EXPECT_EQ(pool.WaitingCount(), 1);
    EXPECT_FALSE(holder->GetTransform().GetChild(0)->GetGameObject().ActiveSelf()) << "waiting copies are off";

    GameObject* hand = GameObject::Create("Hand");
    hand->GetTransform().SetPosition({1, 2, 3});
    GameObject* first = pool.Get({1, 2, 3}, Quaternion(1, 0, 0, 0), &hand->GetTransform());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->GetTransform().Parent(), &hand->GetTransform());
    // The hand stands at the same world position that was asked for, so the offset from it is
    // zero. This shows that the position passed in is a world one.
    EXPECT_EQ(first->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_NE(first->GetTransform().Find("Fin"), nullptr);
    EXPECT_EQ(first->GetComponent<PooledObject>()->PoolName(), "7");
    EXPECT_EQ(first->GetComponent<PooledObject>()->Pool(), &pool);

    GameObject* second = pool.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.TotalCount(), 2) << "grew by one";

    EXPECT_TRUE(pool.Return(first));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), &holder->GetTransform());
    // The second copy is still out, so the returned one is the only copy waiting and no new one
    // may be made.
    EXPECT_EQ(pool.Get(), first) << "a returned copy is handed out again";
}

TEST(ObjectPool, FixedPoolRunsOutAndRefusesStrangers) {
    TestEngine test;
    test.EmptyScene();
    GameObject* bait = GameObject::Create("Bait");
    ObjectPool pool("worms", *bait, 2, true);
    // Made from the same original, so a copy of it differs from the first pool's copies only in
    // which pool made it.
    ObjectPool other("other", *bait, 1);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_FALSE(pool.Return(bait)) << "not made by a pool";
    EXPECT_FALSE(pool.Return(other.Get())) << "made by another pool";
    EXPECT_FALSE(pool.Return(nullptr));
}

TEST(ObjectPool, ForgetsCopiesDestroyedByOthersAndBuildsFromTemplates) {
    // Names the error that the missing template at the end of the test is expected to report.
    ExpectErrors expected{"Pool ghost cannot make a copy"};
    TestEngine test;
    test.EmptyScene();
    SceneManager::RegisterScene("Empty", Json{{"objects", Json::array()}});
    GameObject* original = GameObject::Create("Spark");
    ObjectPool pool("sparks", *original, 1);
    GameObject* copy = pool.Get();
    Object::Destroy(copy);
    // The pool is not told about the destruction. After a frame it must have dropped the copy from
    // its count, and the next request makes a fresh one.
    test.Step();
    EXPECT_EQ(pool.TotalCount(), 0);
    EXPECT_NE(pool.Get(), nullptr);

    // Built from a name that matches no template. Construction still succeeds with 0 copies
    // instead of 2, and each request gives null.
    ObjectPool missing("ghost", std::string("NoSuchTemplate"), 2);
    EXPECT_EQ(missing.TotalCount(), 0);
    EXPECT_EQ(missing.Get(), nullptr);
}
