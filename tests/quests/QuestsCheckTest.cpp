// The shipped data gives every first quest something to ask for, and data that does not is
// named at start.
#include <gtest/gtest.h>

#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "quests/QuestsCheck.h"
#include "tests/inventory/ItemDataTestSupport.h"
#include "tests/quests/QuestsScene.h"

using namespace quests_test;

namespace {
// The executable's own components are not linked into the tests.
void DropUnknownComponents(Json& object) {
    if (object.contains("components")) {
        Json kept = Json::array();
        for (const Json& component : object["components"])
            if (engine::ComponentRegistry::Find(component.value("type", ""))) kept.push_back(component);
        object["components"] = kept;
    }
    if (object.contains("children"))
        for (Json& child : object["children"]) DropUnknownComponents(child);
}
}  // namespace

TEST(QuestsCheck, TheShippedGameHasFishAndBaitsForTheFirstQuests) {
    TestEngine engine;
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (Json& object : scene["objects"]) DropUnknownComponents(object);
    SceneManager::RegisterScene("ShippedGame", scene);
    SceneManager::LoadScene("ShippedGame");
    auto* check = SceneManager::FindObjectOfType<QuestsCheck>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Problems(), std::vector<std::string>{});
}

TEST(QuestsCheck, TooFewBareHookFishOrCampBaitsAreNamed) {
    item_data_test::DataRoot root;
    Json fish = item_data_test::ShippedTable("FishDataBase");
    for (auto& data : fish["datas"])
        if (data["_fishID"] == "Fish2") data["_fishBaitData"]["baits"] = Json::array({"worms_1"});
    root.Write("items/FishDataBase.json", fish);
    TestEngine engine(TestEngine::Options{.dataRoot = root.Path()});
    // The economy alone: no islands, so no bait to be had either.
    SceneManager::RegisterScene("Check", Json::parse(R"({ "objects": [
        { "name": "Economy", "components": [ { "type": "ItemDbModel" } ] } ] })"));
    SceneManager::LoadScene("Check");
    QuestsCheck check;
    const auto problems = check.Problems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("FishDataBase.json: 1 default fish of PirateCamp bite on a bare hook"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("0 baits can be had in PirateCamp"), std::string::npos) << problems[1];
}
