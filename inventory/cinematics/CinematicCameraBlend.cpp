/*
 * Holds the camera at a view supplied from outside and gives it back afterwards. Enabling records
 * the local pose, SetView only stores a world pose, LateUpdate applies it, and disabling restores
 * the recorded pose. Until the first SetView after enabling, the camera is left where it is.
 */
#include "inventory/cinematics/CinematicCameraBlend.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void CinematicCameraBlend::OnEnable() {
    // A repeated enable must not record the cinematic's pose as the rest pose.
    if (_holding) return;
    _holding = true;
    _hasView = false;
    _restLocalPosition = GetTransform().LocalPosition();
    _restLocalRotation = GetTransform().LocalRotation();
}

void CinematicCameraBlend::OnDisable() {
    if (!_holding) return;
    _holding = false;
    _hasView = false;
    GetTransform().SetLocalPosition(_restLocalPosition);
    GetTransform().SetLocalRotation(_restLocalRotation);
}

void CinematicCameraBlend::SetView(const Vector3& position, const Quaternion& rotation) {
    _viewPosition = position;
    _viewRotation = rotation;
    _hasView = true;
}

Vector3 CinematicCameraBlend::RestPosition() const {
    // When not holding, the current pose is the rest pose; otherwise the recorded local pose is
    // carried through the parent as it stands now.
    if (!_holding) return GetTransform().Position();
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->TransformPoint(_restLocalPosition) : _restLocalPosition;
}

Quaternion CinematicCameraBlend::RestRotation() const {
    if (!_holding) return GetTransform().Rotation();
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Rotation() * _restLocalRotation : _restLocalRotation;
}

void CinematicCameraBlend::LateUpdate() {
    if (!_hasView) return;
    GetTransform().SetPosition(_viewPosition);
    GetTransform().SetRotation(_viewRotation);
}

}  // namespace game

REGISTER_COMPONENT(game::CinematicCameraBlend)
