// Every view of the game on the landscape screens it is played on: a 16:9 window, a 19.5:9
// phone whose camera cut-outs and home bar leave a smaller safe area, and a 4:3 tablet. The
// views a player sees together stay inside the safe area, keep off each other, and every text
// fits its place in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/views/ViewsSystem.h"
#include "debug/info/StatsInfoView.h"
#include "debug/panel/DebugView.h"
#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "fishing/card/FishInfoData.h"
#include "fishing/GivingFishModel.h"
#include "fishing/journal/FishJournalViewControllerData.h"
#include "inventory/collectables/TakeItemView.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/lootbox/LootBoxControllerData.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/messages/MessagesViewModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/rods/RodsViewModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/zones/ZoneUnlockViewModel.h"
#include "inventory/zones/ZonesModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/StoreViewData.h"
#include "services/warnings/WarningModel.h"
#include "services/warnings/WarningView.h"
#include "world/player/PlayerHealthModel.h"
#include "world/zones/ZoneModel.h"
#include "services/tutorial/TaskMessageViewModel.h"
#include "quests/QuestModel.h"
#include "quests/window/QuestViewControllerData.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    Rect safeArea;  // empty: the whole screen
};

// 1560 x 720 is a 1080 x 2340 phone held sideways at the middle preset's resolution; its
// safe area keeps clear of a cut-out on either side (the phone may be turned either way) and
// of the home bar along the bottom.
const ScreenCase Screens[] = {
    {"1280x720", 1280, 720, {}},
    {"1560x720 phone", 1560, 720, {66, 24, 1560 - 2 * 66, 720 - 24}},
    {"1024x768 tablet", 1024, 768, {}},
};

// A view as a player meets it: its configuration and the data its controller needs.
struct Shown {
    ViewConfigID id;
    std::shared_ptr<IDataViewController> data;
};

InventoryItemPtr AFish() {
    auto data = Find<ItemDbModel>().GetFishData(FishID::Fish8);
    auto item = std::make_shared<InventoryItem>(data);
    FishSavableData(item).SetWeight(12345);
    return item;
}

// The quests window at its fullest in the current language: a main quest and a full list, each
// entry with the longest text its kind of quest can read, the widest progress and the reroll.
std::shared_ptr<QuestViewControllerData> FullestQuestsWindow() {
    const auto& texts = Find<LocalizationModel>();
    const auto longest = [&](const std::vector<LocalizationKeyID>& keys, const std::string& prefix) {
        std::string widest;
        for (LocalizationKeyID key : keys) {
            const std::string text = prefix + texts.GetString(key);
            if (TextMetrics::Width(text, 28) > TextMetrics::Width(widest, 28)) widest = text;
        }
        return widest;
    };
    std::vector<LocalizationKeyID> fish, baits, tutorial;
    for (LocalizationKeyID key : EnumsHelper::GetValues<LocalizationKeyID>()) {
        const std::string_view name = EnumName(key);
        if (name.starts_with("Fish") || name.starts_with("Rare_fish")) fish.push_back(key);
        if (name.starts_with("worms_") || name.starts_with("bugs_") || name.starts_with("product_") ||
            name.starts_with("delicacy_"))
            baits.push_back(key);
        if (name.starts_with("tutorial_")) tutorial.push_back(key);
    }
    const std::string descriptions[] = {
        longest(fish, texts.GetString(LocalizationKeyID::quest_catch) + ": "),
        longest(baits, texts.GetString(LocalizationKeyID::quest_receive) + " "),
        texts.GetString(LocalizationKeyID::quest_receiveRodCards_title),
        texts.GetString(LocalizationKeyID::quest_collectGold_title),
        texts.GetString(LocalizationKeyID::quest_openLocation_title),
    };
    ViewsData views;
    views.headerLable = texts.GetString(LocalizationKeyID::quest_title);
    views.takeRewardLable = texts.GetString(LocalizationKeyID::take);
    views.rerollLable = texts.GetString(LocalizationKeyID::reroll) + " <sprite=2>99";
    views.mainQuestLable = texts.GetString(LocalizationKeyID::task);
    const auto entry = [](std::string description, bool takeable) {
        auto data = std::make_shared<QuestViewData>();
        data->description = std::move(description);
        data->canTakeReward = takeable;
        data->canReroll = !takeable;
        data->icon = "Items/coin";
        data->lootboxIcon = "Items/lootBox_4";
        data->progressText = "99999/99999";
        data->progress = 0.5f;
        return data;
    };
    views.mainQuestData = entry(longest(tutorial, ""), false);
    for (std::size_t i = 0; i < std::size(descriptions); ++i) views.quests.push_back(entry(descriptions[i], i == 2));
    auto data = std::make_shared<QuestViewControllerData>();
    data->SetData(std::move(views));
    return data;
}

