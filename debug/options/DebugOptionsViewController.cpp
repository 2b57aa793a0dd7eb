/*
 * Moves settings between the options window and the injected models. Show drops old listeners,
 * lets Fill copy model values into the controls, then lets Listen route edits back. Listeners
 * share _subscriptions, so one Clear detaches them together. Controls and models are checked for
 * null where they are used, so a missing one disables just its own part of the window.
 */
#include "debug/options/DebugOptionsViewController.h"

#include <cmath>

#include "core/helpers/Enum.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/NumberFormat.h"

namespace game {

// Parsing and the finite check are kept in one static function that needs neither view nor model.
// An empty optional means "ignore this text", which ListenChance does.
std::optional<float> DebugOptionsViewController::ReadChance(const std::string& text) {
    const std::optional<float> value = NumberFormat::ParseDecimal(text);
    // A chance that is not a number would make every draw against it come out the same way.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

void DebugOptionsViewController::Show() {
    // Showing the window again must not attach a second set of listeners, or one edit would be
    // applied twice.
    _subscriptions.Clear();
    DebugOptionsView* view = View();
    if (!view) return;
    // Fill has to come first: the controls then hold the models' values by the time Listen starts
    // reporting changes.
    Fill(*view);
    Listen(*view);
}

// Copies model values into whichever controls the template provides. Without its model a control
// is left as it stands, apart from the dropdown, which still gets its list of names.
void DebugOptionsViewController::Fill(DebugOptionsView& view) {
    if (Dropdown* dropdown = view.minigameDropdown.Get()) {
        // Old options go first, since the names are added again on each show.
        dropdown->ClearOptions();
        std::vector<std::string> names;
        for (const FishingMode mode : EnumsHelper::GetValues<FishingMode>()) names.emplace_back(EnumName(mode));
        dropdown->AddOptions(names);
        // The mode's numeric value serves as the option index, so the enum's values must run 0, 1,
        // 2 in the order GetValues returns them. A mode of value 2 selects the third name.
        if (fishingModeModel) dropdown->SetValueWithoutNotify(static_cast<int>(fishingModeModel->GetFishingMode()));
    }
    if (fishingModeModel) {
        if (Toggle* toggle = view.healthModeTogle.Get()) toggle->SetIsOnWithoutNotify(fishingModeModel->HealthModeEnabled());
        if (Toggle* toggle = view.fastFishingTogle.Get())
            toggle->SetIsOnWithoutNotify(fishingModeModel->FastFishingModeEnabled());
        if (Toggle* toggle = view.rewardFlowTogle.Get()) toggle->SetIsOnWithoutNotify(fishingModeModel->RewardFlow());
        if (InputField* field = view.badFishCnance.Get())
            field->SetTextWithoutNotify(NumberFormat::Shortest(fishingModeModel->BadFishCnance()));
        if (InputField* field = view.preferFishWithBetterPriceChance.Get())
            field->SetTextWithoutNotify(NumberFormat::Shortest(fishingModeModel->PreferFishWithBetterPriceChance()));
    }
    if (autoMoveModel)
        if (Toggle* toggle = view.moveOnClick.Get()) toggle->SetIsOnWithoutNotify(autoMoveModel->IsActive);
}

// Shared by both chance fields. The setter is moved into the listener, which owns it from then on;
// a missing field attaches nothing.
void DebugOptionsViewController::ListenChance(InputField* field, std::function<void(float)> apply) {
    if (!field) return;
    _subscriptions.Add(field->OnValueChanged(), [apply = std::move(apply)](const std::string& text) {
        if (const std::optional<float> value = ReadChance(text)) apply(*value);
    });
}

void DebugOptionsViewController::Listen(DebugOptionsView& view) {
    if (Dropdown* dropdown = view.minigameDropdown.Get())
        _subscriptions.Add(dropdown->OnValueChanged(), [this](int index) {
            // The reverse of the cast in Fill: picking the third option reports index 2, which
            // becomes the mode with value 2.
            if (fishingModeModel) fishingModeModel->SetFishingMode(static_cast<FishingMode>(index));
        });
    if (Toggle* toggle = view.healthModeTogle.Get())
        _subscriptions.Add(toggle->OnValueChanged(), [this](bool on) {
            if (fishingModeModel) fishingModeModel->SetHealthModeEnabled(on);
        });
    if (Toggle* toggle = view.fastFishingTogle.Get())
        _subscriptions.Add(toggle->OnValueChanged(), [this](bool on) {
            if (fishingModeModel) fishingModeModel->SetFastFishingModeEnabled(on);
        });
    if (Toggle* toggle = view.rewardFlowTogle.Get())
        _subscriptions.Add(toggle->OnValueChanged(), [this](bool on) {
            if (fishingModeModel) fishingModeModel->SetRewardFlow(on);
        });
    if (Toggle* toggle = view.moveOnClick.Get())
        _subscriptions.Add(toggle->OnValueChanged(), [this](bool on) {
            if (autoMoveModel) autoMoveModel->SetIsActive(on);
        });
    ListenChance(view.badFishCnance.Get(), [this](float value) {
        if (fishingModeModel) fishingModeModel->SetBadFishCnance(value);
    });
    ListenChance(view.preferFishWithBetterPriceChance.Get(), [this](float value) {
        if (fishingModeModel) fishingModeModel->SetPreferFishWithBetterPriceChance(value);
    });
    _subscriptions.Add(view.OnClose, [this] {
        // Flips the window's own flag in the model; the view is not hidden directly here.
        if (ViewModel) ViewModel->SetShow(!ViewModel->Show());
    });
    _subscriptions.Add(view.OnRestart, [this] {
        if (restartGameModel) restartGameModel->RestartGame();
    });
    _subscriptions.Add(view.OnSwitchDebugButtons, [this] {
        // Flips the cheat panel's flag and leaves this window's flag alone.
        if (debugViewModel) debugViewModel->SetShow(!debugViewModel->Show());
    });
}

}  // namespace game

REGISTER_COMPONENT(game::DebugOptionsViewController)
