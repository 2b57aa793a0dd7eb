/*
 * Turns the outcome of a pull into the content of the fish card. Show runs in a fixed order:
 * SetupView picks pictures and buttons, SetText writes names and prices, GetViewData computes the
 * numbers, and then the view animates, since the animation reads those numbers. SetupView and
 * SetText use View() and Data() directly and rely on Show having tested both. The subscription to
 * the tutorial's flag lasts from Show to Hide.
 */
#include "fishing/card/FishInfoViewController.h"

#include <algorithm>

#include "core/helpers/Extensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/items/FishSavableData.h"
#include "services/localization/TextCase.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

namespace {

// This and the overload below ignore null, so a card that lacks an element still gets the rest set
// up.
void SetActive(Component* component, bool value) {
    if (component) component->GetGameObject().SetActive(value);
}

void SetActive(GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

// Every item's icon is checked against the sprite sheets at load; an item without one shows the
// view's generic picture.
std::string ShownSprite(const std::string& sprite, const std::string& fallback) {
    return sprite.empty() ? fallback : sprite;
}

void SetLabel(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Gives an empty string without a localization model. The language goes along to the upper-casing
// because case rules differ: Turkish, for one, has a dotted capital I.
std::string FishInfoViewController::Text(LocalizationKeyID key, bool upper) const {
    if (!localizationModel) return {};
    const std::string& text = localizationModel->GetString(key);
    return upper ? ToUpperText(text, localizationModel->LanguageIDCurrent()) : text;
}

std::string FishInfoViewController::TryAgainLable() const { return Text(LocalizationKeyID::tryAgaint, true); }
std::string FishInfoViewController::TryAgainPearlsLable() const {
    return Text(LocalizationKeyID::catchImmediately, true);
}
std::string FishInfoViewController::CompleteLable() const { return Text(LocalizationKeyID::complete, true); }
std::string FishInfoViewController::FishIsGoneMessage() const { return Text(LocalizationKeyID::fishIsGone, true); }
std::string FishInfoViewController::NewFishLabel() const { return Text(LocalizationKeyID::newFish, false); }
std::string FishInfoViewController::RecordFishLabel() const { return Text(LocalizationKeyID::recordFish, false); }

FishInfoView::ViewData FishInfoViewController::GetViewData(const FishInfoData& data) {
    FishInfoView::ViewData view;
    // Without a fish the numbers all stay 0 and no mark is set.
    if (!data.fishItem) return view;
    const FishSavableData fish(data.fishItem);
    const auto definition = data.fishItem->GetItemData<FishItemData>();
    view.fishSize = fish.Weight();
    // Without a definition the fish's own weight serves as the maximum, which fills the bar
    // completely.
    view.maxFishSize = definition ? definition->MaxWeight() : view.fishSize;
    view.stars = fish.Stars();
    // The margins are drawn separately, so the weight need not be the middle of the range, and
    // each call draws new ones. For a weight of 950 and a maximum of 1000 each margin is 50 to
    // 100: the low end lands between 850 and 900, the high end is cut to 1000.
    const float below = Random::Range(0.05f * view.maxFishSize, 0.1f * view.maxFishSize);
    const float above = Random::Range(0.05f * view.maxFishSize, 0.1f * view.maxFishSize);
    // std::clamp needs a lower bound that does not exceed the upper one; raising a negative
    // maximum to 0 keeps that true.
    const float top = std::max(view.maxFishSize, 0.0f);
    view.fishSizeLow = std::clamp(view.fishSize - below, 0.0f, top);
    view.fishSizeHigh = std::clamp(view.fishSize + above, 0.0f, top);
    view.newFish = data.isNewFish;
    view.recordFish = data.isRecordFish;
    return view;
}

void FishInfoViewController::Show() {
    FishInfoView* view = View();
    if (!view || !Data()) return;
    SetupView();
    SetText();
    view->SetViewData(GetViewData(*Data()));
    view->PlayShowAnimation(Data()->success);
    // Called once directly, because the subscription below reports just the changes that come
    // later.
    UpdateHilight();
    // Cleared first, so showing the card again without a Hide does not stack a second handler.
    _subscriptions.Clear();
    if (fishInfoViewModel)
        _subscriptions.Add(fishInfoViewModel->OnTutorialHilightForTryAgainButtonChanged, [this] { UpdateHilight(); });
}

void FishInfoViewController::Hide() {
    _subscriptions.Clear();
    // The card goes back to the pool: it must not come back lifted above the overlay.
    if (FishInfoView* view = View()) Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(view->TryAgainCoinsButton());
}

void FishInfoViewController::UpdateHilight() {
    FishInfoView* view = View();
    Button* tryAgain = view ? view->TryAgainCoinsButton() : nullptr;
    if (!tryAgain) return;
    if (fishInfoViewModel && fishInfoViewModel->TutorialHilightForTryAgainButton())
        Extensions::SafeActivateComponent<TutorialHilightAndAnimation>(*tryAgain);
    else
        Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(tryAgain);
}

void FishInfoViewController::SetupView() {
    FishInfoView* view = View();
    const FishInfoData& data = *Data();
    const bool won = data.success;
    if (Image* back = view->Backround()) {
        back->SetSpriteName(won ? view->BackroundWinSprite() : view->BackroundLoseSprite());
        back->SetColor(won ? Color{0.93f, 0.96f, 1, 0.97f} : Color{0.88f, 0.86f, 0.9f, 0.97f});
    }
    const auto fishData = data.fishItem ? data.fishItem->GetItemData<FishItemData>() : nullptr;
    const std::string icon = ShownSprite(fishData ? fishData->Icon() : std::string(), "Icons/fish");
    if (Image* image = view->FishIcon()) {
        image->SetSpriteName(icon);
        // Tinting the same sprite black makes the silhouette, so a lost fish needs no picture of
        // its own.
        image->SetColor(won ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    }
    if (Image* image = view->FishButtonIcon()) image->SetSpriteName(icon);
    SetActive(view->QuestionSign(), !won);
    SetActive(view->ContinueButton(), won);
    // True only with a fishingModel, which is why the pearl condition below can use the model
    // without another check. The pearl retry needs everything the coin retry needs, plus
    // monetization and the model's own consent.
    const bool retry = !won && fishingModel && fishingModel->TryAgainAvaliable();
    SetActive(view->TryAgainCoinsButton(), retry);
    SetActive(view->TryAgainPearlsButton(), retry && monetizationModel && monetizationModel->IsAvaliable() &&
                                                fishingModel->TryAgainForPearlsAbaliable());
    // Null when no spent bait is known: the lost-bait panel then stays hidden, and both bait
    // pictures use the view's default.
    const auto spent = inventoryBitesModel ? inventoryBitesModel->LastSpendBait() : nullptr;
    SetActive(view->BaitLost(), !won && spent);
    const std::string baitIcon = spent ? ShownSprite(spent->Icon(), view->DefaultBaitSprite()) : view->DefaultBaitSprite();
    if (Image* image = view->BaitLostIcon()) image->SetSpriteName(baitIcon);
    if (Image* image = view->BaitButtonIcon()) image->SetSpriteName(baitIcon);
}

void FishInfoViewController::SetText() {
    FishInfoView* view = View();
    const FishInfoData& data = *Data();
    // Without a fish both prices are written as 0.
    int coins = 0;
    int pearls = 0;
    if (data.fishItem) {
        const FishSavableData fish(data.fishItem);
        coins = fish.TryAgainCoinsCost();
        pearls = fish.TryAgainPearlsCost();
    }
    // Prices are written after a won pull as well, where SetupView has already hidden both retry
    // buttons.
    SetLabel(view->TryAgainCoinsText(), TryAgainLable() + " " + std::string(RichTextExtensions::coinIconCode) +
                                                 std::to_string(coins));
    SetLabel(view->TryAgainPearlsText(), TryAgainPearlsLable() + " " +
                                                  std::string(RichTextExtensions::pearlIconCode) + std::to_string(pearls));
    view->SetCompleteButtonLable(CompleteLable());
    const auto fishData = data.fishItem ? data.fishItem->GetItemData<FishItemData>() : nullptr;
    // The name and the fish-gone text exclude each other. The unused one is blanked rather than
    // skipped, because a card from the pool would still carry its previous text.
    SetLabel(view->FishNameField(), data.success && fishData ? fishData->Name() : std::string());
    SetLabel(view->FishGoneText(), data.success ? std::string() : FishIsGoneMessage());
    // Both mark texts are filled whatever the outcome; the view's animation decides which mark, if
    // any, becomes visible.
    SetLabel(view->NewFishText(), NewFishLabel());
    SetLabel(view->RecordFishText(), RecordFishLabel());
}

}  // namespace game

REGISTER_COMPONENT(game::FishInfoViewController)
REGISTER_COMPONENT(game::FishInfoViewModel)