// The store window with the widest texts it shows: the dearest prices, the greatest rewards, the
// current language's free label, and the video's countdown.
std::shared_ptr<StoreViewData> FullestStore() {
    auto pack = [](int reward, std::string price) {
        auto entry = std::make_shared<StoreViewData::PurchasePack>();
        entry->Reward = reward;
        entry->Price = std::move(price);
        return entry;
    };
    const std::string free = Find<LocalizationModel>().GetString(LocalizationKeyID::free);
    auto data = std::make_shared<StoreViewData>(pack(9999, "$199.99"), pack(9999, "$199.99"), pack(9999, "$199.99"),
                                                pack(9999, "$199.99"), pack(9999, free), true);
    data->SetEnableVideoTimer(true);
    return data;
}

// The stats line with the most digits a frame rate shows.
void WidestStatsLine() {
    for (StatsInfoView* view : SceneManager::FindObjectsOfType<StatsInfoView>())
        view->SetInfoText("Version:" + Application::Version() + "  999fps");
}

// The moments of play and the views that share the screen in each.
struct Moment {
    const char* name;
    std::vector<Shown> views;
    bool rodUpgradesOut = false;  // the rods panel tapped open: its upgrade buttons stand out
    std::function<void()> then = nullptr;  // what happens once the views are up
};

