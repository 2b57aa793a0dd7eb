// The rods panel and the lootbox window as the game draws them offscreen, played by scripted
// taps: each element's colour is found where its template lays it out on a 1280x720 screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Assets.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"
#include "tests/support/ReturningPlayerSave.h"

using namespace app_test;
using namespace engine;

namespace {

// A view template's rectangles alone, under a canvas scaled as the game's.
void KeepLayoutOnly(Json& object) {
    Json components = Json::array();
    for (const Json& component : object.value("components", Json::array()))
        if (component["type"] == "Image") components.push_back(component);
    object["components"] = components;
    if (object.contains("children"))
        for (Json& child : object["children"]) KeepLayoutOnly(child);
}

void LayOut(const char* view) {
    Screen::SetResolution(1280, 720);
    Json object = Assets::LoadJson(std::string("templates/views/") + view + ".json")["object"];
    KeepLayoutOnly(object);
    Json canvas = {{"name", "Canvas"},
                   {"transform", {{"type", "RectTransform"}}},
                   {"components", Json::array({Json{{"type", "Canvas"}},
                                               Json{{"type", "CanvasScaler"},
                                                    {"_referenceResolution", {1920, 1080}},
                                                    {"_matchWidthOrHeight", 1}}})},
                   {"children", Json::array({object})}};
    SceneManager::RegisterScene("Layout", Json{{"objects", Json::array({canvas})}});
    SceneManager::LoadScene("Layout");
    Engine::Current().Step(0.016f);
}

Rect RectOf(const std::string& path) {
    GameObject* element = EventSystem::FindByPath(path);
    if (!element) {
        ADD_FAILURE() << "no element " << path;
        return {};
    }
    return dynamic_cast<RectTransform&>(element->GetTransform()).WorldRect();
}

std::string Tap(float time, const Vector2& at) {
    const std::string x = std::to_string(at.x), y = std::to_string(at.y);
    return "{\"time\": " + std::to_string(time) + ", \"type\": \"down\", \"x\": " + x + ", \"y\": " + y +
           "}, {\"time\": " + std::to_string(time + 0.05f) + ", \"type\": \"up\", \"x\": " + x + ", \"y\": " + y + "}";
}

TestImage Play(const TemporaryFolder& folder, const std::string& taps, int frames) {
    WriteText(folder / "input.json", "[" + taps + "]");
    testsupport::WriteReturningPlayerSave(folder / "save");  // not about the first session
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const GameRun run = RunGame({"--frames", std::to_string(frames), "--fixed-dt", "0.016667", "--seed", "1", "--width",
                                 "1280", "--height", "720", "--data-dir", (folder / "save").string(), "--input",
                                 (folder / "input.json").string(), "--screenshot", (folder / "shot.png").string()},
                                120);
    EXPECT_TRUE(run.exited && run.status == 0) << run.Describe();
    return LoadTestPng(folder / "shot.png");
}

}  // namespace

TEST(EconomyWindowShots, TheRodsPanelTappedOpenShowsItsUpgradeButtonsWhereItsTemplateSays) {
    TestEngine engine;
    LayOut("Rods");
    const Rect panel = RectOf("/Canvas/Rods/Panel");
    const Rect pearls = RectOf("/Canvas/Rods/UpgradePearls");
    const Rect coins = RectOf("/Canvas/Rods/UpgradeCoins");
    const Rect bar = RectOf("/Canvas/Rods/Panel/CardsSlider");
    TemporaryFolder folder("rods-shot");
    const TestImage shot = Play(folder, Tap(1.5f, panel.Center()), 150);
    ASSERT_EQ(shot.width, 1280);
    // The pearls button at full colour; the coins button dimmed, green over the world.
    EXPECT_TRUE(Near(shot.At(pearls.x + 6, pearls.Center().y), Bytes(0.35f, 0.4f, 0.9f)));
    const auto dimmed = shot.At(coins.x + 6, coins.Center().y);
    EXPECT_GT(dimmed[1], dimmed[0]);
    EXPECT_GT(dimmed[1], dimmed[2]);
    EXPECT_FALSE(Near(dimmed, Bytes(0.2f, 0.6f, 0.25f))) << "no cards: the coins button is dimmed";
    // The empty cards bar.
    EXPECT_TRUE(Near(shot.At(bar.x + 4, bar.Center().y), Bytes(0.05f, 0.07f, 0.1f), 20));
}

TEST(EconomyWindowShots, ALootboxOpenedAndStoppedShowsItsLandedPrizesAndTheCollectButton) {
    TestEngine engine;
    LayOut("LootBox");
    const Rect chest = RectOf("/Canvas/LootBox/Chest");
    const Rect stop = RectOf("/Canvas/LootBox/Stop");
    const Rect slots = RectOf("/Canvas/LootBox/SlotsView");
    // The chest's resting place, where the tap lands.
    const Vector2 chestAt = slots.Center() + Vector2(0, (40 - 60) * 720.0f / 1080.0f);
    TemporaryFolder folder("lootbox-shot");
    std::filesystem::create_directories(folder / "save");
    WriteText(folder / "save/4f1b7c2e-9a3d-4e68-b5c1-0d2e3f4a5b21",
              R"({"_uuid":"4f1b7c2e-9a3d-4e68-b5c1-0d2e3f4a5b21","hasReward":true,"rewardTier":3,)"
              R"("savebleRewards":[{"rewardType":2,"count":40,"id":0},{"rewardType":5,"count":3,"id":0},)"
              R"({"rewardType":1,"count":2,"id":0}]})");
    ASSERT_GT(chest.width, 0);
    const TestImage shot = Play(folder, Tap(3.0f, chestAt) + ", " + Tap(3.6f, stop.Center()), 250);
    ASSERT_EQ(shot.width, 1280);
    // The collect button stands where the stop button stood.
    EXPECT_TRUE(Near(shot.At(stop.x + 6, stop.Center().y), Bytes(0.2f, 0.6f, 0.25f)));
    // The middle slot's prize cell is landed in the slot's middle: its background shows at the
    // cell's top left, in one of the rarity colours.
    const float unit = 720.0f / 1080.0f;
    const auto cell = shot.At(slots.Center().x - 92 * unit, slots.Center().y + 82 * unit);
    EXPECT_TRUE(Near(cell, Bytes(0.55f, 0.6f, 0.65f)) || Near(cell, Bytes(0.3f, 0.5f, 0.95f)) ||
                Near(cell, Bytes(0.75f, 0.35f, 0.9f)))
        << cell[0] << "," << cell[1] << "," << cell[2];
    // Above and below the landed cell, the slot's own dark face.
    EXPECT_TRUE(Near(shot.At(slots.Center().x, slots.Center().y + 135 * unit), Bytes(0.05f, 0.07f, 0.12f), 20));
}
