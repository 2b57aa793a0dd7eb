#pragma once
// The views table, written once: one row per view configuration, numbered from 1 in order:
//     ROW(X, number, ViewConfigID member, ViewID member (the template), view class,
//         controller class (None when the view has none), layer)
// ViewConfigID, ViewID and the rows of ViewsMapper are all made from it, so they cannot
// disagree. A repeated row repeats an enum member and does not compile; a number out of
// order fails a static_assert in ViewsMapper.cpp, and a view or controller class spelled a
// letter or two away from a registered class stops the build (core/helpers/TableSpelling.h).
// Adding a view is one row.
// Three configurations share the SpecialMessageView type, each with its own template.

#define FG_VIEWS_TABLE(ROW, X) \
    ROW(X, 1, Touchpad, Touchpad, TouchpadView, TouchpadViewController, Base) \
    ROW(X, 2, Joystick, Joystick, JoystickView, JoystickViewController, Base) \
    ROW(X, 3, HealthBar, HealthBar, HealthBarView, HealthBarViewController, Base) \
    ROW(X, 4, CoinsInfo, CoinsInfo, CoinsInfoView, CoinsInfoViewController, Over) \
    ROW(X, 5, FishingInit, FishingInit, FishingInitView, FishingInitViewController, Base) \
    ROW(X, 6, FishingBiting, FishingBiting, FishingBitingView, FishingBitingViewController, Base) \
    ROW(X, 7, FishingPulling, FishingPulling, FishingPullView, FishingPullViewController, Base) \
    ROW(X, 8, MiniGameExit, MiniGameExit, MiniGameExitView, MiniGameExitViewController, Base) \
    ROW(X, 9, Inventory, Inventory, InventoryView, InventoryViewController, Base) \
    ROW(X, 10, GiveAwayFish, GiveAwayFish, GiveAwayFishView, GiveAwayFishViewController, Base) \
    ROW(X, 11, InventoryBites, InventoryBites, InventoryBitesView, InventoryBitesViewController, Base) \
    ROW(X, 12, Rods, Rods, RodsView, RodsViewController, Base) \
    ROW(X, 13, Debug, Debug, DebugView, DebugViewController, Over) \
    ROW(X, 14, Dot, Dot, DotView, None, Base) \
    ROW(X, 15, StatsInfo, StatsInfo, StatsInfoView, StatsInfoViewController, Base) \
    ROW(X, 16, FishHealth, FishHealth, FishHealthView, FishHealthViewController, Base) \
    ROW(X, 17, FishingCraftPull, FishingCraftPull, FishingCraftPullView, FishingCraftPullViewController, Base) \
    ROW(X, 18, TakeItemConfig, TakeItem, TakeItemView, TakeItemViewController, Base) \
    ROW(X, 19, UseBiteConfig, UseBite, UseBiteView, UseBiteViewController, Base) \
    ROW(X, 20, DebugOptionsConfig, DebugOptions, DebugOptionsView, DebugOptionsViewController, Window) \
    ROW(X, 21, SettingsButtonConfig, SettingsButton, SettingsButtonView, SettingsButtonViewController, Base) \
    ROW(X, 22, SpesialMessageConfig, SpecialMessage, SpecialMessageView, SpecialMessageViewController, Base) \
    ROW(X, 23, FishRecivedConfig, RegularFishMessage, SpecialMessageView, SpecialMessageViewController, Base) \
    ROW(X, 24, RareFishRecivedConfig, RareFishMessage, SpecialMessageView, SpecialMessageViewController, Base) \
    ROW(X, 25, FishInfoConfig, FishInfo, FishInfoView, FishInfoViewController, Window) \
    ROW(X, 26, LootBoxConfig, LootBox, LootBoxView, LootBoxViewController, Popup) \
    ROW(X, 27, QuestsConfig, Quests, QuestsView, QuestsViewController, Window) \
    ROW(X, 28, QuestsButtonConfig, QuestsButton, QuestsButtonView, QuestsButtonViewController, Base) \
    ROW(X, 29, TokensConfig, Tokens, TokensView, TokensViewController, Base) \
    ROW(X, 30, TakeTaskViewConfig, TakeTaskView, TakeTaskView, TakeTaskViewController, Base) \
    ROW(X, 31, SellFishConfig, SellFish, SellFishView, SellFishViewController, OverBase) \
    ROW(X, 32, FishJournalConfig, FishJournal, FishJournalView, FishJournalViewController, Window) \
    ROW(X, 33, FishJournalButtonConfig, FishJournalButton, FishJournalButtonView, FishJournalButtonViewController, Base) \
    ROW(X, 34, PickupCursorConfig, PickupCursor, PickupCursorView, PickupCursorViewController, Base) \
    ROW(X, 35, ToolsConfig, Tools, ToolsView, ToolsViewController, Base) \
    ROW(X, 36, UseToolConfig, UseTool, UseToolView, UseToolViewController, Base) \
    ROW(X, 37, ZoneUnlockConfig, ZoneUnlock, ZoneUnlockView, ZoneUnlockViewController, Window) \
    ROW(X, 38, LureConfig, Lure, LureView, LureViewController, Base) \
    ROW(X, 39, TutorialDarkConfig, TutorialDark, TutorialDarkView, TutorialDarkViewController, Popup) \
    ROW(X, 40, DebugInfoConfig, DebugInfo, DebugInfoView, DebugInfoViewController, Over) \
    ROW(X, 41, TaskMessageConfig, TaskMessage, TaskMessageView, TaskMessageViewController, Popup) \
    ROW(X, 42, ZoneMessageConfig, ZoneMessage, ZoneMessageView, ZoneMessageViewController, Base) \
    ROW(X, 43, AnimatedCoinsConfig, AnimatedCoins, AnimatedCoinsView, AnimatedCoinsViewController, Popup) \
    ROW(X, 44, InventoryButtonConfig, InventoryButton, InventoryButtonView, InventoryButtonViewController, Base) \
    ROW(X, 45, TestSwipeConfig, TestSwipe, TestSwipeView, TestSwipeController, Popup) \
    ROW(X, 46, WarningConfig, Warning, WarningView, WarningViewController, Base) \
    ROW(X, 47, BoostersConfig, Boosters, BoostersView, BoostersViewController, Base) \
    ROW(X, 48, MessagesConfig, Messages, MessagesView, MessagesViewController, Base) \
    ROW(X, 49, DebugMiniButtonConfig, DebugMiniButton, DebugMiniButtonView, DebugMiniButtonViewController, Base) \
    ROW(X, 50, SettingsConfig, Settings, SettingsView, SettingsViewController, Window) \
    ROW(X, 51, DebugSwitchConfig, DebugSwitch, DebugSwitchButtonView, DebugSwitchButtonViewController, Base) \
    ROW(X, 52, PearlsConfig, Pearls, PearlsView, PearlsViewController, Over) \
    ROW(X, 53, ResourceMessages, ResourceMessages, ResourceMessagesView, ResourceMessagesViewController, Base) \
    ROW(X, 54, IconMessageConfig, IconMessage, IconMessageView, IconMessageViewController, Base) \
    ROW(X, 55, StoreConfig, Store, StoreView, StoreViewController, Popup)
