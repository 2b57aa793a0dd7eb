/*
 * Checks how an inventory item carries its definition, count and named text properties, and how
 * the fish and tool wrappers turn those properties into numbers. A wrapper works on the item it is
 * given: SetWeight and SetDurability write text into a property, the item passes the change on
 * through OnChanged, and Counter counts it. The definitions are built by hand in Fish and Hook, so
 * a test engine is started only where definitions are compared.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "inventory/items/FishSavableData.h"
#include "inventory/items/ToolSavableData.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// Prepare comes last, once the fields it may read are set. The amounts for a star are 3, 20, 2 and
// 1, all different, so a mix-up of two of them shows in the products.
std::shared_ptr<FishItemData> Fish(float minWeight, float maxWeight) {
    auto fish = std::make_shared<FishItemData>();
    fish->_fishID = FishID::Fish12;
    fish->_minWeight = minWeight;
    fish->_maxWeight = maxWeight;
    fish->_rewardForStar = 3;
    fish->_baseHealth = 20;
    fish->_tryAgainCostForStar = 2;
    fish->_tryAgainPearlsCostForStar = 1;
    fish->Prepare();
    return fish;
}

std::shared_ptr<ToolItemData> Hook() {
    auto tool = std::make_shared<ToolItemData>();
    tool->id = "tool_hook";
    tool->_toolID = ToolID::tool_hook;
    tool->_fullDurability = 100;
    return tool;
}

// Called as the initialiser of the very variable it is given: the handler keeps a reference to
// that variable, and the returned 0 becomes its start value. The variable must live until the last
// raise of the event.
int Counter(Event<>& event, int& count) {
    event.Subscribe([&count] { ++count; });
    return 0;
}

}  // namespace

TEST(InventoryItem, MadeFromADefinitionCarriesItsIdKindAndCount) {
    auto fish = Fish(1, 3);
    InventoryItem item(fish, 4);
    EXPECT_EQ(item.ID(), "12");
    EXPECT_EQ(item.itemDataType(), ItemDataType::Fish);
    EXPECT_EQ(item.Count(), 4);
    EXPECT_EQ(item.GetItemData<FishItemData>(), fish);
    EXPECT_FALSE(item.GetItemData<ToolItemData>());
    EXPECT_EQ(InventoryItem().Count(), 1);
}

TEST(InventoryItem, SettingTheSameCountStillRaisesOnce) {
    InventoryItem item(Fish(1, 3), 2);
    int changes = Counter(item.OnChanged, changes);
    item.SetCount(2);
    EXPECT_EQ(changes, 1);
}

TEST(InventoryItem, ACopyOwnsItsPropertiesAndEvents) {
    auto source = std::make_shared<InventoryItem>(Fish(1, 3));
    // The weight is set before the copying, so there is a property to copy. If the two items
    // shared it, the 2.5 written below would show up in the source as well.
    FishSavableData(source).SetWeight(2.0f);
    auto copy = std::make_shared<InventoryItem>(*source);
    int sourceChanges = Counter(source->OnChanged, sourceChanges);
    int copyChanges = Counter(copy->OnChanged, copyChanges);

    FishSavableData(copy).SetWeight(2.5f);
    EXPECT_FLOAT_EQ(FishSavableData(source).Weight(), 2.0f);
    EXPECT_FLOAT_EQ(FishSavableData(copy).Weight(), 2.5f);
    EXPECT_EQ(sourceChanges, 0);
    EXPECT_EQ(copyChanges, 1);
    EXPECT_NE(copy->GetProperty("Weight"), source->GetProperty("Weight"));
}

TEST(InventoryItem, ListeningAgainNeverDoublesTheHandler) {
    auto item = std::make_shared<InventoryItem>(Hook());
    auto durability = std::make_shared<ItemProperty>("Durability", "5");
    item->AddProperty(durability);
    item->AddProperty(durability);  // the same object twice in the list
    // Adding twice and loading are three chances to subscribe; a handler kept for each would give
    // 3 changes instead of 1.
    item->OnLoad();
    int changes = Counter(item->OnChanged, changes);
    durability->SetValue("4");
    EXPECT_EQ(changes, 1);
}

TEST(InventoryItem, APropertySharedByTwoItemsTellsEachThatStillHoldsIt) {
    auto durability = std::make_shared<ItemProperty>("Durability", "5");
    auto kept = std::make_shared<InventoryItem>(Hook());
    auto dropped = std::make_shared<InventoryItem>(Hook());
    kept->AddProperty(durability);
    dropped->AddProperty(durability);
    int keptChanges = Counter(kept->OnChanged, keptChanges);
    int droppedChanges = Counter(dropped->OnChanged, droppedChanges);
    durability->SetValue("4");
    EXPECT_EQ(keptChanges, 1);
    EXPECT_EQ(droppedChanges, 1);

    // The property outlives this item and changes again on the next line, so it must no longer
    // reach the handler of an item that is gone.
    dropped.reset();
    durability->SetValue("3");
    EXPECT_EQ(keptChanges, 2) << "the other item still hears";
    kept->SetProperties({});
    durability->SetValue("2");
    EXPECT_EQ(keptChanges, 2) << "a replaced list is no longer listened to";
}

TEST(InventoryItem, PropertiesAreFoundByExactName) {
    InventoryItem item(Fish(1, 3));
    EXPECT_FLOAT_EQ(item.GetPropertyValue<float>("Weight"), 0.0f);
    item.AddProperty(std::make_shared<ItemProperty>("Weight", "1.5"));
    // With two properties of one name the first wins, so the 9 is not read.
    item.AddProperty(std::make_shared<ItemProperty>("Weight", "9"));
    EXPECT_FLOAT_EQ(item.GetPropertyValue<float>("Weight"), 1.5f);
    EXPECT_FALSE(item.GetProperty("weight"));
    EXPECT_EQ(item.GetPropertyValue<std::string>("Weight"), "1.5");
}

TEST(InventoryItem, EqualityNeedsDefinitionsOnBothSides) {
    TestEngine engine;  // definitions compare their display names
    auto fish = Fish(1, 3);
    InventoryItem a(fish);
    InventoryItem b(fish, 5);
    InventoryItem loose;
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_FALSE(a.Equals(&loose));
    EXPECT_FALSE(loose.Equals(&a));
}

TEST(ItemProperty, NumbersAreWrittenAsShortDecimalTextAndReadBackSafely) {
    EXPECT_EQ(ItemProperty::FloatToText(2.35f), "2.35");
    EXPECT_EQ(ItemProperty::FloatToText(812.5f), "812.5");
    // Seven significant digits are kept: 1234567.8 has eight and is rounded to 1234568, while
    // 2.35, which a float holds only nearly, is written as 2.35.
    EXPECT_EQ(ItemProperty::FloatToText(1234567.8f), "1234568");
    EXPECT_EQ(ItemProperty::FloatToText(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_FLOAT_EQ(ItemProperty::TextToFloat("2.35"), 2.35f);
    EXPECT_FLOAT_EQ(ItemProperty::TextToFloat(""), 0.0f);
    EXPECT_FLOAT_EQ(ItemProperty::TextToFloat("heavy"), 0.0f);
    // Common parsers accept these two words as numbers, but a value that is not finite would spoil
    // later sums, so they read as 0 like other bad text.
    EXPECT_FLOAT_EQ(ItemProperty::TextToFloat("nan"), 0.0f);
    EXPECT_FLOAT_EQ(ItemProperty::TextToFloat("inf"), 0.0f);
}

TEST(ItemProperty, NumberTextIsPrintfsSevenSignificantDigitsForEveryKindOfFloat) {
    // Saves written before keep reading the same: the text must stay printf's "%.7g".
    std::mt19937 bits(7);
    int checked = 0;
    auto check = [&checked](float value) {
        if (!std::isfinite(value)) return;
        ++checked;
        // The bit pattern in the message names the failing float exactly. A failed ASSERT returns
        // from the lambda alone, so the loops go on with the next value.
        ASSERT_EQ(ItemProperty::FloatToText(value), fmt::format("{:.7g}", value)) << std::bit_cast<std::uint32_t>(value);
    };
    for (int i = 0; i < 200000; ++i) check(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
    for (float weight = 0; weight < 20000; weight += 0.37f) check(weight);
    for (float edge : {0.0f, -0.0f, 1.0f, 9999999.0f, 99999995.0f, 1e-7f, 0.1f, 0.5f, 1234567.5f,
                       std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                       std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()})
        check(edge);
    // About 1 random pattern in 256 is not finite and is skipped, which leaves some 199,200 of
    // them; the weights add about 54,000, so a count above 200,000 shows that both loops did their
    // work.
    EXPECT_GT(checked, 200000);
}

// Stars over a range of 1.0 to 3.0: a weight in (min + (s-1)/10, min + s/10] x range gives s,
// and the ends are held within 1..10.
TEST(FishSavableData, StarsPriceAndRetryCostsOnATableOfWeights) {
    struct Case {
        float weight;
        int stars;
    };
    // One star covers 0.2 here. The weight 2.0 is (2.0 - 1.0) / 0.2 = 5 and gives 5 stars, while
    // 2.01 comes to 5.05 and is rounded up to 6.
    const Case cases[] = {
        {1.0f, 1},   // the minimum itself (0 by the bare formula)
        {0.2f, 1},   // below the range (old data)
        {1.01f, 1}, {1.1f, 1}, {1.3f, 2}, {2.0f, 5}, {2.01f, 6}, {2.7f, 9}, {2.9f, 10}, {3.0f, 10},
        {3.5f, 10},  // above the range
    };
    auto fish = Fish(1, 3);
    for (const Case c : cases) {
        auto item = std::make_shared<InventoryItem>(fish);
        FishSavableData data(item);
        data.SetWeight(c.weight);
        EXPECT_EQ(data.Stars(), c.stars) << c.weight;
        EXPECT_EQ(data.Reward(), c.stars * 3) << c.weight;
        EXPECT_EQ(data.Health(), c.stars * 20) << c.weight;
        EXPECT_EQ(data.TryAgainCoinsCost(), c.stars * 2) << c.weight;
        EXPECT_EQ(data.TryAgainPearlsCost(), c.stars * 1) << c.weight;
    }
}

TEST(FishSavableData, AnEmptyRangeOrNoWeightNeverDividesByZero) {
    for (float weight : {0.0f, 2.0f, 5.0f}) {
        EXPECT_EQ(FishSavableData::StarsFor(weight, 2, 2), 1) << weight;
        EXPECT_EQ(FishSavableData::StarsFor(weight, 3, 2), 1) << weight;
    }
    EXPECT_EQ(FishSavableData::StarsFor(std::numeric_limits<float>::quiet_NaN(), 1, 3), 1);
    // Infinity counts as no weight, not as a heavy one: it gives 1 star, where the finite 3.5
    // above the range gives 10.
    EXPECT_EQ(FishSavableData::StarsFor(std::numeric_limits<float>::infinity(), 1, 3), 1);
    // A fish item whose definition is gone still answers.
    auto orphan = std::make_shared<InventoryItem>();
    FishSavableData data(orphan);
    EXPECT_EQ(data.Stars(), 1);
    EXPECT_EQ(data.Reward(), 0);
}

TEST(FishSavableData, StaticRetryCostsIgnoreTheStars) {
    auto fish = Fish(1, 3);
    fish->_useStaticTryAgainCoinsCost = true;
    fish->_staticTryAgainCoinsCost = 7;
    fish->_useStaticTryAgainPearlsCost = true;
    fish->_staticTryAgainPearlsCost = 4;
    // These weights give 1 star and 10 stars: at 2 coins a star the cost would be 2 and 20, not 7
    // both times.
    for (float weight : {1.1f, 2.9f}) {
        FishSavableData data(std::make_shared<InventoryItem>(fish));
        data.SetWeight(weight);
        EXPECT_EQ(data.TryAgainCoinsCost(), 7);
        EXPECT_EQ(data.TryAgainPearlsCost(), 4);
    }
}

TEST(FishSavableData, WrappingAddsAnEmptyWeightOnce) {
    auto item = std::make_shared<InventoryItem>(Fish(1, 3));
    FishSavableData first(item);
    // The second wrapper finds the property the first one added and uses it, which is why the
    // weight written through one is read through the other.
    FishSavableData second = item->GetSavedData<FishSavableData>();
    ASSERT_EQ(item->Properties().size(), 1u);
    EXPECT_EQ(item->Properties()[0]->Name(), "Weight");
    EXPECT_EQ(item->Properties()[0]->Value(), "");
    second.SetWeight(2.35f);
    EXPECT_EQ(item->Properties()[0]->Value(), "2.35");
    EXPECT_FLOAT_EQ(first.Weight(), 2.35f);
}

TEST(ToolSavableData, DurabilityIsNeverNegativeAndHasNoUpperBound) {
    auto item = std::make_shared<InventoryItem>(Hook());
    ToolSavableData tool(item);
    ToolSavableData again(item);
    ASSERT_EQ(item->Properties().size(), 1u);
    EXPECT_EQ(item->Properties()[0]->Value(), "0");
    int changes = Counter(item->OnChanged, changes);

    tool.SetDurability(-3);
    EXPECT_EQ(item->GetProperty("Durability")->Value(), "0");
    tool.SetDurability(250);
    EXPECT_FLOAT_EQ(again.Durability(), 250);
    tool.SetDurability(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(tool.Durability(), 0);
    tool.ResetDurability();
    EXPECT_FLOAT_EQ(tool.Durability(), 100);
    // One change for each of the four writes, the first included, although it put "0" where "0"
    // already stood.
    EXPECT_EQ(changes, 4);
}