std::vector<Moment> Moments() {
    // The rods panel with the widest numbers the rods have.
    auto& rod = Find<FishingRodsModel>();
    rod.SetRodLevel(rod.RodMaxLevel() - 1);
    rod.SetRodCards(rod.CardsToUpgrade() * 10 + 99);
    const auto bait = Find<ItemDbModel>().GetBaitDataBase().Datas().front();
    const auto fish = AFish();
    Find<GivingFishModel>().SetFishToGive(fish, fish->GetItemData<FishItemData>());
    // The health bar at its widest, its addon segment showing beside the main bar.
    auto& health = Find<PlayerHealthModel>();
    health.SetAddonLevel(static_cast<std::int32_t>(health.AddonLevels().size()) - 1);
    health.SetHealth(health.HealthAllMax());
    // The warning a full bait inventory gives, in the language of the moment.
    Find<WarningModel>().ShowWarning(Find<LocalizationModel>().GetString(LocalizationKeyID::message_baitsInventoryIsFull));
    const int price = Find<ZonesModel>().GetZoneData(ZoneID::Boat)->coinsPrice;
    // Every tool owned, so the tools panel shows all its cells; one is broken.
    const ToolID ownedTools[] = {ToolID::tool_hatchet, ToolID::tool_shovel, ToolID::tool_bag};
    for (int cell = 1; cell <= 3; ++cell)
        Find<InventoryToolsModel>().ItemsContainer().FindCellAt(cell)->SetItem(std::make_shared<InventoryItem>(
            Find<ItemDbModel>().GetToolData(ownedTools[cell - 1]), cell == 1 ? 0 : 12));
    // The bait panel unfolded, its pearl button showing: folded, its strip lies outside its mask.
    Find<InventoryBitesViewModel>().SetCollapsed(false);
    // The fish window as a trader sees it: every cell holding a heavy fish with its price, the
    // sell button and the pearl cell button.
    for (const auto& cell : Find<InventoryModel>().ItemsContainer().Cells())
        if (!cell->HasItem()) cell->SetItem(AFish());
    Find<InventoryViewModel>().SetCanTrade(true);
    // The tutorial's longest task in the current language.
    std::string longestTask;
    const auto codePoints = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (const LocalizationKeyID key : EnumsHelper::GetValues<LocalizationKeyID>()) {
        if (!EnumToString(key).starts_with("tutorial_")) continue;
        const std::string& text = Find<LocalizationModel>().GetString(key);
        if (codePoints(text) > codePoints(longestTask)) longestTask = text;
    }
    Find<TaskMessageViewModel>().SetMessage(longestTask);
    // A quest's reward waiting: the quests button wears its highlight ring, wider than itself.
    if (const auto& quests = Find<QuestModel>().Quests(); !quests.empty())
        quests.front()->Data()->SetProgress(quests.front()->requiaredProgress());
    auto journal = std::make_shared<FishJournalViewControllerData>();
    for (const auto& entry : Find<ItemDbModel>().GetFishDataBase().Datas()) {
        journal->fishes.push_back(entry);
        journal->catchedFishes.push_back(12345);
    }
    // What the HUD shows whenever the player walks: the views its controllers keep on outside
    // the fishing minigame, all at once, so every moment below checks them against each other.
    // The centre dot gives way to the pick-up cursor.
    const auto walking = [&](std::vector<Shown> extra, bool dot = true) {
        std::vector<Shown> views{{ViewConfigID::Touchpad, nullptr},
                                 {ViewConfigID::Joystick, nullptr},
                                 {ViewConfigID::BoostersConfig, nullptr},
                                 {ViewConfigID::LureConfig, nullptr},
                                 {ViewConfigID::InventoryBites, nullptr},
                                 {ViewConfigID::Rods, nullptr},
                                 {ViewConfigID::InventoryButtonConfig, nullptr},
                                 {ViewConfigID::ToolsConfig, nullptr},
                                 {ViewConfigID::CoinsInfo, nullptr},
                                 {ViewConfigID::PearlsConfig, nullptr},
                                 {ViewConfigID::AnimatedCoinsConfig, nullptr},
                                 {ViewConfigID::FishJournalButtonConfig, nullptr},
                                 {ViewConfigID::HealthBar, nullptr},
                                 {ViewConfigID::QuestsButtonConfig, nullptr},
                                 {ViewConfigID::SettingsButtonConfig, nullptr},
                                 {ViewConfigID::MessagesConfig, nullptr},
                                 {ViewConfigID::ResourceMessages, nullptr}};
        if (dot) views.push_back({ViewConfigID::Dot, nullptr});
        views.insert(views.end(), extra.begin(), extra.end());
        return views;
    };
    const auto store = FullestStore();
    return {
        {"walking on a shore", walking({{ViewConfigID::FishingInit, nullptr}})},
        // The testers' lines over the walk and the pull, the stats line at its widest rate.
        {"a tester's walk", walking({{ViewConfigID::FishingInit, nullptr}, {ViewConfigID::DebugInfoConfig, nullptr},
                                     {ViewConfigID::StatsInfo, nullptr}}), false, WidestStatsLine},
        {"a tester's pull",
         {{ViewConfigID::Touchpad, nullptr},
          {ViewConfigID::FishingPulling, nullptr},
          {ViewConfigID::FishHealth, nullptr},
          {ViewConfigID::MiniGameExit, nullptr},
          {ViewConfigID::BoostersConfig, nullptr},
          {ViewConfigID::HealthBar, nullptr},
          {ViewConfigID::DebugInfoConfig, nullptr},
          {ViewConfigID::StatsInfo, nullptr}}, false, WidestStatsLine},
        {"the swipe test", {{ViewConfigID::TestSwipeConfig, nullptr}}},
        {"the fish window open", walking({{ViewConfigID::FishingInit, nullptr}, {ViewConfigID::Inventory, nullptr}})},
        {"selling at the trader", walking({{ViewConfigID::Inventory, nullptr}, {ViewConfigID::SellFishConfig, nullptr}})},
        {"looking at a bait",
         walking({{ViewConfigID::PickupCursorConfig, nullptr},
                  {ViewConfigID::TakeItemConfig, std::make_shared<TakeItemData>(bait, Handle<GameObject>{})},
                  {ViewConfigID::FishingInit, nullptr}},
                 false)},
        {"striking at the camp", walking({{ViewConfigID::UseToolConfig, nullptr}})},
        // A warning and a zone's name come and go over any of the walking HUD, a full bait
        // inventory's warning while the pick-up cursor and its prompt show.
        {"a warning as a zone's name shows",
         walking({{ViewConfigID::FishingInit, nullptr},
                  {ViewConfigID::WarningConfig, nullptr},
                  {ViewConfigID::ZoneMessageConfig, nullptr}})},
        {"a full bait inventory at a bait",
         walking({{ViewConfigID::PickupCursorConfig, nullptr},
                  {ViewConfigID::TakeItemConfig, std::make_shared<TakeItemData>(bait, Handle<GameObject>{})},
                  {ViewConfigID::FishingInit, nullptr},
                  {ViewConfigID::WarningConfig, nullptr},
                  {ViewConfigID::ZoneMessageConfig, nullptr}},
                 false)},
        {"the rods panel open", walking({{ViewConfigID::FishingInit, nullptr}}), true},
        // A lootbox's worth of gains at once, each with the widest count, and a tool pinned.
        {"gains on the HUD", walking({{ViewConfigID::FishingInit, nullptr}}), false, [] {
             Find<CoinsModel>().AddCoins(99999, AddCoinsType::LootboxReward);
             Find<PearlsModel>().AddPearls(99999, AddPearlsType::LootboxReward);
             Find<FishingRodsModel>().AddRodCrads(9999);
             Find<InventoryBitesModel>().TryAddBite(BaitID::worms_1);
             Find<PearlsModel>().RemvoePearls(999, RemovePearlsType::UpgradeRod);
             Find<MessagesViewModel>().PinMessage(ToolID::tool_hatchet);
         }},
        {"a tool pinned with the fish window open",
         walking({{ViewConfigID::FishingInit, nullptr}, {ViewConfigID::Inventory, nullptr}}), false,
         [] { Find<MessagesViewModel>().PinMessage(ToolID::tool_shovel); }},
        {"coins from a sale", walking({{ViewConfigID::Inventory, nullptr}, {ViewConfigID::SellFishConfig, nullptr}}), false,
         [] {
             Find<CoinsModel>().AddCoins(99999, AddCoinsType::SellFish);
             Find<MessagesViewModel>().RemovePinedMessage();
         }},
        {"a bite",
         {{ViewConfigID::Touchpad, nullptr},
          {ViewConfigID::FishingBiting, nullptr},
          {ViewConfigID::MiniGameExit, nullptr},
          {ViewConfigID::BoostersConfig, nullptr},
          {ViewConfigID::HealthBar, nullptr}}},
        {"a tension pull",
         {{ViewConfigID::Touchpad, nullptr},
          {ViewConfigID::FishingPulling, nullptr},
          {ViewConfigID::FishHealth, nullptr},
          {ViewConfigID::MiniGameExit, nullptr},
          {ViewConfigID::BoostersConfig, nullptr},
          {ViewConfigID::HealthBar, nullptr}}},
        {"a slider pull",
         {{ViewConfigID::Touchpad, nullptr},
          {ViewConfigID::FishingCraftPull, nullptr},
          {ViewConfigID::FishHealth, nullptr},
          {ViewConfigID::MiniGameExit, nullptr},
          {ViewConfigID::BoostersConfig, nullptr},
          {ViewConfigID::HealthBar, nullptr}}},
        {"a landed fish", {{ViewConfigID::FishInfoConfig, std::make_shared<FishInfoData>(true, fish, true, true)}}},
        {"a lost fish", {{ViewConfigID::FishInfoConfig, std::make_shared<FishInfoData>(false, fish, false, false)}}},
        {"the journal", {{ViewConfigID::FishJournalConfig, journal}}},
        {"a zone for sale", {{ViewConfigID::ZoneUnlockConfig, std::make_shared<ZoneUnlockViewData>(ZoneID::Boat, price)}}},
        {"a lootbox", {{ViewConfigID::LootBoxConfig, std::make_shared<LootBoxViewControllerData>(RewardList{}, TierType::tier1)}}},
        // The tutorial's task panel with its longest task, over the walk and over both pulls,
        // and its dark overlay over the walk.
        {"a tutorial task on the walk", walking({{ViewConfigID::FishingInit, nullptr}, {ViewConfigID::TaskMessageConfig, nullptr}})},
        {"a tutorial task during a tension pull",
         {{ViewConfigID::Touchpad, nullptr},
          {ViewConfigID::FishingPulling, nullptr},
          {ViewConfigID::FishHealth, nullptr},
          {ViewConfigID::MiniGameExit, nullptr},
          {ViewConfigID::BoostersConfig, nullptr},
          {ViewConfigID::HealthBar, nullptr},
          {ViewConfigID::TaskMessageConfig, nullptr}}},
        {"a tutorial task during a slider pull",
         {{ViewConfigID::Touchpad, nullptr},
          {ViewConfigID::FishingCraftPull, nullptr},
          {ViewConfigID::FishHealth, nullptr},
          {ViewConfigID::MiniGameExit, nullptr},
          {ViewConfigID::BoostersConfig, nullptr},
          {ViewConfigID::HealthBar, nullptr},
          {ViewConfigID::TaskMessageConfig, nullptr}}},
        {"the tutorial's overlay", walking({{ViewConfigID::FishingInit, nullptr}, {ViewConfigID::TutorialDarkConfig, nullptr}})},
        {"the quests window", {{ViewConfigID::QuestsConfig, FullestQuestsWindow()}}},
        {"the settings window", {{ViewConfigID::SettingsConfig, nullptr}}},
        // In a development build the switch and its mini buttons stay out over the walking HUD.
        {"the developer's switch on the walk",
         walking({{ViewConfigID::FishingInit, nullptr},
                  {ViewConfigID::DebugSwitchConfig, nullptr},
                  {ViewConfigID::DebugMiniButtonConfig, nullptr},
                  {ViewConfigID::DebugInfoConfig, nullptr},
                  {ViewConfigID::StatsInfo, nullptr}}),
         false, WidestStatsLine},
        // The developer's tools in a development build: the switch with its mini buttons, the
        // cheat panel (its selector shown with every bait) and the options window.
        {"the cheat panel",
         {{ViewConfigID::DebugSwitchConfig, nullptr}, {ViewConfigID::DebugMiniButtonConfig, nullptr},
          {ViewConfigID::Debug, nullptr}}},
        {"the cheat panel's selector",
         {{ViewConfigID::DebugSwitchConfig, nullptr}, {ViewConfigID::DebugMiniButtonConfig, nullptr},
          {ViewConfigID::Debug, nullptr}},
         false,
         [] { SceneManager::FindObjectOfType<DebugView>()->OnAddBait.Invoke(); }},
        {"the debug options window",
         {{ViewConfigID::DebugSwitchConfig, nullptr}, {ViewConfigID::DebugMiniButtonConfig, nullptr},
          {ViewConfigID::DebugOptionsConfig, nullptr}}},
        // The store at its widest beside the counters that stay over it: the dearest pack's
        // price, the free label of the language and the video's countdown running.
        {"the store",
         {{ViewConfigID::StoreConfig, store}, {ViewConfigID::CoinsInfo, nullptr}, {ViewConfigID::PearlsConfig, nullptr}},
         false,
         [store] { store->UpdateVideoTimer(23 * TicksPer::Hour + 59 * TicksPer::Minute + 59 * TicksPer::Second); }},
    };
}

