// How hard a pull is, and the tuning assets behind it.
#include <gtest/gtest.h>

#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/rods/FishingRodsModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

// The kill time is health divided by attack per delay. 80 / (10 / 1) is 8 s and already Normal,
// while 79 gives 7.9 s and is Easy, so a bound belongs to the harder side. 40 health with a 2 s
// delay also makes 8 s. An attack of 0 could never kill and counts as Hard; a health of 0 takes no
// time and is Easy.
TEST(PullDifficulty, KillTimeThresholds) {
    PullDifficultyConfig thresholds;  // 8 and 20 s
    struct Case {
        int health;
        int attack;
        float delay;
        PullDifficulty expected;
    };
    for (const Case& c : {Case{80, 10, 1, PullDifficulty::Normal}, Case{79, 10, 1, PullDifficulty::Easy},
                          Case{200, 10, 1, PullDifficulty::Hard}, Case{199, 10, 1, PullDifficulty::Normal},
                          Case{40, 10, 2, PullDifficulty::Normal}, Case{10, 0, 1, PullDifficulty::Hard},
                          Case{0, 10, 1, PullDifficulty::Easy}})
        EXPECT_EQ(FishingDifficultyModel::KillTimeDifficulty(c.health, c.attack, c.delay, thresholds), c.expected)
            << c.health << " / (" << c.attack << " / " << c.delay << ")";
    // The same bounds asked for directly in seconds, without health or attack.
    EXPECT_EQ(thresholds.GetDynamicDifficulty(7.9f), PullDifficulty::Easy);
    EXPECT_EQ(thresholds.GetDynamicDifficulty(8), PullDifficulty::Normal);
    EXPECT_EQ(thresholds.GetDynamicDifficulty(20), PullDifficulty::Hard);
}

// Three sources are tried in order: a predefined difficulty, the fish's own, then the kill time.
// The fish differ so that each source can be seen to win.
TEST(PullDifficulty, PredefinedWinsOverTheFishsOwnWhichWinsOverTheKillTime) {
    TestEngine engine;
    LoadFishingScene();
    auto& difficulty = Model<FishingDifficultyModel>();
    auto& db = Model<ItemDbModel>();
    // A fixed attack of 10 keeps the kill time independent of the player's rod.
    difficulty.SetRodAttackSource([] { return 10; });

    auto fish = std::make_shared<InventoryItem>(db.GetFishData(FishID::Fish7));  // base health 16
    FishSavableData(fish).SetWeight(db.GetFishData(FishID::Fish7)->MaxWeight());  // 10 stars: 160 health
    // 160 health at 10 a hit takes 16 hits; one second apart that is 16 s, between the bounds of 8
    // and 20.
    EXPECT_EQ(difficulty.GetDifficalty(fish), PullDifficulty::Normal);
    auto own = std::make_shared<InventoryItem>(db.GetFishData(FishID::Rare_fish2));  // its own: Hard
    FishSavableData(own).SetWeight(db.GetFishData(FishID::Rare_fish2)->MinWeight() + 1);
    EXPECT_EQ(difficulty.GetDifficalty(own), PullDifficulty::Hard);
    // Set over a fish that has its own difficulty, which shows that the predefined one wins.
    difficulty.SetPredefinedDifficulty(PullDifficulty::Static);
    EXPECT_EQ(difficulty.GetDifficalty(own), PullDifficulty::Static);
    EXPECT_NE(difficulty.GetDifficultyData(own), nullptr);
    difficulty.RemovePredefinedDifficulty();
    // With the predefined difficulty removed, the first fish is judged by its kill time again.
    EXPECT_EQ(difficulty.GetDifficalty(fish), PullDifficulty::Normal);

    // A longer delay between hits makes the same fish harder.
    Model<FishHealthModeModel>().SetDamageDelay(2);
    // The same 16 hits now come 2 s apart, which makes 32 s and moves the fish from Normal to
    // Hard.
    EXPECT_EQ(difficulty.GetDifficalty(fish), PullDifficulty::Hard);
}

TEST(PullDifficulty, ModeChangesOnlyWhenItDiffers) {
    TestEngine engine;
    LoadFishingScene();
    auto& mode = Model<FishingModeModel>();
    int changes = 0;
    Subscriptions bag;
    bag.Add(mode.OnFishingModeChanged, [&] { ++changes; });
    // Setting the mode that is already in force raises no event, so listeners that stop a pull on
    // a mode change aren't triggered for nothing.
    mode.SetFishingMode(FishingMode::Tessmoor);
    EXPECT_EQ(changes, 0);
    mode.SetFishingMode(FishingMode::InstantWin);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(mode.InstantWin());
    EXPECT_FLOAT_EQ(mode.BadFishCnance(), 0.1f);
    EXPECT_FLOAT_EQ(mode.PreferFishWithBetterPriceChance(), 0.5f);
}

