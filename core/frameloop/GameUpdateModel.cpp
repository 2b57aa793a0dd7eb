#include "core/frameloop/GameUpdateModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void GameUpdateModel::Update() {
    if (OnUpdate.HasListeners()) OnUpdate.Invoke();
}

void GameUpdateModel::LateUpdate() {
    if (OnLateUpdate.HasListeners()) OnLateUpdate.Invoke();
}

REGISTER_COMPONENT_AS(GameUpdateModel, "GameUpdateModel")

}  // namespace game
