/*
 * Turns the component's two per-frame calls into events, so objects outside the scene can follow
 * the frame.
 */
#include "core/frameloop/GameUpdateModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void GameUpdateModel::Update() {
    if (OnUpdate.HasListeners()) OnUpdate.Invoke();
}

void GameUpdateModel::LateUpdate() {
    if (OnLateUpdate.HasListeners()) OnLateUpdate.Invoke();
}

REGISTER_COMPONENT(GameUpdateModel)

}  // namespace game
