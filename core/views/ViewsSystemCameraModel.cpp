#include "core/views/ViewsSystemCameraModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void ViewsSystemCameraModel::Show(CanvasGroup* group) {
    if (!group) return;
    Tweens::Kill(group);  // a fade still running would fight this one
    group->SetAlpha(0);
    Tweens::Fade(*group, 1, FadeDuration);
}

void ViewsSystemCameraModel::Hide(CanvasGroup* group) {
    if (!group) return;
    Tweens::Kill(group);
    group->SetAlpha(0);
}

REGISTER_COMPONENT(ViewsSystemCameraModel)

}  // namespace game
