/*
 * Works out afresh what to show whenever something relevant changes. ProcessState runs at the
 * start and on changes of screen blocking or rod cards, and chooses between pointing at a reward,
 * pointing at the upgrade and waiting. The lootbox handler takes the highlights away while the box
 * is open and returns to ProcessState when it closes with no reward left. A change of the rod's
 * level is what can complete the step.
 */
#include "quests/tutorial/steps/TutorialStep_UpgradeFishingRod.h"

namespace game {

void TutorialStep_UpgradeFishingRod::OnStart() {
    ProcessState();
    if (ViewsStateModel* views = viewsStateModel.Get())
        _subscriptions.Add(views->OnScreenIsBlockedChanged, [this] { ProcessState(); });
    if (FishingRodsModel* rods = fishingRodsModel.Get()) _subscriptions.Add(rods->OnRodCardsChanged, [this] { ProcessState(); });
    if (LootBoxViewModel* lootBox = lootBoxViewModel.Get())
        _subscriptions.Add(lootBox->OnSetShowChanged, [this] { HandleLootboxFlow(); });
    if (FishingRodsModel* rods = fishingRodsModel.Get()) _subscriptions.Add(rods->OnRodLevelChanged, [this] { CheckConditions(); });
}

void TutorialStep_UpgradeFishingRod::ProcessState() {
    TutorialDarkViewModel* dark = tutorialDarkViewModel.Get();
    // Each pass starts with the overlay off, so the early return below leaves it off and only the
    // branches that need it turn it on.
    OverlayOff(dark);
    // A waiting reward returns early, so the upgrade is not offered until none is left.
    if (RewardAvaliable()) {
        OverlayOn(dark);
        if (QuestsViewModel* quests = questsViewModel.Get()) {
            quests->HilightCompleatedQuests();
            quests->SetShow(true);
        }
        return;
    }
    FishingRodsModel* rods = fishingRodsModel.Get();
    // Too few cards or a blocked screen means waiting; a change in either runs this method again.
    if (!rods || !rods->IsRodCardsFull() || (viewsStateModel && viewsStateModel->ScreenIsBlocked())) return;
    // The cards are topped up to the upgrade's count; as this case needs them full already,
    // it never grants anything (a pearl grant here would hand out pearls for nothing).
    if (rods->RodCards() < rods->CardsToUpgrade()) rods->AddRodCrads(rods->CardsToUpgrade() - rods->RodCards());
    // Only the gap is filled: at a price of 100 with 70 coins, 30 are added. This method can run
    // many times, and a later pass adds nothing while the coins still cover the price.
    if (coinsModel && coinsModel->Coins() < rods->UpgradePrice())
        coinsModel->AddCoins(rods->UpgradePrice() - coinsModel->Coins(), AddCoinsType::Undefined);
    OverlayOn(dark);
    if (taskMessageViewModel) taskMessageViewModel->SetShow(false);
    if (RodsViewModel* window = rodsViewModel.Get()) {
        window->SetTutorialHilight_UpgradeButton(true);
        window->SetShowUpgradeButtons(true);
    }
    ShowTaskMessage(LocalizationKeyID::tutorial_upgradeFishingRod);
}

void TutorialStep_UpgradeFishingRod::HandleLootboxFlow() {
    TutorialDarkViewModel* dark = tutorialDarkViewModel.Get();
    // An open lootbox gets a screen free of the overlay and the quest highlight.
    if (lootBoxViewModel && lootBoxViewModel->Show()) {
        OverlayOff(dark);
        if (questsViewModel) questsViewModel->RemoveTutorialHilight();
    } else if (RewardAvaliable()) {
        // Another reward is waiting after the box closes: the quests are lit again, but unlike
        // ProcessState this does not open their window.
        OverlayOn(dark);
        if (questsViewModel) questsViewModel->HilightCompleatedQuests();
    } else {
        OverlayOff(dark);
        if (questsViewModel) questsViewModel->RemoveTutorialHilight();
        // With no reward left, this may lead straight on to the upgrade.
        ProcessState();
    }
}

void TutorialStep_UpgradeFishingRod::CheckConditions() {
    // The rod starts at its first level: the step asks for one level up.
    if (fishingRodsModel && fishingRodsModel->RodLevel() > FishingRodsModel::Data::minRodLevel) TutorialNextStep();
}

void TutorialStep_UpgradeFishingRod::OnEnd() {
    // Dropped before the views are reset, since a handler running in between could call
    // ProcessState and light the overlay and button again.
    _subscriptions.Clear();
    OverlayOff(tutorialDarkViewModel.Get());
    if (RodsViewModel* window = rodsViewModel.Get()) {
        window->SetShowUpgradeButtons(false);
        window->SetTutorialHilight_UpgradeButton(false);
    }
    if (questsViewModel) questsViewModel->RemoveTutorialHilight();
    HideTaskMessage();
}

}  // namespace game
