// The fish pools behind the rod: one per fish with a model, and what a wrong request logs.
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "engine/pool/PooledObject.h"
#include "fishing/rod/FishesPoolController.h"
#include "fishing/rod/FishesPoolModel.h"
#include "tests/fishing/MinigameScene.h"

using namespace fishing_test;

namespace {

// The controller lookup can give null, so this turns a missing controller into an exception with a
// clear message; the tests can then use the reference without checking it.
FishesPoolController& Pools(const MinigameScene& scene) {
    auto* pools = scene.Controller<FishesPoolController>(ControllerID::FishesPoolController);
    if (!pools) throw std::runtime_error("the fish pools are off");
    return *pools;
}

}  // namespace

TEST(FishesPool, EveryFishWithAModelHasAPoolUnderItsTextId) {
    TestEngine engine;
    MinigameScene scene(engine);
    const auto& pools = Pools(scene).Pools();
    const auto& fishes = Model<ItemDbModel>().GetFishDataBase().Datas();
    ASSERT_FALSE(fishes.empty());
    // With distinct fish ids, equal sizes here and the lookup of each id below together prove a
    // one-to-one match: no fish without a pool and no pool without a fish.
    EXPECT_EQ(pools.size(), fishes.size()) << "every shipped fish has its model";
    for (const auto& fish : fishes) {
        ASSERT_TRUE(pools.contains(fish->ID())) << fish->ID();
        EXPECT_EQ(pools.at(fish->ID())->TotalCount(), 1) << fish->ID();
        EXPECT_FALSE(pools.at(fish->ID())->FixedSize()) << fish->ID();
    }

    // The pool grows when every copy is out.
    auto& model = Model<FishesPoolModel>();
    const std::string id = fishes.front()->ID();
    GameObject* first = model.GetObjectFromPool(id, Vector3(1, 2, 3), Quaternion(1, 0, 0, 0), nullptr);
    // Each pool starts with one copy and `first` still holds it, so this request can only be met
    // by making a second one. Once both are returned, 2 copies wait.
    GameObject* second = model.GetObjectFromPool(id, Vector3(0), Quaternion(1, 0, 0, 0), nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Checked after the second request, which asked for the origin, so it also shows that handing
    // out another copy leaves the first where it was put.
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
    model.ReturnObjectToPool(first);
    model.ReturnObjectToPool(second);
    EXPECT_EQ(pools.at(id)->WaitingCount(), 2);
    EXPECT_FALSE(first->ActiveSelf());
}

TEST(FishesPool, WrongRequestsAreLoggedAndChangeNothing) {
    TestEngine engine;
    MinigameScene scene(engine);
    auto& model = Model<FishesPoolModel>();
    LogCapture log;
    {
        ExpectErrors expected{"Invalid pool name specified: no-such-fish"};
        EXPECT_EQ(model.GetObjectFromPool("no-such-fish", Vector3(0), Quaternion(1, 0, 0, 0), nullptr), nullptr);
    }
    // Made directly and not by a pool, so the return has nowhere to send it: it must log the
    // object's name and leave it active.
    GameObject* stray = GameObject::Create("Stray");
    model.ReturnObjectToPool(stray);
    EXPECT_TRUE(log.Contains("Specified object is not a pooled instance: Stray"));
    EXPECT_TRUE(stray->ActiveSelf());

    // A real pool built by the test, which the model doesn't know. Its copy passes the check for a
    // pooled instance and fails one step later, at the lookup by pool name, hence the different
    // message.
    ObjectPool other("Other", "fish/Fish_Fish1", 1);
    GameObject* foreign = other.Get();
    ASSERT_NE(foreign, nullptr);
    model.ReturnObjectToPool(foreign);
    EXPECT_TRUE(log.Contains("No pool available with name: Other"));
    EXPECT_TRUE(foreign->ActiveSelf()) << "left alone";
    // The only copy is out, so 0 wait; a 1 here would mean that the model had sent it back to its
    // own pool after all.
    EXPECT_EQ(other.WaitingCount(), 0);
}

TEST(FishesPool, SwitchedOffThePoolsAnswerNothingAndKeepTheirCopies) {
    TestEngine engine;
    MinigameScene scene(engine);
    FishesPoolController& pools = Pools(scene);
    auto& model = Model<FishesPoolModel>();
    const std::string id = Model<ItemDbModel>().GetFishDataBase().Datas().front()->ID();
    GameObject* out = model.GetObjectFromPool(id, Vector3(0), Quaternion(1, 0, 0, 0), nullptr);
    ASSERT_NE(out, nullptr);

    pools.Disable();
    // The same id gave an object just before, so the null comes from the switch-off and not from a
    // wrong name.
    EXPECT_EQ(model.GetObjectFromPool(id, Vector3(0), Quaternion(1, 0, 0, 0), nullptr), nullptr);
    model.ReturnObjectToPool(out);
    EXPECT_TRUE(out->ActiveSelf()) << "nothing takes it back while off";

    // On again: the pools are still those of before, so the copy out goes back to its own.
    pools.Enable();
    model.ReturnObjectToPool(out);
    EXPECT_FALSE(out->ActiveSelf());
    EXPECT_EQ(pools.Pools().at(id)->TotalCount(), 1) << "no second set of copies";
    EXPECT_EQ(pools.Pools().at(id)->WaitingCount(), 1);
}
