/*
 * Lists the identifiers by which controllers are bound, switched and tracked. The list is an
 * X-macro: FG_CONTROLLER_IDS applies its argument to each pair of name and number, and GAME_ENUM
 * takes that list together with the enum's name and underlying type. A second, shorter list is
 * built the same way and names the ways a set of IDs may be applied. The numbers serve as keys in
 * ControllerTable and as the sort order of the ID sets in ControllersModel, so they also decide
 * the order in which ControllersSystem::DeactivationAll switches controllers off.
 */
#pragma once
// Every feature controller's identifier: 103 members, 0 to 104 (23 and 51 unassigned).
// 0 is a real controller (GameTimeController), not an empty value.
// A controller class binds its ID with REGISTER_CONTROLLER (core/controllers/ControllerTable.h).
#include <cstdint>

#include "core/helpers/Enum.h"

namespace game {

// Name and number stand together in one entry, so a controller is added or removed by editing a
// single line. A new entry needs a number that no other entry uses, such as 105 after the present
// last one; two names with the same number would be one and the same key in ControllerTable. Each
// line but the last ends in a backslash: leaving one out in the middle ends the macro early, and
// adding one to the last line pulls the GAME_ENUM line into the macro.
#define FG_CONTROLLER_IDS(X) \
    X(GameTimeController, 0) \
    X(PlayerDeathController, 1) \
    X(PlayerMovementController, 2) \
    X(TouchpadController, 3) \
    X(CoinsInfoController, 4) \
    X(JoystickController, 5) \
    X(FishingInitController, 6) \
    X(FishingBiteController, 7) \
    X(FishingPullController, 8) \
    X(MinigameStateController, 9) \
    X(ActivateInventoryController, 10) \
    X(GivingFishController, 11) \
    X(ActivateInventoryBitesController, 12) \
    X(ActivateRodsController, 13) \
    X(ActivateDebugController, 14) \
    X(CursorController, 15) \
    X(ActivateStatsInfoController, 16) \
    X(FishingCraftPullController, 17) \
    X(UseBiteController, 18) \
    X(SpesialMessagesController, 19) \
    X(RewardFlowController, 20) \
    X(SettingsButtonController, 21) \
    X(AutosaveController, 22) \
    X(LootBoxController, 24) \
    X(QuestsButtonController, 25) \
    X(TokenController, 26) \
    X(FishJournalController, 27) \
    X(FishJournalButtonController, 28) \
    X(TransferItemFXController, 29) \
    X(ActivateToolsViewController, 30) \
    X(UseToolController, 31) \
    X(ZonesController, 32) \
    X(LureController, 33) \
    X(AutoMoveController, 34) \
    X(TutorialController, 35) \
    X(TutoriaUIStep0Controller, 36) \
    X(TutoriaUIStep1Controller, 37) \
    X(TutoriaUIStep2Controller, 38) \
    X(TutoriaUIStep3Controller, 39) \
    X(TutoriaUIStep4Controller, 40) \
    X(TutoriaUIStep5Controller, 41) \
    X(TutoriaUIStep6Controller, 42) \
    X(DeactivateMovementController, 43) \
    X(DeactivateMapBaitsController, 44) \
    X(ActivateQuesterTokenController, 45) \
    X(DeactivateTraderController, 46) \
    X(ActivateFishTokenController, 47) \
    X(ActivateTraderTokenController, 48) \
    X(ActivateUnlockLocationTokenController, 49) \
    X(DeactivateUnlockTablesController, 50) \
    X(ActivateDebugInfoViewController, 52) \
    X(ActivatePredefinedTutorialFishController, 53) \
    X(RestartGameController, 54) \
    X(TaskMessageController, 55) \
    X(GraphicsQualityController, 56) \
    X(ToolSelectionController, 57) \
    X(LookAtController, 58) \
    X(MinableObjectsController, 59) \
    X(ZoneMessageController, 60) \
    X(AnimatedCoinsController, 61) \
    X(InventoryButtonController, 62) \
    X(InventoryController, 63) \
    X(RodsExperienceController, 64) \
    X(QuestsController, 65) \
    X(RewardsController, 66) \
    X(InputController, 67) \
    X(WarningController, 68) \
    X(BoostersController, 69) \
    X(MessagesController, 70) \
    X(AutoUseToolController, 71) \
    X(TutorialUIController, 72) \
    X(ActivateQuestsViewController, 73) \
    X(ActivateDebugMiniButtonController, 74) \
    X(ActivateDebugOptionsViewController, 75) \
    X(ActivateSettingsViewController, 76) \
    X(DeactivateTryFishAgainController, 77) \
    X(ActivateFishingVisualsController, 78) \
    X(ActivateDebugSwitchButtonView, 79) \
    X(ActivatePearlsController, 80) \
    X(ActivateResourceMessagesViewController, 81) \
    X(ActivatePredefinedTutorialFishDifficultyController, 82) \
    X(PearlsRewardController, 83) \
    X(AnaliticsInsightController, 84) \
    X(EngineAdsController, 85) \
    X(StoreController, 86) \
    X(AvaliableBaitsController, 87) \
    X(VersionController, 88) \
    X(PerformanceStartCheckController, 89) \
    X(StepsStatisticController, 90) \
    X(BaitsStatisticController, 91) \
    X(ViewsStateController, 92) \
    X(DeactivateRodUpgradeVisabilityController, 93) \
    X(DeactivateRerollController, 94) \
    X(DeactivateTaskMessageVisabilityController, 95) \
    X(DeactivateMonetizationController, 96) \
    X(UnloadStartSceneController, 97) \
    X(NetworkController, 98) \
    X(RealTimeController, 99) \
    X(AdvertisementsController, 100) \
    X(PrimaryAdsController, 101) \
    X(AdvertisementBannersController, 102) \
    X(FishesPoolController, 103) \
    X(CinematicStartupController, 104)
// The 32-bit underlying type is the same as the key type of ControllerTable, so the casts between
// an ID and its key lose nothing. A ControllerBinding whose id is left at its default refers to
// GameTimeController, so the absence of a binding is expressed by a null pointer or an empty
// optional, not by an ID.
GAME_ENUM(ControllerID, std::int32_t, FG_CONTROLLER_IDS)

#define FG_CONTROLLER_PROCESSING_IDS(X) X(None, 0) X(EnableOnlyThese, 2) X(EnableNotThese, 3) X(AddThese, 4) X(RemoveThese, 5)
// How a list of controller IDs is applied (see ControllersSystem).
GAME_ENUM(ControllerProcessingID, std::int32_t, FG_CONTROLLER_PROCESSING_IDS)

}  // namespace game
