/*
 * Checks how a locked zone is shown and bought in the loaded game scene: the board and barrier at
 * its gate, the texts of the unlock window, and what its buttons do. The zones model holds which
 * zones are unlocked, the coins model the balance, and the window's view model whether it is open;
 * pressing a button must bring all three and the gate into line. Each test makes its engine and
 * loads the scene before looking anything up.
 */
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/zones/ZoneController.h"
#include "inventory/zones/ZoneUnlockViewController.h"
#include "inventory/zones/ZonesModel.h"
#include "core/audio/AudioSystem.h"
#include "tests/world/IslandsTestScene.h"

using namespace game;
using namespace islandstest;

namespace {

// Used both as parts of object paths and as text parsed into ZoneID, so each must match an
// enumerator's name exactly.
const char* const Purchasable[] = {"SandyBeach", "Rocks", "Lake", "Boat"};

GameObject& Board(const std::string& zone) { return ObjectAt(Zone(zone) + "/Gate/Board"); }
GameObject& Barrier(const std::string& zone) { return ObjectAt(Zone(zone) + "/Gate/Barrier"); }

// Holds the shown view without owning it.
struct Window {
    ZoneUnlockView* view = nullptr;
};

// The unlock window as a board opens it, with every sound it asks for.
Window OpenWindow(ZoneID zone) {
    // Opens the window directly, with no board involved. It therefore raises the view model's show
    // flag itself, which the tests later expect to find lowered, and takes the price from the
    // zone's own data.
    Window window;
    const auto data = Find<ZonesModel>().GetZoneData(zone);
    Find<ZoneUnlockViewModel>().SetShow(true);
    window.view = Find<ViewsSystem>().Show<ZoneUnlockView>(ViewConfigID::ZoneUnlockConfig,
                                                           std::make_shared<ZoneUnlockViewData>(zone, data->coinsPrice));
    return window;
}

}  // namespace

TEST(ZoneBoards, BoardsAndBarriersStandWhileTheirZoneIsLocked) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    for (const char* zone : Purchasable) {
        EXPECT_TRUE(Board(zone).ActiveSelf()) << zone;
        EXPECT_TRUE(Barrier(zone).ActiveSelf()) << zone;
        EXPECT_EQ(At<ZoneController>(Zone(zone) + "/Gate").GetZone(), EnumParse<ZoneID>(zone));
    }
    auto& zones = Find<ZonesModel>();
    zones.UnlockZone(ZoneID::Lake);
    EXPECT_FALSE(Board("Lake").ActiveSelf());
    EXPECT_FALSE(Barrier("Lake").ActiveSelf());
    EXPECT_TRUE(Board("Rocks").ActiveSelf());
    zones.SetTablesActive(false);
    for (const char* zone : Purchasable) EXPECT_FALSE(Board(zone).ActiveSelf()) << zone;
    // The barrier follows only the lock, while the board needs both a locked zone and the tables
    // flag.
    EXPECT_TRUE(Barrier("Rocks").ActiveSelf()) << "the tables flag leaves the barriers alone";
    zones.SetTablesActive(true);
    // Turning the flag back on must not bring back the board of Lake, which is unlocked by now.
    for (const char* zone : Purchasable) EXPECT_EQ(Board(zone).ActiveSelf(), std::string(zone) != "Lake") << zone;
}

TEST(ZoneUnlockWindow, ShowsTheZoneItsDescriptionAndThePriceBehindTheCoinIcon) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    Window window = OpenWindow(ZoneID::SandyBeach);
    ASSERT_NE(window.view, nullptr);
    EXPECT_EQ(window.view->ZoneNameField()->GetText(), "Sandy Beach");
    EXPECT_EQ(window.view->DescriptionField()->GetText(), "Unlock this zone to fish here");
    // The sprite tag draws the coin icon and has to come right before the price.
    EXPECT_EQ(window.view->UnlockButtonField()->GetText(), "Unlock <sprite=0>120");
    Find<LocalizationModel>().SetLanguage(LocalizationLanguageID::German);
    // The first view is hidden and a new window opened, so the German texts are those of a window
    // opened after the switch.
    Find<ViewsSystem>().Hide(window.view);
    window = OpenWindow(ZoneID::Boat);
    EXPECT_EQ(window.view->ZoneNameField()->GetText(), "Boot");
    EXPECT_EQ(window.view->UnlockButtonField()->GetText(), "Freischalten <sprite=0>1800");
}

TEST(ZoneUnlockWindow, BuyingWithEnoughCoinsOpensTheZoneAndTooFewOnlyClick) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& coins = Find<CoinsModel>();
    auto& zones = Find<ZonesModel>();
    auto& viewModel = Find<ZoneUnlockViewModel>();
    std::vector<AudioID> sounds;
    AudioSystem::Instance()->OnPlayed.Subscribe([&](AudioID id) { sounds.push_back(id); });
    const int price = zones.GetZoneData(ZoneID::SandyBeach)->coinsPrice;
    // Adds the difference to the present balance, whatever it is, to end one coin short: at a
    // price of 120 that is 119.
    coins.AddCoins(price - 1 - coins.Coins(), AddCoinsType::Undefined);
    Window window = OpenWindow(ZoneID::SandyBeach);
    window.view->BuyButton()->Press();
    EXPECT_EQ(sounds, std::vector<AudioID>{AudioID::Click});
    EXPECT_FALSE(zones.IsZoneUnlocked(ZoneID::SandyBeach));
    EXPECT_TRUE(viewModel.Show()) << "the window stays open";
    EXPECT_EQ(coins.Coins(), price - 1);

    sounds.clear();
    // The missing coin makes the balance equal to the price, the lowest that can buy, and the
    // purchase must then leave exactly 0.
    coins.AddCoins(1, AddCoinsType::Undefined);
    window.view->BuyButton()->Press();
    // The order counts: the click of the button comes before the sound of the zone opening.
    EXPECT_EQ(sounds, (std::vector<AudioID>{AudioID::Click, AudioID::OpenZone}));
    EXPECT_TRUE(zones.IsZoneUnlocked(ZoneID::SandyBeach));
    EXPECT_EQ(coins.Coins(), 0);
    EXPECT_FALSE(viewModel.Show());
    EXPECT_FALSE(Board("SandyBeach").ActiveSelf());
    EXPECT_FALSE(Barrier("SandyBeach").ActiveSelf());

    sounds.clear();
    window = OpenWindow(ZoneID::Rocks);
    // Closing without buying gives the click alone and lowers the show flag.
    window.view->CloseButton()->Press();
    EXPECT_EQ(sounds, std::vector<AudioID>{AudioID::Click});
    EXPECT_FALSE(viewModel.Show());
}
