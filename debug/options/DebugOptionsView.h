#pragma once
// The developer's options window: the pull minigame's drop-down, the fishing test switches,
// tap-to-move, the two fish-choice chances typed as numbers, and buttons that close it,
// restart the game and open or close the cheat panel. It only shows and reports;
// DebugOptionsViewController binds it to the models.
#include "core/views/ViewBase.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace game {

class DebugOptionsView : public ViewBase {
public:
    // Bound to the window's buttons in the template.
    void CloseButton() { OnClose.Invoke(); }
    void Restart() { OnRestart.Invoke(); }
    void SwitchDebugButtons() { OnSwitchDebugButtons.Invoke(); }

    Event<> OnClose;
    Event<> OnRestart;
    Event<> OnSwitchDebugButtons;

    FIELDS(DebugOptionsView, minigameDropdown, healthModeTogle, fastFishingTogle, rewardFlowTogle, moveOnClick,
           badFishCnance, preferFishWithBetterPriceChance)

    Handle<Dropdown> minigameDropdown;
    Handle<Toggle> healthModeTogle;
    Handle<Toggle> fastFishingTogle;
    Handle<Toggle> rewardFlowTogle;
    Handle<Toggle> moveOnClick;
    Handle<InputField> badFishCnance;
    Handle<InputField> preferFishWithBetterPriceChance;
};

}  // namespace game
