/*
 * Looks up the performance graph object on first request and answers from the stored handle
 * afterwards.
 */
#include "debug/panel/DebugMiniViewModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

GameObject* DebugMiniViewModel::GetPerfomanceView() {
    if (!_searched) {
        // Set before the lookup, so a search that finds nothing is not repeated either.
        _searched = true;
        Scene* scene = GetGameObject().GetScene();
        _perfomanceView.Reset(scene ? scene->Find(PerfomanceViewPath) : nullptr);
    }
    return _perfomanceView.Get();
}

}  // namespace game

REGISTER_COMPONENT(game::DebugMiniViewModel)
