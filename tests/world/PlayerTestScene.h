#pragma once
// The shipped main scene with its player rig, for the player and input tests: every object
// of GameScene, without the executable's own components (not linked into tests).
#include <stdexcept>
#include <string>

#include "core/storage/StorageModel.h"
#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/TestEngine.h"
#include "world/input/JoystickModel.h"
#include "world/input/JoystickView.h"
#include "world/input/TouchpadModel.h"
#include "world/input/TouchpadView.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/PlayerHealthModel.h"
#include "world/player/PlayerMovementModel.h"

namespace playertest {

using namespace game;

inline void DropUnknownComponents(Json& object) {
    if (object.contains("components")) {
        Json kept = Json::array();
        for (const auto& component : object["components"])
            if (ComponentRegistry::Find(component.value("type", ""))) kept.push_back(component);
        object["components"] = kept;
    }
    if (object.contains("children"))
        for (auto& child : object["children"]) DropUnknownComponents(child);
}

// How a loaded game starts: past the tutorial (the tests that are not about it), or as a
// newcomer's first game, with the intro and the tutorial.
enum class FirstSession { Done, Newcomer };

// Loads the main scene and steps past the Init and Default states.
inline void LoadGameScene(TestEngine& engine, FirstSession session = FirstSession::Done) {
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (auto& object : scene["objects"]) {
        DropUnknownComponents(object);
        if (session == FirstSession::Done) testsupport::FinishTheTutorial(object);
    }
    SceneManager::RegisterScene("GameScene", scene);
    SceneManager::LoadScene("GameScene");
    engine.Step(3);
}

// Saves every record and loads the scene again, as a closed and reopened game would.
inline void Relaunch(TestEngine& engine, FirstSession session = FirstSession::Done) {
    SceneManager::FindObjectOfType<StorageModel>()->SaveAll();
    LoadGameScene(engine, session);
}

template <class T>
T& Find() {
    T* found = SceneManager::FindObjectOfType<T>();
    if (!found) throw std::runtime_error("the scene has no " + std::string(typeid(T).name()));
    return *found;
}

inline PlayerEventHandler& Hub() { return Find<PlayerEventHandler>(); }
inline Vector3 PlayerPosition() { return Hub().GetTransform().Position(); }

// The centre of a shown widget on the screen.
template <class V>
Vector2 CentreOf() {
    return EventSystem::ScreenCenterOf(Find<V>().GetGameObject());
}

}  // namespace playertest