RectTransform* RectOf(Component& component) { return dynamic_cast<RectTransform*>(&component.GetTransform()); }

struct Piece {
    std::string path;
    Rect rect;
    bool covering;  // over the whole safe area: a window's backdrop or the touch surface behind the HUD
};

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.5f;
    return inner.XMin() >= outer.XMin() - slack && inner.YMin() >= outer.YMin() - slack &&
           inner.XMax() <= outer.XMax() + slack && inner.YMax() <= outer.YMax() + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.XMin() < b.XMax() - 0.5f && b.XMin() < a.XMax() - 0.5f && a.YMin() < b.YMax() - 0.5f &&
           b.YMin() < a.YMax() - 0.5f;
}

std::string Describe(const Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
}

// What a view draws or takes touches on: its shown graphics, in screen pixels.
std::vector<Piece> PiecesOf(GameObject& view, const Rect& safe) {
    std::vector<Piece> pieces;
    for (Graphic* graphic : view.GetComponentsInChildren<Graphic>()) {
        if (!graphic->GetGameObject().ActiveInHierarchy() || !graphic->Enabled()) continue;
        // Faded out to nothing (the HUD message between messages), it draws nothing.
        if (CanvasGroup::Of(graphic->GetGameObject()).alpha <= 0) continue;
        RectTransform* rect = RectOf(*graphic);
        if (!rect) continue;
        Rect world = rect->WorldRect();
        // A scroll view's mask cuts off what lies beyond it, such as the carousel's far cards.
        for (Transform* up = graphic->GetTransform().Parent(); up; up = up->Parent()) {
            auto* maskRect = dynamic_cast<RectTransform*>(up);
            if (!maskRect || !up->GetGameObject().GetComponent<RectMask>()) continue;
            const Rect mask = maskRect->WorldRect();
            const float xMin = std::max(world.XMin(), mask.XMin()), yMin = std::max(world.YMin(), mask.YMin());
            const float xMax = std::min(world.XMax(), mask.XMax()), yMax = std::min(world.YMax(), mask.YMax());
            world = Rect{xMin, yMin, xMax - xMin, yMax - yMin};
        }
        if (!(world.width > 0) || !(world.height > 0)) continue;
        pieces.push_back({graphic->GetGameObject().Path(), world, Inside(safe, world)});
    }
    return pieces;
}

