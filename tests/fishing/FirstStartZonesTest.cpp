// The shipped fishing waters on a first start: each saves 2 fish and a deadline one
// interval ahead when the game quits.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/time/Clock.h"
#include "fishing/zones/FishingZone.h"
#include "tests/fishing/FishingScene.h"
#include "world/time/GameTimeModel.h"

using namespace fishing_test;

TEST(FirstStartZones, EachShippedZoneSavesTwoFishAndADeadlineOneIntervalAheadOnQuit) {
    TestEngine engine;
    Json waters;
    const Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (const auto& object : scene.at("objects"))
        if (object.value("name", "") == "World")
            for (const auto& child : object.at("children"))
                if (child.value("name", "") == "FishingZones") waters = child;
    ASSERT_TRUE(waters.is_object());
    ASSERT_GE(waters["children"].size(), 5u);
    LoadFishingScene(Json::array({waters}));
    engine.Step(30, 0.1f);
    const std::int64_t quitAt = GameTimeModel::RealTimeNowTick();
    Application::NotifyQuit();

    for (const auto& water : waters["children"]) {
        const std::string uuid = water["components"][0]["_data"]["_uuid"];
        std::ifstream file(engine.DataDir() / uuid);
        ASSERT_TRUE(file) << water["name"];
        const Json saved = Json::parse(file);
        EXPECT_EQ(saved["_fishCount"], 2) << water["name"];
        // Written at the first enable, 3 s before the quit: one 20 s interval from then.
        const double ahead = static_cast<double>(saved["_timeForNextFish"].get<std::int64_t>() - quitAt) /
                             engine::TicksPer::Second;
        EXPECT_NEAR(ahead, 20.0 - 3.0, 0.2) << water["name"];
    }
}
