/*
 * Keeps position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parents. World setters convert into the parent's space and store local values.
 * The hierarchy itself lives in GameObject and Scene; the parent, child and sibling methods here
 * read and reorder their lists.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// A point is scaled first, then rotated, then moved. With scale 2, no rotation and position (5, 0,
// 0), the point (1, 0, 0) lands on (7, 0, 0).
Matrix4 Transform::LocalMatrix() const {
    Matrix4 m = glm::translate(Matrix4(1.0f), _localPosition);
    m *= glm::toMat4(_localRotation);
    return glm::scale(m, _localScale);
}

// Recurses to the root on each call, so the cost grows with depth.
Matrix4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    // Only the parent's matrix is needed, as an object's own rotation and scale do not move its
    // origin. The 1 in the fourth component makes the parent's translation count.
    return parent ? Vector3(parent->LocalToWorldMatrix() * Vector4(_localPosition, 1.0f)) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? Vector3(parent->WorldToLocalMatrix() * Vector4(position, 1.0f)) : position);
}

// Combines rotations alone, so scale in the chain does not enter. Normalizing keeps rounding
// errors from growing with depth.
Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? glm::normalize(parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // Undoes the parent's rotation from the left, so that Rotation, which multiplies the parent on
    // the left, gives back the value asked for.
    WriteLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation));
}

// The highest stamp from here to the root: with 4 here and 9 on the parent the result is 9. A
// change above thus shows without being written into every descendant.
std::uint64_t Transform::ChainChangeStamp() const {
    std::uint64_t stamp = _changeStamp;
    for (const GameObject* node = GetGameObject().Parent(); node; node = node->Parent())
        stamp = std::max(stamp, node->GetTransform()._changeStamp);
    return stamp;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

// The target is a world point; SetRotation turns the resulting world rotation into a local one.
void Transform::LookAt(const Vector3& target, const Vector3& up) {
    SetRotation(Math::LookRotation(target - Position(), up));
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Only the nearest transform that reports changes is told, starting with this one; those above it
// hear nothing from here.
void Transform::NotifyChangedAtOrAbove() {
    for (Transform* node = this; node; node = node->Parent())
        if (node->_reportsChanges) {
            node->OnChanged();
            return;
        }
}

// A transform counts as a child of itself. SetParent relies on this to refuse parenting an object
// to itself as well as to a descendant.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->Parent())
        if (node == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* node = this;
    while (Transform* parent = node->Parent()) node = parent;
    return *node;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (parent == Parent()) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent " + self.Path() + " under its own descendant " + parent->GetGameObject().Path());
        return;
    }
    // World values must be taken before the move, while the old parent still defines them.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    // The length of each of the first three matrix columns is the scale along that axis, with all
    // parents included.
    const Vector3 worldScale =
        Parent() ? Vector3(glm::length(Vector3(LocalToWorldMatrix()[0])), glm::length(Vector3(LocalToWorldMatrix()[1])),
                           glm::length(Vector3(LocalToWorldMatrix()[2])))
                 : _localScale;
    OnParentChanging(parent);
    Scene* scene = self.GetScene();
    // Without a new parent the object becomes a root of the scene it was already in.
    self.SetParentInternal(parent ? &parent->GetGameObject() : nullptr, parent ? nullptr : scene);
    // Otherwise the local values stay as they are, and the object takes its place relative to the
    // new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (const Transform* newParent = Parent()) {
            const Matrix4 parentMatrix = newParent->LocalToWorldMatrix();
            const Vector3 parentScale(glm::length(Vector3(parentMatrix[0])), glm::length(Vector3(parentMatrix[1])),
                                      glm::length(Vector3(parentMatrix[2])));
            // Dividing by the parent's scale keeps the size: world scale 6 under a parent of scale
            // 2 becomes local 3. An axis where the parent's scale is 0 takes the world scale,
            // avoiding a division by zero.
            SetLocalScale(Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                  parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
        } else {
            SetLocalScale(worldScale);
        }
    }
    Touch();
    OnParentChanged();
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// Walks down one name at a time: "Arm/Hand" looks for "Arm" here, then "Hand" below it. Leading
// and doubled slashes are skipped, and an empty path gives this transform. The first child with a
// matching name is taken and later ones of that name are not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        if (path.front() == '/') {
            path.remove_prefix(1);
            continue;
        }
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : node->GetGameObject().Children())
            if (child->Name() == name) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Transform*>(node);
}

namespace {
// The list that owns the object: its parent's children or its scene's roots. Null for a detached
// root, which has no siblings.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& object) {
    if (GameObject* parent = object.Parent())
        return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&parent->Children());
    if (Scene* scene = object.GetScene()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&scene->Roots());
    return nullptr;
}
}  // namespace

// A detached root also gives 0.
int Transform::SiblingIndex() const {
    auto* siblings = SiblingList(GetGameObject());
    if (!siblings) return 0;
    for (std::size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == &GetGameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = SiblingList(GetGameObject());
    if (!siblings || siblings->empty()) return;
    const int from = SiblingIndex();
    // Out-of-range indexes go to the nearest end, so -1 means first.
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    if (Transform* parent = Parent()) parent->NotifyChangedAtOrAbove();
    auto owned = std::move((*siblings)[static_cast<std::size_t>(from)]);
    siblings->erase(siblings->begin() + from);
    // The target counts positions after the removal: moving A from 0 to 2 in A, B, C first leaves
    // B, C and then gives B, C, A.
    siblings->insert(siblings->begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    if (auto* siblings = SiblingList(GetGameObject())) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

}  // namespace engine
