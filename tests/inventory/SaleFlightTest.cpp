// A sale at the trader as the player sees it on the HUD: the coin counter reads the new amount
// the moment the sell button is tapped and its glow pulses, and the coins fly from the sell
// button to the counter's coin, where each is put away.
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "inventory/counters/AnimatedCoinsView.h"
#include "inventory/counters/CoinsInfoView.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryView.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/trade/__CampFireObjectView.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/WorldCameraModel.h"

using namespace playertest;

namespace {

InventoryItemPtr Fish(FishID id, float weight) {
    auto item = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetFishData(id));
    FishSavableData(item).SetWeight(weight);
    return item;
}

// The player beside the camp fire, looking down at it: the trader opens the fish window.
void StandAtTheTrader(TestEngine& engine) {
    const Vector3 fire = Find<__CampFireObjectView>().GetTransform().Position();
    Hub().GetTransform().SetPosition({fire.x, 2.05f, fire.z - 1.6f});
    Hub().GetTransform().SetEulerAngles({0, 0, 0});
    Find<WorldCameraModel>().WorldCamera()->GetTransform().SetLocalEulerAngles({25, 0, 0});
    Physics::SyncTransforms();
    engine.Step(30);
}

Vector2 Flat(const Vector3& p) { return {p.x, p.y}; }

}  // namespace

TEST(SaleFlight, TheCounterReadsTheSaleAtOnceAndPulsesWhileTheCoinsFlyFromTheSellButtonToIt) {
    TestEngine engine;
    LoadGameScene(engine);
    auto& fish = Find<InventoryModel>().ItemsContainer();
    fish.KeepFirstCells(0);
    for (const auto& item : {Fish(FishID::Fish3, 1200), Fish(FishID::Fish1, 300)}) {
        fish.AddCell();
        fish.Cells().back()->SetItem(item);
    }
    const int worth = FishSavableData::RewardOf(*fish.Cells()[0]->Item()) + FishSavableData::RewardOf(*fish.Cells()[1]->Item());
    ASSERT_GT(worth, 0);
    StandAtTheTrader(engine);
    ASSERT_TRUE(Find<ViewsSystem>().IsShow(ViewConfigID::Inventory)) << "the trader opened no fish window";
    InventoryView* window = Shown<InventoryView>();
    CoinsInfoView* counter = Shown<CoinsInfoView>();
    AnimatedCoinsView* coins = Shown<AnimatedCoinsView>();
    ASSERT_TRUE(window && counter && coins);
    engine.Step(120);  // any earlier pulse has run out
    const int before = Find<CoinsModel>().Coins();
    const Vector2 sellButton = EventSystem::ScreenCenterOf(window->SellButton()->GetGameObject());
    const Vector2 landing = dynamic_cast<RectTransform&>(*counter->CoinTransform()).WorldRect().Center();

    TapChild(*window, "Buttons/Sell");
    EXPECT_EQ(counter->CoinsValue()->GetText(), std::to_string(before + worth));
    EXPECT_GT(counter->PulseAnimationTime(), 0);
    Transform& first = *coins->CoinTransforms()[0].Get();
    EXPECT_TRUE(first.GetGameObject().ActiveSelf());
    EXPECT_NEAR(glm::distance(Flat(first.Position()), sellButton), 0, 0.5f) << "the coins leave from the sell button";

    // As many coins as the sale is worth, up to ten, each landing on the counter's coin.
    const int flying = std::min(worth, 10);
    std::vector<bool> landed(static_cast<std::size_t>(flying), false);
    for (int frame = 0; frame < 150; ++frame) {
        engine.Step(1);
        for (int i = 0; i < flying; ++i) {
            Transform& coin = *coins->CoinTransforms()[static_cast<std::size_t>(i)].Get();
            if (!coin.GetGameObject().ActiveSelf() && glm::distance(Flat(coin.Position()), landing) < 0.5f)
                landed[static_cast<std::size_t>(i)] = true;
        }
    }
    for (int i = 0; i < flying; ++i) EXPECT_TRUE(landed[static_cast<std::size_t>(i)]) << "coin " << i;
    for (std::size_t i = static_cast<std::size_t>(flying); i < coins->CoinTransforms().size(); ++i)
        EXPECT_FALSE(coins->CoinTransforms()[i].Get()->GetGameObject().ActiveSelf()) << "coin " << i;
    EXPECT_LE(counter->PulseAnimationTime(), 0);
}
