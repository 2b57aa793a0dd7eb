#pragma once
// The HUD rods panel: the rod's icon and attack number, the cards toward the next level as a
// bar and a text, and two upgrade buttons: coins plus cards (a click), pearls alone (held for
// upgradeHoldTime seconds of game time, its fill showing the progress; let go early and
// nothing happens). A tap on the panel itself reports OnClick.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class RodsView : public ViewBase {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetIcon(const std::string& sprite);
    void SetRodCardsFillAmount(float amount);
    void SetActiveUpgradeCoinsButton(bool value);
    void SetActiveUpgradePearlsButton(bool value);
    // The coins button's opacity; it stays pressable either way.
    void SetInteractableUpgradeCoinsButton(bool value);
    void SetUpgradeCoinsButtonLableText(const std::string& text);
    void SetUpgradePearlsButtonLableText(const std::string& text);
    void SetActiveRodCardsSlider(bool value);
    void SetLevelText(const std::string& text);
    void SetCardsCountText(const std::string& text);
    void SetActiveCardsCountText(bool value);

    Button* UpgradeCoinsButton() const { return upgradeCoinsButton.Get(); }
    Button* UpgradePearlsButton() const { return upgradePearlsButton.Get(); }
    Button* PanelButton() const { return panelButton.Get(); }
    Image* RodIcon() const { return rodIcon.Get(); }
    Image* RodCardsFillImage() const { return rodCardsFillImage.Get(); }
    Image* UpgradeFillImage() const { return upgradeFillImage.Get(); }
    CanvasGroup* UpgradeCoinsButtonCanvasGroup() const { return upgradeCoinsButtonCanvasGroup.Get(); }
    Text* UpgradeCoinsButtonLable() const { return upgradeCoinsButtonLable.Get(); }
    Text* UpgradePearlsButtonLable() const { return upgradePearlsButtonLable.Get(); }
    GameObject* RodCardsSliderGO() const { return rodCardsSliderGO.Get(); }
    Text* LevelText() const { return levelText.Get(); }
    Text* CardsCountText() const { return cardsCountText.Get(); }
    float ActiveButtonOpacity() const { return activeButtonOpacity; }
    float DisableButtonOpacity() const { return disableButtonOpacity; }
    bool IsUpgradeHolding() const { return isUpgradeHolding; }

    // Scene-bound input: the coins button, the panel, press and release on the pearls button.
    void Upgrade() { OnUpgrade.Invoke(); }
    void Click() { OnClick.Invoke(); }
    void OnUpgradePointerDown();
    void OnUpgradePointerUP();

    Event<> OnUpgrade;
    Event<> OnClick;
    Event<> OnPearlsUpgrade;

    FIELDS(RodsView, rodIcon, rodCardsFillImage, upgradeCoinsButton, upgradePearlsButton, upgradeCoinsButtonCanvasGroup,
           upgradeCoinsButtonLable, upgradePearlsButtonLable, rodCardsSliderGO, levelText, cardsCountText,
           activeButtonOpacity, disableButtonOpacity, upgradeFillImage, upgradeHoldTime, panelButton)

private:
    void SetHoldFill(float amount);

    Handle<Image> rodIcon;
    Handle<Image> rodCardsFillImage;
    Handle<Button> upgradeCoinsButton;
    Handle<Button> upgradePearlsButton;
    Handle<CanvasGroup> upgradeCoinsButtonCanvasGroup;
    Handle<Text> upgradeCoinsButtonLable;
    Handle<Text> upgradePearlsButtonLable;
    Handle<GameObject> rodCardsSliderGO;
    Handle<Text> levelText;
    Handle<Text> cardsCountText;
    float activeButtonOpacity = 1;
    float disableButtonOpacity = 0.5f;
    Handle<Image> upgradeFillImage;
    float upgradeHoldTime = 1;
    Handle<Button> panelButton;

    bool isUpgradeHolding = false;
    double upgradeHoldingStartTime = 0;
    Subscriptions _buttons;
};

}  // namespace game
