/*
 * Restarts a view's pop-in from zero scale on each call.
 */
#include "core/views/ViewTweenBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void ViewTweenBase::PlayAnimation() {
    Transform& transform = GetTransform();
    // A tween still running from an earlier call would otherwise keep writing the same scale.
    Tweens::Kill(&transform);
    transform.SetLocalScale(Vector3(0.0f));
    Tweens::Scale(transform, 1.0f, animationSettings.animationTime)->SetEase(animationSettings.ease);
}

REGISTER_COMPONENT(ViewTweenBase, OPERATION(ViewTweenBase, PlayAnimation))

}  // namespace game
