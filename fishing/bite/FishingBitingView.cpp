/*
 * Switches the biting screen between its bite and idle looks.
 */
#include "fishing/bite/FishingBitingView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishingBitingView::SetBiting(bool isBiting) {
    // Only a bite vibrates, and both handles may be empty.
    if (Vibration* vibration = _vibration.Get(); vibration && isBiting) vibration->Vibrate();
    _trigger = isBiting ? "Biting" : "Idle";
    if (GameObject* message = _biteMessage.Get()) message->SetActive(isBiting);
}

}  // namespace game

REGISTER_COMPONENT(game::FishingBitingView)
