/*
 * Combines the enabled groups from an object up to its root: alphas multiply, so 0.5 under 0.5
 * gives 0.25, and one false flag turns the result false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

CanvasGroup::Inherited CanvasGroup::Of(const GameObject& object) {
    Inherited result;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        bool stop = false;
        for (const auto& component : node->Components()) {
            auto* group = component->As<CanvasGroup>();
            if (!group || !group->Enabled()) continue;
            result.alpha *= group->_alpha;
            result.interactable = result.interactable && group->_interactable;
            result.blocksRaycasts = result.blocksRaycasts && group->_blocksRaycasts;
            stop = stop || group->_ignoreParentGroups;
        }
        // Checked after all components of the node, so its other groups still count.
        if (stop) break;
    }
    return result;
}

}  // namespace engine

REGISTER_COMPONENT(engine::CanvasGroup)
