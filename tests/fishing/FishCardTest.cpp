// The fish card: its weight texts, a lost fish's range, its labels, buttons and texts, and
// that every text fits its place in every language.
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/card/FishInfoViewController.h"
#include "fishing/card/FishSizeView.h"
#include "fishing/statistics/FishingStatisticModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "services/localization/LocalizationModel.h"
#include "services/localization/TextCase.h"
#include "services/store/MonetizationModel.h"
#include "tests/fishing/FishingScene.h"

using namespace fishing_test;

namespace {

// Each test builds its own item here, so a weight written for one test belongs to that item.
// FishSavableData is a temporary over the item; a later FishSavableData over the same item reads
// the weight back.
InventoryItemPtr Fish(FishID id, float weight) {
    auto data = Model<ItemDbModel>().GetFishData(id);
    auto item = std::make_shared<InventoryItem>(data);
    FishSavableData(item).SetWeight(weight);
    return item;
}

// The fish goes to GivingFishModel before the window is shown, so the model and the card's data
// name the same item. Callers hide the last card before showing the next one.
FishInfoView* ShowCard(bool success, const InventoryItemPtr& fish, bool isNew, bool isRecord) {
    Model<GivingFishModel>().SetFishToGive(fish, fish->GetItemData<FishItemData>());
    return Model<ViewsSystem>().Show<FishInfoView>(ViewConfigID::FishInfoConfig,
                                                   std::make_shared<FishInfoData>(success, fish, isNew, isRecord));
}

// Reads the object's own flag and not its parents'. A null component counts as inactive, so
// EXPECT_TRUE also proves that the button exists, while EXPECT_FALSE accepts a missing one.
bool Active(Component* component) { return component && component->GetGameObject().ActiveSelf(); }

}  // namespace

