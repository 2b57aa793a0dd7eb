#include "core/views/ViewsMapper.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
constexpr ViewConfigData Row(ViewConfigID config, ViewID view, std::string_view viewType, const char* controller,
                             LayerID layer) {
    return ViewConfigData(config, view, viewType, controller ? std::string_view(controller) : std::string_view(),
                          layer);
}

constexpr std::array<ViewConfigData, ViewsMapper::RowCount> Rows{{
        Row(ViewConfigID::Touchpad, ViewID::Touchpad, "TouchpadView", "TouchpadViewController", LayerID::Base),
        Row(ViewConfigID::Joystick, ViewID::Joystick, "JoystickView", "JoystickViewController", LayerID::Base),
        Row(ViewConfigID::HealthBar, ViewID::HealthBar, "HealthBarView", "HealthBarViewController", LayerID::Base),
        Row(ViewConfigID::CoinsInfo, ViewID::CoinsInfo, "CoinsInfoView", "CoinsInfoViewController", LayerID::Over),
        Row(ViewConfigID::FishingInit, ViewID::FishingInit, "FishingInitView", "FishingInitViewController", LayerID::Base),
        Row(ViewConfigID::FishingBiting, ViewID::FishingBiting, "FishingBitingView", "FishingBitingViewController", LayerID::Base),
        Row(ViewConfigID::FishingPulling, ViewID::FishingPulling, "FishingPullView", "FishingPullViewController", LayerID::Base),
        Row(ViewConfigID::MiniGameExit, ViewID::MiniGameExit, "MiniGameExitView", "MiniGameExitViewController", LayerID::Base),
        Row(ViewConfigID::Inventory, ViewID::Inventory, "InventoryView", "InventoryViewController", LayerID::Base),
        Row(ViewConfigID::GiveAwayFish, ViewID::GiveAwayFish, "GiveAwayFishView", "GiveAwayFishViewController", LayerID::Base),
        Row(ViewConfigID::InventoryBites, ViewID::InventoryBites, "InventoryBitesView", "InventoryBitesViewController", LayerID::Base),
        Row(ViewConfigID::Rods, ViewID::Rods, "RodsView", "RodsViewController", LayerID::Base),
        Row(ViewConfigID::Debug, ViewID::Debug, "DebugView", "DebugViewController", LayerID::Over),
        Row(ViewConfigID::Dot, ViewID::Dot, "DotView", nullptr, LayerID::Base),
        Row(ViewConfigID::StatsInfo, ViewID::StatsInfo, "StatsInfoView", "StatsInfoViewController", LayerID::Base),
        Row(ViewConfigID::FishHealth, ViewID::FishHealth, "FishHealthView", "FishHealthViewController", LayerID::Base),
        Row(ViewConfigID::FishingCraftPull, ViewID::FishingCraftPull, "FishingCraftPullView", "FishingCraftPullViewController", LayerID::Base),
        Row(ViewConfigID::TakeItemConfig, ViewID::TakeItem, "TakeItemView", "TakeItemViewController", LayerID::Base),
        Row(ViewConfigID::UseBiteConfig, ViewID::UseBite, "UseBiteView", "UseBiteViewController", LayerID::Base),
        Row(ViewConfigID::DebugOptionsConfig, ViewID::DebugOptions, "DebugOptionsView", "DebugOptionsViewController", LayerID::Window),
        Row(ViewConfigID::SettingsButtonConfig, ViewID::SettingsButton, "SettingsButtonView", "SettingsButtonViewController", LayerID::Base),
        Row(ViewConfigID::SpesialMessageConfig, ViewID::SpecialMessage, "SpecialMessageView", "SpecialMessageViewController", LayerID::Base),
        Row(ViewConfigID::FishRecivedConfig, ViewID::RegularFishMessage, "SpecialMessageView", "SpecialMessageViewController", LayerID::Base),
        Row(ViewConfigID::RareFishRecivedConfig, ViewID::RareFishMessage, "SpecialMessageView", "SpecialMessageViewController", LayerID::Base),
        Row(ViewConfigID::FishInfoConfig, ViewID::FishInfo, "FishInfoView", "FishInfoViewController", LayerID::Window),
        Row(ViewConfigID::LootBoxConfig, ViewID::LootBox, "LootBoxView", "LootBoxViewController", LayerID::Popup),
        Row(ViewConfigID::QuestsConfig, ViewID::Quests, "QuestsView", "QuestsViewController", LayerID::Window),
        Row(ViewConfigID::QuestsButtonConfig, ViewID::QuestsButton, "QuestsButtonView", "QuestsButtonViewController", LayerID::Base),
        Row(ViewConfigID::TokensConfig, ViewID::Tokens, "TokensView", "TokensViewController", LayerID::Base),
        Row(ViewConfigID::TakeTaskViewConfig, ViewID::TakeTaskView, "TakeTaskView", "TakeTaskViewController", LayerID::Base),
        Row(ViewConfigID::SellFishConfig, ViewID::SellFish, "SellFishView", "SellFishViewController", LayerID::OverBase),
        Row(ViewConfigID::FishJournalConfig, ViewID::FishJournal, "FishJournalView", "FishJournalViewController", LayerID::Window),
        Row(ViewConfigID::FishJournalButtonConfig, ViewID::FishJournalButton, "FishJournalButtonView", "FishJournalButtonViewController", LayerID::Base),
        Row(ViewConfigID::PickupCursorConfig, ViewID::PickupCursor, "PickupCursorView", "PickupCursorViewController", LayerID::Base),
        Row(ViewConfigID::ToolsConfig, ViewID::Tools, "ToolsView", "ToolsViewController", LayerID::Base),
        Row(ViewConfigID::UseToolConfig, ViewID::UseTool, "UseToolView", "UseToolViewController", LayerID::Base),
        Row(ViewConfigID::ZoneUnlockConfig, ViewID::ZoneUnlock, "ZoneUnlockView", "ZoneUnlockViewController", LayerID::Window),
        Row(ViewConfigID::LureConfig, ViewID::Lure, "LureView", "LureViewController", LayerID::Base),
        Row(ViewConfigID::TutorialDarkConfig, ViewID::TutorialDark, "TutorialDarkView", "TutorialDarkViewController", LayerID::Popup),
        Row(ViewConfigID::DebugInfoConfig, ViewID::DebugInfo, "DebugInfoView", "DebugInfoViewController", LayerID::Over),
        Row(ViewConfigID::TaskMessageConfig, ViewID::TaskMessage, "TaskMessageView", "TaskMessageViewController", LayerID::Popup),
        Row(ViewConfigID::ZoneMessageConfig, ViewID::ZoneMessage, "ZoneMessageView", "ZoneMessageViewController", LayerID::Base),
        Row(ViewConfigID::AnimatedCoinsConfig, ViewID::AnimatedCoins, "AnimatedCoinsView", "AnimatedCoinsViewController", LayerID::Popup),
        Row(ViewConfigID::InventoryButtonConfig, ViewID::InventoryButton, "InventoryButtonView", "InventoryButtonViewController", LayerID::Base),
        Row(ViewConfigID::TestSwipeConfig, ViewID::TestSwipe, "TestSwipeView", "TestSwipeController", LayerID::Popup),
        Row(ViewConfigID::WarningConfig, ViewID::Warning, "WarningView", "WarningViewController", LayerID::Base),
        Row(ViewConfigID::BoostersConfig, ViewID::Boosters, "BoostersView", "BoostersViewController", LayerID::Base),
        Row(ViewConfigID::MessagesConfig, ViewID::Messages, "MessagesView", "MessagesViewController", LayerID::Base),
        Row(ViewConfigID::DebugMiniButtonConfig, ViewID::DebugMiniButton, "DebugMiniButtonView", "DebugMiniButtonViewController", LayerID::Base),
        Row(ViewConfigID::SettingsConfig, ViewID::Settings, "SettingsView", "SettingsViewController", LayerID::Window),
        Row(ViewConfigID::DebugSwitchConfig, ViewID::DebugSwitch, "DebugSwitchButtonView", "DebugSwitchButtonViewController", LayerID::Base),
        Row(ViewConfigID::PearlsConfig, ViewID::Pearls, "PearlsView", "PearlsViewController", LayerID::Over),
        Row(ViewConfigID::ResourceMessages, ViewID::ResourceMessages, "ResourceMessagesView", "ResourceMessagesViewController", LayerID::Base),
        Row(ViewConfigID::IconMessageConfig, ViewID::IconMessage, "IconMessageView", "IconMessageViewController", LayerID::Base),
        Row(ViewConfigID::StoreConfig, ViewID::Store, "StoreView", "StoreViewController", LayerID::Popup),
}};

constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (static_cast<int>(Rows[i].GetViewConfigID()) != number) return false;
        if (static_cast<int>(Rows[i].GetViewID()) != number) return false;
        if (Rows[i].GetLayerID() == LayerID::None || Rows[i].GetLayerID() == LayerID::First) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the views table lists every configuration in order, ViewID equal to ViewConfigID");
}  // namespace

const std::array<ViewConfigData, ViewsMapper::RowCount>& ViewsMapper::Datas() { return Rows; }

const ViewConfigData* ViewsMapper::Find(ViewConfigID id) {
    const int index = static_cast<int>(id) - 1;
    if (index < 0 || index >= static_cast<int>(RowCount)) return nullptr;
    return &Rows[static_cast<std::size_t>(index)];
}

std::optional<ViewConfigData> ViewsMapper::operator[](ViewConfigID key) const {
    if (const ViewConfigData* row = Row(key)) return *row;
    return std::nullopt;
}

REGISTER_COMPONENT_AS(ViewsMapper, "ViewsMapper")

}  // namespace game
