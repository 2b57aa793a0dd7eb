// What a player sees, drawn offscreen at the two landscape phone sizes and kept as pictures in
// the tests' output folder (output/screens/): the spawn, the water's edge of every shore, the
// fish card of three species and the journal. Each picture is checked for what must show in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/views/ViewsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoData.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/messages/MessagesViewModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/zones/ZonesModel.h"
#include "services/messages/SpesialMessagesModel.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

struct Size {
    int width, height;
};
const Size Sizes[] = {{1280, 720}, {1560, 720}};
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// The water's edge of each shore as the shore walk reaches it, and the way the water lies.
struct ShoreView {
    const char* name;
    float x, z;
    float yaw;  // degrees, 0 along +z, 90 along +x
};
const ShoreView Shores[] = {
    {"PirateCamp", 21.0f, 30.0f, 270}, {"SandyBeach", 68.0f, 27.0f, 90}, {"Boat", 31.2f, 2.5f, 90},
    {"Rocks", 11.0f, 59.5f, 270},     {"Lake", 55.0f, 60.0f, 90},
};

const FishID CardFish[] = {FishID::Fish2, FishID::Fish7, FishID::Secret_fish1};

std::filesystem::path OutputFolder() {
    const std::filesystem::path folder = std::filesystem::path(FG_TEST_OUTPUT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    std::array<int, 3> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // How many distinct colours (to 4 bits a channel) a picture holds: a blank or washed-out
    // frame has a handful, a drawn scene hundreds.
    int Colours() const {
        std::vector<bool> seen(4096);
        int count = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4 * 7) {
            const int key = (rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4);
            if (!seen[static_cast<std::size_t>(key)]) seen[static_cast<std::size_t>(key)] = true, ++count;
        }
        return count;
    }
};

class Screenshots : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const Size size = GetParam();
        TestEngine::Options options;
        options.headless = false;
        options.screenWidth = size.width;
        options.screenHeight = size.height;
        engine = std::make_unique<TestEngine>(options);
        WindowSettings settings;
        settings.width = size.width;
        settings.height = size.height;
        std::string error;
        if (!window.Open(settings, error)) GTEST_SKIP() << "no offscreen window: " << error;
        playertest::LoadGameScene(*engine);
    }

    // Steps and draws a few frames, keeps the last one as a picture named for the moment.
    Picture Take(const std::string& name, int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            window.PumpEvents();
            engine->Step(1);
            if (overview) LookOverTheIslands();
            window.Render();
            if (i + 1 < frames) window.Present();
        }
        Picture picture{window.DrawableWidth(), window.DrawableHeight(), {}};
        picture.rgba = Screenshot::ReadPixels(picture.width, picture.height);
        const Size size = GetParam();
        const auto file = OutputFolder() / (name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        EXPECT_TRUE(Screenshot::WritePng(file, picture.width, picture.height, picture.rgba)) << file;
        window.Present();
        return picture;
    }

    // The camera lifted above the sea south of the boat and turned over the five zones (the
    // player stays put).
    static void LookOverTheIslands() {
        Camera* camera = Camera::Main();
        if (!camera) return;
        const Vector3 eye{37, 40, -30}, target{37, 0, 38};
        camera->SetFarClipPlane(std::max(camera->FarClipPlane(), 160.0f));
        camera->GetTransform().SetPosition(eye);
        camera->GetTransform().SetRotation(Math::LookRotation(glm::normalize(target - eye)));
    }

    void StandAt(const ShoreView& shore) {
        auto& hub = playertest::Hub();
        hub.GetTransform().SetPosition({shore.x, 2.05f, shore.z});
        hub.GetTransform().SetRotation(Math::LookRotation({std::sin(glm::radians(shore.yaw)), 0, std::cos(glm::radians(shore.yaw))}));
        engine->Step(2);
    }

    InventoryItemPtr FishItem(FishID id) {
        auto item = std::make_shared<InventoryItem>(Find<ItemDbModel>().GetFishData(id));
        FishSavableData(item).SetWeight(2400);
        return item;
    }

    std::unique_ptr<TestEngine> engine;
    GameWindow window;
    bool overview = false;
};

}  // namespace

