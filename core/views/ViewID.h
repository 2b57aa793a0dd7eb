#pragma once
// The template a view is built from; in every row of the views table its number equals the
// row's ViewConfigID, the names differ where three configurations share one view type.
#include "core/helpers/Enum.h"

namespace game {

#define FG_VIEW_IDS(X) \
    X(None, 0) \
    X(Touchpad, 1) \
    X(Joystick, 2) \
    X(HealthBar, 3) \
    X(CoinsInfo, 4) \
    X(FishingInit, 5) \
    X(FishingBiting, 6) \
    X(FishingPulling, 7) \
    X(MiniGameExit, 8) \
    X(Inventory, 9) \
    X(GiveAwayFish, 10) \
    X(InventoryBites, 11) \
    X(Rods, 12) \
    X(Debug, 13) \
    X(Dot, 14) \
    X(StatsInfo, 15) \
    X(FishHealth, 16) \
    X(FishingCraftPull, 17) \
    X(TakeItem, 18) \
    X(UseBite, 19) \
    X(DebugOptions, 20) \
    X(SettingsButton, 21) \
    X(SpecialMessage, 22) \
    X(RegularFishMessage, 23) \
    X(RareFishMessage, 24) \
    X(FishInfo, 25) \
    X(LootBox, 26) \
    X(Quests, 27) \
    X(QuestsButton, 28) \
    X(Tokens, 29) \
    X(TakeTaskView, 30) \
    X(SellFish, 31) \
    X(FishJournal, 32) \
    X(FishJournalButton, 33) \
    X(PickupCursor, 34) \
    X(Tools, 35) \
    X(UseTool, 36) \
    X(ZoneUnlock, 37) \
    X(Lure, 38) \
    X(TutorialDark, 39) \
    X(DebugInfo, 40) \
    X(TaskMessage, 41) \
    X(ZoneMessage, 42) \
    X(AnimatedCoins, 43) \
    X(InventoryButton, 44) \
    X(TestSwipe, 45) \
    X(Warning, 46) \
    X(Boosters, 47) \
    X(Messages, 48) \
    X(DebugMiniButton, 49) \
    X(Settings, 50) \
    X(DebugSwitch, 51) \
    X(Pearls, 52) \
    X(ResourceMessages, 53) \
    X(IconMessage, 54) \
    X(Store, 55)
GAME_ENUM(ViewID, int, FG_VIEW_IDS)

}  // namespace game
