#pragma once
// What a caller asks the views system to show: one row of the views table (ViewsMapper)
// per member, None 0 and 55 screens and widgets from 1 to 55.
#include "core/helpers/Enum.h"

namespace game {

#define FG_VIEW_CONFIG_IDS(X) \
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
    X(TakeItemConfig, 18) \
    X(UseBiteConfig, 19) \
    X(DebugOptionsConfig, 20) \
    X(SettingsButtonConfig, 21) \
    X(SpesialMessageConfig, 22) \
    X(FishRecivedConfig, 23) \
    X(RareFishRecivedConfig, 24) \
    X(FishInfoConfig, 25) \
    X(LootBoxConfig, 26) \
    X(QuestsConfig, 27) \
    X(QuestsButtonConfig, 28) \
    X(TokensConfig, 29) \
    X(TakeTaskViewConfig, 30) \
    X(SellFishConfig, 31) \
    X(FishJournalConfig, 32) \
    X(FishJournalButtonConfig, 33) \
    X(PickupCursorConfig, 34) \
    X(ToolsConfig, 35) \
    X(UseToolConfig, 36) \
    X(ZoneUnlockConfig, 37) \
    X(LureConfig, 38) \
    X(TutorialDarkConfig, 39) \
    X(DebugInfoConfig, 40) \
    X(TaskMessageConfig, 41) \
    X(ZoneMessageConfig, 42) \
    X(AnimatedCoinsConfig, 43) \
    X(InventoryButtonConfig, 44) \
    X(TestSwipeConfig, 45) \
    X(WarningConfig, 46) \
    X(BoostersConfig, 47) \
    X(MessagesConfig, 48) \
    X(DebugMiniButtonConfig, 49) \
    X(SettingsConfig, 50) \
    X(DebugSwitchConfig, 51) \
    X(PearlsConfig, 52) \
    X(ResourceMessages, 53) \
    X(IconMessageConfig, 54) \
    X(StoreConfig, 55)
GAME_ENUM(ViewConfigID, int, FG_VIEW_CONFIG_IDS)

}  // namespace game