TEST_P(Screenshots, TheSpawnAndEveryShoreAreDrawnWithTheirProps) {
    const Picture spawn = Take("spawn", 40);
    EXPECT_GT(spawn.Colours(), 150) << "the spawn is drawn";
    // Before the beach is bought: its board, read from the camp's side.
    StandAt({"SandyBeachBoard", 37.6f, 34.5f, 90});
    EXPECT_GT(Take("board-SandyBeach").Colours(), 100);
    // The camp's log and spot of ground, the hut behind them.
    StandAt({"PirateCampMineables", 24.2f, 44.0f, 180});
    EXPECT_GT(Take("mineables-PirateCamp").Colours(), 100);
    for (ZoneID zone : {ZoneID::SandyBeach, ZoneID::Rocks, ZoneID::Lake, ZoneID::Boat}) Find<ZonesModel>().UnlockZone(zone);
    std::vector<Picture> shores;
    for (const ShoreView& shore : Shores) {
        SCOPED_TRACE(shore.name);
        StandAt(shore);
        shores.push_back(Take(std::string("shore-") + shore.name));
        EXPECT_GT(shores.back().Colours(), 100);
    }
    // Each shore is its own place: no two pictures are alike.
    for (std::size_t a = 0; a < shores.size(); ++a)
        for (std::size_t b = a + 1; b < shores.size(); ++b) EXPECT_NE(shores[a].rgba, shores[b].rgba) << Shores[a].name << " " << Shores[b].name;
    overview = true;
    EXPECT_GT(Take("islands").Colours(), 150);
}

TEST_P(Screenshots, TheFishCardOfThreeSpeciesAndTheJournal) {
    auto& views = Find<ViewsSystem>();
    std::vector<Picture> cards;
    for (FishID id : CardFish) {
        SCOPED_TRACE(EnumName(id));
        views.HideAll();
        const auto item = FishItem(id);
        Find<GivingFishModel>().SetFishToGive(item, item->GetItemData<FishItemData>());
        Find<FishingStatisticModel>().ReciveFish(item);
        ASSERT_NE(views.Show(ViewConfigID::FishInfoConfig, std::make_shared<FishInfoData>(true, item, true, false)), nullptr);
        cards.push_back(Take(std::string("card-") + std::string(EnumName(id)), 40));
        EXPECT_GT(cards.back().Colours(), 80);
    }
    for (std::size_t a = 0; a < cards.size(); ++a)
        for (std::size_t b = a + 1; b < cards.size(); ++b) EXPECT_NE(cards[a].rgba, cards[b].rgba) << a << " " << b;
    views.HideAll();
    ASSERT_NE(views.Show(ViewConfigID::FishJournalConfig, nullptr), nullptr);
    EXPECT_GT(Take("journal", 40).Colours(), 60);
}

// The controls of a walk and of a pull, as the player meets them.
TEST_P(Screenshots, TheControlsOfAWalkAndOfAPull) {
    auto& views = Find<ViewsSystem>();
    const std::pair<const char*, std::vector<ViewConfigID>> moments[] = {
        {"controls-walking", {ViewConfigID::Joystick, ViewConfigID::FishingInit, ViewConfigID::BoostersConfig}},
        {"controls-pulling", {ViewConfigID::FishingPulling, ViewConfigID::MiniGameExit, ViewConfigID::BoostersConfig}},
    };
    for (const auto& [name, shown] : moments) {
        SCOPED_TRACE(name);
        views.HideAll();
        for (ViewConfigID id : shown) ASSERT_NE(views.Show(id, nullptr), nullptr) << EnumToString(id);
        EXPECT_GT(Take(name, 30).Colours(), 100);
    }
}

// The HUD's messages as a player meets them after a lootbox: the icon messages beside the
// boosters button, a tool pinned near the centre, then the rare fish banner across the screen.
TEST_P(Screenshots, TheHudMessagesAndTheReceivedItemBanner) {
    const Picture before = Take("hud-before-gains", 20);
    Find<CoinsModel>().AddCoins(250, AddCoinsType::LootboxReward);
    Find<PearlsModel>().AddPearls(5, AddPearlsType::LootboxReward);
    Find<FishingRodsModel>().AddRodCrads(3);
    Find<InventoryBitesModel>().TryAddBite(BaitID::worms_2);
    Find<MessagesViewModel>().SetNotEnoughColor();
    Find<MessagesViewModel>().PinMessage(ToolID::tool_hatchet);
    const Picture gains = Take("hud-messages", 40);
    // The column of messages is drawn where nothing was before.
    int changed = 0;
    for (int y = gains.height / 3; y < gains.height; y += 4)
        for (int x = gains.width / 2; x < gains.width; x += 4) changed += gains.At(x, y) != before.At(x, y);
    EXPECT_GT(changed, 200);
    const auto fish = Find<ItemDbModel>().GetFishData(FishID::Secret_fish1);
    Find<SpesialMessagesModel>().RecivedItem(std::make_shared<RecivedItemMessageData>(fish->Icon(), "Secret fish", ""), true);
    EXPECT_GT(Take("banner-rare-fish", 30).Colours(), 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screenshots, ::testing::ValuesIn(Sizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
