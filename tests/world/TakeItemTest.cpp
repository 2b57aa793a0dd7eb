// The take-item prompt over a bait lying within reach, the collectable's stand-in body, and
// trigger volumes that report what enters, stays and leaves.
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "inventory/collectables/BlueprintObject.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/collectables/CollectableItemView.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/warnings/WarningModel.h"
#include "tests/world/IslandsTestScene.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/WorldCameraModel.h"
#include "world/zones/ColliderTriggerModel.h"

using namespace game;
using namespace islandstest;

namespace {

// Adds up the stacks over all cells of the bait inventory. Empty cells and items without data are
// skipped before the ID is read, and the ID is compared as text: the enum's number written in
// decimal.
int BaitsOf(BaitID bait) {
    int count = 0;
    for (const auto& cell : Find<InventoryBitesModel>().ItemsContainer().Cells())
        if (cell && cell->Item() && cell->Item()->itemData() &&
            cell->Item()->itemData()->ID() == std::to_string(static_cast<int>(bait)))
            count += cell->Item()->Count();
    return count;
}

// Gives the bait now lying at a point, or throws if there is none, so a test stops before it aims
// at nothing. The reference is good only while the bait lies there; once it is taken, the point
// must be asked again.
GameObject& LyingAt(BaitSpawener& point) {
    GameObject* lying = point.SpawnedObject();
    if (!lying) throw std::runtime_error("the point holds nothing");
    return *lying;
}

// The player stands `away` units south of a point and looks down at it.
void LookDownAt(TestEngine& engine, const Vector3& target, float away) {
    // South is towards smaller z: for a target at (5, 2, 9) and a distance of 0.6 the player
    // stands at (5, 2.05, 8.4).
    Hub().GetTransform().SetPosition({target.x, target.y + 0.05f, target.z - away});
    Hub().GetTransform().SetEulerAngles({0, 0, 0});
    Transform& camera = Find<WorldCameraModel>().WorldCamera()->GetTransform();
    // This is the identity rotation, with w first. It clears any earlier pitch before the camera
    // is aimed.
    camera.SetLocalRotation(Quaternion(1, 0, 0, 0));
    Physics::SyncTransforms();
    camera.LookAt(target);
    // The transforms were set by hand, so physics is brought up to date again after the aim and
    // the coming steps work with the final pose.
    Physics::SyncTransforms();
    // Callers check the look-at result and the prompt straight after this, so both need these
    // frames to react.
    engine.Step(2);
}

// Taps a widget through its place on the screen, as a finger would, instead of calling its
// handler. The finger stays down for one frame and the release gets a frame too, so the effects
// are in place on return.
void Press(TestEngine& engine, GameObject& widget) {
    const Vector2 at = EventSystem::ScreenCenterOf(widget);
    EventSystem::Down(at);
    engine.Step(1);
    EventSystem::Up(at);
    engine.Step(1);
}

}  // namespace

TEST(TakeItemPrompt, ShowsTheBaitWhileLookedAtWithinReachAndGoesWhenThePlayerLooksAway) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& views = Find<ViewsSystem>();
    GameObject& bait = LyingAt(Point("PirateCamp", 1));
    // Aims a little above the bait's origin, at its body rather than at the ground it rests on.
    const Vector3 at = bait.GetTransform().Position() + Vector3{0, 0.2f, 0};
    LookDownAt(engine, at, 0.6f);
    ASSERT_EQ(Find<LookAtModel>().LookAtObjectType(), LookAtObjectType::bait);
    // Asserted before the view is looked up, so a prompt that never opened is reported as such.
    ASSERT_TRUE(views.IsShow(ViewConfigID::TakeItemConfig));
    auto& prompt = Find<TakeItemView>();
    EXPECT_EQ(prompt.TakeLabel()->GetText(), "Take");
    const auto* item = bait.GetComponentInChildren<CollectableItem>()->ItemData().get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(prompt.ItemLabel()->GetText(), item->Name());

    // Looking up at the sky: the prompt goes.
    Find<WorldCameraModel>().WorldCamera()->GetTransform().SetLocalEulerAngles({-60, 0, 0});
    engine.Step(2);
    EXPECT_FALSE(views.IsShow(ViewConfigID::TakeItemConfig));
}