GameObject& ObjectOf(IView* view) { return dynamic_cast<Component&>(*view).GetGameObject(); }

class ScreenLayout : public ::testing::Test {
protected:
    TestEngine engine;
    void SetUp() override { playertest::LoadGameScene(engine); }
    void TearDown() override { Screen::SetSafeArea({}); }

    void UseScreen(const ScreenCase& screen) {
        Screen::SetResolution(screen.width, screen.height);
        Screen::SetSafeArea(screen.safeArea);
        engine.Step(1);
    }
    static Rect SafeOf(const ScreenCase& screen) {
        return screen.safeArea.width > 0 ? screen.safeArea
                                         : Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }
    // Shows a moment's views over an emptied screen; null when one did not come up.
    std::vector<IView*> ShowMoment(const Moment& moment) {
        auto& views = Find<ViewsSystem>();
        views.HideAll();
        Find<RodsViewModel>().SetShowUpgradeButtons(moment.rodUpgradesOut);
        engine.Step(1);
        std::vector<IView*> shown;
        for (const Shown& view : moment.views) shown.push_back(views.Show(view.id, view.data));
        if (moment.then) moment.then();
        engine.Step(30);  // appearing tweens and animators settle
        return shown;
    }
};

// The texts' tests run once per language, so the languages are checked side by side.
class ScreenLayoutInLanguage : public ScreenLayout, public ::testing::WithParamInterface<LocalizationLanguageID> {
protected:
    void UseScreenInLanguage(const ScreenCase& screen) {
        UseScreen(screen);
        Find<LocalizationModel>().SetLanguage(GetParam());
    }
};

