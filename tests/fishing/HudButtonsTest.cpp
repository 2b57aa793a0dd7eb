// The buttons of the walking HUD, tapped as a player taps them: each plays the click sound
// before it does what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/audio/AudioSystem.h"
#include "fishing/journal/FishJournalButtonView.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "inventory/baits/InventoryBitesView.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/counters/PearlsView.h"
#include "inventory/fishinventory/InventoryButtonView.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "services/store/StoreViewModel.h"
#include "tests/fishing/PointerPlay.h"

using namespace game;
using namespace playertest;

// Each row gets its own engine and freshly loaded scene, so a panel opened by one button can't
// cover or change the next. The click sound and the button's effect both append to one list, and
// the order of entries in that list is what the test checks.
TEST(HudButtons, EveryWalkingHudButtonClicksBeforeItActs) {
    struct Case {
        const char* name;
        std::function<Component*()> view;
        const char* button;  // the tapped widget below the view; empty: the view itself
        // Kept as functions because the table is built before there is an engine. The view and the
        // model's event can only be looked up once the scene of that round has loaded.
        std::function<Event<>&()> acted;
    };
    const Case cases[] = {
        {"the journal button", [] { return Shown<FishJournalButtonView>(); }, "Button",
         []() -> Event<>& { return Find<FishJournalViewModel>().OnSetShowChanged; }},
        {"the fish inventory button", [] { return Shown<InventoryButtonView>(); }, "",
         []() -> Event<>& { return Find<InventoryViewModel>().OnSetShowChanged; }},
        {"the bait panel's button", [] { return Shown<InventoryBitesView>(); }, "BaitsButton",
         []() -> Event<>& { return Find<InventoryBitesViewModel>().OnSetCollapsedChanged; }},
        {"the pearls' store button", [] { return Shown<PearlsView>(); }, "Add",
         []() -> Event<>& { return Find<StoreViewModel>().OnSetShowChanged; }},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        LoadGameScene(engine);
        engine.Step(2);
        Component* view = c.view();
        ASSERT_NE(view, nullptr) << c.name << " is on the HUD";
        std::vector<std::string> happened;
        Subscriptions bag;
        // Both listeners write to the same vector, so their relative order survives. Sounds other
        // than the click are left out, or one of them could end up at the front.
        bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) {
            if (id == AudioID::Click) happened.push_back("click");
        });
        bag.Add(c.acted(), [&] { happened.push_back("acted"); });
        // An empty path means the view's own object is tapped at its centre; otherwise the named
        // child is.
        if (*c.button)
            TapChild(*view, c.button);
        else
            Tap(EventSystem::ScreenCenterOf(view->GetGameObject()));
        engine.Step(2);
        ASSERT_FALSE(happened.empty()) << c.name << ": nothing happened";
        // "click, acted" passes. "acted, click" fails here, and a click with no effect passes here
        // but fails on the next line.
        EXPECT_EQ(happened.front(), "click") << c.name;
        EXPECT_NE(std::find(happened.begin(), happened.end(), "acted"), happened.end()) << c.name;
    }
}
