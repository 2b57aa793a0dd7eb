#pragma once
// A scene model for a component that is not injected: the registry's, else the first active
// one of the loaded scenes.
#include "core/injection/ModelsSystem.h"
#include "engine/scene/SceneManager.h"

namespace game {

template <class T>
T* FindModel() {
    if (ModelsSystem* models = ModelsSystem::Instance())
        if (T* found = models->Get<T>()) return found;
    return SceneManager::FindObjectOfType<T>();
}

// The same, remembered in a handle until its object is destroyed.
template <class T>
T* FindModel(Handle<T>& cache) {
    if (!cache) cache = FindModel<T>();
    return cache.Get();
}

}  // namespace game
