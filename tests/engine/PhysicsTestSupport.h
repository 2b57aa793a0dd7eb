/*
 * Builds the common objects for physics tests: boxes, a floor, a character and a recorder of
 * trigger callbacks. The builders create objects in the current scene and return plain pointers,
 * so a test needs its engine and scene in place first. The recorder is added to an object as a
 * component and keeps the callbacks in the order they arrive.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/GameObject.h"

namespace physicstest {

using namespace engine;

inline GameObject* Box(const std::string& name, Vector3 position, Vector3 size, Vector3 rotation = {0, 0, 0}) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(rotation);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

// A flat floor with its top at height y.
inline GameObject* Floor(float y = 0, float size = 100) { return Box("Floor", {0, y - 0.5f, 0}, {size, 1, size}); }

// The controller's centre is raised 1 above the object's position, so the position given is where
// the feet stand.
inline GameObject* Walker(Vector3 feet, float stepOffset = 0.3f, float slopeLimit = 45) {
    GameObject* object = GameObject::Create("Walker");
    object->GetTransform().SetPosition(feet);
    auto* controller = object->AddComponent<CharacterController>();
    controller->SetCenter({0, 1, 0});
    controller->SetStepOffset(stepOffset);
    controller->SetSlopeLimit(slopeLimit);
    return object;
}

// Records trigger and contact callbacks as "enter:Other" and "exit:Other".
class TriggerRecorder : public Behaviour {
public:
    std::vector<std::string> log;
    void OnTriggerEnter(Collider& other) override { log.push_back("enter:" + other.GetGameObject().Name()); }
    void OnTriggerExit(Collider& other) override { log.push_back("exit:" + other.GetGameObject().Name()); }
};

}  // namespace physicstest