// Every bait's name in every language fits the prompt's line without shrinking past reading.
TEST(TakeItemPrompt, EveryBaitNameFitsItsLineInEveryLanguage) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    GameObject& bait = LyingAt(Point("PirateCamp", 1));
    LookDownAt(engine, bait.GetTransform().Position() + Vector3{0, 0.2f, 0}, 0.6f);
    auto& prompt = Find<TakeItemView>();
    auto& texts = Find<LocalizationModel>();
    // The sizes before any long text is set are the yardstick. The labels may shrink to fit, so
    // width alone would prove little; the size must also stay at 70% or more of these.
    const float takeSize = prompt.TakeLabel()->FontSize(), itemSize = prompt.ItemLabel()->FontSize();
    auto widthOf = [](const engine::Text& label) {
        // The cast is to a reference, so a label without a RectTransform throws instead of giving
        // a wrong width.
        return dynamic_cast<const RectTransform&>(label.GetTransform()).Size().x;
    };
    for (int language = 1; language <= 11; ++language) {
        texts.SetLanguage(static_cast<LocalizationLanguageID>(language));
        for (const auto& entry : ItemDbModel::Find()->GetBaitDataBase().Datas()) {
            const std::string name = entry->Name();
            // The texts are put into the prompt directly, which spares laying out and looking at a
            // real bait for each name.
            prompt.SetTexts(texts.GetString(LocalizationKeyID::take), name);
            const std::string where = std::string(EnumName(static_cast<LocalizationLanguageID>(language))) + ": " + name;
            // Half a unit of slack absorbs rounding in the text measurement.
            EXPECT_LE(prompt.ItemLabel()->PreferredWidth(), widthOf(*prompt.ItemLabel()) + 0.5f) << where;
            EXPECT_LE(prompt.TakeLabel()->PreferredWidth(), widthOf(*prompt.TakeLabel()) + 0.5f) << where;
            EXPECT_GE(prompt.ItemLabel()->FontSize(), itemSize * 0.7f) << where;
            EXPECT_GE(prompt.TakeLabel()->FontSize(), takeSize * 0.7f) << where;
        }
    }
}

TEST(TakeItemPrompt, PressingItTakesTheBaitAndEmptiesItsPoint) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    BaitSpawener& point = Point("PirateCamp", 1);  // worms
    GameObject& bait = LyingAt(point);
    LookDownAt(engine, bait.GetTransform().Position() + Vector3{0, 0.2f, 0}, 0.6f);
    ASSERT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::TakeItemConfig));
    // The inventory may already hold worms, so the test compares against this count instead of
    // expecting exactly one.
    const int before = BaitsOf(BaitID::worms_1);
    Press(engine, Find<TakeItemView>().GetGameObject());
    EXPECT_EQ(BaitsOf(BaitID::worms_1), before + 1);
    EXPECT_FALSE(point.GetSpawner()->IsSpawned()) << "the point heard of the pick-up and waits to respawn";
    EXPECT_EQ(point.SpawnedObject(), nullptr);
    // A further second of frames would bring to light a late second pick-up or a prompt that comes
    // back.
    engine.Step(60);
    EXPECT_FALSE(Find<ViewsSystem>().IsShow(ViewConfigID::TakeItemConfig));
    EXPECT_EQ(BaitsOf(BaitID::worms_1), before + 1) << "taken once";
}

TEST(TakeItemPrompt, AFullInventoryKeepsTheBaitOnItsPointWithOneWarning) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    BaitSpawener& point = Point("PirateCamp", 1);
    GameObject& bait = LyingAt(point);
    LookDownAt(engine, bait.GetTransform().Position() + Vector3{0, 0.2f, 0}, 0.6f);
    ASSERT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::TakeItemConfig));
    auto& baits = Find<InventoryBitesModel>();
    // Adds another kind of bait until one is refused, which leaves the worm count untouched. The
    // loop ends only because the inventory has a limit.
    while (baits.TryAddBite(BaitID::delicacy_4)) {}
    const int before = BaitsOf(BaitID::worms_1);
    int warnings = 0;
    // Subscribed after the filling loop, whose last attempt was refused too, so that just the
    // tap's own warning is counted.
    Find<WarningModel>().OnShowWarning.Subscribe([&](const std::string&) { ++warnings; });
    Press(engine, Find<TakeItemView>().GetGameObject());
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(BaitsOf(BaitID::worms_1), before);
    // Compares the address, so a bait removed and spawned anew in the same place would not pass.
    EXPECT_EQ(point.SpawnedObject(), &bait) << "the bait stays where it lies";
    EXPECT_TRUE(point.GetSpawner()->IsSpawned());
    EXPECT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::TakeItemConfig)) << "and can be taken once a cell frees";
}

// A bait without a pick-up of its own (a scene's plain object with the prompt) is removed only
// when it fitted, and a tap reaches it only within reach.
TEST(TakeItemPrompt, APlainBaitObjectGoesOnlyWhenItFits) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto* items = ItemDbModel::Find();
    ASSERT_NE(items, nullptr);
    // Returns a handle instead of a pointer, because the test asks later whether the object still
    // exists: the handle turns false once it is destroyed.
    auto make = [&] {
        GameObject* object = GameObject::Create("LooseBait");
        object->AddComponent<CollectableItemView>()->SetItemData(items->GetBaitData(BaitID::bugs_2));
        return Handle<GameObject>(object);
    };
    auto& baits = Find<InventoryBitesModel>();
    const int before = BaitsOf(BaitID::bugs_2);
    Handle<GameObject> fits = make();
    EXPECT_TRUE(CollectableItemView::Take(fits.Get(), items->GetBaitData(BaitID::bugs_2).get()));
    // The removal is checked after a step, which gives the engine a frame to carry it out.
    engine.Step(1);
    EXPECT_FALSE(fits) << "removed once it fitted";
    EXPECT_EQ(BaitsOf(BaitID::bugs_2), before + 1);

    // The same bait goes in first, to top up the stack begun by the pick-up above. The delicacy
    // then takes any cells still free, so neither a stack nor an empty cell can accept one more.
    while (baits.TryAddBite(BaitID::bugs_2)) {}
    while (baits.TryAddBite(BaitID::delicacy_4)) {}
    const int full = BaitsOf(BaitID::bugs_2);
    Handle<GameObject> refused = make();
    EXPECT_FALSE(CollectableItemView::Take(refused.Get(), items->GetBaitData(BaitID::bugs_2).get()));
    engine.Step(1);
    EXPECT_TRUE(refused) << "a full inventory keeps it";
    EXPECT_EQ(BaitsOf(BaitID::bugs_2), full);
}

