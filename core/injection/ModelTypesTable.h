/*
 * Keeps the model types as one macro list and turns it into a compile-time array of rows that
 * other headers filter. The list takes a macro X and applies it to each row, so the same rows can
 * become array entries here and names for the spelling check elsewhere. Each row's use decides,
 * through Linked() and InRegistry(), which derived tables receive it. The two templates at the end
 * count the rows passing such a test and check their keys for repeats, both usable in constant
 * expressions, so a mistake in the list can stop the build.
 */
#pragma once
// The model types scene data may name, written once: one row per type and field name, and
// where the pair is declared:
//     Both   the injection container links the type under the field, and the model registry
//            (ModelsSystem) has the field holding it;
//     Link   the injection container only;    Field  the model registry only.
// A type whose class is not built yet keeps its row; it links an object only once its class
// exists and is registered as a component; a row spelled a letter or two away from a
// registered class no row names stops the build (core/helpers/TableSpelling.h).
// InjectionLinkTable.h and ModelsFieldTable.h are made from this list, and a repeated type
// or field fails to compile there. Adding a model is one row.
#include <cstddef>
#include <string_view>

// Rows are joined by backslashes into one macro body: each row but the last needs one, and a line
// comment put between rows would swallow those after it. Order matters to the link table, which
// keeps it. A type may repeat as long as no derived table that requires unique types takes both
// rows: LootBoxConfigProvider stands twice under different fields, and both rows are Field, so the
// container's check passes over them. Making both of them Both or Link would stop the build in
// InjectionLinkTable.cpp. Type and field are separate spellings, neither derived from the other:
// LootBoxInventoryModel goes with _lootBoxModel.
#define FG_MODEL_TYPES(X) \
    X(ControllersModel, _controllersModel, Link) \
    X(GameTimeModel, _gameTimeModel, Both) \
    X(GameUpdateModel, _gameUpdateModel, Both) \
    X(InjectionSystem, _injectionSystem, Link) \
    X(InventoryModel, _inventoryModel, Both) \
    X(JoystickModel, _joystickModel, Both) \
    X(PlayerEventHandler, _playerEventHandler, Both) \
    X(PlayerHealthModel, _playerHealthModel, Link) \
    X(PlayerMovementControllerGround, _playerMovementControllerGround, Link) \
    X(PlayerMovementControllerWater, _playerMovementControllerWater, Link) \
    X(StorageModel, _storageModel, Both) \
    X(TouchpadModel, _touchpadModel, Link) \
    X(ViewsSystem, _viewsSystem, Both) \
    X(FishingModel, _fishingModel, Both) \
    X(MiniGameStateModel, _miniGameStateModel, Link) \
    X(FishHealthModeModel, _fishHealthModeModel, Both) \
    X(FishingCraftModel, _fishingCraftModell, Link) \
    X(FishingModeModel, _fishingModeModel, Link) \
    X(__CampFireObjectView, __campFireObjectView, Link) \
    X(SpesialMessagesModel, _spesialMessagesModel, Both) \
    X(RewardFlowModel, _rewardFlowModel, Both) \
    X(ApplicationCallbacksModel, _applicationCallbacksModel, Both) \
    X(AutosaveModel, _autosaveModel, Both) \
    X(FishingBiteViewModel, _fishingBiteViewModel, Both) \
    X(CollectItemModel, _collectItemModel, Both) \
    X(WorldCameraModel, _worldCameraModel, Both) \
    X(QuestModel, _questModel, Both) \
    X(TradeModel, _tradeModel, Both) \
    X(LootBoxInventoryModel, _lootBoxModel, Both) \
    X(LootBoxViewModel, _lootBoxViewModel, Both) \
    X(QuestsButtonViewModel, _questsButtonViewModel, Both) \
    X(RewardsModel, _rewardsModel, Both) \
    X(TokensModel, _tokensModel, Both) \
    X(BaitsModel, _baitsModel, Both) \
    X(TakeTaskViewModel, _takeTaskViewModel, Both) \
    X(FishJournalViewModel, _fishJournalViewModel, Both) \
    X(FishJournalButtonViewModel, _fishJournalButtonViewModel, Both) \
    X(InventoryToolsModel, _inventoryToolsModel, Both) \
    X(ZonesModel, _zonesModel, Both) \
    X(ZoneUnlockViewModel, _zoneUnlockViewModel, Both) \
    X(FishingStatisticModel, _fishingStatisticModel, Both) \
    X(LureModel, _lureModel, Both) \
    X(AutoMoveModel, _autoMoveModel, Both) \
    X(TutorialModel, _tutorialModel, Both) \
    X(IslandResourcesModel, _islandResources, Both) \
    X(TutorialGameObjectsModel, _tutorialGameObjectsModel, Both) \
    X(RestartGameModel, _restartGameModel, Both) \
    X(DebugViewModel, _debugViewModel, Both) \
    X(TaskMessageViewModel, _taskMessageViewModel, Both) \
    X(InventoryBitesViewModel, _inventoryBitesViewModel, Both) \
    X(FPObjectDataProvider, _FPObjectDataProvider, Link) \
    X(LookAtModel, _lookAtModel, Both) \
    X(CursorModel, _cursorModel, Both) \
    X(MinableObjectsModel, _minableObjectsModel, Both) \
    X(BaitGameObjectProvider, _bitesProvider, Both) \
    X(ZoneModel, _zoneModel, Both) \
    X(AnimatedCoinsModel, _animatedCoinsModel, Both) \
    X(InventoryViewModel, _inventoryViewModel, Both) \
    X(InventoryButtonViewModel, _inventoryButtonViewModel, Both) \
    X(GraphicsQualityModel, _graphicsQualityModel, Both) \
    X(FrameRateModel, _frameRateModel, Both) \
    X(TasksPoolModel, _tasksPoolModel, Both) \
    X(TaskTiersProgressProvider, _taskTiersProgressProvider, Both) \
    X(CoinsModel, _coinsModel, Both) \
    X(FishingRodsModel, _fishingRodsModel, Both) \
    X(ApplicationModel, _applicationModel, Both) \
    X(TeleportPlayerModel, _teleportPlayerModel, Both) \
    X(InputModel, _inputModel, Both) \
    X(WarningModel, _warningModel, Both) \
    X(BoostersModel, _boostersModel, Both) \
    X(MessagesViewModel, _messagesModel, Both) \
    X(ToolsViewModel, _toolsViewModel, Both) \
    X(MineToolsModel, _mineToolsModel, Both) \
    X(SecretFishModel, _secretFishModel, Both) \
    X(AutoUseToolModel, _autoUseToolModel, Both) \
    X(PlayerFishingZoneModel, _playerFishingZoneModel, Both) \
    X(TutorialHilightModel, _tutorialHilightModel, Both) \
    X(CoroutineModel, _coroutineModel, Both) \
    X(TutorialDarkViewModel, _tutorialDarkViewModel, Both) \
    X(QuestsViewModel, _questsViewModel, Both) \
    X(DebugMiniViewModel, _debugMiniViewModel, Both) \
    X(DebugOptionsViewModel, _debugOptionsViewModel, Both) \
    X(SettingsViewModel, _settingsViewModel, Both) \
    X(FishingButtonViewModel, _fishingButtonViewModel, Both) \
    X(DebugSwitchButtonViewModel, _debugSwitchButtonViewModel, Both) \
    X(LocalizationModel, _localizationModel, Both) \
    X(PearlsModel, _pearlsModel, Both) \
    X(InputFacadeModel, _inputFacadeModel, Both) \
    X(BoostersViewModel, _boostersViewModel, Both) \
    X(ActionsLogModel, _actionsLogModel, Both) \
    X(FishingDifficultyModel, _fishingDifficultyModel, Both) \
    X(RerollModel, _rerollModel, Both) \
    X(AnalyticsModel, _analyticsModel, Both) \
    X(AdvertisementsModel, _advertisementsModel, Both) \
    X(StoreViewModel, _storeViewModel, Both) \
    X(AvaliableBaitsModel, _avaliableBaitsModel, Both) \
    X(ZonesBaitsFacade, _zonesBaitsFacade, Link) \
    X(QuestsCompletionModel, _questsCompletionModel, Both) \
    X(GivingFishModel, _givingFishModel, Both) \
    X(QuestsDifficultyModel, _questsDifficultyModel, Both) \
    X(VersionModel, _versionModel, Link) \
    X(PerformanceStartCheckModel, _performanceStartCheckModel, Both) \
    X(BaitsStatisticModel, _baitsStatisticModel, Both) \
    X(MovementStatisticModel, _movementStatisticModel, Both) \
    X(PlayerMovementModel, _playerMovementModel, Both) \
    X(FishInfoViewModel, _fishInfoViewModel, Both) \
    X(RodsViewModel, _rodsViewModel, Both) \
    X(ViewsStateModel, _viewsStateModel, Both) \
    X(SellFishViewModel, _sellFishViewModel, Both) \
    X(MonetizationModel, _monetizationModel, Both) \
    X(SoundModel, _soundModel, Both) \
    X(VibrationModel, _vibrationModel, Both) \
    X(NetworkModel, _networkModel, Both) \
    X(RealTimeModel, _realTimeModel, Both) \
    X(StoreVideoModel, _storeVideoModel, Both) \
    X(EngineAdsModel, _engineAdsModel, Both) \
    X(PrimaryAdsModel, _primaryAdsModel, Both) \
    X(FishesPoolModel, _fishesPoolModel, Both) \
    X(CinematicModel, _cinematicModel, Both) \
    X(ViewsInputModel, _viewsInputModel, Both) \
    X(ViewsSystemCameraModel, _viewsSystemCameraModel, Both) \
    X(Camera, _playerCamera, Field) \
    X(ItemDbModel, _itemDbModel, Field) \
    X(TransferItemFXModel, _transferItemFXModel, Field) \
    X(StaticPlayerWeaponProvider, _staticPlayerWeaponProvider, Field) \
    X(InventoryBitesModel, _inventoryBitesModel, Field) \
    X(LootBoxConfigProvider, _lootBoxConfigProvider, Field) \
    X(LootBoxConfigProvider, _earlyGameLootBoxConfigProvider, Field) \
    X(CollectableObjectsModel, _collectableObjectsModel, Field) \
    X(PurchasersStoreModel, _purchasersStoreModel, Both) \
    X(PurchasesModel, _purchasesModel, Both)

