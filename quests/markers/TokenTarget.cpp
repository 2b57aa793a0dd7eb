/*
 * Registers a marker under a key of its own while enabled and removes it when disabled. Awake must
 * run first because it makes the key; a repainting target then sends its position every frame.
 */
#include "quests/markers/TokenTarget.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "quests/markers/TokensModel.h"

namespace game {

void TokenTarget::Awake() {
    // The shared counter keeps keys distinct: the first target becomes Token1, the next Token2.
    _tockenIndex = tockenCounter++;
    _tockenID = "Token" + std::to_string(_tockenIndex);
}

void TokenTarget::OnEnable() {
    // Hide between the shows drops a registration left from an earlier life of this key.
    Show();
    Hide();
    Show();
    if (repaint) StartRoutine(FollowTarget());
}

void TokenTarget::OnDisable() {
    StopAllRoutines();
    Hide();
}

TokensModel* TokenTarget::Model() { return FindModel(tokensModel); }

Vector3 TokenTarget::MarkedPosition() const {
    // With itself false but no target set, the object marks its own position.
    const Transform* marked = !itself && target ? target.Get() : &GetGameObject().GetTransform();
    return marked->Position();
}

void TokenTarget::Show() {
    if (TokensModel* model = Model()) model->ShowToken(_tockenID, tokenConfigId, MarkedPosition());
}

void TokenTarget::Hide() {
    if (tokensModel) tokensModel->HideToken(_tockenID);
}

void TokenTarget::Refresh() {
    Hide();
    Show();
}

Routine TokenTarget::FollowTarget() {
    // The loop has no end of its own; StopAllRoutines in OnDisable stops it.
    while (true) {
        co_await Wait::Frame();
        if (TokensModel* model = Model()) model->UpdateToken(_tockenID, MarkedPosition());
    }
}

}  // namespace game

REGISTER_COMPONENT(game::TokenTarget)