TEST(BlueprintObject, RestsHalfAUnitAboveTheGroundOrAtHalfAUnitOverNoneAndFliesToItsCollector) {
    TestEngine engine;
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(PhysicsLayers::NameToLayer("Ground"));
    // The box is 1 high and centred at 1.5, so its top is at 2, and it reaches 5 units each way.
    // The point (1, 5, 1) is above it and rests at 2 + 0.5 = 2.5; the point (40, 5, 40) has
    // nothing below and rests at 0.5.
    ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    ground->GetTransform().SetPosition({0, 1.5f, 0});  // top at 2
    GameObject* collector = GameObject::Create("Collector");
    collector->GetTransform().SetPosition({3, 2, 0});
    // No step has run yet, so physics must be told where the ground is before a body looks for it.
    Physics::SyncTransforms();
    struct Case {
        Vector3 point;
        float restingHeight;
    };
    for (const Case& c : {Case{{1, 5, 1}, 2.5f}, Case{{40, 5, 40}, 0.5f}}) {
        auto* body = GameObject::Create("Blueprint")->AddComponent<BlueprintObject>();
        body->Place(c.point, c.point + Vector3{0, 3, 0});
        // The resting height is known as soon as the body is placed, before it has flown its arc
        // from 3 units above the point.
        EXPECT_FLOAT_EQ(body->attachedPosition().y, c.restingHeight) << c.point.x;
        EXPECT_FALSE(body->CanBeCollected()) << "still arcing in";
        ASSERT_TRUE(engine.StepUntil([&] { return body->CanBeCollected(); }, 300)) << c.point.x;
        // Collecting starts a flight and does not finish at once, which is why the body is not yet
        // collected on the next line. The order matters: it must have landed before it is sent
        // off.
        body->StartCollect(collector->GetTransform());
        EXPECT_FALSE(body->IsCollected());
        ASSERT_TRUE(engine.StepUntil([&] { return body->IsCollected(); }, 300)) << c.point.x;
    }
}

TEST(ColliderTriggerModel, ReportsTheColliderEnteringStayingAndLeaving) {
    std::vector<std::string> heard;  // outlives the scene, which reports the last exit as it goes
    TestEngine engine;
    GameObject* volume = GameObject::Create("Volume");
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 4});
    // As a trigger the box reports overlaps. It reaches 2 units each way from the origin, so the
    // walker at x = 10 starts well outside.
    box->SetIsTrigger(true);
    auto* model = volume->AddComponent<ColliderTriggerModel>();
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<CharacterController>();
    walker->GetTransform().SetPosition({10, 0, 0});
    model->OnEnteredTrigger.Subscribe([&](Collider& other) { heard.push_back("enter " + other.GetGameObject().Name()); });
    model->OnStayingTrigger.Subscribe([&](Collider& other) { heard.push_back("stay " + other.GetGameObject().Name()); });
    model->OnExitedTrigger.Subscribe([&](Collider& other) { heard.push_back("exit " + other.GetGameObject().Name()); });
    engine.Step(2);
    // Nothing may be reported for a walker that has not touched the volume, even after the first
    // steps.
    EXPECT_TRUE(heard.empty());
    walker->GetTransform().SetPosition({0, 0, 0});
    // Stops at the very step that brings the first report, so the count after it shows whether
    // entering and staying came together.
    ASSERT_TRUE(engine.StepUntil([&] { return !heard.empty(); }, 10));
    ASSERT_EQ(heard.size(), 1u) << "the step it came in, it only enters";
    EXPECT_EQ(heard[0], "enter Walker");
    ASSERT_TRUE(engine.StepUntil([&] { return heard.size() >= 3; }, 20));
    EXPECT_EQ(heard[1], "stay Walker");
    EXPECT_EQ(heard[2], "stay Walker") << "every step it stays";
    walker->GetTransform().SetPosition({10, 0, 0});
    // More stay reports may come before the exit, so this waits for the last entry to change
    // rather than for a certain count.
    ASSERT_TRUE(engine.StepUntil([&] { return heard.back() != "stay Walker"; }, 10));
    EXPECT_EQ(heard.back(), "exit Walker");
    const std::size_t left = heard.size();
    engine.Step(5);
    EXPECT_EQ(heard.size(), left) << "nothing once it left";
}