namespace game {

// The names are pasted after ModelTypeUse:: when a row is expanded, so a use that is not listed
// here fails to compile. Changing a row from Both to Field removes its type from the container's
// declarations, and scene data that still links it is then refused.
enum class ModelTypeUse { Both, Link, Field };

// Both views point at string literals made from the macro arguments, which live for the whole
// program, so rows can be copied freely and their views kept.
struct ModelTypeRow {
    std::string_view type;   // the registered component type name
    std::string_view field;  // the scene's field name for it
    ModelTypeUse use;
    // Tests for exclusion, so Both passes here and in InRegistry() alike, while Link and Field
    // each pass only one of the two. A new enumerator would pass both tests until they are
    // changed.
    constexpr bool Linked() const { return use != ModelTypeUse::Field; }
    constexpr bool InRegistry() const { return use != ModelTypeUse::Link; }
};

// Turns X(CoinsModel, _coinsModel, Both) into ModelTypeRow{"CoinsModel", "_coinsModel",
// ModelTypeUse::Both}, with a trailing comma that separates it from the next row. Type and field
// become text, so the class need not be declared or even exist for this header to compile.
#define FG_MODEL_TYPE_ROW(type, field, use) ModelTypeRow{#type, #field, ModelTypeUse::use},
// The array takes its length from the list, so no count has to be kept in step when a row is added
// or removed.
inline constexpr ModelTypeRow kModelTypeRows[] = {FG_MODEL_TYPES(FG_MODEL_TYPE_ROW)};
#undef FG_MODEL_TYPE_ROW

// How many rows answer the predicate.
template <class Predicate>
constexpr std::size_t CountModelTypeRows(Predicate predicate) {
    // The result can serve as an array size, as kInjectionLinkCount does, provided the predicate
    // itself can run at compile time.
    std::size_t count = 0;
    for (const auto& row : kModelTypeRows)
        if (predicate(row)) ++count;
    return count;
}

// True when no two rows that answer the predicate share the key.
template <class Predicate, class Key>
constexpr bool ModelTypeRowsUnique(Predicate predicate, Key key) {
    // Compares each pair of rows once, with j starting past i so that a row never meets itself.
    // Both rows must pass the predicate before their keys are compared: with Linked() and the type
    // as key, the two LootBoxConfigProvider rows are skipped, whereas with InRegistry() they would
    // make the answer false. With the field as key they differ and raise no objection. When fewer
    // than two rows pass, the answer is true.
    for (std::size_t i = 0; i < std::size(kModelTypeRows); ++i)
        for (std::size_t j = i + 1; j < std::size(kModelTypeRows); ++j)
            if (predicate(kModelTypeRows[i]) && predicate(kModelTypeRows[j]) &&
                key(kModelTypeRows[i]) == key(kModelTypeRows[j]))
                return false;
    return true;
}

}  // namespace game