TEST(FishCard, WeightTextsInGramsAndKilograms) {
    struct Case {
        float low, high;
        const char* culture;
        const char* success;  // of high
        const char* failure;
    };
    // The unrounded upper weight picks the unit for both ends: 999.6 stays in grams and reads 1000
    // g, while 300 beside 1000 becomes 0.30 kg. Halves round up: 12.5 gives 13, and 1005 g gives
    // 1,01 kg, though plain formatting of the double 1.005 to two places would give 1.00. The
    // culture picks the decimal mark, a point for English and a comma for German, Russian and
    // Turkish.
    const Case cases[] = {
        {0, 999.4f, "English", "999 g", "0-999 g"},
        {12.5f, 999.6f, "English", "1000 g", "13-1000 g"},
        {300, 1000, "English", "1.00 kg", "0.30-1.00 kg"},
        {940, 1005, "German", "1,01 kg", "0,94-1,01 kg"},
        {1500, 12345, "Russian", "12,35 kg", "1,50-12,35 kg"},
        {5, 40, "Korean", "40 g", "5-40 g"},
        {999, 1250, "Turkish", "1,25 kg", "1,00-1,25 kg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FishSizeView::SuccessText(c.high, c.culture), c.success) << c.high << " " << c.culture;
        EXPECT_EQ(FishSizeView::FailureText(c.low, c.high, c.culture), c.failure) << c.low << " " << c.culture;
    }
}

TEST(FishCard, ALostFishShowsARangeAroundItsWeightCutAtTheEnds) {
    TestEngine engine;
    LoadFishingScene();
    auto fish = Fish(FishID::Fish1, 30);
    // Item data is handed out as const; the cast lets the test set a maximum of 400, from which
    // the bounds below are worked out.
    auto data = std::const_pointer_cast<FishItemData>(fish->GetItemData<FishItemData>());
    const float max = 400;
    data->_maxWeight = max;
    // The ends may differ from call to call, so the bounds are checked many times. They fit a
    // margin of 20 to 40 g, 5 to 10 % of 400, on each side of 30: the low end would run from -10
    // to 10 and is cut at 0, the high end runs from 50 to 70.
    for (int i = 0; i < 300; ++i) {
        const auto view = FishInfoViewController::GetViewData(FishInfoData(false, fish, false, false));
        EXPECT_FLOAT_EQ(view.maxFishSize, max);
        EXPECT_GE(view.fishSizeLow, 0);
        EXPECT_LE(view.fishSizeLow, 10.0f + 1e-3f);
        EXPECT_GE(view.fishSizeHigh, 50.0f - 1e-3f);
        EXPECT_LE(view.fishSizeHigh, 70.0f + 1e-3f);
    }
    // Even the smallest margin, 20 g, takes 395 to 415, past the maximum, so the high end is
    // exactly 400 and one call is enough.
    FishSavableData(fish).SetWeight(395);
    const auto top = FishInfoViewController::GetViewData(FishInfoData(false, fish, false, false));
    EXPECT_FLOAT_EQ(top.fishSizeHigh, max);
}

TEST(FishCard, WonAndLostCardsShowTheirOwnButtonsTextsAndMarks) {
    TestEngine engine;
    LoadFishingScene();
    // The controllers need one frame to come on before a view is shown.
    engine.Step(1);
    const auto fish = Fish(FishID::Fish3, 1200);
    // A new species that is also a record shows only the new-fish label.
    FishInfoView* card = ShowCard(true, fish, true, true);
    ASSERT_NE(card, nullptr);
    // Sixty frames are one second of game time, which lets the card settle before its labels are
    // read.
    engine.Step(60);
    EXPECT_TRUE(card->NewFishLabel()->ActiveSelf());
    EXPECT_FALSE(card->RecordFishLabel()->ActiveSelf());
    EXPECT_TRUE(Active(card->ContinueButton()));
    EXPECT_FALSE(Active(card->TryAgainCoinsButton()));
    EXPECT_FALSE(card->QuestionSign()->ActiveSelf());
    EXPECT_EQ(card->FishNameField()->GetText(), fish->GetItemData<FishItemData>()->Name());
    EXPECT_EQ(card->FishGoneText()->GetText(), "");
    EXPECT_EQ(card->GetFishSizeView()->SizeText()->GetText(), "1.20 kg");
    Model<ViewsSystem>().Hide(card);

    // A record of a known species shows the record label.
    card = ShowCard(true, fish, false, true);
    engine.Step(60);
    EXPECT_FALSE(card->NewFishLabel()->ActiveSelf());
    EXPECT_TRUE(card->RecordFishLabel()->ActiveSelf());
    Model<ViewsSystem>().Hide(card);

    // Lost: both retries with their prices, the question mark and the upper-cased texts.
    card = ShowCard(false, fish, false, false);
    // The prices are read from the same item the card shows, so the checks below cover how the
    // texts are put together and not fixed amounts.
    const FishSavableData saved(fish);
    auto& texts = Model<LocalizationModel>();
    EXPECT_TRUE(Active(card->TryAgainCoinsButton()));
    EXPECT_TRUE(Active(card->TryAgainPearlsButton()));
    EXPECT_FALSE(Active(card->ContinueButton()));
    EXPECT_TRUE(card->QuestionSign()->ActiveSelf());
    EXPECT_FALSE(card->BaitLost()->ActiveSelf());
    // Black at full alpha leaves the fish's outline and hides its colours.
    EXPECT_EQ(card->FishIcon()->GetColor(), (Color{0, 0, 0, 1}));
    // The sprite tag and the price are joined on after the upper-casing, so the tag stays in lower
    // case.
    EXPECT_EQ(card->TryAgainCoinsText()->GetText(),
              ToUpperText(texts.GetString(LocalizationKeyID::tryAgaint), LocalizationLanguageID::English) +
                  " <sprite=0>" + std::to_string(saved.TryAgainCoinsCost()));
    EXPECT_EQ(card->TryAgainPearlsText()->GetText(),
              ToUpperText(texts.GetString(LocalizationKeyID::catchImmediately), LocalizationLanguageID::English) +
                  " <sprite=2>" + std::to_string(saved.TryAgainPearlsCost()));
    EXPECT_EQ(card->FishNameField()->GetText(), "");
    Model<ViewsSystem>().Hide(card);

    // Monetization blocked: only the coin retry; no retry allowed: neither.
    Model<MonetizationModel>().SetBlocked(true);
    card = ShowCard(false, fish, false, false);
    EXPECT_TRUE(Active(card->TryAgainCoinsButton()));
    EXPECT_FALSE(Active(card->TryAgainPearlsButton()));
    Model<ViewsSystem>().Hide(card);
    // Monetization is still blocked here, so the coin button is the one whose state changes
    // between the last two cards.
    Model<FishingModel>().SetTryAgainAvaliable(false);
    card = ShowCard(false, fish, false, false);
    EXPECT_FALSE(Active(card->TryAgainCoinsButton()));
    EXPECT_FALSE(Active(card->TryAgainPearlsButton()));
}

TEST(FishCard, TheStarsGrowOneByOneAndNoMoreThanTheCardHas) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    auto fish = Fish(FishID::Fish3, 1);
    auto data = std::const_pointer_cast<FishItemData>(fish->GetItemData<FishItemData>());
    // The starting weight of 1 is a filler: the maximum can be read only once the item exists. At
    // the maximum weight the fish has ten stars, the most a fish can be given here.
    FishSavableData(fish).SetWeight(data->MaxWeight());
    FishInfoView* card = ShowCard(true, fish, false, false);
    const int stars = FishSavableData(fish).Stars();
    ASSERT_EQ(stars, 10);
    // Four seconds give the stars time to grow one after another.
    engine.Step(240);
    int grown = 0;
    // Counts the stars that are switched on and have practically reached full size; an empty place
    // adds 0.
    for (const auto& star : card->Stars())
        grown += star && star->GetGameObject().ActiveSelf() && star->LocalScale().x > 0.99f;
    // A card with fewer places than the fish has stars fills them all and stops there.
    EXPECT_EQ(grown, std::min<int>(stars, static_cast<int>(card->Stars().size())));
}

