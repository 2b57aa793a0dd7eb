/*
 * Shows the rod's icon, level, cards and upgrade buttons, and turns presses into events. It holds
 * no rod data: others push texts and fill amounts in through the setters and listen for the
 * results. Coins upgrade on a plain click, while pearls need the button held, which the press and
 * release handlers start and stop and Update times. Scene references that are not set are skipped,
 * so a panel may lack some of the parts.
 */
#include "inventory/rods/RodsView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

namespace {

// Switches the whole game object, so its children appear and vanish with it.
void SetActive(Component* component, bool value) {
    if (component) component->GetGameObject().SetActive(value);
}

void SetText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void RodsView::Awake() {
    // Cleared first so that a repeated Awake does not bind the handlers twice.
    _buttons.Clear();
    if (Button* coins = upgradeCoinsButton.Get()) _buttons.Add(coins->OnClick(), [this] { Upgrade(); });
    if (Button* panel = panelButton.Get()) _buttons.Add(panel->OnClick(), [this] { Click(); });
    if (Button* pearls = upgradePearlsButton.Get()) {
        _buttons.Add(pearls->OnPress(), [this] { OnUpgradePointerDown(); });
        _buttons.Add(pearls->OnRelease(), [this] { OnUpgradePointerUP(); });
    }
}

void RodsView::OnEnable() {
    // A panel hidden during a press may never get the release; a hold left over would complete in
    // the first Update after showing it again.
    isUpgradeHolding = false;
    SetHoldFill(0);
}

void RodsView::OnUpgradePointerDown() {
    // A repeated press keeps the first start time, so the hold is not restarted.
    if (isUpgradeHolding) return;
    isUpgradeHolding = true;
    upgradeHoldingStartTime = Time::TimeSinceStart();
    SetHoldFill(0);
}

// Letting go early cancels without an event; after a completed hold the flag is already off and
// the release does nothing.
void RodsView::OnUpgradePointerUP() {
    if (!isUpgradeHolding) return;
    isUpgradeHolding = false;
    SetHoldFill(0);
}

void RodsView::Update() {
    if (!isUpgradeHolding) return;
    const double elapsed = Time::TimeSinceStart() - upgradeHoldingStartTime;
    if (elapsed < upgradeHoldTime) {
        // With a hold time of 2 seconds, 0.5 seconds fill a quarter of the image.
        SetHoldFill(upgradeHoldTime > 0 ? static_cast<float>(elapsed / upgradeHoldTime) : 1.0f);
        return;
    }
    // Ended before the event is raised, so one hold gives one upgrade, and the next needs a new
    // press.
    isUpgradeHolding = false;
    SetHoldFill(0);
    OnPearlsUpgrade.Invoke();
}

void RodsView::SetHoldFill(float amount) {
    if (Image* fill = upgradeFillImage.Get()) fill->SetFillAmount(amount);
}

void RodsView::SetIcon(const std::string& sprite) {
    if (Image* icon = rodIcon.Get()) icon->SetSpriteName(sprite);
}

void RodsView::SetRodCardsFillAmount(float amount) {
    if (Image* fill = rodCardsFillImage.Get()) fill->SetFillAmount(amount);
}

void RodsView::SetActiveUpgradeCoinsButton(bool value) { SetActive(upgradeCoinsButton.Get(), value); }
void RodsView::SetActiveUpgradePearlsButton(bool value) { SetActive(upgradePearlsButton.Get(), value); }

// Changes only the opacity. The click bound in Awake stays in place, so the upgrade's conditions
// must be checked by whoever carries it out.
void RodsView::SetInteractableUpgradeCoinsButton(bool value) {
    if (CanvasGroup* group = upgradeCoinsButtonCanvasGroup.Get())
        group->SetAlpha(value ? activeButtonOpacity : disableButtonOpacity);
}

void RodsView::SetUpgradeCoinsButtonLableText(const std::string& text) { SetText(upgradeCoinsButtonLable.Get(), text); }
void RodsView::SetUpgradePearlsButtonLableText(const std::string& text) { SetText(upgradePearlsButtonLable.Get(), text); }

// The slider is referenced as a game object and not as a component, so it is switched directly.
void RodsView::SetActiveRodCardsSlider(bool value) {
    if (GameObject* slider = rodCardsSliderGO.Get()) slider->SetActive(value);
}

void RodsView::SetLevelText(const std::string& text) { SetText(levelText.Get(), text); }
void RodsView::SetCardsCountText(const std::string& text) { SetText(cardsCountText.Get(), text); }
void RodsView::SetActiveCardsCountText(bool value) { SetActive(cardsCountText.Get(), value); }

}  // namespace game

REGISTER_COMPONENT(game::RodsView, OPERATION(game::RodsView, Upgrade), OPERATION(game::RodsView, Click),
                   OPERATION(game::RodsView, OnUpgradePointerDown), OPERATION(game::RodsView, OnUpgradePointerUP))