// Each broken asset must be refused with an error naming both the file, taken from the context,
// and the entry at fault, so that whoever edits the data can find the place.
TEST(PullDifficulty, BrokenTuningAssetNamesItsFileAndEntry) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"missing row",
         R"({"difficultyDataDictionary":[{"key":"Easy","value":{}},{"key":"Normal","value":{}},{"key":"Hard","value":{}},{"key":"Static","value":{}}]})",
         "no row for Imposiable"},
        {"repeated row",
         R"({"difficultyDataDictionary":[{"key":"Easy","value":{}},{"key":"Easy","value":{}}]})", "difficulty Easy twice"},
        {"bad row", R"({"difficultyDataDictionary":[{"key":"Hard","value":{"lureTime":0}}]})", "lureTime"},
        {"thresholds", R"({"difficultyDataDictionary":[],"normaDifficultyTime":30,"hardDifficultyTime":20})",
         "no row for Easy"},
    };
    for (const Case& c : cases) {
        PullDifficultyConfig config;
        ReadContext context("fishing/PullDifficultyConfig.json");
        try {
            ReadJson(config, Json::parse(c.json), context);
            // Reached only if the broken asset was read without an error. ADD_FAILURE records that
            // and lets the remaining rows run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find("fishing/PullDifficultyConfig.json"), std::string::npos) << c.name;
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << c.name << ": " << error.what();
        }
    }
    PullCraftDifficultyConfig craft;
    ReadContext context("fishing/PullCraftDifficultyConfig.json");
    // The other config type must refuse missing rows as well; here only the kind of error is
    // checked, not its text.
    EXPECT_THROW(ReadJson(craft, Json::parse(R"({"difficultyDataDictionary":[{"key":"Easy","value":{}}]})"), context),
                 DataError);
}

TEST(PullDifficulty, ShippedAssetsHoldEveryRow) {
    TestEngine engine;
    for (const char* file : {"fishing/PullDifficultyConfig.json", "fishing/PullCraftDifficultyConfig.json"}) {
        ReadContext context(file);
        // The two files are read into different types, so the file name picks the reader. Both
        // loops run over every value of the enum, so a difficulty added to it without a row in
        // both files fails here.
        if (std::string(file).find("Craft") != std::string::npos) {
            PullCraftDifficultyConfig config;
            ReadJson(config, Json(file), context);
            for (const PullDifficulty d : EnumsHelper::GetValues<PullDifficulty>())
                EXPECT_NE(config.GetPullDifficultyData(d), nullptr) << file << " " << EnumToString(d);
        } else {
            PullDifficultyConfig config;
            ReadJson(config, Json(file), context);
            for (const PullDifficulty d : EnumsHelper::GetValues<PullDifficulty>())
                EXPECT_NE(config.GetPullDifficultyData(d), nullptr) << file << " " << EnumToString(d);
        }
    }
}

// No attack source is set in this test, so the attack comes from the rod of the current level.
// With 240 health, one hit a second and bounds of 8 and 20 s, an attack up to 12 is Hard, 13 to 30
// is Normal and above 30 is Easy.
TEST(PullDifficulty, TheKillTimeUsesTheRodOfThePlayersCurrentLevel) {
    TestEngine engine;
    LoadFishingScene();
    auto& difficulty = Model<FishingDifficultyModel>();
    auto& rods = Model<FishingRodsModel>();
    auto& db = Model<ItemDbModel>();
    auto fish = std::make_shared<InventoryItem>(db.GetFishData(FishID::Fish8));  // base health 24
    FishSavableData(fish).SetWeight(db.GetFishData(FishID::Fish8)->MaxWeight());  // 10 stars: 240 health

    struct Case {
        int level;
        PullDifficulty expected;
    };
    // The top level is read from the model, so the last row follows the rod data if levels are
    // added.
    const Case cases[] = {{1, PullDifficulty::Hard}, {2, PullDifficulty::Normal}, {rods.RodMaxLevel(), PullDifficulty::Easy}};
    for (const Case& c : cases) {
        // The fish stays the same object throughout; only the level changes, so the difficulty has
        // to be worked out anew at each call.
        rods.SetRodLevel(c.level);
        EXPECT_EQ(difficulty.GetDifficalty(fish), c.expected)
            << "level " << c.level << ", attack " << rods.RodAttack();
    }
}