TEST(FishCard, EveryTextFitsItsPlaceInEveryLanguage) {
    TestEngine engine;
    LoadFishingScene();
    engine.Step(1);
    const auto fish = Fish(FishID::Fish8, 1234);
    for (const LocalizationLanguageID language : EnumsHelper::GetValues<LocalizationLanguageID>()) {
        if (language == LocalizationLanguageID::None) continue;
        // The language is set before the card is shown, so its texts are written in it.
        Model<LocalizationModel>().SetLanguage(language);
        // The name is empty on a lost card and the fish-gone text on a won one, so it takes both
        // cards to measure each of them with words in it.
        for (const bool won : {true, false}) {
            FishInfoView* card = ShowCard(won, fish, true, false);
            ASSERT_NE(card, nullptr);
            engine.Step(60);
            for (engine::Text* text : {card->FishNameField(), card->FishGoneText(), card->TryAgainCoinsText(),
                                       card->TryAgainPearlsText(), card->NewFishText(), card->RecordFishText(),
                                       card->GetFishSizeView()->SizeText()}) {
                // The place's size belongs to RectTransform, while GetTransform gives the base
                // type.
                const auto* rect = dynamic_cast<const RectTransform*>(&text->GetTransform());
                ASSERT_NE(rect, nullptr);
                const float width = rect->Size().x;
                EXPECT_LE(text->PreferredWidth(), width)
                    << EnumToString(language) << " " << text->GetGameObject().Name() << ": " << text->GetText();
            }
            Model<ViewsSystem>().Hide(card);
        }
    }
}

TEST(TextCase, UpperCasesEachScriptOfTheGame) {
    struct Case {
        const char* text;
        LocalizationLanguageID language;
        const char* upper;
    };
    const Case cases[] = {
        {"try again", LocalizationLanguageID::English, "TRY AGAIN"},
        {"noch einmal äöü ß", LocalizationLanguageID::German, "NOCH EINMAL ÄÖÜ ß"},
        {"ещё раз", LocalizationLanguageID::Russian, "ЕЩЁ РАЗ"},
        {"ψάρι ξέφυγε ς", LocalizationLanguageID::Greek, "ΨΆΡΙ ΞΈΦΥΓΕ Σ"},
        {"tekrar dene ığş", LocalizationLanguageID::Turkish, "TEKRAR DENE IĞŞ"},
        {"bir kez daha i", LocalizationLanguageID::Turkish, "BİR KEZ DAHA İ"},
        {"încearcă șț", LocalizationLanguageID::Romanian, "ÎNCEARCĂ ȘȚ"},
        {"다시 5 kg", LocalizationLanguageID::Korean, "다시 5 KG"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToUpperText(c.text, c.language), c.upper) << c.text;
}