std::vector<LocalizationLanguageID> EveryLanguage() {
    std::vector<LocalizationLanguageID> languages;
    for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>())
        if (language != LocalizationLanguageID::None) languages.push_back(language);
    return languages;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreenLayoutInLanguage, ::testing::ValuesIn(EveryLanguage()),
                         [](const ::testing::TestParamInfo<LocalizationLanguageID>& info) {
                             return std::string(EnumToString(info.param));
                         });

TEST_F(ScreenLayout, EveryViewStaysInsideTheSafeAreaAtEachScreen) {
    for (const ScreenCase& screen : Screens) {
        UseScreen(screen);
        for (const Moment& moment : Moments()) {
            const std::vector<IView*> shown = ShowMoment(moment);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                ASSERT_NE(shown[i], nullptr) << moment.name << ": " << EnumToString(moment.views[i].id);
                for (const Piece& piece : PiecesOf(ObjectOf(shown[i]), SafeOf(screen))) {
                    if (piece.covering) continue;
                    EXPECT_TRUE(Inside(piece.rect, SafeOf(screen)))
                        << screen.name << ", " << moment.name << ": " << piece.path << " " << Describe(piece.rect);
                }
            }
        }
    }
}

TEST_F(ScreenLayout, TheViewsShownTogetherKeepOffEachOtherAtEachScreen) {
    for (const ScreenCase& screen : Screens) {
        UseScreen(screen);
        for (const Moment& moment : Moments()) {
            const std::vector<IView*> shown = ShowMoment(moment);
            std::vector<std::vector<Piece>> pieces;
            for (IView* view : shown) {
                ASSERT_NE(view, nullptr) << moment.name;
                pieces.push_back(PiecesOf(ObjectOf(view), SafeOf(screen)));
            }
            for (std::size_t a = 0; a < pieces.size(); ++a)
                for (std::size_t b = a + 1; b < pieces.size(); ++b)
                    for (const Piece& one : pieces[a])
                        for (const Piece& other : pieces[b])
                            if (!one.covering && !other.covering) {
                                EXPECT_FALSE(Overlap(one.rect, other.rect))
                                    << screen.name << ", " << moment.name << ": " << one.path << " "
                                    << Describe(one.rect) << " covers " << other.path << " " << Describe(other.rect);
                            }
        }
    }
}

