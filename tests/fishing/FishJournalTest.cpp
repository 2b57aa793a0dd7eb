// The fish journal's window as the catch flow opens it: the fish it is opened on, its close
// button ending the flow, the new-fish label shown once, a bite closing it, and every text
// fitting its place in every language.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "services/localization/LocalizationModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

InventoryItemPtr Fish(FishID id, float weight) {
    auto data = Model<ItemDbModel>().GetFishData(id);
    auto item = std::make_shared<InventoryItem>(data);
    FishSavableData(item).SetWeight(weight);
    return item;
}

void Land(FishID id, float weight) {
    const auto item = Fish(id, weight);
    Model<GivingFishModel>().SetFishToGive(item, item->GetItemData<FishItemData>());
    Model<FishingModel>().FisingSuccessful(2);
}

FishJournalView* Journal() {
    return Model<ViewsSystem>().IsShow(ViewConfigID::FishJournalConfig) ? SceneManager::FindObjectOfType<FishJournalView>()
                                                                         : nullptr;
}

// The window's one button.
Button* CloseButton(FishJournalView& journal) { return journal.GetComponentInChildren<Button>(); }

bool Shown(GameObject* object) { return object && object->ActiveInHierarchy(); }

}  // namespace

TEST(FishJournal, AFirstCatchOpensItOnTheFishAndItsCloseButtonEndsTheFlow) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    std::vector<AudioID> sounds;
    Subscriptions bag;
    bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { sounds.push_back(id); });

    Land(FishID::Fish3, 1200);
    SceneManager::FindObjectOfType<FishInfoView>()->ContinueButton()->Press();
    engine.Step(1);
    FishJournalView* journal = Journal();
    ASSERT_NE(journal, nullptr) << "the journal's window is up after the card";
    FishDetailsView* details = journal->GetFishDetailsView();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(journal->HeaderText()->GetText(), "FishJournal");
    EXPECT_EQ(details->FishNameField()->GetText(), "Sea bream");
    EXPECT_EQ(details->FishCatchCountField()->GetText(), "Caught: 1");
    EXPECT_TRUE(Shown(details->NewFishLabel()));
    EXPECT_EQ(sounds, (std::vector<AudioID>{AudioID::Click, AudioID::Click})) << "the card's continue, the journal opening";

    engine.Step(30);
    EXPECT_TRUE(Model<RewardFlowModel>().RewardFlowActive());
    Button* close = CloseButton(*journal);
    ASSERT_NE(close, nullptr);
    close->Press();
    engine.Step(1);
    EXPECT_EQ(sounds.size(), 3u);
    EXPECT_FALSE(Model<FishJournalViewModel>().Show());
    EXPECT_EQ(Journal(), nullptr);
    EXPECT_FALSE(Model<RewardFlowModel>().RewardFlowActive()) << "the flow ends with the journal";

    // Opened again on the same species, it is no longer new.
    Model<FishJournalViewModel>().SetShow(true);
    ASSERT_NE(Journal(), nullptr);
    EXPECT_FALSE(Shown(Journal()->GetFishDetailsView()->NewFishLabel()));
}

TEST(FishJournal, ASpeciesNeverCaughtShowsNoNameAndABiteClosesTheJournal) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& viewModel = Model<FishJournalViewModel>();
    viewModel.SetSelectedFishId("7");
    viewModel.SetShow(true);
    FishJournalView* journal = Journal();
    ASSERT_NE(journal, nullptr);
    FishDetailsView* details = journal->GetFishDetailsView();
    EXPECT_EQ(details->FishNameField()->GetText(), "");
    EXPECT_EQ(details->FishCatchCountField()->GetText(), "");
    EXPECT_EQ(details->FishIcon()->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(Shown(details->NewFishLabel()));

    Model<FishingModel>().SetState(FishingState::biting);
    EXPECT_FALSE(viewModel.Show());
    EXPECT_EQ(Journal(), nullptr);
}

TEST(FishJournal, EveryTextFitsItsPlaceInEveryLanguage) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto& viewModel = Model<FishJournalViewModel>();
    auto& statistics = Model<FishingStatisticModel>();
    viewModel.SetShow(true);
    FishJournalView* journal = Journal();
    ASSERT_NE(journal, nullptr);
    FishDetailsView* details = journal->GetFishDetailsView();
    for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>()) {
        if (language == LocalizationLanguageID::None) continue;
        Model<LocalizationModel>().SetLanguage(language);
        for (const auto& fish : Model<ItemDbModel>().GetFishDataBase().Datas()) {
            statistics.ReciveFish(Fish(fish->fishID(), 500));  // caught, so its name and count are written
            viewModel.SetSelectedFishId(fish->ID());
            for (engine::Text* text : {journal->HeaderText(), journal->NewFishText(), details->FishNameField(),
                                       details->LocationField(), details->FishCatchCountField()}) {
                ASSERT_NE(text, nullptr);
                const auto* rect = dynamic_cast<const RectTransform*>(&text->GetTransform());
                ASSERT_NE(rect, nullptr);
                EXPECT_LE(text->PreferredWidth(), rect->Size().x)
                    << EnumToString(language) << " " << text->GetGameObject().Name() << ": " << text->GetText();
            }
        }
    }
}
