/*
 * Switches the cast button between two states as throws start and end: ready, with the active icon
 * and a press subscription, and idle, with the default icon and none. The press subscription has
 * its own list, so presses can stop while the model's events are still followed. Showing the view
 * starts in the ready state.
 */
#include "fishing/cast/FishingInitViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

std::string FishingInitViewController::WarningMessage() const {
    return localizationModel ? localizationModel->GetString(LocalizationKeyID::message_fishInventoryIsFull) : std::string();
}

void FishingInitViewController::Show() {
    _subscriptions.Clear();
    if (fishingModel) {
        _subscriptions.Add(fishingModel->OnThrowStart, [this] { ThrowStart(); });
        _subscriptions.Add(fishingModel->OnThrowAnimationEnd, [this] { ThrowsEnd(); });
        // A throw cut short (the rod put away or drawn again mid-throw) never reaches its end;
        // the attempt's end with no fishing gives the button back all the same.
        _subscriptions.Add(fishingModel->OnStartFishing, [this](bool isOk) {
            if (!isOk) ThrowsEnd();
        });
    }
    if (ViewModel) _subscriptions.Add(ViewModel->OnHilightChanged, [this] { UpdateHiligth(); });
    ThrowsEnd();
    // The highlight may have been set before this view was shown, so it is checked once here.
    UpdateHiligth();
}

void FishingInitViewController::Hide() {
    ThrowStart();
    _subscriptions.Clear();
}

void FishingInitViewController::ThrowStart() {
    if (!View()) return;
    View()->SetIcon(View()->IconDefault());
    _press.Clear();
}

void FishingInitViewController::ThrowsEnd() {
    if (!View()) return;
    View()->SetIcon(View()->IconActive());
    // A missed throw can get here twice, at the animation's end and again at the failed start;
    // without the clear, one press would then ask for two throws.
    _press.Clear();
    _press.Add(View()->OnPointerDown_, [this] { OnPointerDownHandler(); });
}

void FishingInitViewController::UpdateHiligth() {
    if (View() && ViewModel && ViewModel->IsHilight()) View()->PlayHilightAnimation();
}

void FishingInitViewController::OnPointerDownHandler() {
    if (!fishingModel) return;
    // A missing inventory model is treated like a full one: no cast, only the warning.
    if (inventoryModel && inventoryModel->ItemsContainer().HasEmptyCell()) {
        fishingModel->TryThrow();
        return;
    }
    if (warningModel) warningModel->ShowWarning(WarningMessage());
}

}  // namespace game

REGISTER_COMPONENT(game::FishingInitViewController)
REGISTER_COMPONENT(game::FishingInitView)