TEST_P(ScreenLayoutInLanguage, EveryTextFitsItsPlaceAtEachScreen) {
    for (const ScreenCase& screen : Screens) {
        UseScreenInLanguage(screen);
        for (const Moment& moment : Moments()) {
            for (IView* view : ShowMoment(moment)) {
                ASSERT_NE(view, nullptr) << moment.name;
                for (Text* text : ObjectOf(view).GetComponentsInChildren<Text>()) {
                    if (!text->GetGameObject().ActiveInHierarchy() || text->VisibleText().empty()) continue;
                    const Vector2 size = RectOf(*text)->Size();
                    EXPECT_LE(text->PreferredWidth(), size.x + 0.5f)
                        << screen.name << ", " << moment.name << ": " << text->GetGameObject().Path() << " \""
                        << text->GetText() << "\"";
                    EXPECT_LE(text->PreferredHeight(), size.y + 0.5f)
                        << screen.name << ", " << moment.name << ": " << text->GetGameObject().Path() << " \""
                        << text->GetText() << "\" is too tall";
                }
            }
        }
    }
}

// Every layer keeps its views clear of cut-outs and the home bar, so every view, built or not,
// has the safe area applied.
TEST_F(ScreenLayout, EveryViewHasTheSafeAreaApplied) {
    auto& views = Find<ViewsSystem>();
    EXPECT_TRUE(views.ValidateViewsSafeArea(false, false)) << views.LastSafeAreaReport();
}

