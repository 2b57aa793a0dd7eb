#include "fishing/bite/FishingBitingView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishingBitingView::SetBiting(bool isBiting) {
    _trigger = isBiting ? "Biting" : "Idle";
    if (GameObject* message = _biteMessage.Get()) message->SetActive(isBiting);
}

}  // namespace game

REGISTER_COMPONENT(game::FishingBitingView)
