/*
 * Binds player actions from the input bus to handlers while enabled. Movement and view read the
 * platform's axes and write them to the joystick and touchpad models, while attacks become
 * attempts on the player's event hub. Each injected model is checked before use, so a missing one
 * just drops its part.
 */
#include "world/input/InputController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/input/Input.h"

namespace game {

void InputController::Enable() {
    if (gameUpdateModel) _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { OnUpdate(); });
    if (!inputModel) return;
    // Kept as a member because Disable must hand the same callbacks back to RemoveListener.
    _handlers = {
        {PlayerActions::Movement, UniqueCallback<>::Bind(this, &InputController::OnMovement)},
        {PlayerActions::View, UniqueCallback<>::Bind(this, &InputController::OnView)},
        {PlayerActions::Attack, UniqueCallback<>::Bind(this, &InputController::OnAttack)},
        {PlayerActions::StopAttack, UniqueCallback<>::Bind(this, &InputController::OnStopAttack)},
        {PlayerActions::AttackOnce, UniqueCallback<>::Bind(this, &InputController::OnAttackOnce)},
    };
    for (const auto& [action, handler] : _handlers) inputModel->OnInput().AddListener(action, handler);
}

void InputController::Disable() {
    _subscriptions.Clear();
    if (inputModel)
        for (const auto& [action, handler] : _handlers) inputModel->OnInput().RemoveListener(action, handler);
    _handlers.clear();
}

void InputController::OnMovement() {
    if (!joystickModel) return;
    Vector2 axes{engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
    const float length = glm::length(axes);
    // Only the direction counts: axes (0.5, 0) and (1, 0) both give the full radius, and (1, 1)
    // becomes about (0.71, 0.71) times it. The zero test avoids dividing by 0.
    axes = length > 0 ? axes / length : Vector2{0, 0};
    axes *= joystickModel->Radius();
    joystickModel->SetAxes(axes.x, axes.y);
}

void InputController::OnView() {
    if (!touchpadModel) return;
    const float scale = sensitivity * smoothing;
    touchpadModel->SetAxes(engine::Input::GetAxisRaw("Mouse X") * scale, engine::Input::GetAxisRaw("Mouse Y") * scale);
}

void InputController::OnAttack() {
    // Adds a per-frame attempt that runs until a StopAttack removes it; the single attempt below
    // is made at once, without waiting for the next update.
    if (gameUpdateModel)
        _continuousAttacks.push_back(gameUpdateModel->OnUpdate.Subscribe([this] {
            if (playerEventHandler) playerEventHandler->AttackContinuously.Try();
        }));
    if (playerEventHandler) playerEventHandler->AttackOnce.Try();
}

void InputController::OnStopAttack() {
    // A StopAttack with no matching Attack does nothing; otherwise the newest subscription goes
    // first.
    if (_continuousAttacks.empty() || !gameUpdateModel) return;
    gameUpdateModel->OnUpdate.Unsubscribe(_continuousAttacks.back());
    _continuousAttacks.pop_back();
}

void InputController::OnAttackOnce() {
    if (playerEventHandler) playerEventHandler->AttackOnce.Try();
}

REGISTER_CONTROLLER(ControllerID::InputController, InputController)

}  // namespace game