// The lootbox window with the most prizes a box pays, its chest opened and its slots landed.
TEST_P(ScreenLayoutInLanguage, TheLootboxSlotsAndButtonsFitAtEachScreen) {
    auto& factory = Find<RewardsModel>().GetRewardFactory();
    RewardList prizes;
    for (int i = 0; i < 4; ++i) prizes.push_back(factory.Get(RewardType::Coins, 99999, 0));
    for (const ScreenCase& screen : Screens) {
        UseScreenInLanguage(screen);
        auto& views = Find<ViewsSystem>();
        views.HideAll();
        engine.Step(1);
        IView* shown = views.Show(ViewConfigID::LootBoxConfig,
                                  std::make_shared<LootBoxViewControllerData>(prizes, TierType::tier4));
        ASSERT_NE(shown, nullptr);
        auto& view = dynamic_cast<LootBoxView&>(*shown);
        engine.Step(60);
        view.ChestButton()->Press();
        engine.Step(20);
        const std::string where = screen.name;
        ASSERT_TRUE(view.StopButton()->GetGameObject().ActiveInHierarchy()) << where;
        for (int stopped = 0; stopped < 2; ++stopped) {
            // Spinning with the stop button, then landed with the take-all button.
            if (stopped) {
                view.StopButton()->Press();
                engine.Step(30);
                ASSERT_TRUE(view.TakeAllButton()->GetGameObject().ActiveInHierarchy()) << where;
            }
            for (const Piece& piece : PiecesOf(view.GetGameObject(), SafeOf(screen))) {
                if (piece.covering) continue;
                EXPECT_TRUE(Inside(piece.rect, SafeOf(screen))) << where << ": " << piece.path << " " << Describe(piece.rect);
            }
            for (Text* text : view.GetGameObject().GetComponentsInChildren<Text>()) {
                if (!text->GetGameObject().ActiveInHierarchy() || text->VisibleText().empty()) continue;
                const Vector2 size = RectOf(*text)->Size();
                EXPECT_LE(text->PreferredWidth(), size.x + 0.5f)
                    << where << ": " << text->GetGameObject().Path() << " \"" << text->GetText() << "\"";
                EXPECT_LE(text->PreferredHeight(), size.y + 0.5f) << where << ": " << text->GetGameObject().Path();
            }
        }
    }
}

// Every warning the game gives and every zone's name fit their banners, whichever language.
TEST_F(ScreenLayout, EveryWarningAndZoneNameFitsItsBannerInEveryLanguageAtEachScreen) {
    const LocalizationKeyID warnings[] = {LocalizationKeyID::message_fishInventoryIsFull,
                                          LocalizationKeyID::message_baitsInventoryIsFull,
                                          LocalizationKeyID::message_castBlocked, LocalizationKeyID::message_castOnGround,
                                          LocalizationKeyID::message_castTooShallow};
    auto& texts = Find<LocalizationModel>();
    auto& zones = Find<ZoneModel>();
    auto& views = Find<ViewsSystem>();
    const auto fits = [&](ViewConfigID id, const std::string& where) {
        const auto& shown = views.ActiveViews(id);
        ASSERT_EQ(shown.size(), 1u) << where;
        auto* view = dynamic_cast<MessageBannerView*>(shown.front());
        ASSERT_NE(view, nullptr) << where;
        Text* text = view->MessageText();
        ASSERT_FALSE(text->GetText().empty()) << where;
        const Vector2 size = RectOf(*text)->Size();
        EXPECT_LE(text->PreferredWidth(), size.x + 0.5f) << where << ": \"" << text->GetText() << "\"";
        EXPECT_LE(text->PreferredHeight(), size.y + 0.5f) << where << ": \"" << text->GetText() << "\"";
    };
    for (const ScreenCase& screen : Screens) {
        UseScreen(screen);
        for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>()) {
            if (language == LocalizationLanguageID::None) continue;
            texts.SetLanguage(language);
            const std::string where = std::string(screen.name) + ", " + EnumToString(language);
            for (const LocalizationKeyID key : warnings) {
                Find<WarningModel>().ShowWarning(texts.GetString(key));
                fits(ViewConfigID::WarningConfig, where + ", " + EnumToString(key));
            }
            for (const ZoneID zone : EnumsHelper::GetValues<ZoneID>()) {
                if (zones.PlayerZone() == zone) zones.PlayerEnterZone(zone == ZoneID::Boat ? ZoneID::Lake : ZoneID::Boat);
                zones.PlayerEnterZone(zone);
                fits(ViewConfigID::ZoneMessageConfig, where + ", " + EnumToString(zone));
            }
        }
    }
}
