#pragma once
#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale, local to the parent. The hierarchy itself is
// held by the game objects; the transform is its face.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) {
        if (_reportsChanges && position != _localPosition) OnChanged();
        _localPosition = position;
        Touch();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { WriteLocalRotation(glm::normalize(rotation)); }
    Vector3 LocalEulerAngles() const { return Math::QuaternionToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { WriteLocalRotation(Math::EulerToQuaternion(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) {
        if (_reportsChanges && scale != _localScale) OnChanged();
        _localScale = scale;
        Touch();
    }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Math::QuaternionToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::EulerToQuaternion(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const { return glm::inverse(Rotation()) * direction; }

    void Translate(const Vector3& delta) { SetPosition(Position() + delta); }
    // Rotates by Euler angles in degrees, in local space.
    void Rotate(const Vector3& degrees) { SetLocalRotation(_localRotation * Math::EulerToQuaternion(degrees)); }
    void LookAt(const Vector3& target, const Vector3& up = Math::Up);

    // Hierarchy.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // A descendant by a path of names separated by '/', or null.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    // When this transform's own pose or parent last changed, on one counter that
    // every transform shares: physics compares it along a chain to skip the unmoved.
    std::uint64_t ChangeStamp() const { return _changeStamp; }
    // The highest stamp from this transform up to its root.
    std::uint64_t ChainChangeStamp() const;
    // The shared counter: it moves whenever any transform changes.
    static std::uint64_t LastChangeStamp() { return changeCounter; }

    // Tells a transform that reports changes (a canvas element's) that its object
    // changed in a way the canvas sees: activation, siblings, components.
    void NotifyChanged() {
        if (_reportsChanges) OnChanged();
    }
    // The same for the nearest transform at or above this one that reports changes: what
    // it holds changed (a child joined, left or moved among its siblings; an object between
    // it and its elements was shown or hidden).
    void NotifyChangedAtOrAbove();

protected:
    void Touch() { _changeStamp = ++changeCounter; }
    // Called just before the parent becomes newParent, then after the change, so layout-aware
    // subclasses can react.
    virtual void OnParentChanging(const Transform* /*newParent*/) {}
    virtual void OnParentChanged() {}
    // Called before a change to this transform or its object, when _reportsChanges is set.
    virtual void OnChanged() {}
    // Set by subclasses that want OnChanged (plain 3D transforms skip the call).
    bool _reportsChanges = false;

private:
    friend class GameObject;
    void WriteLocalRotation(const Quaternion& rotation) {
        if (_reportsChanges && rotation != _localRotation) OnChanged();
        _localRotation = rotation;
        Touch();
    }

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    std::uint64_t _changeStamp = 0;
    static inline std::uint64_t changeCounter = 0;
};

}  // namespace engine
