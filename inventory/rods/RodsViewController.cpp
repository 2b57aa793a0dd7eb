/*
 * Redraws the rods panel from the rod model and turns the panel's three inputs into model calls.
 * Show subscribes one shared redraw to the models' events and the handlers to the view's events,
 * then draws once; Hide drops every subscription. The handlers do not touch the view: they change
 * a model or open the store, and any redraw comes back through the events subscribed in Show.
 * Injected models are tested for null before use, so the panel still draws what it can when one is
 * absent.
 */
#include "inventory/rods/RodsViewController.h"

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "core/helpers/Format.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

namespace {

void PlayClick() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
}

}  // namespace

std::string RodsViewController::CardsText(int cards, int cardsToUpgrade) {
    // With 3 cards of 5 the 3 is red, with 5 of 5 it is green. The slash takes the first number's
    // colour, because the second tag opens only after it.
    const char* colour = cards < cardsToUpgrade ? "<color=\"red\">" : "<color=\"green\">";
    return Format("{0}{1}/<color=\"green\">{2}", colour, cards, cardsToUpgrade);
}

// The block is added here and not in the model, so it changes what UpdateView draws but not what
// OnUpgradeRod asks of the rod.
bool RodsViewController::CanUpgrade() const { return fishingRodsModel && fishingRodsModel->CanUpgrade() && !Blocked(); }

bool RodsViewController::CanPerformUpgrade() const {
    return fishingRodsModel && fishingRodsModel->CanPerformUpgrade() && !Blocked();
}

std::string RodsViewController::UpgradeCoinsLable() const {
    // Without a localization model the word is empty, and the label is left with the icon and the
    // price UpdateView appends.
    const std::string upgrade = localizationModel ? localizationModel->GetString(LocalizationKeyID::upgrade) : "";
    return RichTextExtensions::AddCoinsIcon(upgrade, true);
}

std::string RodsViewController::UpgradePearlsLable() const {
    const std::string upgrade = localizationModel ? localizationModel->GetString(LocalizationKeyID::upgrade) : "";
    return RichTextExtensions::AddPearlsIcon(upgrade, true);
}

void RodsViewController::Show() {
    // Clearing first makes a second Show without a Hide harmless; otherwise one press on the coins
    // button would try two upgrades.
    _subscriptions.Clear();
    RodsView* view = View();
    if (!view) return;
    auto update = [this] { UpdateView(); };
    if (ViewModel) {
        _subscriptions.Add(ViewModel->OnShowUpgradeButtonsChanged, update);
        _subscriptions.Add(ViewModel->OnBlockedUpgradeButtonChanged, update);
        _subscriptions.Add(ViewModel->OnTutorialHilight_UpgradeButtonChanged, [this] { UpdateTutorialHilight(); });
    }
    if (fishingRodsModel) {
        _subscriptions.Add(fishingRodsModel->OnRodItemChanged, update);
        _subscriptions.Add(fishingRodsModel->OnRodCardsChanged, update);
        _subscriptions.Add(fishingRodsModel->OnRodLevelChanged, update);
    }
    if (coinsModel) _subscriptions.Add(coinsModel->OnChange, update);
    if (pearlsModel) _subscriptions.Add(pearlsModel->OnChange, update);
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, update);
    _subscriptions.Add(view->OnUpgrade, [this] { OnUpgradeRod(); });
    _subscriptions.Add(view->OnPearlsUpgrade, [this] { OnPearlsUpgradeRod(); });
    _subscriptions.Add(view->OnClick, [this] { OnClick(); });
    // The events only tell of later changes, so the first state has to be drawn by hand. The
    // highlight has its own event and its own update, and UpdateView leaves it alone.
    UpdateView();
    UpdateTutorialHilight();
}

void RodsViewController::Hide() {
    _subscriptions.Clear();
    // Takes the highlight off the button but leaves the view model's flag as it is, so the next
    // Show puts it back if the tutorial still wants it.
    if (RodsView* view = View(); view && view->UpgradeCoinsButton())
        Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(view->UpgradeCoinsButton());
}

