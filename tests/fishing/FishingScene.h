#pragma once
// A small main scene for the fishing rules: the storage, the economy's models and the
// fishing models as the game's scene places them, with the shipped tuning assets.
#include <string>

#include "core/injection/ModelsSystem.h"
#include "engine/app/Assets.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/TestEngine.h"

namespace fishing_test {

using namespace game;

// The objects of the shipped main scene with these names; past the tutorial unless the test
// is about it.
inline Json ShippedObjects(std::initializer_list<const char*> names, bool tutorialDone = true) {
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    Json objects = Json::array();
    for (const auto& object : scene["objects"])
        for (const char* name : names)
            if (object.value("name", "") == name) objects.push_back(object);
    if (tutorialDone)
        for (auto& object : objects) testsupport::FinishTheTutorial(object);
    return objects;
}

// The shipped core (storage, registries, economy, fishing and zones models) and systems,
// plus extra objects of the test.
inline void LoadFishingScene(Json extraObjects = Json::array(), const std::string& name = "FishingScene",
                             bool tutorialDone = true) {
    Json objects =
        ShippedObjects({"Core", "Systems", "Views", "ViewsCanvas", "PopupCanvas", "Player", "PlayerModels"}, tutorialDone);
    for (auto& object : extraObjects) objects.push_back(object);
    SceneManager::RegisterScene(name, Json{{"objects", objects}});
    SceneManager::LoadScene(name);
}

template <class T>
T& Model() {
    T* model = SceneManager::FindObjectOfType<T>();
    if (!model) throw std::runtime_error("no model on the scene");
    return *model;
}

}  // namespace fishing_test