void RodsViewController::UpdateView() {
    RodsView* view = View();
    if (!view || !fishingRodsModel) return;
    const FishingRodsModel& rod = *fishingRodsModel;
    if (const auto data = rod.RodData()) view->SetIcon(data->Icon());
    view->SetLevelText(std::to_string(rod.RodAttack()));
    // Returning here also keeps the card need and the prices of a next level from being asked for
    // when there is none.
    if (rod.IsMaxLevel()) {
        view->SetActiveRodCardsSlider(false);
        view->SetActiveUpgradeCoinsButton(false);
        view->SetActiveUpgradePearlsButton(false);
        view->SetActiveCardsCountText(false);
        return;
    }
    const bool showButtons = ViewModel && ViewModel->ShowUpgradeButtons();
    view->SetActiveUpgradePearlsButton(showButtons && monetizationModel && monetizationModel->IsAvaliable());
    view->SetCardsCountText(CardsText(rod.RodCards(), rod.CardsToUpgrade()));
    view->SetActiveCardsCountText(true);
    view->SetUpgradeCoinsButtonLableText(UpgradeCoinsLable() + std::to_string(rod.UpgradePrice()));
    view->SetUpgradePearlsButtonLableText(UpgradePearlsLable() + std::to_string(rod.PearlsUpgradePrice()));
    view->SetActiveRodCardsSlider(true);
    // CanPerformUpgrade sets only the opacity; CanUpgrade below decides whether the button shows
    // without the panel being tapped open.
    view->SetInteractableUpgradeCoinsButton(CanPerformUpgrade());
    if (CanUpgrade()) {
        view->SetActiveUpgradeCoinsButton(true);
        view->SetRodCardsFillAmount(1);
    } else {
        view->SetActiveUpgradeCoinsButton(showButtons);
        // A level that needs no cards reads as full rather than dividing by zero.
        const int need = rod.CardsToUpgrade();
        // 3 cards of 4 give 0.75; without the casts the integer division would give 0.
        view->SetRodCardsFillAmount(need > 0 ? static_cast<float>(rod.RodCards()) / static_cast<float>(need) : 1.0f);
    }
}

void RodsViewController::OnClick() {
    // No redraw is needed here: the setter announces the change, and the subscription made in Show
    // runs UpdateView.
    if (ViewModel) ViewModel->SetShowUpgradeButtons(!ViewModel->ShowUpgradeButtons());
}

void RodsViewController::OnUpgradeRod() {
    PlayClick();
    if (fishingRodsModel) fishingRodsModel->TryUpgradeRod();
}

void RodsViewController::OnPearlsUpgradeRod() {
    if (!fishingRodsModel || fishingRodsModel->IsMaxLevel()) return;
    PlayClick();
    // Read before the upgrade, since the price may differ once the level has gone up; the check
    // and the charge both use this number.
    const int price = fishingRodsModel->PearlsUpgradePrice();
    if (!pearlsModel || !pearlsModel->CanSpendPearls(price)) {
        if (storeViewModel) storeViewModel->SetShow(true);
        return;
    }
    // The pearls are written at once and the rod later: both land together or neither does.
    ModelsSystem* models = ModelsSystem::Instance();
    // Has to be a named local declared ahead of both changes, so that its scope covers the upgrade
    // and the charge.
    StorageModel::SaveGroup action(models ? models->Get<StorageModel>() : nullptr);
    fishingRodsModel->UpgradeRodCardsFree();
    pearlsModel->RemvoePearls(price, RemovePearlsType::UpgradeRod);
}

void RodsViewController::UpdateTutorialHilight() {
    RodsView* view = View();
    Button* coins = view ? view->UpgradeCoinsButton() : nullptr;
    if (!coins) return;
    // Follows the tutorial's flag alone; neither the block nor the button's visibility is
    // considered.
    if (ViewModel && ViewModel->TutorialHilight_UpgradeButton())
        Extensions::SafeActivateComponent<TutorialHilightAndAnimation>(*coins);
    else
        Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(coins);
}

}  // namespace game

REGISTER_COMPONENT(game::RodsViewController)
